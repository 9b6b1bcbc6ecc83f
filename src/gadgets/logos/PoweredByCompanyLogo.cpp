/*
 * Builds a label and a logo in a container of their own and lays a touch area over the whole
 * panel. The stack inside the container sets the two below each other, while fitContainer sizes
 * the container to them, centres it across the panel and passes its size on as the panel's
 * implicit size. Label size changes and panel width changes lead back to fitContainer.
 */
#include "gadgets/logos/PoweredByCompanyLogo.h"

#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/layout/LayoutPlacement.h"
#include "gadgets/logos/LogoStack.h"
#include "gadgets/logos/TouchBeginArea.h"
#include "images/AssetManager.h"
#include "images/CacheableImageLoader.h"

PoweredByCompanyLogo::PoweredByCompanyLogo(QQuickItem *parent)
    : QQuickItem(parent)
{
    auto *touch = new TouchBeginArea(this);
    connect(touch, &TouchBeginArea::began, this, &PoweredByCompanyLogo::touched);

    m_container = new QQuickItem(this);
    m_container->setObjectName(QStringLiteral("poweredByContainer"));
    m_stack = new LogoStack(m_container, 0, true);

    m_label = CommonFunctions().GenerateLabel(QStringLiteral("Powered by"), FontNames::OPEN_SANS_LIGHT, units(50),
                                              0xFFFFFF, QStringLiteral("left"));
    m_label->setObjectName(QStringLiteral("poweredByLabel"));
    m_stack->append(m_label);

    m_logo = new CacheableImageLoader(&AssetManager::instance(), true, false);
    m_logo->setObjectName(QStringLiteral("companyLogo"));
    m_logo->setFillMode(CacheableImageLoader::PreserveAspectFit);
    // The logo's box is set before loading, so the first fit already has its size: a 400 by 200
    // texture at scale 0.75 gives 300 by 150.
    m_logo->setSize(AssetManager::instance().textureSize(LOGO_TEXTURE) * logoScale());
    m_logo->loadSource(LOGO_TEXTURE);
    m_stack->append(m_logo);

    connect(m_label, &QQuickItem::widthChanged, this, &PoweredByCompanyLogo::fitContainer);
    connect(m_label, &QQuickItem::heightChanged, this, &PoweredByCompanyLogo::fitContainer);
    connect(this, &QQuickItem::widthChanged, this, &PoweredByCompanyLogo::fitContainer);
    fitContainer();
}

double PoweredByCompanyLogo::logoScale()
{
    return (Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR) ? 0.75 : 1;
}

void PoweredByCompanyLogo::fitContainer()
{
    if (!m_container || !m_label || !m_logo)
        return;
    const double width = qMax(m_label->width(), m_logo->width());
    // The container is exactly as high as its content, so the stack's vertical centring comes to
    // an offset of 0.
    m_container->setSize({width, m_stack->contentHeight()});
    m_container->setPosition({(this->width() - width) / 2, 0});
    m_stack->layout();
    setImplicitSize(width, m_container->height());
}
