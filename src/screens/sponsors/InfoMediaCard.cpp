/*
 * Builds a tappable picture card and keeps the record that its tap hands to the frame. The
 * constructor stacks the picture, the shade and, for a video, the play mark; setPhoto() or
 * setVideo() then fills the record, which open() sends on. The kind decides the play mark and not
 * the record, so the caller has to pair it with the matching setter, as the information page's
 * addPhotoCard() and addVideoCard() do.
 */
#include "screens/sponsors/InfoMediaCard.h"

#include "common/AssetImage.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "core/UncaughtErrors.h"
#include "images/CacheableImageLoader.h"

#include <QMetaObject>

InfoMediaCard::InfoMediaCard(Kind kind, const QString &picture, double width, double height, QQuickItem *parent)
    : QQuickItem(parent)
    , m_kind(kind)
{
    setSize({width, height});
    setImplicitSize(width, height);
    setClip(true);
    m_picture = new CacheableImageLoader(&AssetManager::instance(), true, false, this);
    m_picture->setLoadingTexture(QStringLiteral("loading"));
    m_picture->setFillMode(ImageLoader::Stretch);
    m_picture->setSize({width, height});
    if (!picture.isEmpty())
        m_picture->loadSource(picture);
    // A source that fails to load gives way to "defaultVideoCover", on photo cards too, since the
    // connection is made for both kinds.
    connect(m_picture, &ImageLoader::ioError, this,
            [this] { m_picture->loadSource(QStringLiteral("defaultVideoCover")); });
    connect(m_picture, &ImageLoader::triggered, this, &InfoMediaCard::open);

    auto *shade = ViewFactory::create<AssetImage>(QStringLiteral("common/AssetImageView.qml"), this);
    shade->setTextureName(QStringLiteral("mediaComponentBottomShade"));
    shade->setStretch(true);
    shade->setSize({width, units(241)});
    shade->setPosition({0, height - units(241)});
    if (kind == Kind::Video) {
        auto *play = ViewFactory::create<AssetImage>(QStringLiteral("common/AssetImageView.qml"), this);
        play->setTextureName(QStringLiteral("playBtn"));
        play->setWidthKeepingAspect(units(180));
        // The mark's own width and height are read here, so it has to be sized by the line before.
        play->setPosition({(width - play->width()) / 2, (height - play->height()) / 2});
    }
}

void InfoMediaCard::setPhoto(const QString &id, const QString &address)
{
    // The data is a list holding one map, while setVideo() gives a bare map, so a reader has to
    // look at dataType first. Each setter replaces the whole record: after both, the later one
    // counts.
    m_record = {{QStringLiteral("isCustom"), true},
                {QStringLiteral("dataType"), QStringLiteral("photo")},
                {QStringLiteral("data"),
                 QVariantList{QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("photo_large"), address}}}}};
}

void InfoMediaCard::setVideo(const QString &address, const QString &provider)
{
    m_record = {{QStringLiteral("isCustom"), true},
                {QStringLiteral("dataType"), QStringLiteral("video")},
                {QStringLiteral("data"), QVariantMap{{QStringLiteral("url"), address},
                                                     {QStringLiteral("video_type"), provider},
                                                     {QStringLiteral("caption"), QString()},
                                                     {QStringLiteral("date"), QString()}}}};
}

void InfoMediaCard::open() const
{
    UncaughtErrors::guard(QStringLiteral("InfoMediaCard::open"), [this] {
        // The frame is looked up at each tap, and without one the tap does nothing. The method is
        // found by name at run time, so its argument has to be a QVariant, which is why the map is
        // wrapped.
        if (QObject *frame = Constants::APP_ENTRY_EXTERNAL_INSTANCE.data())
            QMetaObject::invokeMethod(frame, "displayMediaPopup", Q_ARG(QVariant, QVariant(m_record)));
    });
}
