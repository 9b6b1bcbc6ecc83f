/*
 * Declares a text block that stores its settings first and creates its labels on demand. The
 * getters, setters and validate() all build it when needed, so callers need no set-up call and may
 * use them before the item is in a window.
 */
#pragma once

#include "common/TextRenderer.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

class AppLabel;

// A fixed-width block of word-wrapped HTML text, with an optional second
// label under the first. Nothing is built until first used.
class TextGadget : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *textLayoutGroup READ textLayoutGroup CONSTANT)
    Q_PROPERTY(AppLabel *labelText READ labelText CONSTANT)
    Q_PROPERTY(AppLabel *labelText2 READ labelText2 CONSTANT)

public:
    explicit TextGadget(QQuickItem *parent = nullptr);

    // The constructor's fifteen arguments; `secondLabel` is {text, fontSize}.
    static TextGadget *create(const QString &text, double w, double h, const QString &fontName, double fontSize,
                              quint32 fontColor, double leading, const QString &align, const QString &hAlign,
                              const QString &vAlign, double paddingTop = 0, double paddingBottom = 0,
                              double paddingRight = 0, double paddingLeft = 0, const QVariantMap &secondLabel = {});

    static QString getTextWrappedInFontTag(const QString &text, const QString &fontName, double fontSize,
                                           const QVariant &fontColor);

    QQuickItem *textLayoutGroup();
    AppLabel *labelText();
    // Null when the gadget was created without a second label.
    AppLabel *labelText2();

    void setText(const QString &text);
    void set2ndText(const QString &text);
    void changeFontSize(double size);
    void changeTextAlign(const QString &alignment);
    void setLabelHeight(double value);
    void setTextPadding(const QString &name, double value);
    // The order here is top, bottom, left, right, whereas create() ends with right, then left.
    void updatePadding(double top, double bottom, double left, double right);
    void updateWidth(double width);

    // Builds the gadget if needed and lays it out again.
    void validate();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void initialize();
    AppLabel *makeLabel(const QString &text, double fontSize);
    void applyFormat();
    void layout();

    bool m_initialized = false;
    // Starting text only; setText() writes straight to the label.
    QString m_text;
    double m_w = 0;
    // Height of the group in which the labels are aligned, not of the gadget.
    double m_h = 0;
    TextRenderer m_format;
    QString m_hAlign;
    QString m_vAlign;
    QMarginsF m_padding;
    // Empty means that no second label is made.
    QVariantMap m_secondLabel;
    // Null until initialize() has run, and null again if the item is destroyed.
    QPointer<QQuickItem> m_group;
    QPointer<AppLabel> m_label;
    QPointer<AppLabel> m_label2;
};
