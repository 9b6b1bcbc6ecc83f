#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include "common/AppButton.h"
#include "gadgets/BroltBackground.h"

// The Media tab's bar of three icon buttons, photos, albums and videos, each
// a third of the bar: the selected kind's icon is tinted in the school colour,
// the others grey. A tap selects its kind and sends change {mediaType}, also
// for the kind already selected.
class MediaSelectionBar : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedButton READ selectedButton WRITE setSelectedButton NOTIFY selectedButtonChanged)

public:
    static inline const QString MEDIA_TYPE_PHOTO = QStringLiteral("MEDIA_TYPE_PHOTO");
    static inline const QString MEDIA_TYPE_ALBUM = QStringLiteral("MEDIA_TYPE_ALBUM");
    static inline const QString MEDIA_TYPE_VIDEO = QStringLiteral("MEDIA_TYPE_VIDEO");
    static constexpr double HEIGHT = 130; // design units
    static constexpr double ICON_WIDTH = 75;
    static constexpr quint32 IDLE_COLOR = 0x959A9D;

    explicit MediaSelectionBar(QQuickItem *parent = nullptr);

    QString selectedButton() const { return m_selected; }
    void setSelectedButton(const QString &mediaType);
    // In order: photos, albums, videos.
    QList<AppButton *> buttons() const;
    AppButton *button(const QString &mediaType) const;
    // The colour the button's icon is tinted in.
    QColor tintOf(const QString &mediaType) const;

signals:
    void change(const QVariantMap &data);
    void selectedButtonChanged();

private:
    void layout();

    QString m_selected = MEDIA_TYPE_PHOTO;
    // Children of the bar.
    QPointer<BroltBackground> m_background;
    QList<QPointer<AppButton>> m_buttons;
};
