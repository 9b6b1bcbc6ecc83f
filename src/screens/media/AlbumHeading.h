#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "constants/NavigationNames.h"

// The heading of an album in the media views: a stage-wide transparent row
// 130 units high with the album's name as a kit button on the left (icon
// "arrowBtnHeader" to its right) and the album's date, as sent, on the right.
// The button sends `buttonName` with btnId album_id and obj {screen}. Made by
// code with an album record, or in a list from a header record {albumName,
// albumDate, albumId, screen}.
class AlbumHeading : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant header READ header WRITE setHeader NOTIFY headerChanged)
    Q_PROPERTY(QString buttonName READ buttonName WRITE setButtonName NOTIFY headerChanged)
    Q_PROPERTY(bool iconAlways READ iconAlways WRITE setIconAlways NOTIFY headerChanged)

public:
    static constexpr double HEIGHT = 130; // design units

    explicit AlbumHeading(QQuickItem *parent = nullptr);

    // The header record of an album of the "getMedia" answer.
    static QVariantMap headerOf(const QVariantMap &album);

    QVariant header() const { return m_header; }
    void setHeader(const QVariant &header);
    QString buttonName() const { return m_buttonName; }
    void setButtonName(const QString &name);
    bool iconAlways() const { return m_iconAlways; }
    // The albums view always shows the arrow; the photos view only beside a name.
    void setIconAlways(bool always);

    AppButton *button() const { return m_button; }
    AppLabel *dateLabel() const { return m_date; }

signals:
    void headerChanged();

private:
    void rebuild();
    void place();

    QVariant m_header;
    QString m_buttonName = Commands::ALBUM_PHOTOS;
    bool m_iconAlways = false;
    // Children of this row, made anew with each record.
    QPointer<AppButton> m_button;
    QPointer<AppLabel> m_date;
};
