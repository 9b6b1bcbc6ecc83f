#pragma once

#include "common/TextRenderer.h"
#include "gadgets/layout/BuiltOnDisplay.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include "common/AppLabel.h"

// One entry of the description block's footer: "Title:" in bold white, then
// the time, on one line aligned "left", "center" or "right".
class DescriptionFieldFooter : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by DescriptionField")

public:
    DescriptionFieldFooter(const QString &title, const QString &time, const QString &alignment,
                           QQuickItem *parent = nullptr);

    QString title() const { return m_title; }
    QString time() const { return m_time; }
    QString alignment() const { return m_alignment; }
    QString text() const { return m_text; }
    AppLabel *label() const { return m_label; }

private:
    void layout();

    QString m_title;
    QString m_time;
    QString m_alignment;
    QString m_text;
    QPointer<AppLabel> m_label; // this entry's child
};

// The free text of a schedule item under its dismissal and departure times.
// A description of CUT_THRESHOLD characters or more (markup counted) shows
// cut, ending in a bold " more" in the school colour; the first tap shows it
// whole, and it never collapses again. Built on first display.
class DescriptionField : public BuiltOnDisplay
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tappable READ isTappable NOTIFY descriptionChanged)
    Q_PROPERTY(QQuickItem *descriptionLabel READ descriptionLabelItem NOTIFY descriptionChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY backgroundChanged)
    // The description as shown: cut with a "more" link, or whole once expanded.
    Q_PROPERTY(QString descriptionTextCurrent READ descriptionTextCurrent NOTIFY descriptionChanged)

public:
    static constexpr int CUT_THRESHOLD = 162;
    static constexpr int CUT_LENGTH = 151;
    // Design units.
    static constexpr double PADDING_V = 40;
    static constexpr double PADDING_H = 65;
    static constexpr double MIN_LABEL_HEIGHT = 80;
    static constexpr double FONT_SIZE = 50;

    explicit DescriptionField(const QVariantMap &record = {}, QQuickItem *parent = nullptr);
    // With its view when an engine is set. `owner` owns it as an object only:
    // it builds when first shown, so the caller puts it on the scene once set.
    static DescriptionField *create(QObject *owner, const QVariantMap &record);

    // The block's record from a schedule item: description, dissmisalTime and
    // departureTime, each only when the item's value has content; empty when
    // none has (then the page shows no block).
    static QVariantMap recordFrom(const QVariantMap &item);
    // Where a long text is cut: CUT_LENGTH, moved back to just before a tag
    // or an entity that would be split.
    static int cutPosition(const QString &text);
    // The cut form shown until the first tap.
    static QString cutText(const QString &text, const QString &schoolColour);

    QString dissmisalTime() const { return m_dissmisalTime; }
    QString departureTime() const { return m_departureTime; }
    bool descriptionExpanded() const { return m_descriptionExpanded; }
    bool isTappable() const { return m_description && !m_descriptionExpanded; }
    TextRenderer descriptionTextFormat() const { return m_descriptionTextFormat; }

    QQuickItem *footer() const { return m_footer; }
    AppLabel *descriptionLabel() const { return m_description; }
    QQuickItem *descriptionLabelItem() const;

    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &colour);

    // A tap on the cut description.
    Q_INVOKABLE void expand();

signals:
    void descriptionChanged();
    void backgroundChanged();

protected:
    void build() override;

private:
    QString descriptionTextCurrent() const { return m_descriptionTextCurrent; }
    void layout();

    QString m_descriptionText;
    QString m_descriptionTextCurrent;
    QString m_dissmisalTime;
    QString m_departureTime;
    bool m_descriptionExpanded = true;
    TextRenderer m_descriptionTextFormat;
    QColor m_background = Qt::transparent;
    // Children of this block.
    QPointer<QQuickItem> m_footer;
    QPointer<DescriptionFieldFooter> m_dissmisal;
    QPointer<DescriptionFieldFooter> m_departure;
    QPointer<AppLabel> m_description;
};
