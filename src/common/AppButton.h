#pragma once

#include "common/TextRenderer.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include "common/AssetImage.h"

// The app's push button (and, with `toggle`, the tab bar's toggle button).
// `name`, `btnId` and `obj` are read at the moment of a tap; buttons made by
// CommonFunctions::GenerateBtn put that tap on the command bus.
class AppButton : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QVariant btnId READ btnId WRITE setBtnId NOTIFY btnIdChanged)
    Q_PROPERTY(QVariant obj READ obj WRITE setObj NOTIFY objChanged)
    Q_PROPERTY(AssetImage *icon READ icon NOTIFY iconChanged)
    Q_PROPERTY(AssetImage *selectedIcon READ selectedIcon NOTIFY iconChanged)
    Q_PROPERTY(QQuickItem *skin READ skin WRITE setSkin NOTIFY skinChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString styledLabel READ styledLabel NOTIFY labelChanged)
    Q_PROPERTY(TextRenderer labelRenderer READ labelRenderer WRITE setLabelRenderer NOTIFY labelRendererChanged)
    Q_PROPERTY(QString iconPosition READ iconPosition WRITE setIconPosition NOTIFY layoutChanged)
    Q_PROPERTY(double gap READ gap WRITE setGap NOTIFY layoutChanged)
    Q_PROPERTY(double scaleWhenDown READ scaleWhenDown WRITE setScaleWhenDown NOTIFY layoutChanged)
    Q_PROPERTY(double minTouchWidth READ minTouchWidth NOTIFY layoutChanged)
    // Widest the label may draw (0: its own width); a longer label wraps.
    Q_PROPERTY(double labelMaxWidth READ labelMaxWidth WRITE setLabelMaxWidth NOTIFY layoutChanged)
    Q_PROPERTY(double minTouchHeight READ minTouchHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool toggle READ isToggle WRITE setToggle NOTIFY selectedChanged)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
    // What the view draws now: the selected format while a selected toggle.
    Q_PROPERTY(QString currentFont READ currentFont NOTIFY appearanceChanged)
    Q_PROPERTY(QColor currentColor READ currentColor NOTIFY appearanceChanged)
    Q_PROPERTY(AssetImage *currentIcon READ currentIcon NOTIFY appearanceChanged)

public:
    explicit AppButton(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QVariant btnId() const { return m_btnId; }
    void setBtnId(const QVariant &id);
    QVariant obj() const { return m_obj; }
    void setObj(const QVariant &obj);

    AssetImage *icon() const { return m_icon; }
    AssetImage *selectedIcon() const { return m_selectedIcon; }
    // Icon by texture name ("" removes it); a valid tint colours it.
    void setIconTexture(const QString &textureName, const QColor &tint = {});
    // The toggle's selected-state icon (the same picture in another tint).
    void setSelectedIconTexture(const QString &textureName, const QColor &tint);

    QQuickItem *skin() const { return m_skin; }
    void setSkin(QQuickItem *skin);

    QString label() const { return m_label; }
    // The label as drawn: the sanitised subset in rich-text form.
    QString styledLabel() const { return m_drawnLabel; }
    // Kept as given (callers compare it); drawn reduced to the app's HTML subset.
    void setLabel(const QString &text);
    TextRenderer labelRenderer() const { return m_renderer; }
    void setLabelRenderer(const TextRenderer &renderer);

    QString iconPosition() const { return m_iconPosition; }
    void setIconPosition(const QString &position);
    double gap() const { return m_gap; }
    void setGap(double gap);
    double scaleWhenDown() const { return m_scaleWhenDown; }
    void setScaleWhenDown(double scale);
    double minTouchWidth() const { return m_minTouch.width(); }
    double minTouchHeight() const { return m_minTouch.height(); }
    void setMinTouchSize(const QSizeF &size);
    double labelMaxWidth() const { return m_labelMaxWidth; }
    void setLabelMaxWidth(double width);
    // A width the button's content must fit in on one line: a longer label is
    // drawn cut with an ellipsis (0: drawn whole). `label` stays as given.
    void setElideWidth(double width);

    bool isToggle() const { return m_toggle; }
    void setToggle(bool toggle);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    QString currentFont() const;
    QColor currentColor() const;
    AssetImage *currentIcon() const;

    // A tap (the view calls it; tests call it directly).
    Q_INVOKABLE void tap();
    // A press or touch has just begun on the button (the view calls it).
    Q_INVOKABLE void press();

signals:
    // Emitted on every tap; the command bus subscribes first, makers after.
    void triggered();
    // A press began: for actions that start with the touch, not on release.
    void began();
    void nameChanged();
    void btnIdChanged();
    void objChanged();
    void iconChanged();
    void skinChanged();
    void labelChanged();
    void labelRendererChanged();
    void layoutChanged();
    void selectedChanged();
    void appearanceChanged();

private:
    void fitToSkin();

    QString m_name;
    QVariant m_btnId;
    QVariant m_obj;
    QPointer<AssetImage> m_icon;
    QPointer<AssetImage> m_selectedIcon;
    QPointer<QQuickItem> m_skin;
    QString m_label;
    QString m_drawnLabel; // sanitised once, when the label is set
    double m_elideWidth = 0;
    void updateDrawnLabel();
    TextRenderer m_renderer;
    QString m_iconPosition = QStringLiteral("left");
    double m_gap = 0;
    double m_scaleWhenDown = 1;
    QSizeF m_minTouch;
    double m_labelMaxWidth = 0;
    bool m_toggle = false;
    bool m_selected = false;
};
