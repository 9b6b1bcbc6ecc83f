/*
 * Builds the in-app school picker and works out how much room its list gets. initialize() makes
 * the status strip, the header and the line, and loads the flat school entries; layout() then
 * stacks those three from the top. The list takes what is left between the line and the bottom
 * bar, and layoutChanged tells bound views to read listTop and listHeight again.
 */
#include "screens/schools/SchoolListContentView.h"

#include "common/AppButtonFactory.h"
#include "common/AppButton.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltExternalHeader.h"
#include "gadgets/layout/LayoutPlacement.h"
#include "screens/schools/SchoolListHead.h"
#include "screens/schools/SchoolListItemRenderer.h"

SchoolListContentView::SchoolListContentView(QQuickItem *parent)
    : NavigatorScreen(parent)
{}

void SchoolListContentView::initialize()
{
    // The header doubles as the mark that the screen is built; without this test a second call
    // would add a second set of children.
    if (m_header)
        return;
    NavigatorScreen::initialize();
    Constants::currentScreenName = PAGE_ID;
    Constants::currentScreenNameTextureNameArr = {};
    setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    // Below the list's last row, the page colour.
    m_background = CommonFunctions().GetMainBg();
    m_background->setZ(-1);
    adopt(m_background, this);

    m_strip = SchoolListHead::makeStatusStrip();
    if (m_strip)
        adopt(m_strip, this);
    auto *head = new SchoolListHead(Constants::STAGE_WIDTH);
    // The colour goes with a full top byte, which the rectangle ignores.
    m_header = BroltExternalHeader::create(
        this, Constants::STAGE_WIDTH, units(411), double(0xFF000000u | HEADER_COLOUR), false, {},
        AppButtonFactory::getInstance().generateMainMenuButton(), head, nullptr, units(411), 0, units(47));
    m_header->setObjectName(QStringLiteral("header"));
    adopt(m_header, this);
    m_header->showBanner(PAGE_ID);

    m_line = BroltBackground::plain(Constants::STAGE_WIDTH, 1, QColor(LINE_COLOUR));
    m_line->setObjectName(QStringLiteral("line"));
    adopt(m_line, this);
    // A header that grows or shrinks later moves the line, and the list area with it.
    connect(m_header, &QQuickItem::heightChanged, this, &SchoolListContentView::layout);

    m_schools = SchoolListItemRenderer::entries(Constants::SCHOOL_LIST_DATA);
    emit schoolsChanged();
    layout();
}

void SchoolListContentView::layout()
{
    double y = 0;
    for (QQuickItem *item : {static_cast<QQuickItem *>(m_strip.data()), static_cast<QQuickItem *>(m_header.data()),
                             static_cast<QQuickItem *>(m_line.data())}) {
        // The strip is null when the status bar has no height, and the header then starts at 0.
        if (!item)
            continue;
        item->setPosition({0, y});
        y += item->height();
    }
    emit layoutChanged();
}

double SchoolListContentView::listTop() const
{
    return m_line ? m_line->y() + m_line->height() : 0;
}

double SchoolListContentView::listHeight() const
{
    return qMax(0.0, height() - listTop() - Constants::BOTTOM_BAR_HEIGHT);
}

void SchoolListContentView::dispose()
{
    // The textures are released once, even if dispose() is called again.
    if (!m_released) {
        m_released = true;
        CommonFunctions().removeTextureRepository(PAGE_NAME);
    }
    NavigatorScreen::dispose();
}
