/*
 * Fills a fixed-size header with an optional logo and an optional name, stacked from the top edge.
 * The stack follows size changes of both, but the header's own height stays at h.
 */
#include "gadgets/logos/SchoolLogo_AboutSchoolAndLiveStream.h"

#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/logos/LogoStack.h"
#include "images/AssetManager.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "images/CacheableImageLoader.h"

SchoolLogo_AboutSchoolAndLiveStream::SchoolLogo_AboutSchoolAndLiveStream(const QVariant &logoImgName, double h,
                                                                         double gapBetweenLogoAndText,
                                                                         const QString &schoolName, double, double,
                                                                         QQuickItem *parent)
    : QQuickItem(parent)
{
    setSize({Constants::STAGE_WIDTH, h});
    setImplicitSize(Constants::STAGE_WIDTH, h);
    m_stack = new LogoStack(this, gapBetweenLogoAndText, false);

    // Without a logo value no loader is made, so logo() returns null and the name moves to the
    // top.
    if (Toolbelt::hasValue(logoImgName)) {
        m_logo = new CacheableImageLoader(&AssetManager::instance(), true, false);
        m_logo->setObjectName(QStringLiteral("schoolLogo"));
        m_logo->setFillMode(CacheableImageLoader::PreserveAspectFit);
        placeLogo();
        m_stack->append(m_logo);
        // Connected before loadSource so that a load finishing during the call is heard too. Each
        // completion sets the same box again, whatever size the loader had by then.
        connect(m_logo, &CacheableImageLoader::complete, this, &SchoolLogo_AboutSchoolAndLiveStream::placeLogo);
        m_logo->loadSource(logoImgName);
    }
    if (!schoolName.isEmpty()) {
        m_name = CommonFunctions().GenerateLabel(schoolName, FontNames::OPEN_SANS_BOLD, units(70), 0xFFFFFF,
                                                 QStringLiteral("center"));
        m_name->setObjectName(QStringLiteral("schoolName"));
        // With the width fixed, a long name wraps and grows in height only.
        m_name->setWordWrap(true);
        m_name->setWidth(Constants::STAGE_WIDTH);
        m_stack->append(m_name);
    }
}

void SchoolLogo_AboutSchoolAndLiveStream::placeLogo()
{
    if (m_logo)
        m_logo->setSize({Constants::STAGE_WIDTH, units(380)});
}
