#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

class CacheableImageLoader;

// The photo or video card of an information page: the picture stretched over
// the card with the bottom shade, a play mark on a video. A tap opens the
// frame's photo viewer on the one photo, or its video player.
class InfoMediaCard : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the information pages")

public:
    enum class Kind { Photo, Video };

    // picture: an address, or none for a card without a picture.
    InfoMediaCard(Kind kind, const QString &picture, double width, double height, QQuickItem *parent = nullptr);

    Kind kind() const { return m_kind; }
    CacheableImageLoader *picture() const { return m_picture; }
    // What a tap hands to the frame's displayMediaPopup.
    QVariantMap popupRecord() const { return m_record; }
    void setPhoto(const QString &id, const QString &address);
    void setVideo(const QString &address, const QString &provider);

    Q_INVOKABLE void open() const;

private:
    Kind m_kind;
    // The picture, shade and play mark are the card's children.
    QPointer<CacheableImageLoader> m_picture;
    QVariantMap m_record;
};
