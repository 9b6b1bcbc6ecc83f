/*
 * Builds the home page of one sport from a service answer: the sport card, the last and next game
 * and the latest media, stacked in one column. Opening the page or picking a level runs
 * prepareRequest and load; handleAnswer then stores the answer, fills SportsLevelsModel and calls
 * setupScreen, which empties the column and builds it anew. put records the blocks in order,
 * layout stacks them, and buildParts delays the media below the visible area. Selection, season
 * and favourite state are shared through Constants and singleton models, so they must be written
 * before the code that reads them runs.
 */
#include "screens/home/SportsHomeContentView.h"

#include "common/ItemRelease.h"
#include "common/AppButton.h"
#include "common/AppButtonFactory.h"
#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/SlicedBuild.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "constants/NavigationNames.h"
#include "core/Application.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BannerHeader.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "gadgets/layout/BroltButtonLayoutGroup.h"
#include "gadgets/layout/DateBox.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "gadgets/selectors/SpinnerGadget.h"
#include "gadgets/selectors/SportsLevelsGadget.h"
#include "gadgets/BannerAdsRotatorManager.h"
#include "managers/ScheduleDataProcessor.h"
#include "models/NotificationsModel.h"
#include "models/SportsLevelsModel.h"
#include "renderers/ExtendedListRenderer.h"
#include "screens/home/PendingRoute.h"
#include "screens/schedule/ScheduleRowItems.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/PushNotificationService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Logger.h"
#include "core/QueryBuilder.h"
#include "utils/Shared_Object.h"
#include "utils/Webservice.h"
#include "views/AppEntry.h"

#include <QQuickWindow>

namespace {
const Logger logger("SportsHomeContentView");

constexpr qint32 NO_VALUE = ToolbeltConstants::INTEGER_INVALID_VALUE;

// The QObject parent decides the lifetime and the parent item decides where it is drawn. Qt keeps
// the two apart, so both are set.
void adopt(QQuickItem *item, QQuickItem *parent)
{
    item->setParent(parent);
    item->setParentItem(parent);
}

// The frame's operation, when there is a frame.
template <class... A>
void askFrame(const char *operation, A... args)
{
    // The operation is found by name at run time: a misspelt name or an argument type that doesn't
    // match compiles and then fails when called.
    if (QObject *frame = Constants::APP_ENTRY_EXTERNAL_INSTANCE.data())
        QMetaObject::invokeMethod(frame, operation, args...);
    else
        logger.warn(QStringLiteral("No application frame for {0}"), QString::fromLatin1(operation));
}

// With no level in view the name is blank, and the screen path built in setupScreen then ends in
// two slashes.
QString levelNameInView()
{
    const SportLevelVOPtr level = SportsLevelsModel::getInstance().lastSelectedLevel();
    return level ? level->levelName() : QString();
}

// 0.6 on the notched phones but the largest, 1 on the largest, 0.8 elsewhere.
double deviceButtonScale()
{
    if (Constants::IS_IPHONEXS_MAX)
        return 1;
    if (Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR)
        return 0.6;
    return 0.8;
}

void scaleIcon(AppButton *button, double scale)
{
    // The width is taken from the implicit width and not the present one, so repeated calls don't
    // add up: an icon 100 wide at 0.6 stays 60 however often it is scaled.
    if (AssetImage *icon = button->icon())
        icon->setWidthKeepingAspect(icon->implicitWidth() * scale);
}

QString read(const QVariantMap &record, const char *field, const QVariant &type = {})
{
    return CommonFunctions().dataValidator(record.value(QLatin1String(field)), type);
}

// Inner distance of the cards' captions and corner items, design units.
constexpr double CARD_INSET = 30;

void placeCaptionAndDate(MediaComponentGadget *card)
{
    card->setCaptionLayout(QStringLiteral("bottom"), units(CARD_INSET));
    card->setLeftTopLayout(QStringLiteral("left"), units(CARD_INSET));
    card->setLeftTopLayout(QStringLiteral("top"), units(CARD_INSET));
}

AppEntry *appEntryOf(const QQuickItem *item)
{
    // The search starts at the parent, so the item itself is not tested. When no ancestor is an
    // AppEntry, the main class's property is used; the result can be null and the caller checks
    // it.
    for (QQuickItem *p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
        if (auto *entry = qobject_cast<AppEntry *>(p))
            return entry;
    }
    return Constants::MAIN_CLASS ? Constants::MAIN_CLASS->property("appEntry").value<AppEntry *>() : nullptr;
}
} // namespace

SportsHomeContentView::SportsHomeContentView(QQuickItem *parent)
    : ContentScreen({PAGE_ID, ACTION, {}, Answers::CachedThenFresh, false, true}, parent)
    , m_rest(new SlicedBuild(this))
{
    m_fallback.setSingleShot(true);
    // Made in the constructor because setScrollHost and layout use the column without a null
    // check.
    m_column = new QQuickItem(this);
    m_column->setObjectName(QStringLiteral("column"));
}

SportsHomeContentView::~SportsHomeContentView()
{
    // The delayed parts hold a pointer to this page, so they are stopped while its members still
    // exist.
    cancelParts();
}

void SportsHomeContentView::setMaintainLastLevelSelection(bool on)
{
    if (on == m_maintainLastLevelSelection)
        return;
    m_maintainLastLevelSelection = on;
    emit maintainLastLevelSelectionChanged();
}

void SportsHomeContentView::initialize()
{
    // Set before the base class starts its work, so code run from there already finds this page.
    // releasePictures later compares against it.
    Constants::HOME_PAGE = this;
    listen(FAV_BUTTON_REFRESH, [this](const StageEvent &) {
        // Before the first setupScreen there is no star to update, and a page outside a window is
        // left alone.
        if (m_built && window())
            favButtonRefresh();
    });
    ContentScreen::initialize();
}

void SportsHomeContentView::setupPage()
{
    m_levelGadget = new SportsLevelsGadget;
    m_levelGadget->setObjectName(QStringLiteral("levelGadget"));
    adopt(m_levelGadget, this);
    // Stays hidden until setupScreen has found more than one level; layout reserves room for it
    // only while it is visible.
    m_levelGadget->setVisible(false);
    // The column keeps the default z of 0, so the selector is drawn over it where the two overlap.
    m_levelGadget->setZ(2);
    connect(m_levelGadget, &SportsLevelsGadget::SPINNER_GADGET_PICK, this,
            &SportsHomeContentView::onLevelsGadgetChange);

    SportsLevelsModel &model = SportsLevelsModel::getInstance();
    // Both values are copied because startLoading clears the model. prepareRequest uses the id to
    // ask for the level, setupScreen uses the index to select it again.
    m_maintainedLastLevel = model.lastSelectedIndex();
    m_maintainedLastLevelID = model.lastSelectedLevelID();

    if (auto *header = qobject_cast<BannerHeader *>(Constants::INTERNAL_HEADER.data()))
        header->showBanner();
    layout();
}

void SportsHomeContentView::startLoading()
{
    std::optional<QString> route = PendingRoute::pendingScreen();
    // A route to this page has reached its goal, so it is dropped. The query is repeated so that
    // the test below sees what is pending after that.
    if (route && *route == Constants::SPORTS_HOME) {
        PendingRoute::clear();
        route = PendingRoute::pendingScreen();
    }
    // Any other route replaces this page at once; a viewer opens over it.
    if (route && *route != Constants::VIDEO_ROUTE && *route != Constants::PHOTO_ROUTE)
        return;
    // The clearing comes before the request because prepareRequest looks for a selected level in
    // the model first.
    SportsLevelsModel::getInstance().clear();
    callGetSportAPI();
}

void SportsHomeContentView::prepareRequest()
{
    SportsLevelsModel &model = SportsLevelsModel::getInstance();
    std::optional<qint32> level;
    // The first source that has a level wins: the one in view, then the pending one, then the one
    // kept from before this page. If nothing is in view or pending and the kept id is 4,
    // level_id=4 is sent; if there is no source at all, the request carries just the sport.
    if (const SportLevelVOPtr inView = model.lastSelectedLevel())
        level = inView->levelId();
    else if (model.pendingLevelID() != NO_VALUE)
        level = model.pendingLevelID();
    else if (m_maintainLastLevelSelection && m_maintainedLastLevelID != 0 && m_maintainedLastLevelID != NO_VALUE)
        level = m_maintainedLastLevelID;

    QueryBuilder params{{QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID}};
    if (level)
        params.add(QStringLiteral("level_id"), *level);
    m_requestParams = params;
    // The shared data is void while a request runs. m_shownSportData still holds the last stored
    // answer, which answerRefused puts back.
    Constants::SPORT_HOME_DATA = QVariant();
}

void SportsHomeContentView::callGetSportAPI(bool bypassCache)
{
    prepareRequest();
    load(bypassCache);
}

void SportsHomeContentView::onListScroll(double scrollY)
{
    UncaughtErrors::guard(QStringLiteral("SportsHomeContentView::onListScroll"), [&] {
        // The refresh test is made here ahead of the base class, so the parameters are rebuilt for
        // the present level before a pull can start a reload. An ordinary scroll must not reach
        // prepareRequest, since that empties SPORT_HOME_DATA.
        PullToRefreshLayout *loader = pullToRefreshLoader();
        if (!isDisposed() && loader && loader->shouldRefresh(scrollY, isLoadingAdded()))
            prepareRequest();
    });
    ContentScreen::onListScroll(scrollY);
}

void SportsHomeContentView::handleAnswer(const QVariant &answer, const Delivery &)
{
    if (!Toolbelt::hasValue(Shared_Object::getFromOther(FIRST_TIME_KEY))) {
        Shared_Object::updateOther(FIRST_TIME_KEY, false);
        askFrame("CallOpenLeftDrawer", Q_ARG(bool, false));
    }

    SportsLevelsModel &model = SportsLevelsModel::getInstance();
    if (!answer.isValid() || !Toolbelt::hasValue(answer) || Toolbelt::isText(answer)) {
        // An answer without content for a selected level is asked for once more, past the cache
        // and without that level. Clearing the model first is what ends the retries: when no level
        // is selected, the next such answer is just logged.
        if (model.lastSelectedLevel()) {
            model.clear();
            callGetSportAPI(true);
        } else {
            logger.info(QStringLiteral("Got a service response but data was empty. data:{0}"), answer);
        }
        return;
    }

    Constants::SPORT_HOME_DATA = answer;
    m_shownSportData = answer;
    const QVariantMap sport = answer.toMap();
    const QVariant seasonList = sport.value(QStringLiteral("season_list"));
    const QVariant seasonId = Toolbelt::hasValue(seasonList) && Toolbelt::isObject(seasonList)
                                  ? seasonList.toMap().value(QStringLiteral("season_id"))
                                  : QVariant();
    Constants::SEASON_ID = Toolbelt::hasValue(seasonId) ? Toolbelt::toText(seasonId) : QString();
    // The return comes before the level model and the column are touched, so the page goes on
    // showing its present blocks.
    if (!Toolbelt::hasValue(Constants::SEASON_ID)) {
        logger.error(QStringLiteral("No valid Season ID was found. Season ID: {0}"), seasonId);
        return;
    }

    QString refused;
    // Refused levels are reported and setupScreen is skipped, because it would build the page from
    // a model that did not take the data.
    if (!model.setRawData(sport.value(QStringLiteral("sport_levels")), &refused)) {
        UncaughtErrors::report(refused, QStringLiteral("SportsHomeContentView answer"));
        return;
    }

    // The ids are compared by their text forms. The names to remove are made from the previous
    // sport, so Golf with id 12 gives "downloadedPhotos_Golf_12" and "downloadedTexture_Golf_12".
    if (Toolbelt::textForm(Constants::SELECTED_SPORT_ID) != Toolbelt::textForm(Constants::PREVIOUS_SELECTED_SPORT_ID)) {
        const QString previous = Constants::PREVIOUS_SELECTED_SPORT + QLatin1Char('_')
                                 + Toolbelt::textForm(Constants::PREVIOUS_SELECTED_SPORT_ID);
        askFrame("removeTexture", Q_ARG(QString, QStringLiteral("downloadedPhotos_") + previous));
        askFrame("removeTexture", Q_ARG(QString, QStringLiteral("downloadedTexture_") + previous));
        // No date selector may list another sport's items.
        ScheduleDataProcessor::getInstance().clear();
    }

    setupScreen();

    // Updated last: set any earlier, the comparison above would never see a change of sport. The
    // early returns skip this, so the next good answer still removes the former sport's textures.
    Constants::PREVIOUS_SELECTED_SPORT_ID = Constants::SELECTED_SPORT_ID;
    Constants::PREVIOUS_SELECTED_SPORT = Constants::SELECTED_SPORT;
}

void SportsHomeContentView::answerRefused()
{
    // Undoes the emptying done by prepareRequest, so the shared data matches the blocks still on
    // screen. If no answer was ever stored, it stays void.
    Constants::SPORT_HOME_DATA = m_shownSportData;
}

void SportsHomeContentView::reportSportTime()
{
    const qint64 now = Application::sinceStart();
    // A start of 0 means that no sport is being timed yet. The old start is replaced only after
    // calculateSportTime has run, so that call still finds it.
    if (Constants::SPORT_TIME_START) {
        if (AppEntry *entry = appEntryOf(this))
            entry->calculateSportTime();
    }
    Constants::SPORT_TIME_START = now;
}

void SportsHomeContentView::setupScreen()
{
    if (!Constants::SPORT_HOME_DATA.isValid() || Constants::SPORT_HOME_DATA.isNull())
        return;
    SportsLevelsModel &model = SportsLevelsModel::getInstance();
    // The kept index is selected before the level name is read below; otherwise the tracked screen
    // and the banner path would name another level.
    if (model.hasMoreThanOneLevel() && m_maintainLastLevelSelection)
        model.setLastSelectedIndex(m_maintainedLastLevel);

    const QString level = levelNameInView();
    trackScreen(Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
                + QLatin1Char('/') + level + QLatin1Char('/'));
    reportSportTime();
    BannerAdsRotatorManager::getInstance().setActiveScreen(Constants::SELECTED_SPORT + QLatin1Char('/')
                                                           + Constants::currentScreenName + QLatin1Char('/') + level
                                                           + QLatin1Char('/'));

    // This also cancels parts still waiting from the previous answer, which would otherwise land
    // in the new column.
    clearColumn();

    const CommonFunctions common;
    const double scale = deviceButtonScale();
    // Both buttons are made before the card because its options take them. Until the card exists
    // they have no parent set here.
    m_addFavBtn = common.GenerateBtn(STAR_OFF, 1, nullptr, 5.01, {}, QStringLiteral("left"), {}, 24.048, 0xFFFFFF,
                                     QStringLiteral("left"), 1, 0, Commands::ADD_FAVORITE);
    m_addFavBtn->setObjectName(Commands::ADD_FAVORITE);
    scaleIcon(m_addFavBtn, scale);
    m_settingsBtn = common.GenerateIconBtn(QStringLiteral("settingBtn"), Commands::NOTIFICATION_SETTINGS);
    m_settingsBtn->setObjectName(Commands::NOTIFICATION_SETTINGS);
    scaleIcon(m_settingsBtn, scale);
    // From here on the star exists, so the refresh event and favButtonHandler are let through.
    m_built = true;
    favButtonRefresh();

    if (model.hasMoreThanOneLevel()) {
        const SportLevelVOPtr inView = model.lastSelectedLevel();
        // The selector is filled only for new levels or when it has none. Otherwise moving its
        // index is enough, and the list in it is left in place.
        if (model.dataIsNew() || m_levelGadget->data().isEmpty())
            m_levelGadget->setData(model.data(), inView ? inView->levelId() : NO_VALUE);
        else if (SpinnerGadget *spinner = m_levelGadget->spinnerGadget())
            spinner->setSelectedIndex(model.lastSelectedIndex());
        m_levelGadget->setVisible(true);
        // The kept level counts for one build. Later answers follow the level picked in the
        // selector instead of being forced back to the old index.
        setMaintainLastLevelSelection(false);
    } else {
        m_levelGadget->setVisible(false);
        logger.info(QStringLiteral("Info: Less than 2 levels were found for this screen. Levels spinner will not be "
                                   "displayed. Found:{0}"),
                    int(model.data().size()));
    }

    const QVariantMap sport = Constants::SPORT_HOME_DATA.toMap();
    const bool scoring = ScheduleRowItems::isScoringAllowed(Constants::SPORT_HOME_DATA);

    // The sport card: its photo, the record of a scored sport, the star and the gear.
    MediaCardOptions card;
    card.leftBottomIcon = m_addFavBtn;
    card.rightBottomIcon = m_settingsBtn;
    card.captionAlign = QStringLiteral("center");
    card.captionFontName = FontNames::OPEN_SANS_REGULAR;
    card.captionFontSize = units(80);
    card.captionFontColor = Constants::CONFIG_CAPTION_COLOR;
    const QVariant photo = sport.value(QStringLiteral("sport_photo"));
    m_mediaComp =
        new MediaComponentGadget(MediaComponentGadget::MEDIA_COMPONENT_TYPE_IMAGE, QStringLiteral("1"),
                                 Toolbelt::hasValue(photo, true) ? Toolbelt::toText(photo) : QString(),
                                 scoring ? Toolbelt::toText(sport.value(QStringLiteral("sport_record"))) : QString(),
                                 Constants::STAGE_WIDTH, units(SPORT_CARD_HEIGHT), card);
    // The card owns the corner buttons, also before it is built.
    m_addFavBtn->setParent(m_mediaComp);
    m_settingsBtn->setParent(m_mediaComp);
    // The photo is wrapped as a list with one entry. Its id "1" has to match the id given to the
    // constructor and to setShowFirstItemId.
    m_mediaComp->setData(
        QVariantList{QVariantMap{{QStringLiteral("id"), QStringLiteral("1")}, {QStringLiteral("photo_large"), photo}}});
    m_mediaComp->setShowFirstItemId(QStringLiteral("1"));
    m_mediaComp->setDataType(QStringLiteral("photo"));
    m_mediaComp->setCaptionLayout(QStringLiteral("bottom"), units(CARD_INSET));
    m_mediaComp->setLeftBottomLayout(QStringLiteral("left"), units(CARD_INSET));
    m_mediaComp->setLeftBottomLayout(QStringLiteral("bottom"), units(CARD_INSET));
    m_mediaComp->setRightBottomLayout(QStringLiteral("right"), units(CARD_INSET));
    m_mediaComp->setRightBottomLayout(QStringLiteral("bottom"), units(CARD_INSET));
    put(m_mediaComp, QStringLiteral("sportCard"));

    addGame(sport.value(QStringLiteral("last_game")), true, scoring);
    addGame(sport.value(QStringLiteral("next_game")), false, scoring);
    Constants::ADD_FAV_BTN_STATE = m_favState;
    // buildParts compares m_columnHeight with m_contentHeight, and both get their values here.
    // Without this call the height would still be 0 from clearColumn.
    layout();

    // The media below the games: what shows at once is built now, the rest
    // after the first frame, one part a slice.
    QList<std::function<void()>> parts;
    const QVariant video = sport.value(QStringLiteral("latest_video"));
    // Each part captures its own copy of its data. A delayed part may run after prepareRequest has
    // emptied SPORT_HOME_DATA, so it must not read from there.
    if (Toolbelt::hasValue(video, true) && Toolbelt::isObject(video))
        parts.append([this, video] { addVideo(video.toMap()); });
    // The strip is added without a condition, so it separates the blocks above from the news and
    // photos even when there is no video.
    parts.append([this] {
        put(BroltBackground::plain(Constants::STAGE_WIDTH, units(STRIP_HEIGHT),
                                   QColor::fromRgb(Constants::CONFIG_BG_COLOR)),
            QStringLiteral("strip"));
    });
    const QVariant news = sport.value(QStringLiteral("latest_news"));
    if (Toolbelt::hasValue(news, true) && Toolbelt::isObject(news))
        parts.append([this, news] { addNews(news.toMap()); });
    const QVariant photos = sport.value(QStringLiteral("latest_photos"));
    if (Toolbelt::isList(photos) && !photos.toList().isEmpty())
        parts.append([this, photos] { addPhotos(photos.toList()); });
    buildParts(std::move(parts));
}

void SportsHomeContentView::cancelParts()
{
    // Each way in which a part could still run is cut: the frame connection, the timer with its
    // slot, and the running slices. The list is cleared after the slices are cancelled because
    // they index into it.
    disconnect(m_afterFrame);
    m_fallback.stop();
    m_fallback.disconnect(this);
    m_rest->cancel();
    m_laterParts.clear();
}

double SportsHomeContentView::visibleBottom() const
{
    // The host is the scrolled content: its y is minus the scroll offset.
    return m_contentHeight - (m_host ? m_host->y() : 0);
}

void SportsHomeContentView::buildParts(QList<std::function<void()>> parts)
{
    qsizetype shown = 0;
    // With the column at 700 and the visible bottom at 1200, a part 600 high brings the column to
    // 1300 and the loop stops after it. The layout call in the loop is needed: it raises
    // m_columnHeight, and without it no part would be delayed.
    while (shown < parts.size() && m_columnHeight < visibleBottom()) {
        parts.at(shown++)();
        layout();
    }
    parts.remove(0, shown);
    // When everything fits, nothing is delayed and partsBuilt is not emitted.
    if (parts.isEmpty())
        return;
    m_laterParts = std::move(parts);
    // Runs from the first frame or from the timer, whichever comes first, and unhooks both. A
    // frame call that was already queued can still arrive after that, hence the test for disposal,
    // an empty list or slices under way.
    const auto start = [this] {
        disconnect(m_afterFrame);
        m_fallback.stop();
        m_fallback.disconnect(this);
        if (isDisposed() || m_laterParts.isEmpty() || m_rest->isRunning())
            return;
        m_rest->start(
            0, int(m_laterParts.size()),
            [this](int i) {
                // The index counts within the delayed parts, since the ones already shown were
                // taken off the front of the list.
                m_laterParts.at(i)();
                layout();
            },
            [this] {
                // Emptied before the signal goes out, so a listener that asks isBuildingParts gets
                // false.
                m_laterParts.clear();
                emit partsBuilt();
            });
    };
    // Without a window there is no frame to wait for; a window that draws
    // nothing gets the parts after a while all the same.
    QQuickWindow *shownIn = window();
    if (!shownIn) {
        start();
        return;
    }
    // frameSwapped can be emitted on the render thread. The queued connection moves the call to
    // this object's thread, where items may be created.
    m_afterFrame = connect(shownIn, &QQuickWindow::frameSwapped, this, start, Qt::QueuedConnection);
    // The slot is connected anew for each build, so it is single-shot here and is also removed by
    // cancelParts; otherwise the slots would pile up on the same timer.
    m_fallback.callOnTimeout(this, start, Qt::SingleShotConnection);
    m_fallback.start(PARTS_FALLBACK_MS);
}

bool SportsHomeContentView::isBuildingParts() const
{
    return !m_laterParts.isEmpty();
}

QVariantMap SportsHomeContentView::gameRowItem(const QVariantMap &game, bool isLast, bool scoring,
                                               const QString &sportName)
{
    const CommonFunctions common;
    const QVariantMap date = common.dateFormated(read(game, "game_date", QStringLiteral("date")));
    QVariantMap item{
        {QStringLiteral("gameId"), read(game, "game_id")},
        {QStringLiteral("level_id"), read(game, "level_id")},
        {QStringLiteral("scheduleType"), Constants::SCHEDULE_TYPE_GAME},
        {QStringLiteral("label"), date.value(QStringLiteral("month"))},
        {QStringLiteral("sublabel"), date.value(QStringLiteral("date"))},
        {QStringLiteral("teamLogo"), read(game, "opp_logo")},
        {QStringLiteral("teamName"), ScheduleRowItems::teamName(read(game, "opp_name"), read(game, "opp_nick"))},
        {QStringLiteral("rendererOwner"), ExtendedListRenderer::OWNER_SPORTS_HOME},
        {QStringLiteral("isScoringEnabled"), scoring}};
    // A last game of a scored sport shows its result in place of day and time. A next game, or a
    // last game of a sport without scoring, keeps them.
    if (!isLast || !scoring) {
        item.insert(QStringLiteral("day"), read(game, "day_of_week"));
        item.insert(QStringLiteral("time"), read(game, "game_time"));
    }
    if (isLast) {
        const QVariant result = game.value(QStringLiteral("game_result"));
        // The key is left out when there is no result, so the row doesn't receive a void status.
        if (Toolbelt::hasValue(result, true))
            item.insert(QStringLiteral("status"), result);
        item.insert(QStringLiteral("score"), QString(QLatin1String("")));
        item.insert(QStringLiteral("finalScore"),
                    ScheduleRowItems::finalScoreText(game.value(QStringLiteral("school_score")),
                                                     game.value(QStringLiteral("opp_score")), sportName));
        item.insert(QStringLiteral("finalSubScore"), QStringLiteral("Final"));
    }
    return item;
}

void SportsHomeContentView::addGame(const QVariant &game, bool isLast, bool scoring)
{
    // The test comes before the heading is made, so a sport without such a game gets neither
    // heading nor row.
    if (!Toolbelt::hasValue(game, true) || !Toolbelt::isObject(game))
        return;
    const CommonFunctions common;
    AppLabel *title = common.GenerateLabel(isLast ? QStringLiteral("Last Game") : QStringLiteral("Next Game"),
                                           FontNames::OPEN_SANS_LIGHT, units(44), Constants::CONFIG_HEADING_COLOR);
    put(BroltButtonLayoutGroup::create(title, nullptr, nullptr, units(GAME_HEADING_HEIGHT), 0, units(50)),
        isLast ? QStringLiteral("lastGameHeading") : QStringLiteral("nextGameHeading"));

    // The model belongs to the page and not to the row. clearColumn deletes it by hand; otherwise
    // each rebuild would leave one behind until the page goes.
    auto *list = new ExtendedListModel(this);
    list->setItems({gameRowItem(game.toMap(), isLast, scoring, Constants::SELECTED_SPORT)});
    ExtendedListRenderer *row = ExtendedListRenderer::create(common.GetListBg2());
    row->setOwner(list);
    row->setRowIndex(0);
    // The row takes its data from the model, so the items must be set first. Index 0 is the sole
    // entry.
    row->setData(list->itemAt(0));
    row->setWidth(Constants::STAGE_WIDTH);
    row->setHeight(units(ExtendedListRenderer::ROW_HEIGHT));
    put(row, isLast ? QStringLiteral("lastGame") : QStringLiteral("nextGame"));
    const QVariantMap record = game.toMap();
    // The raw list pointer is valid in the handler because the connection ends with the list,
    // which is its sender. The record is a copy and doesn't depend on the shared data.
    connect(list, &ExtendedListModel::selectionChanged, this, [this, list, isLast, record] {
        AmplitudeAnalyticsService::getInstance().logScreenView(record.value(QStringLiteral("screen")).toString());
        onGameSelected(list, isLast);
    });
    (isLast ? m_lastGame : m_nextGame) = list;
}

void SportsHomeContentView::onGameSelected(ExtendedListModel *list, bool isLast)
{
    // A negative index means that the selection was cleared and no game was picked.
    if (isDisposed() || list->selectedIndex() < 0)
        return;
    // A second tap does nothing.
    disconnect(list, &ExtendedListModel::selectionChanged, this, nullptr);
    const QVariantMap item = list->selectedItem();
    // The shared selection is written before the event is dispatched, so listeners that open the
    // game page find this game, its level and the schedule type already set.
    Constants::SELECTED_GAME_ID = item.value(QStringLiteral("gameId"));
    SportsLevelsModel::getInstance().setLastSelectedLevelID(Toolbelt::toInt(item.value(QStringLiteral("level_id"))));
    Constants::SCHEDULE_VIEW_FROM = QStringLiteral("HOME");
    Constants::SELECTED_SCHEDULE_TYPE = Constants::SCHEDULE_TYPE_GAME;
    ScheduleDataProcessor::getInstance().clear();
    // The two commands tell the pages apart: a last game leads to POST_GAME, a next game to
    // PRE_GAME.
    Stage::instance().dispatchEvent(
        CommonFunctions::BUTTON_CLICKED,
        QVariantMap{{QStringLiteral("btnName"), isLast ? Commands::POST_GAME : Commands::PRE_GAME},
                    {QStringLiteral("supressTabEvent"), true}});
}

QQuickItem *SportsHomeContentView::mediaHeading(const QString &label)
{
    AppButton *title =
        CommonFunctions().GenerateBtn({}, 1, nullptr, 5.01, label, QStringLiteral("left"), FontNames::OPEN_SANS_LIGHT,
                                      units(45), Constants::CONFIG_HEADING_COLOR);
    return BroltButtonLayoutGroup::create(title, nullptr, nullptr, units(MEDIA_HEADING_HEIGHT), 0, units(50));
}

void SportsHomeContentView::addVideo(const QVariantMap &video)
{
    const CommonFunctions common;
    put(mediaHeading(QStringLiteral("Latest Video")), QStringLiteral("videoHeading"));
    const QVariant url = video.value(QStringLiteral("video_url"));
    const QString type = Toolbelt::toText(video.value(QStringLiteral("video_type")));
    // A null cover is replaced by FAILURE_COVER when the card is made. The test is for null, so a
    // cover that is blank but not null is passed on as it is.
    const QString cover =
        common.getVideoCover(url, common.getVideoPlayer(type), video.value(QStringLiteral("video_video_cover")));
    const QVariantMap date = common.dateFormated(video.value(QStringLiteral("video_date")));
    MediaCardOptions options;
    options.leftTopIcon =
        DateBox::create(date.value(QStringLiteral("date")).toString(), date.value(QStringLiteral("month")).toString());
    options.showPlay = true;
    m_videoComp = new MediaComponentGadget(MediaComponentGadget::MEDIA_COMPONENT_TYPE_IMAGE,
                                           video.value(QStringLiteral("video_id")),
                                           cover.isNull() ? MediaComponentGadget::FAILURE_COVER : cover,
                                           Toolbelt::toText(video.value(QStringLiteral("video_title"))),
                                           Constants::STAGE_WIDTH, units(MEDIA_CARD_HEIGHT), options);
    // The date box had to exist before the card, as part of its options. Giving it the card as
    // parent now ties its lifetime to the card's.
    options.leftTopIcon->setParent(m_videoComp);
    m_videoComp->setData(Toolbelt::toText(url));
    m_videoComp->setDataType(QStringLiteral("video"));
    m_videoComp->setVideoType(type);
    m_videoComp->setDate(Toolbelt::toText(video.value(QStringLiteral("video_date"))));
    const QString screen = video.value(QStringLiteral("screen")).toString();
    // Just the screen name is captured, by value, so the handler doesn't need the video record to
    // last as long as the card.
    m_videoComp->setOnImageTriggered(
        [screen](const QVariantList &) { AmplitudeAnalyticsService::getInstance().logScreenView(screen); });
    placeCaptionAndDate(m_videoComp);
    put(m_videoComp, QStringLiteral("videoCard"));
}

void SportsHomeContentView::addNews(const QVariantMap &news)
{
    const CommonFunctions common;
    put(mediaHeading(QStringLiteral("Latest News")), QStringLiteral("newsHeading"));
    const QVariantMap date = common.dateFormated(read(news, "news_date", QStringLiteral("date")));
    MediaCardOptions options;
    options.leftTopIcon =
        DateBox::create(date.value(QStringLiteral("date")).toString(), date.value(QStringLiteral("month")).toString());
    const QVariant newsId = news.value(QStringLiteral("news_id"));
    const QString screen = news.value(QStringLiteral("screen")).toString();
    // The id and the screen name are copied into the handler, because the news record is gone by
    // the time of a tap.
    options.listener = [newsId, screen](const QVariant &) {
        AmplitudeAnalyticsService::getInstance().logScreenView(screen);
        askFrame("displayNewsDetail", Q_ARG(QVariant, newsId));
    };
    const QVariant photo = news.value(QStringLiteral("news_photo"));
    m_newsComp = new MediaComponentGadget(MediaComponentGadget::MEDIA_COMPONENT_TYPE_IMAGE, newsId,
                                          Toolbelt::hasValue(photo, true) ? Toolbelt::toText(photo) : QString(),
                                          Toolbelt::toText(news.value(QStringLiteral("news_title"))),
                                          Constants::STAGE_WIDTH, units(MEDIA_CARD_HEIGHT), options);
    options.leftTopIcon->setParent(m_newsComp);
    placeCaptionAndDate(m_newsComp);
    put(m_newsComp, QStringLiteral("newsCard"));
}

void SportsHomeContentView::addPhotos(const QVariantList &photos)
{
    put(mediaHeading(QStringLiteral("Latest Photos")), QStringLiteral("photosHeading"));
    QVariantList items;
    for (const QVariant &entry : photos) {
        const QVariantMap photo = entry.toMap();
        // The gallery's items use the keys src and id, so the thumbnail fields are renamed. The
        // full records go in separately through setMediaData.
        items.append(QVariantMap{{QStringLiteral("src"), photo.value(QStringLiteral("photo_thumb"))},
                                 {QStringLiteral("id"), photo.value(QStringLiteral("photo_id"))}});
    }
    const double side = units(THUMBNAIL_SIZE);
    m_photos = GalleryGadget::create(m_column, Constants::STAGE_WIDTH, side, side, side, true, items);
    m_photos->setMediaData(photos);
    m_photos->setDataType(QStringLiteral("photo"));
    // The strip gets its height before put, because the next layout reads it to find where the
    // column ends.
    m_photos->setSize({Constants::STAGE_WIDTH, m_photos->stripHeight()});
    put(m_photos, QStringLiteral("photos"));
}

void SportsHomeContentView::put(QQuickItem *item, const QString &name)
{
    // put does not position the item; that happens in the next layout. The order of the calls is
    // the order of the blocks from top to bottom.
    item->setObjectName(name);
    adopt(item, m_column);
    m_blocks.append(item);
}

void SportsHomeContentView::clearColumn()
{
    // The blocks go through releaseLater and are not deleted on the spot, while the list forgets
    // them at once, so the next layout no longer counts them.
    for (const QPointer<QQuickItem> &item : std::as_const(m_blocks))
        releaseLater(item);
    m_blocks.clear();
    cancelParts();
    // Deleting through a null pointer does nothing, so a sport without a last or next game needs
    // no test. The QPointer then turns null by itself, which makes a second call harmless.
    delete m_lastGame.data();
    delete m_nextGame.data();
    m_columnHeight = 0;
}

bool SportsHomeContentView::levelGadgetShown() const
{
    return m_levelGadget && m_levelGadget->isVisible();
}

void SportsHomeContentView::setScrollHost(QQuickItem *host)
{
    if (host == m_host)
        return;
    m_host = host;
    // The host (a Flickable's content) draws the column; the page keeps owning it.
    m_column->setParentItem(host ? host : this);
    layout();
}

void SportsHomeContentView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    ContentScreen::geometryChange(newGeometry, oldGeometry);
    // A mere move of the page leaves the stacking unchanged, so only a new size leads to a new
    // layout.
    if (newGeometry.size() != oldGeometry.size())
        layout();
}

void SportsHomeContentView::layout()
{
    const bool selector = levelGadgetShown();
    // The selector's height counts only while it is shown. The top has to be known before the
    // loader is placed and before the column is positioned below.
    m_contentTop = selector ? SportsLevelsGadget::HEIGHT() : 0;
    if (PullToRefreshLayout *loader = pullToRefreshLoader()) {
        loader->setPosition({0, m_contentTop});
        loader->setWidth(Constants::STAGE_WIDTH);
    }
    // The calculated height can drop below zero on a small stage, and a negative value would
    // distort visibleBottom.
    m_contentHeight = qMax(0.0, getCalculatedSportsContentHeight(selector));
    double y = 0;
    for (const QPointer<QQuickItem> &item : std::as_const(m_blocks)) {
        // The list holds guarded pointers, so a block deleted elsewhere is skipped and leaves no
        // gap.
        if (!item)
            continue;
        // Blocks without a set size count with their implicit one. On a stage 1000 wide, a block
        // of 400 gets x = (1000 - 400) / 2 = 300. Two blocks with heights 500 and 100 are placed
        // at y 0 and 500, and the column becomes 600 high.
        const double w = item->width() > 0 ? item->width() : item->implicitWidth();
        const double h = item->height() > 0 ? item->height() : item->implicitHeight();
        item->setPosition({(Constants::STAGE_WIDTH - w) / 2, y});
        y += h;
    }
    m_columnHeight = y;
    m_column->setSize({Constants::STAGE_WIDTH, y});
    // Inside a scroll host the column starts at 0, in the host's own coordinates. Drawn by the
    // page itself, it has to leave room for the selector.
    m_column->setPosition({0, m_host ? 0 : m_contentTop});
    emit layoutChanged();
}

void SportsHomeContentView::scrollTop()
{
    emit scrollToTopRequested();
}

qint32 SportsHomeContentView::levelInViewId() const
{
    const SportLevelVOPtr level = SportsLevelsModel::getInstance().lastSelectedLevel();
    // NO_VALUE stands for "no level selected" here, and it is passed on in that form to the
    // favourites and to the request.
    return level ? level->levelId() : NO_VALUE;
}

void SportsHomeContentView::setFavState(bool on)
{
    m_favState = on;
    Constants::ADD_FAV_BTN_STATE = on;
    if (m_addFavBtn)
        m_addFavBtn->setIconTexture(on ? STAR_ON : STAR_OFF);
    // A new texture can change the icon's implicit size, so the scale is applied again after the
    // change and not before it.
    if (m_addFavBtn)
        scaleIcon(m_addFavBtn, deviceButtonScale());
    if (m_settingsBtn)
        m_settingsBtn->setOpacity(on ? 1 : 0.5);
}

void SportsHomeContentView::favButtonRefresh()
{
    // The state comes from the model for the pair of sport and level, so one sport can be a
    // favourite at one level and not at another.
    setFavState(NotificationsModel::getInstance().sportLevelIsFavorite(Toolbelt::toInt(Constants::SELECTED_SPORT_ID),
                                                                       levelInViewId()));
}

void SportsHomeContentView::favButtonHandler()
{
    if (isDisposed() || !m_built)
        return;
    const bool previous = m_favState;
    // The star changes at once, before the service has answered. The previous state travels with
    // the request so that a failed one can be taken back.
    setFavState(!previous);
    const QString action = previous ? QStringLiteral("unFavourite") : QStringLiteral("favourite");
    // The level is fixed at the moment of the tap. If another level is picked before the answer
    // arrives, the favourite is still stored for this one.
    const qint32 levelId = levelInViewId();
    const QueryBuilder query =
        QueryBuilder{{QStringLiteral("user_id"), Shared_Object::getFromOther(QStringLiteral("userId"))},
                     {QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID},
                     {QStringLiteral("level_id"), levelId}};
    const QString params = query.toString();
    // The favourite answer must never be taken for the sport's.
    stopListening();
    // The listener is in place before the call, so an answer that comes back immediately is not
    // missed. The query text is kept as well, to recognise the answer by.
    listen(Webservice::RESPONSE_EVENT, [this, action, params, previous, levelId](const StageEvent &event) {
        onFavouriteAnswer(event, action, params, previous, levelId);
    });
    Webservice::CallWebService(action, query);
    // The device token is needed just when a favourite is added, and it is sent only if the
    // backend doesn't have one yet.
    if (!previous && !PushNotificationService::getInstance().backendHasToken())
        PushNotificationService::getInstance().updateDeviceToken();
}

void SportsHomeContentView::onFavouriteAnswer(const StageEvent &event, const QString &action, const QString &params,
                                              bool previous, qint32 levelId)
{
    // The event is not specific to one request, so both action and parameters must match. Other
    // answers are passed over and the listener stays in place for the right one.
    if (event.detail.value(QStringLiteral("action")).toString() != action
        || event.detail.value(QStringLiteral("params")).toString() != params)
        return;
    // Removed as soon as the answer is recognised, so the same tap is not settled twice.
    unlisten(Webservice::RESPONSE_EVENT);
    const bool refused = Webservice::isRefusal(event.detail);
    if (refused || !Toolbelt::hasValue(event.data)) {
        // Nothing was stored: the star shows what holds.
        setFavState(previous);
        if (refused)
            Webservice::alertRefusal(event.data);
        return;
    }
    const qint32 sportId = Toolbelt::toInt(Constants::SELECTED_SPORT_ID);
    // The model is changed only now, after the service has accepted. previous is the state before
    // the tap, so true means that the favourite was taken away.
    if (previous)
        NotificationsModel::getInstance().setAsUnFavorite(sportId, levelId);
    else
        NotificationsModel::getInstance().setAsFavorite(sportId, levelId);
    // The drawer is told after the model has changed, so a list it builds from there shows the new
    // state.
    if (QObject *drawer = Constants::MENU_DRAWER_VIEW.data())
        QMetaObject::invokeMethod(drawer, "resetList");
}

void SportsHomeContentView::onLevelsGadgetChange()
{
    if (isDisposed() || !m_levelGadget || !m_levelGadget->spinnerGadget())
        return;
    // The index goes into the model before the request, because prepareRequest sends the id of the
    // level in view. Picking index 2 therefore asks for the third level.
    SportsLevelsModel::getInstance().setLastSelectedIndex(m_levelGadget->spinnerGadget()->selectedIndex());
    callGetSportAPI();
}

void SportsHomeContentView::releasePictures()
{
    // A newer sports home records its pictures under the same page id.
    if (Constants::HOME_PAGE && Constants::HOME_PAGE != this)
        return;
    ContentScreen::releasePictures();
}

void SportsHomeContentView::dispose()
{
    // Makes a second call harmless.
    if (isDisposed())
        return;
    ContentScreen::dispose();
    // Releases the blocks and both game models and cancels the delayed parts, so nothing is added
    // to the column after this.
    clearColumn();
}
