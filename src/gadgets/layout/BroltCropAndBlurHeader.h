#pragma once

#include "common/MediaHolder.h"
#include "gadgets/layout/BuiltOnDisplay.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

class AssetImage;
class BroltBackground;
#include "images/CacheableImageLoader.h"

// The cover picture at the top of a profile; a tap opens the frame's photo
// viewer on `mediaData`, a request record {data: [photo records], isCustom,
// dataType, showFirstItemId}. Nothing is cropped or blurred.
class BroltCropAndBlurHeader : public BuiltOnDisplay, public MediaHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(MediaHolder)
    Q_PROPERTY(QVariant mediaData READ mediaData WRITE setMediaData NOTIFY mediaChanged)

public:
    // Design units.
    static constexpr double HEIGHT = 520;
    static constexpr quint32 BACKING_COLOR = 0x1F252B;

    explicit BroltCropAndBlurHeader(QQuickItem *parent = nullptr);
    // The picture loader is made here; it loads on first display. `owner` owns
    // it as an object only; the caller puts it on the scene once set.
    static BroltCropAndBlurHeader *create(QObject *owner, const QString &bgImageUrl);

    QString bgImageUrl() const { return m_url; }
    QVariant mediaData() const { return m_mediaData; }
    void setMediaData(const QVariant &data);

    CacheableImageLoader *picture() const { return m_picture; }
    BroltBackground *backing() const { return m_backing; }
    AssetImage *shade() const { return m_shade; }

    // MediaHolder: the request record's fields.
    QVariantList holderData() const override;
    QString holderDataType() const override;
    QVariant showFirstItemId() const override;
    void setShowFirstItemId(const QVariant &id) override;

    // A tap on the picture.
    void open();

signals:
    void mediaChanged();

protected:
    void build() override;

private:
    QString m_url;
    QVariant m_mediaData;
    // Children of this header.
    QPointer<CacheableImageLoader> m_picture;
    QPointer<BroltBackground> m_backing;
    QPointer<QQuickItem> m_shadeGroup;
    QPointer<AssetImage> m_shade;
};
