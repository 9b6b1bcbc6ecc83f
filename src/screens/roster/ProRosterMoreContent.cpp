/*
 * Shows one media list of the selected pro sport at a time, below a tab bar of the lists that are
 * present. setupPage() makes the bar, the line and the content container once, lays them out and
 * picks the first view. After that, tab changes and answers both go through showView(), which
 * drops the old view and makes a new one from the current STUDENT_DATA.
 * PRO_ROSTER_MORE_LAST_TAB_SELECTED keeps the label, so that an answer redraws the tab in use.
 */
#include "screens/roster/ProRosterMoreContent.h"

#include "common/ItemRelease.h"
#include "common/AppButtonFactory.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltTabBar.h"
#include "screens/roster/PlayerNews.h"
#include "screens/roster/PlayerPhotos.h"
#include "screens/roster/PlayerVideos.h"
#include "screens/roster/StudentData.h"

namespace {
QString listKey(const QString &label)
{
    if (label == ProRosterMoreContent::PHOTOS)
        return QStringLiteral("photos");
    if (label == ProRosterMoreContent::NEWS)
        return QStringLiteral("news");
    if (label == ProRosterMoreContent::VIDEOS)
        return QStringLiteral("videos");
    return {};
}
} // namespace

ProRosterMoreContent::ProRosterMoreContent(QQuickItem *parent)
    : AthletePage({}, parent)
{}

QStringList ProRosterMoreContent::tabLabels(const QVariantMap &proSport)
{
    QStringList labels;
    // This order is the tab order. An athlete with photos and videos but no news gets "Photos" and
    // "Videos", so a label's index differs between athletes and has to be looked up.
    for (const QString &label : {PHOTOS, NEWS, VIDEOS}) {
        if (StudentData::present(proSport.value(listKey(label))))
            labels.append(label);
    }
    return labels;
}

QVariantMap ProRosterMoreContent::shownProSport()
{
    return StudentData::proSport(Constants::STUDENT_DATA, Constants::ROSTER_SELECTED_SPORT.value_or(-1));
}

void ProRosterMoreContent::setupPage()
{
    m_tabs = tabLabels(shownProSport());
    QVariantList items;
    for (const QString &label : std::as_const(m_tabs))
        items.append(QVariantMap{{QStringLiteral("label"), label}});
    // rgb() has the alpha in its top byte; the mask leaves 0xRRGGBB.
    const quint32 school = CommonFunctions().schoolColor().rgb() & 0xFFFFFF;
    m_tabBar = BroltTabBar::create(items, 0, Constants::STAGE_WIDTH, Constants::INTERNAL_HEADER_2_HEIGHT, 0xFFFFFF, 0,
                                   0, 0, 0, 0, QStringLiteral("top"), FontNames::OPEN_SANS_REGULAR, units(56),
                                   Constants::CONFIG_MAIN_HEADING_COLOR, QStringLiteral("center"), 0.99, school,
                                   FontNames::OPEN_SANS_SEMIBOLD);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    m_tabBar->setParent(this);
    m_tabBar->setParentItem(this);
    connect(m_tabBar, &BroltTabBar::TabChanged, this, &ProRosterMoreContent::onTabChanged);

    m_line = BroltBackground::plain(Constants::STAGE_WIDTH, units(2), QColor::fromRgb(LINE_COLOR));
    m_line->setObjectName(QStringLiteral("tabLine"));
    m_line->setParent(this);
    m_line->setParentItem(this);
    m_content = new QQuickItem(this);
    m_content->setObjectName(QStringLiteral("content"));
    // layout() adds the indicator's room above the content, so it has to run again when the
    // indicator changes state.
    if (PullToRefreshLayout *loader = pullToRefreshLoader())
        connect(loader, &PullToRefreshLayout::stateChanged, this, &ProRosterMoreContent::layout);
    // Must come before the first showView(), which gives the view the container's size.
    layout();

    const QString requested = Constants::MORE_CONTENT_TAB_BAR_LABEL;
    const qsizetype at = m_tabs.indexOf(requested);
    if (at > 0) {
        // Only a later tab needs selecting, as the bar starts on its first. With "Photos" and
        // "Videos" present and "Videos" requested, the index is 1.
        m_tabBar->selectDefaultIndex(int(at), true);
        Constants::PRO_ROSTER_MORE_LAST_TAB_SELECTED = requested;
        showView(requested);
    } else if (at == 0 || m_tabs.isEmpty()) {
        // With no tabs at all showView() finds no list and draws nothing; taking that case here
        // also keeps constFirst() below from an empty list.
        Constants::PRO_ROSTER_MORE_LAST_TAB_SELECTED = requested;
        showView(requested);
    } else {
        // A tab the athlete lacks, or none asked for: the first tab, highlighted, is the one shown.
        Constants::PRO_ROSTER_MORE_LAST_TAB_SELECTED = m_tabs.constFirst();
        showView(m_tabs.constFirst());
    }
}

void ProRosterMoreContent::layout()
{
    // A bar that has no height yet counts with the header height it was created with, so the
    // content does not start underneath it.
    const double tabHeight = m_tabBar->height() > 0 ? m_tabBar->height() : Constants::INTERNAL_HEADER_2_HEIGHT;
    // Tab bar, line, then the indicator and the content.
    stackTop(m_tabBar, m_line);
    const double viewHeight = qMax(0.0, getCalculatedSportsContentHeight(false, tabHeight));
    m_content->setPosition({0, tabHeight + m_line->height() + loaderRoom()});
    m_content->setSize({Constants::STAGE_WIDTH, viewHeight});
    if (m_view)
        m_view->setSize(m_content->size());
}

void ProRosterMoreContent::onTabChanged(const QVariantMap &data)
{
    if (isDisposed())
        return;
    const QString label = data.value(QStringLiteral("tabItem")).toMap().value(QStringLiteral("label")).toString();
    Constants::PRO_ROSTER_MORE_LAST_TAB_SELECTED = label;
    showView(label);
}

void ProRosterMoreContent::removeView()
{
    if (!m_view)
        return;
    m_view->dispose();
    releaseLater(m_view);
    // Cleared at once, although the view is released later, so that layout() no longer sizes the
    // outgoing view.
    m_view = nullptr;
}

void ProRosterMoreContent::showView(const QString &label)
{
    removeView();
    // Recorded even when no view follows, so shownLabel() can name a tab while view() is null.
    m_shownLabel = label;
    const QVariantMap sport = shownProSport();
    const QVariant list = sport.value(listKey(label));
    if (sport.isEmpty() || !StudentData::present(list))
        return;
    // A label unknown to listKey() has no list and has returned above, so what is neither photos
    // nor news is videos.
    if (label == PHOTOS)
        m_view = new PlayerPhotos(list, this);
    else if (label == NEWS)
        m_view = new PlayerNews(list, this);
    else
        m_view = new PlayerVideos(list, this);
    m_view->setObjectName(label);
    m_view->setParent(m_content);
    m_view->setParentItem(m_content);
    m_view->setSize(m_content->size());
    // Comes last, when the view has its parents and its size.
    m_view->initialize();
}

void ProRosterMoreContent::handleAnswer(const QVariant &answer, const Delivery &)
{
    if (!StudentData::hasRecord(answer))
        return;
    Constants::STUDENT_DATA = answer;
    // The tab bar and the pro sport shown stay; only the view is drawn again.
    layout();
    // If the new answer lacks the list of this label, its tab remains but the content stays empty.
    showView(Constants::PRO_ROSTER_MORE_LAST_TAB_SELECTED);
}

void ProRosterMoreContent::dispose()
{
    if (isDisposed())
        return;
    // The view goes first, since this page is its host.
    removeView();
    ContentScreen::dispose();
    if (m_tabBar)
        m_tabBar->dispose();
}
