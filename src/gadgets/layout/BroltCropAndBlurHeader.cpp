/*
 * Builds a stage-wide cover picture over a plain backing, with a shade along its bottom edge, and
 * asks for the photo viewer on a tap. The loader exists from construction, but the address is
 * loaded only in build(). The holder methods all read from and write to the one media record, so
 * the viewer's data and its starting photo stay together.
 */
#include "gadgets/layout/BroltCropAndBlurHeader.h"

#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/gallery/MediaPopupRequest.h"
#include "gadgets/layout/LayoutPlacement.h"
#include "images/AssetManager.h"
#include "images/CacheableImageLoader.h"

BroltCropAndBlurHeader::BroltCropAndBlurHeader(QQuickItem *parent)
    : BuiltOnDisplay(parent)
{
    m_picture = new CacheableImageLoader(&AssetManager::instance(), true, false, this);
    m_picture->setFillMode(ImageLoader::Stretch);
}

BroltCropAndBlurHeader *BroltCropAndBlurHeader::create(QObject *owner, const QString &bgImageUrl)
{
    auto *header = new BroltCropAndBlurHeader;
    header->setParent(owner);
    header->m_url = bgImageUrl;
    return header;
}

void BroltCropAndBlurHeader::setMediaData(const QVariant &data)
{
    m_mediaData = data;
    emit mediaChanged();
}

QVariantList BroltCropAndBlurHeader::holderData() const
{
    // A record that is unset or lacks the list yields an empty list, as the QVariant conversions
    // fall back to empty values.
    return m_mediaData.toMap().value(QStringLiteral("data")).toList();
}

QString BroltCropAndBlurHeader::holderDataType() const
{
    const QVariant type = m_mediaData.toMap().value(QStringLiteral("dataType"));
    return type.isValid() && !type.isNull() ? type.toString() : QStringLiteral("null");
}

QVariant BroltCropAndBlurHeader::showFirstItemId() const
{
    return m_mediaData.toMap().value(QStringLiteral("showFirstItemId"));
}

void BroltCropAndBlurHeader::setShowFirstItemId(const QVariant &id)
{
    // The map is a copy, so it has to be stored back; setMediaData() does that and emits
    // mediaChanged. The record's other fields are kept.
    QVariantMap record = m_mediaData.toMap();
    record.insert(QStringLiteral("showFirstItemId"), id);
    setMediaData(record);
}

void BroltCropAndBlurHeader::open()
{
    MediaPopupRequest::open(m_picture);
}

void BroltCropAndBlurHeader::build()
{
    const QSizeF size(Constants::STAGE_WIDTH, units(HEIGHT));
    setSize(size);

    m_backing = BroltBackground::plain(size.width(), size.height(), QColor::fromRgb(BACKING_COLOR));
    adopt(m_backing, this);
    // The picture was made in the constructor and so comes earlier in child order; without the
    // lower z the backing would cover it.
    m_backing->setZ(-1);

    m_picture->setSize(size);
    m_picture->loadSource(m_url);
    connect(m_picture, &ImageLoader::triggered, this, [this] { open(); });

    m_shadeGroup = new QQuickItem(this);
    m_shadeGroup->setObjectName(QStringLiteral("shadeGroup"));
    m_shade = CommonFunctions().GetIconAsImage(QStringLiteral("mediaComponentBottomShade"));
    adopt(m_shade, m_shadeGroup);
    m_shade->setStretch(true);
    m_shade->setWidth(size.width());
    // The group copies the shade's size after the width is set, and its height then places it so
    // that its lower edge meets the header's.
    m_shadeGroup->setSize(m_shade->size());
    m_shadeGroup->setY(size.height() - m_shadeGroup->height());
}
