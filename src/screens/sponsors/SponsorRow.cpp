/*
 * Draws one sponsor: a background, the logo at the left and the name beside it. The constructor
 * builds the parts once, and setRecord() fills them, so the same row can be given one record after
 * another. The logo comes from the record's texture when there is one, otherwise from its address.
 */
#include "screens/sponsors/SponsorRow.h"

#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltListBgWithLineSupported.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "images/ImageLoader.h"

double SponsorRow::rowHeight()
{
    // The 1 is added outside units(), so it does not scale with the stage. Logo and name are
    // centred in units(314) and leave it out.
    return units(314) + 1;
}

SponsorRow::SponsorRow(QQuickItem *parent)
    : QQuickItem(parent)
{
    const double width = Constants::STAGE_WIDTH;
    setImplicitSize(width, rowHeight());
    // A configuration without the colour gives black rows: it has no default.
    BroltListBgWithLineSupported *background = BroltListBgWithLineSupported::create(
        this, width, units(314), Constants::CONFIG_SPONSOR_LIST_BG_COLOR.value_or(0), width, 1, 0x5E5E5E);
    // Keeps the background behind the logo and the name.
    background->setZ(-1);

    m_logo = new ImageLoader(&AssetManager::instance(), this);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setFillMode(ImageLoader::PreserveAspectFit);
    m_logo->setSize({width / 3, units(220)});
    // Centred in the row: 314 less 220 leaves 94, so 47 units above and below the logo.
    m_logo->setPosition({units(20), (units(314) - units(220)) / 2});

    const bool notched = Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR;
    m_label = CommonFunctions().GenerateLabel({}, QStringLiteral("OpenSansSemibold"), notched ? 14 : 18, 0xFFFFFF);
    m_label->setObjectName(QStringLiteral("name"));
    m_label->setParent(this);
    m_label->setParentItem(this);
    m_label->setWordWrap(true);
    m_label->setWidth(width - width / 3 - 50);
    m_label->setX(units(20) + width / 3 + units(50));
    // The name wraps, so its height is known only once a text is set; it is centred again on each
    // change of height or text.
    const auto centre = [this] { m_label->setY((units(314) - m_label->height()) / 2); };
    connect(m_label, &QQuickItem::heightChanged, this, centre);
    connect(m_label, &AppLabel::textChanged, this, centre);
}

void SponsorRow::setRecord(const QVariantMap &record)
{
    m_record = record;
    m_label->setText(record.value(QStringLiteral("sponsor_name")).toString());
    const QImage texture = record.value(QStringLiteral("texture")).value<QImage>();
    m_fromCache = !texture.isNull();
    // Cleared before anything is set, otherwise a sponsor without a logo would keep the picture of
    // the record shown before.
    m_logo->clearSource();
    if (m_fromCache) {
        m_logo->setSource(texture);
    } else {
        const QVariant address = record.value(QStringLiteral("sponsor_logo"));
        // With neither a texture nor a usable address the logo stays empty.
        if (Toolbelt::hasValue(address, true))
            m_logo->loadUrl(address.toString());
    }
    emit recordChanged();
}
