/*
 * Stacks a play button above its caption on a stretched background as wide as the stage. The
 * constructor builds the parts and calls fit(), which runs again whenever the button or the label
 * changes height, so the panel follows late size changes.
 */
#include "gadgets/logos/LiveStreamCenterPanel.h"

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "constants/NavigationNames.h"
#include "gadgets/layout/LayoutPlacement.h"
#include "gadgets/logos/LogoStack.h"
#include "images/AssetManager.h"

LiveStreamCenterPanel::LiveStreamCenterPanel(QQuickItem *parent)
    : QQuickItem(parent)
{
    const CommonFunctions functions;
    m_background = functions.GetIconAsImage(BACKGROUND_TEXTURE);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setStretch(true);
    // Keeps the background behind the stack, whatever the order of the children.
    m_background->setZ(-1);
    adopt(m_background, this);

    m_stack = new LogoStack(this, units(30), true);
    m_button = functions.GenerateIconBtn(PLAY_TEXTURE, Commands::LIVE_STREAM_PLAY);
    m_button->setScaleWhenDown(0.95);
    m_stack->append(m_button);
    m_label = functions.GenerateLabel(QStringLiteral("Play Stream"), FontNames::OPEN_SANS_REGULAR, units(50), 0xFFFFFF,
                                      QStringLiteral("center"));
    m_label->setObjectName(QStringLiteral("playLabel"));
    m_stack->append(m_label);

    connect(m_button, &QQuickItem::heightChanged, this, &LiveStreamCenterPanel::fit);
    connect(m_label, &QQuickItem::heightChanged, this, &LiveStreamCenterPanel::fit);
    fit();
}

void LiveStreamCenterPanel::fit()
{
    if (!m_stack || !m_background)
        return;
    const QSizeF skin = AssetManager::instance().textureSize(BACKGROUND_TEXTURE);
    // Scales the texture's height to the stage width: 1000 by 200 on a stage 2000 wide gives 400.
    // A texture without a width gives 0, which avoids dividing by zero and leaves the height to
    // the stack.
    const double skinHeight = skin.width() > 0 ? skin.height() * Constants::STAGE_WIDTH / skin.width() : 0;
    const QSizeF size(Constants::STAGE_WIDTH, qMax(m_stack->contentHeight(), skinHeight));
    setImplicitSize(size.width(), size.height());
    setSize(size);
    m_background->setSize(size);
    // Runs last, once the panel has its new size.
    m_stack->layout();
}
