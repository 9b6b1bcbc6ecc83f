/*
 * Sets up ContentScreen for an athlete's page and builds its scroller. A refresh takes its
 * parameters from StudentData, and scroll positions travel from the scroller to onListScroll().
 */
#include "screens/roster/AthletePage.h"

#include "screens/roster/StudentData.h"

AthletePage::AthletePage(const QString &pageId, QQuickItem *parent)
    : ContentScreen({.id = pageId,
                     .action = StudentData::ACTION,
                     .ownFields = {QStringLiteral("0")},
                     .answers = Answers::FirstOnly,
                     .loadsOnOpen = false},
                    parent)
{}

QueryBuilder AthletePage::requestParams() const
{
    return StudentData::reloadParams();
}

ProfileScroller *AthletePage::makeScroller(const std::function<void()> &relayout)
{
    m_scroller = ProfileScroller::create(this);
    m_scroller->setObjectName(QStringLiteral("scroller"));
    connect(m_scroller, &ProfileScroller::scrolled, this, &ContentScreen::onListScroll);
    // The loader can be null; relayout is then not connected, and the page gets its scroller all
    // the same.
    if (PullToRefreshLayout *loader = pullToRefreshLoader())
        connect(loader, &PullToRefreshLayout::stateChanged, this, relayout);
    return m_scroller;
}
