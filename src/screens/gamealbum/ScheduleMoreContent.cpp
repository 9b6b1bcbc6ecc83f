/*
 * Finds one photo album in the shared GAME_DATA record and shows its pictures as a grid. setupPage
 * creates the content item and calls build, which looks up the album by its id and makes the grid;
 * a usable answer replaces GAME_DATA and runs build again. The ids of sport, game and album come
 * from Constants, so they have to be set before the page opens. layout places the content item and
 * gives the grid the same size.
 */
#include "screens/gamealbum/ScheduleMoreContent.h"

#include "common/AppButtonFactory.h"
#include "common/CommonFunctions.h"
#include "common/ItemRelease.h"
#include "constants/Constants.h"
#include "models/SportsLevelsModel.h"
#include "screens/news/SportContentPage.h"
#include "screens/roster/PlayerPhotos.h"
#include "tulk/toolbelt/Toolbelt.h"

#include <utility>

ScheduleMoreContent::ScheduleMoreContent(QQuickItem *parent)
    : ContentScreen({.id = QStringLiteral("schedule-more-content"),
                     .action = QStringLiteral("getGame"),
                     .answers = Answers::FirstOnly,
                     .loadsOnOpen = false,
                     .ownsScreenName = false},
                    parent)
{}

QueryBuilder ScheduleMoreContent::requestParams() const
{
    return QueryBuilder{{QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID},
                        {QStringLiteral("level_id"), SportsLevelsModel::getInstance().lastSelectedLevelID()},
                        {QStringLiteral("season_id"), Constants::SEASON_ID},
                        {QStringLiteral("game_id"), Constants::SELECTED_GAME_ID}};
}

void ScheduleMoreContent::setupPage()
{
    m_content = new QQuickItem(this);
    m_content->setObjectName(QStringLiteral("content"));
    // layout reads loaderRoom(), so it has to run again when the loader changes state.
    if (PullToRefreshLayout *loader = pullToRefreshLoader())
        connect(loader, &PullToRefreshLayout::stateChanged, this, &ScheduleMoreContent::layout);
    // m_content must exist by now: build calls layout, which uses it without a check.
    build();
}

void ScheduleMoreContent::layout()
{
    m_content->setPosition({0, stackTop(nullptr, nullptr) + loaderRoom()});
    m_content->setSize({Constants::STAGE_WIDTH, qMax(0.0, getCalculatedSportsContentHeight())});
    if (m_grid)
        m_grid->setSize(m_content->size());
}

void ScheduleMoreContent::removeGrid()
{
    if (!m_grid)
        return;
    m_grid->dispose();
    // The pointer is emptied as the grid is handed over, so a second call finds nothing to remove.
    releaseLater(std::exchange(m_grid, nullptr));
}

void ScheduleMoreContent::build()
{
    removeGrid();
    trackScreen(Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
                + QStringLiteral("/schedule/") + SportContentPage::levelNameById() + QLatin1Char('/'));
    layout();
    const QVariantMap item = Constants::GAME_DATA.toMap();
    const bool game = Constants::SELECTED_SCHEDULE_TYPE == Constants::SCHEDULE_TYPE_GAME;
    const QVariant albums = item.value(game ? QStringLiteral("game_photos") : QStringLiteral("photos"));
    if (albums.typeId() != QMetaType::QVariantList)
        return;
    const QVariantList list = albums.toList();
    for (int i = 0; i < list.size(); ++i) {
        const QVariant id = list.at(i).toMap().value(QStringLiteral("album_id"));
        // With the ids 3, 7, 9 and 7 selected, the position becomes 1. Without a match the former
        // position stands, which is 0 at first.
        if (Toolbelt::hasValue(id) && Toolbelt::toInt(id) == Constants::SCHEDULE_SELECTED_PHOTO_ALBUM_ID) {
            m_position = i;
            break;
        }
    }
    // Covers an empty list (0 >= 0) and one that has become shorter than the kept position.
    if (m_position >= list.size())
        return;
    m_grid = new PlayerPhotos(list.at(m_position).toMap().value(QStringLiteral("photos")), this);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setParent(m_content);
    // The constructor got the page as parent; the grid moves into the content item to follow its
    // position.
    m_grid->setParentItem(m_content);
    m_grid->setSize(m_content->size());
    m_grid->initialize();
}

void ScheduleMoreContent::handleAnswer(const QVariant &answer, const Delivery &)
{
    // An unusable answer leaves GAME_DATA and the grid on screen as they are.
    if (answer.typeId() != QMetaType::QVariantMap || answer.toMap().isEmpty())
        return;
    Constants::GAME_DATA = answer;
    Constants::CURRENT_ROOT_SPORT = Toolbelt::toInt(answer.toMap().value(QStringLiteral("root_sport")));
    CommonFunctions().setActiveSport();
    build();
}

void ScheduleMoreContent::dispose()
{
    if (isDisposed())
        return;
    removeGrid();
    ContentScreen::dispose();
}
