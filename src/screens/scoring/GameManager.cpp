/*
 * Runs the scoring sheet of one game: it loads the rounds from the service, shows each as a group
 * with a bar and buttons, and sends scores and round changes back. m_r is the index of the current
 * group, m_isEndGame tells a running game from an ended one, and m_state decides which taps count.
 * Closing a round in a running game opens a highlight box, submits the score, then sends the end
 * of the round, and the sheet moves on after that second answer. A refused call reloads the sheet,
 * and records kept in Constants reopen a close that was under way.
 */
#include "screens/scoring/GameManager.h"

#include "common/AppButtonFactory.h"
#include "common/CommonFunctions.h"
#include "common/ViewFactory.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "core/PopUpManager.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"
#include "gadgets/BannerHeader.h"
#include "models/scoring/ScoreValue.h"
#include "screens/scoring/GameStartOverlay.h"
#include "screens/scoring/ScoringCalls.h"
#include "tulk/toolbelt/Toolbelt.h"

namespace {

const QString kBoxScore = QStringLiteral("boxScore");
const QString kStartGame = QStringLiteral("startGame");
const QString kUpdateScore = QStringLiteral("updateScore");
const QString kEndRound = QStringLiteral("endRound");
const QString kDeleteRound = QStringLiteral("deleteRound");
constexpr double kResultBoxUnits = 280;
constexpr double kTeamBoxWidth = 300;
constexpr double kTeamBoxHeight = 250;
constexpr double kNameTop = 10;
const QString kCenter = QStringLiteral("center");
const QString kMiddle = QStringLiteral("middle");

// A header text in design units, its font size a whole number of stage units.
TextGadget *headerText(const QString &text, double w, double h, const QString &font, double size, quint32 colour,
                       const QString &align = kCenter)
{
    return TextGadget::create(text, units(w), units(h), font, std::round(units(size)), colour, 0, align, align,
                              kMiddle);
}

} // namespace

// The model starts on the entry for 0 so that m_model points at something before the box score
// names the sport; onBoxScore() then replaces it.
GameManager::GameManager(QQuickItem *parent)
    : NavigatorScreen(parent)
    , m_model(&RootSportRoundModel::lookup(0))
{
    // The field is shared through Constants and could still name a bar of an earlier sheet.
    Constants::prevEditField = nullptr;
    m_activation.setSingleShot(true);
    m_activation.setInterval(ACTIVATION_DELAY_MS);
    // The target is read when the timer fires, not when it is started. A later openRound()
    // therefore replaces the row to open, and a deletion that clears m_toOpen cancels the opening.
    connect(&m_activation, &QTimer::timeout, this, [this] {
        if (m_toOpen) {
            m_toOpen->active(true);
            m_toOpen->changeToUpdate();
        }
    });
    m_scroll.setSingleShot(true);
    m_scroll.setInterval(ACTIVATION_DELAY_MS);
    // Starting the timer again restarts the wait, so several scroll requests in quick succession
    // end as one signal with the latest target.
    connect(&m_scroll, &QTimer::timeout, this, [this] { emit scrollRequested(m_scrollTarget); });
}

GameManager::~GameManager()
{
    // A newer sheet may have registered itself before this one is destroyed; its reference must
    // stay.
    if (Constants::GAME_MANAGER_REF == this)
        Constants::GAME_MANAGER_REF = nullptr;
}

QString GameManager::state() const
{
    // The text is the enumerator's own name, so renaming a State value changes what readers of
    // this property receive.
    return QString::fromLatin1(QMetaEnum::fromType<State>().valueToKey(int(m_state)));
}

void GameManager::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged();
}

void GameManager::setGroupHolder(QQuickItem *holder)
{
    if (m_groupHolder == holder)
        return;
    m_groupHolder = holder;
    // Groups made before the holder existed move into it, and they return to the sheet when the
    // holder is taken away.
    for (const Entry &e : std::as_const(m_rounds))
        e.group->setParentItem(holder ? holder : this);
    emit columnChanged();
}

RoundBar *GameManager::row(int index) const
{
    // Null for an index outside the list and for a bar that is not a RoundBar, so callers test the
    // result before using it.
    return qobject_cast<RoundBar *>(m_rounds.value(index).bar);
}

QList<RoundBar *> GameManager::scoreRows() const
{
    QList<RoundBar *> out;
    for (const Entry &e : m_rounds)
        if (auto *bar = qobject_cast<RoundBar *>(e.bar))
            out << bar;
    return out;
}

// ---------------------------------------------------------------- building

void GameManager::initialize()
{
    NavigatorScreen::initialize();
    Constants::GAME_MANAGER_REF = this;
    if (auto *header = qobject_cast<BannerHeader *>(Constants::INTERNAL_HEADER.data()))
        header->showBanner(Constants::SELECTED_SPORT + QLatin1Char('/') + Constants::currentScreenName);
    // Built before the load starts, so that refreshScoreboard() finds the two score texts when the
    // answer arrives.
    buildHeader();
    showStart();
}

void GameManager::buildHeader()
{
    const QVariantMap game = Constants::GAME_DATA.toMap();
    const CommonFunctions cf;
    const Team opponent{
        Toolbelt::stringMax(game.value(QStringLiteral("opp_name")), game.value(QStringLiteral("opp_nick")), 15),
        QString(), game.value(QStringLiteral("opp_logo")).toString()};
    const Team school{
        Toolbelt::stringMax(game.value(QStringLiteral("school_name")), game.value(QStringLiteral("school_nick")), 15),
        cf.dataValidator(game.value(QStringLiteral("record")), QVariant::fromValue(nullptr), QStringLiteral("(0-0-0)")),
        game.value(QStringLiteral("school_logo")).toString()};
    const QString side = game.value(QStringLiteral("game_vs_at")).toString();
    m_isHomeGame = side == QLatin1String("Home");
    // The visiting side stands on the left: the opponent for "Home", the school for "Away". With
    // any other text neither side is assigned, and m_isHomeGame is false.
    if (side == QLatin1String("Home")) {
        m_left = opponent;
        m_right = school;
    } else if (side == QLatin1String("Away")) {
        m_left = school;
        m_right = opponent;
    }
    const QVariantMap info = Constants::GAME_MANAGER_SCHOOL_INFO.toMap();
    const QString day = info.value(QStringLiteral("game_date")).toString();
    // Takes the text before the first comma and cuts it to three capitals: "Saturday, May 4"
    // becomes "SAT".
    m_dateDay = day.section(QLatin1Char(','), 0, 0).toUpper().left(3);
    const QVariantMap formal = cf.dateFormated(info.value(QStringLiteral("formal_date")));
    m_dateMonthDay = formal.value(QStringLiteral("month")).toString() + QLatin1Char(' ')
                     + formal.value(QStringLiteral("date")).toString();
    m_teamAScoreTxt.clear();
    m_teamBScoreTxt.clear();

    // The scores face the centre: right of the left logo, left of the right one.
    const quint32 content = Constants::CONFIG_CONTENT_COLOR;
    m_leftScore = headerText(QString(), 190, 160, FontNames::OPEN_SANS_SEMIBOLD, 100, content, QStringLiteral("left"));
    m_rightScore =
        headerText(QString(), 190, 160, FontNames::OPEN_SANS_SEMIBOLD, 100, content, QStringLiteral("right"));
    m_leftScore->setObjectName(QStringLiteral("leftScore"));
    m_rightScore->setObjectName(QStringLiteral("rightScore"));
    m_leftTeam = makeTeam(m_left, m_leftScore, true);
    m_leftTeam->setObjectName(QStringLiteral("leftTeam"));
    m_rightTeam = makeTeam(m_right, m_rightScore, false);
    m_rightTeam->setObjectName(QStringLiteral("rightTeam"));
    // headerText() expects design units, so the stage width is divided by the scale factor first.
    // The texts are escaped because they are joined with markup.
    m_dateText = headerText(
        m_dateDay.toHtmlEscaped() + QStringLiteral("<br><b>") + m_dateMonthDay.toHtmlEscaped() + QStringLiteral("</b>"),
        Constants::STAGE_WIDTH / Constants::SCALE_FACTOR, 80, FontNames::OPEN_SANS_REGULAR, 40, 0xFFFFFF);
    ScheduleResultBox *box = ScheduleResultBox::create(Constants::CONFIG_INNER_SCHEDULE_BOX_BG_COLOR, m_dateText,
                                                       m_leftTeam, m_rightTeam, resultBoxHeight());
    box->setObjectName(QStringLiteral("resultBox"));
    // The first call makes the sheet the owner of the box, the second makes the box appear inside
    // it; one does not imply the other.
    box->setParent(this);
    box->setParentItem(this);
}

IconWithTextGadget *GameManager::makeTeam(const Team &team, TextGadget *score, bool scoreOnRight)
{
    const quint32 content = Constants::CONFIG_CONTENT_COLOR;
    TextGadget *name = headerText(team.name.toHtmlEscaped(), 400, 80, FontNames::OPEN_SANS_SEMIBOLD, 40, content);
    TextGadget *record = headerText(team.record.toHtmlEscaped(), 125, 40, FontNames::OPEN_SANS_SEMIBOLD, 33, content);
    // The score goes into one of two slots beside the logo and the other slot stays null. The left
    // team has it on the right and the right team on the left.
    IconWithTextGadget *box =
        IconWithTextGadget::create(team.logo, scoreOnRight ? nullptr : score, scoreOnRight ? score : nullptr, name,
                                   record, units(kTeamBoxHeight), {}, kTeamBoxWidth);
    // The name would rise above the result box from its default place over the logo.
    connect(box, &IconWithTextGadget::Initialized, box,
            [box] { box->setTopTextLayout(QStringLiteral("top"), units(kNameTop)); });
    return box;
}

double GameManager::resultBoxHeight()
{
    return units(kResultBoxUnits);
}

void GameManager::showStart()
{
    // The state is set before the call goes out, so a button or start tap that depends on the
    // state finds Loading while the answer is awaited.
    setState(State::Loading);
    ScoringCalls::send(this, kBoxScore,
                       QueryBuilder{{QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID},
                                    {QStringLiteral("game_id"), Constants::SELECTED_GAME_ID}},
                       [this](bool ok, const QVariant &answer) { onBoxScore(ok, answer); });
}

void GameManager::hideStart()
{
    // The overlay is either in the popup layer or, when there was no layer, a child of the sheet,
    // and the two are removed in different ways. The shared ACTIVE_POPUP is cleared just when it
    // names this overlay.
    if (m_startOverlay) {
        if (Constants::ACTIVE_POPUP == m_startOverlay)
            Constants::ACTIVE_POPUP = nullptr;
        if (PopUpManager::instance().isPopUp(m_startOverlay))
            PopUpManager::instance().removePopUp(m_startOverlay);
        else
            PopUpManager::dispose(m_startOverlay);
        m_startOverlay = nullptr;
    }
}

void GameManager::reload()
{
    // Drops the rows and counters and loads the game again. The two cache lists in Constants are
    // left alone on purpose of the restore: restoreFromCaches() reads them after the load to bring
    // back an unfinished close.
    m_activation.stop();
    m_scroll.stop();
    for (const Entry &e : std::as_const(m_rounds)) {
        // A bar may have calls of its own waiting, and they are stopped before the bar goes.
        ScoringCalls::stop(e.bar);
        e.group->setParentItem(nullptr);
        // Deletion is deferred because a reload can start while a signal or answer that involves
        // this group is still being handled; removing the parent item takes it off the screen at
        // once.
        e.group->deleteLater();
    }
    m_rounds.clear();
    hideStart();
    m_r = 0;
    // Round ids count from 1, while m_r and the list index count from 0.
    m_addRoundCount = 1;
    m_OTCount = 0;
    m_OTFlag = false;
    m_isEndBtnClicked = false;
    m_isPKAlreadyAdded = false;
    m_penaltyKickBar = nullptr;
    m_lastRoundBarIndex.reset();
    m_toOpen = nullptr;
    Constants::prevEditField = nullptr;
    showStart();
}

void GameManager::onBoxScore(bool ok, const QVariant &answer)
{
    if (!ok) {
        // The client already told the user about an unreadable answer.
        ScoringCalls::reportFailure(answer, LOAD_FAILED);
        return;
    }
    const QVariantMap m = answer.toMap();
    m_rootSport = RootSportRoundModel::rootSportId(m.value(QStringLiteral("root_sport")));
    Constants::CURRENT_ROOT_SPORT = m_rootSport;
    CommonFunctions().setActiveSport();
    // Reduced to 0 or 1: a value other than 1 counts as a running game, and the rest of the code
    // compares with these two numbers.
    m_isEndGame = ScoreValue::integerValue(m.value(QStringLiteral("isEndGame"))) == 1 ? 1 : 0;
    m_model = &RootSportRoundModel::lookup(m_rootSport);
    m_columnHeading = m_model->timeHeading ? QStringLiteral("TIME") : QString();
    emit columnChanged();

    const QVariant scores = m.value(QStringLiteral("scores"));
    // A missing list and an empty list mean different things. Without a list the game has not been
    // started, so the start overlay is shown; an empty list belongs to a started game and is given
    // one zero round further down.
    if (scores.isNull() || !scores.isValid() || scores.typeId() != QMetaType::QVariantList) {
        auto *overlay =
            ViewFactory::create<GameStartOverlay>(QStringLiteral("screens/scoring/GameStartOverlayView.qml"), nullptr);
        // Right under the header as it stands, a shown banner included, as the content height counts it.
        const double header =
            Constants::INTERNAL_HEADER ? Constants::INTERNAL_HEADER->height() : Constants::INTERNAL_HEADER_HEIGHT;
        overlay->setPosition({0, Constants::STATUS_BAR_HEIGHT + header});
        overlay->setSize({Constants::STAGE_WIDTH, getCalculatedSportsContentHeight(false)});
        overlay->setObjectName(QStringLiteral("gameStartOverlay"));
        connect(overlay, &GameStartOverlay::startTapped, this, &GameManager::startBtnHandler);
        m_startOverlay = overlay;
        // Without a popup layer the sheet owns the overlay instead, which hideStart() has to tell
        // apart.
        if (PopUpManager::instance().layer())
            PopUpManager::instance().addPopUp(overlay, false);
        else
            overlay->setParent(this);
        Constants::ACTIVE_POPUP = overlay;
        addRound(true);
        m_r = 0;
        m_lastRoundBarIndex = 0;
        // For a sport whose round button already reads "End Game", the first round gets the button
        // that ends the whole game instead of the one that ends a round.
        group(0)->setEndButton(m_model->endBtnName == QLatin1String("End Game") ? endGameButton(false)
                                                                                : roundEndButton());
        // Later regular rounds are shown ahead of time as switched-off rows: with a total of 4,
        // one live row is followed by three of these.
        while (scoreRowCount() < m_model->totalRound)
            addRound(false);
        refreshScoreboard();
        // Set before the caches are restored, because restoreFromCaches() leaves this state in
        // place; startBtnHandler() changes it to Closing once the game has started.
        setState(State::NotStarted);
        restoreFromCaches();
        m_toOpen = row(0);
        m_activation.start();
        return;
    }
    QVariantList list = scores.toList();
    // A started game whose first round has no score yet.
    if (list.isEmpty())
        list << QVariantMap{{QStringLiteral("team_a_score"), 0},
                            {QStringLiteral("team_b_score"), 0},
                            {QStringLiteral("time"), RoundBar::DEFAULT_TIME}};
    loadRounds(list);
}

void GameManager::loadRounds(const QVariantList &scores)
{
    // T is the number of regular rounds and O the number of extra ones. With T = 4 and O = 2,
    // indexes 0 to 3 are regular, 4 and 5 are extra, and an entry at 6 belongs to the penalty
    // kicks.
    const int T = m_model->totalRound, O = m_model->totalOT;
    const int n = int(scores.size());
    for (int i = 0; i < n; ++i) {
        const QVariantMap entry = scores.at(i).toMap();
        m_r = i;
        // A later entry shows that the round before it is closed, so that row loses its buttons
        // and offers editing instead. The last loaded row alone keeps what this loop gives it.
        if (i > 0) {
            group(i - 1)->clearButtons();
            if (RoundBar *prev = row(i - 1)) {
                prev->viewEditButton();
                if (m_model->rowKind == RootSportRoundEntry::RowKind::Inning)
                    prev->hideArrowBtnForever();
            }
        }
        if (i >= T + O) {
            if (isPenaltySport()) {
                // Has to be known before addPKBar() runs, which calls the service to create the
                // penalty record when there is none yet.
                m_isPKAlreadyAdded = entry.contains(QStringLiteral("panelty_kick"));
                addPKBar(entry.value(QStringLiteral("panelty_kick")));
                if (m_isEndGame == 1) {
                    m_penaltyKickBar->viewEditButton();
                    group(i)->setDeleteButton(deleteButton(i + 1, true));
                }
                scrollToBottom();
                refreshScoreboard();
            }
            setState(m_isEndGame == 1 ? State::Ended : State::PenaltyInPlay);
            return;
        }
        // Counted before the row is made, since addRound() numbers an extra row from m_OTCount.
        if (i >= T)
            ++m_OTCount;
        RoundBar *bar = addRound(true, i >= T);
        if (m_isEndGame == 0) {
            // From the last regular round on, the button ends the game. It is small when another
            // button may share the line: with T = 4, O = 2 and no penalty kicks, index 3 gets a
            // small one and index 5 a full one.
            group(i)->setEndButton(i + 1 >= T ? endGameButton(i + 1 < T + O || isPenaltySport()) : roundEndButton());
            if (i + 1 == n && i + 1 >= T) {
                // Once the extra rounds are used up, a penalty sport offers penalty kicks where
                // the others would have offered one more round.
                if (isPenaltySport() && i + 1 == T + O) {
                    group(i)->setAddButton(addPenaltyButton(true, true));
                } else if (i + 1 < T + O) {
                    m_OTFlag = true;
                    group(i)->setAddButton(addExtraButton(true, true));
                }
            }
            // Set in running games and left unset in ended ones, which is why no row is opened for
            // editing at the end of this method when the game is over.
            m_lastRoundBarIndex = i;
        } else {
            bar->viewEditButton();
        }
        if (n > T) {
            m_OTFlag = true;
            // Given on each pass once there are extra rounds, but the next pass clears it from the
            // row before. So just the last row can be deleted, which keeps the round numbers
            // without gaps.
            group(i)->setDeleteButton(deleteButton(i + 1, false));
        }
        bar->setDefaultValue(QStringLiteral("A"), entry.value(QStringLiteral("team_a_score")));
        bar->setDefaultValue(QStringLiteral("TIME"), entry.value(QStringLiteral("time")));
        bar->setDefaultValue(QStringLiteral("B"), entry.value(QStringLiteral("team_b_score")));
        bar->showValueInTextField(m_isEndGame);
    }
    Constants::prevEditField = row(n - 1);
    while (scoreRowCount() < T)
        addRound(false);
    refreshScoreboard();
    if (m_isEndGame == 0) {
        setState(State::RoundInPlay);
        restoreFromCaches();
    } else {
        RoundGroup *g = currentGroup();
        // An ended game can still be extended from its last row. At n = T there is one full-width
        // button to add a round; in between, adding and deleting stand together; at T + O a
        // penalty sport adds its kicks. A game that ended before round T gets none of these.
        if (n < T + O && n == T) {
            g->setAddButton(addExtraButton(true, false));
        } else if (n < T + O && n > T) {
            g->setAddButton(addExtraButton(true, true));
            g->setDeleteButton(deleteButton(n, false));
        } else if (n == T + O && isPenaltySport()) {
            g->setAddButton(addPenaltyButton(true, true));
            g->setDeleteButton(deleteButton(n, false));
        }
        setState(State::Ended);
    }
    if (m_lastRoundBarIndex) {
        m_toOpen = row(*m_lastRoundBarIndex);
        m_activation.start();
    }
}

void GameManager::restoreFromCaches()
{
    RoundBar *current = row(m_r);
    RoundGroup *g = currentGroup();
    if (!current || !g)
        return;
    const int text = findRecord(Constants::gmTextFieldCache);
    // Sports played in sets skip the typed texts but still get an open close back below.
    if (text >= 0 && !isSets()) {
        const QVariantMap record = Constants::gmTextFieldCache.at(text).toMap();
        // Texts typed into another round stay out of this one.
        if (record.value(QStringLiteral("roundId")).toInt() == current->getRoundId())
            current->setCacheData(record);
    }
    const int close = findRecord(Constants::gmIsHighlightBoxActive);
    // No record means no close was open for this game, and the row keeps the buttons it has.
    if (close < 0)
        return;
    const QVariantMap record = Constants::gmIsHighlightBoxActive.at(close).toMap();
    const QString btnState = record.value(QStringLiteral("btnState")).toString();
    // The flags are set as the original tap had set them, because sendEndRound() decides from
    // m_isEndBtnClicked whether the whole game ends.
    if (btnState == QLatin1String("endGame")) {
        m_isEndBtnClicked = true;
        m_OTFlag = false;
    } else if (btnState == QLatin1String("OT")) {
        m_OTFlag = true;
    } else if (btnState != QLatin1String("endQuarter") && btnState != QLatin1String("PK")) {
        return;
    }
    // These are the steps of openClose() without its cache write, which would replace the saved
    // highlight text with an empty one before it is read below.
    g->clearButtons();
    g->showHighlight(m_model->highligPrompt);
    g->showSubmit(true);
    if (btnState == QLatin1String("OT")) {
        // The tap that opened this close had also added the next extra row. That row was local to
        // the sheet, so it is made again here.
        ++m_OTCount;
        addRound(false, true);
    }
    const QString cacheText = record.value(QStringLiteral("cacheText")).toString();
    if (!cacheText.isEmpty())
        g->setHighlightText(cacheText);
    checkForScroll();
    // A game not yet started stays behind its overlay; startBtnHandler() makes this change after
    // the start.
    if (m_state != State::NotStarted)
        setState(State::Closing);
}

RoundGroup *GameManager::newGroup(QQuickItem *bar)
{
    auto *g = ViewFactory::create<RoundGroup>(QStringLiteral("screens/scoring/RoundGroupView.qml"),
                                              m_groupHolder ? m_groupHolder.data() : this);
    // The sheet owns its groups, whichever holder shows them.
    g->setParent(this);
    g->setBar(bar);
    connect(g, &RoundGroup::buttonTapped, this, &GameManager::onGroupButton);
    connect(g, &RoundGroup::highlightChanged, this, &GameManager::writeHighlightText);
    // Taking the focus hides the footer parts and losing it shows them, since hideFooter()
    // receives the wanted visibility.
    connect(g, &RoundGroup::highlightFocused, this, [this](bool focused) { hideFooter(!focused); });
    connect(g, &RoundGroup::submitTapped, this, &GameManager::submitBtnHandler);
    return g;
}

// Makes a row of the sport's kind and appends it with its group. Callers pass true for isDisable
// when the round is played or in play, and false for a round not reached yet, whose button is then
// switched off until openRound() turns it on.
RoundBar *GameManager::addRound(bool isDisable, bool isOt)
{
    RoundBar *bar = nullptr;
    const int T = m_model->totalRound;
    switch (m_model->rowKind) {
    case RootSportRoundEntry::RowKind::Inning:
        bar =
            ViewFactory::create<RoundBarBaseball>(QStringLiteral("screens/scoring/RoundBarBaseballView.qml"), nullptr);
        // Extra innings carry on the count: with T = 9, the first one is number 10.
        bar->setup(isOt ? T + m_OTCount : m_addRoundCount, isOt, false);
        break;
    case RootSportRoundEntry::RowKind::Set:
        bar = ViewFactory::create<RoundBarVolleyball>(QStringLiteral("screens/scoring/RoundBarVolleyballView.qml"),
                                                      nullptr);
        bar->setup(isOt ? T + m_OTCount : m_addRoundCount, isOt, true);
        break;
    case RootSportRoundEntry::RowKind::Timed:
        bar = ViewFactory::create<RoundBar>(QStringLiteral("screens/scoring/RoundBarView.qml"), nullptr);
        // Timed extra rounds are numbered from 1 again, so the first overtime after four periods
        // shows 1 although its round id is 5.
        bar->setup(isOt ? m_OTCount : m_addRoundCount, isOt, false);
        bar->setTimeIsVisible(isOt || Constants::IS_GAME_MANAGER_ACTIVE_IN_SPORT);
        break;
    }
    // Rows start inactive; the activation timer opens the one in m_toOpen a moment later.
    bar->active(false);
    bar->viewEditButton();
    RoundGroup *g = newGroup(bar);
    // The id follows the position in the game, not the number shown, and it is what the service
    // receives as "round".
    bar->setRoundId(m_addRoundCount);
    if (!isDisable)
        bar->updateVisibleButton(false);
    m_rounds.append({g, bar});
    ++m_addRoundCount;
    return bar;
}

void GameManager::addPKBar(const QVariant &data)
{
    auto *bar = ViewFactory::create<PenaltyKickBar>(QStringLiteral("screens/scoring/PenaltyKickBarView.qml"), nullptr);
    bar->setObjectName(QStringLiteral("penaltyKickBar"));
    bar->setup(m_model->penaltyLabel(true), data);
    RoundGroup *g = newGroup(bar);
    // The bar takes the next free id but does not advance m_addRoundCount, so deleting it must not
    // lower that counter either.
    bar->setRoundId(m_addRoundCount);
    m_penaltyKickBar = bar;
    m_rounds.append({g, bar});
    // A penalty record that came with the loaded scores is not created a second time.
    if (!m_isPKAlreadyAdded)
        bar->initCall();
    // In an ended game the caller adds the delete button itself. The round number is taken from
    // m_r, so m_r must already point at the penalty row.
    if (m_isEndGame == 0) {
        g->setEndButton(endGameButton(true));
        g->setDeleteButton(deleteButton(m_r + 1, true));
    }
}

// ---------------------------------------------------------------- buttons

RoundGroup::Button GameManager::endGameButton(bool small) const
{
    // The first field is the name that onGroupButton() compares, so a change to it has to be made
    // in both places.
    return {QStringLiteral("endBtn"), m_model->gameEndLabel, small, true, 0};
}
RoundGroup::Button GameManager::roundEndButton() const
{
    return {QStringLiteral("endQuarterBtn"), m_model->endBtnName, false, true, 0};
}
RoundGroup::Button GameManager::saveButton(bool small) const
{
    return {QStringLiteral("saveBtn"), RootSportRoundEntry::SAVE_GAME_LABEL, small, true, 0};
}
RoundGroup::Button GameManager::addExtraButton(bool active, bool small) const
{
    return {QStringLiteral("oTBtn"), m_model->addExtraRoundLabel, small, active, 0};
}
RoundGroup::Button GameManager::addPenaltyButton(bool active, bool small) const
{
    return {QStringLiteral("pkBtn"), m_model->addPenaltyLabel(), small, active, 0};
}
RoundGroup::Button GameManager::deleteButton(int round, bool isPk) const
{
    // This button carries the round number to delete, counted from 1; the other buttons pass 0.
    return {QStringLiteral("btn-delete-round"), isPk ? m_model->deletePenaltyLabel() : m_model->deleteExtraRoundLabel,
            false, true, round};
}

void GameManager::onGroupButton(RoundGroup *g, const QString &name, int round)
{
    const int index = [&] {
        for (int i = 0; i < m_rounds.size(); ++i)
            if (m_rounds.at(i).group == g)
                return i;
        return -1;
    }();
    // Taps on a group other than the current one are dropped, as are taps while a call is waiting.
    // This also keeps m_r and the group index valid until the answer comes.
    if (index != m_r || ScoringCalls::isWaiting(this))
        return;
    // Deleting has its own path: it opens no highlight box and sends no BUTTON_CLICKED event.
    if (name == QLatin1String("btn-delete-round")) {
        roundDeleteTriggered(index, round);
        return;
    }
    Stage::instance().dispatchEvent(CommonFunctions::BUTTON_CLICKED, QVariantMap{{QStringLiteral("btnName"), name}});
    if (name == QLatin1String("oTBtn"))
        oTBtnHandler();
    else if (name == QLatin1String("pkBtn"))
        pkBtnHandler();
    else
        endQuarterBtnHandler(name);
}

// ---------------------------------------------------------------- the game

void GameManager::startBtnHandler()
{
    if (m_state != State::NotStarted || ScoringCalls::isWaiting(this))
        return;
    m_isEndGame = 0;
    QueryBuilder params{{QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID},
                        {QStringLiteral("game_id"), Constants::SELECTED_GAME_ID}};
    params.add(QStringLiteral("user_id"), ScoringCalls::userId());
    ScoringCalls::send(this, kStartGame, params, [this](bool ok, const QVariant &answer) {
        if (!ok) {
            // A refusal means the sheet no longer matches the service, so it loads again. After
            // another failure the overlay stays and the start can be tapped once more.
            if (ScoringCalls::reportFailure(answer, START_FAILED))
                reload();
            return;
        }
        // Only a game the service started is marked as under way.
        QVariantMap game = Constants::GAME_DATA.toMap();
        game.insert(QStringLiteral("gameFlag"), 1);
        // toMap() gave a copy, so the changed map has to be stored back for other screens to see
        // the flag.
        Constants::GAME_DATA = game;
        hideStart();
        setState(m_rounds.isEmpty() ? State::Loading : State::RoundInPlay);
        // A close restored behind the overlay is already on show but could not set its state then,
        // and without Closing submitBtnHandler() would ignore the submit.
        if (findRecord(Constants::gmIsHighlightBoxActive) >= 0 && currentGroup() && currentGroup()->highlightShown())
            setState(State::Closing);
    });
}

void GameManager::openClose(const QString &btnState)
{
    RoundGroup *g = currentGroup();
    g->clearButtons();
    g->showHighlight(m_model->highligPrompt);
    g->showSubmit(true);
    // Records which button opened the close, so that a reload can reopen it. The saved highlight
    // text starts empty again.
    highlightBoxActiveCache(true, btnState);
    checkForScroll();
}

void GameManager::endQuarterBtnHandler(const QString &name)
{
    if (name == QLatin1String("endBtn")) {
        // Read again when the answers arrive: it makes sendEndRound() send the end of the game and
        // onEndRoundAnswered() finish instead of opening a next round.
        m_isEndBtnClicked = true;
        m_OTFlag = false;
        openClose(QStringLiteral("endGame"));
        setState(State::Closing);
    } else if (name == QLatin1String("saveBtn")) {
        // The game is already over here, so m_isEndBtnClicked is left alone. The submit then sends
        // the score alone, without an end-round call.
        openClose(QStringLiteral("endGame"));
        setState(State::ClosingAfterEnd);
    } else if (name == QLatin1String("endQuarterBtn")) {
        openClose(QStringLiteral("endQuarter"));
        setState(State::Closing);
    }
}

void GameManager::oTBtnHandler()
{
    const int T = m_model->totalRound, O = m_model->totalOT;
    // Raised before addRound(), which takes the new row's number from it.
    ++m_OTCount;
    m_OTFlag = true;
    // In a running game the current round has to be closed first. The new row is added switched
    // off, and m_r moves to it when the end-round answer arrives.
    if (m_isEndGame == 0) {
        m_isEndBtnClicked = false;
        openClose(QStringLiteral("OT"));
        addRound(false, true);
        setState(State::Closing);
        return;
    }
    currentGroup()->clearButtons();
    // After the end there is nothing left to close, so the new row is live at once. It reaches the
    // service when the user saves it.
    RoundBar *bar = addRound(true, true);
    m_r += 1;
    // The sport's entry decides whether the row starts with zeros and the default time or with
    // empty scores.
    if (m_model->postGameExtraRoundZeroFill) {
        bar->setInput(0, QStringLiteral("0"));
        bar->setInput(1, RoundBar::DEFAULT_TIME);
        bar->setInput(2, QStringLiteral("0"));
    } else {
        bar->setInput(0, QString());
        bar->setInput(2, QString());
    }
    // The count includes the row just added. With T = 4 and O = 2, the first extra round gives 5,
    // so one more is offered; the second gives 6, and a penalty sport offers its kicks.
    const int n = scoreRowCount();
    RoundGroup *g = currentGroup();
    g->setEndButton(saveButton(isPenaltySport() || n < T + O));
    // Shown but switched off until this round is saved; onSubmitAnswered() replaces it with a live
    // one.
    if (n < T + O)
        g->setAddButton(addExtraButton(false, true));
    else if (isPenaltySport())
        g->setAddButton(addPenaltyButton(false, true));
    bar->updatePrevEditField();
    m_toOpen = bar;
    m_activation.start();
    checkForScroll();
    setState(State::AddedAfterEnd);
}

void GameManager::pkBtnHandler()
{
    m_isEndBtnClicked = false;
    // A running game closes the current round first, and the penalty row appears in
    // onEndRoundAnswered().
    if (m_isEndGame == 0) {
        openClose(QStringLiteral("PK"));
        setState(State::Closing);
        return;
    }
    currentGroup()->clearButtons();
    // Moved first, because the buttons that follow are placed on the group at m_r and numbered
    // from it.
    m_r += 1;
    addPKBar();
    currentGroup()->setDeleteButton(deleteButton(m_r + 1, true));
    scrollToBottom();
    setState(State::Ended);
}

void GameManager::submitBtnHandler()
{
    RoundGroup *g = currentGroup();
    if (!g || !g->submitShown() || ScoringCalls::isWaiting(this))
        return;
    // The submit button can be on show behind the start overlay or while a send is running; these
    // two states are the ones that accept it.
    if (m_state != State::Closing && m_state != State::ClosingAfterEnd)
        return;
    RoundBar *bar = row(m_r);
    QueryBuilder params;
    // In a running game the penalty row sends its own record in place of a round score. Its
    // parameters depend on which side is at home.
    if (m_isEndGame == 0 && m_penaltyKickBar) {
        params = PenaltyKickBar::recordParams(m_penaltyKickBar->generateObj(), m_isHomeGame);
    } else {
        if (!bar)
            return;
        // Taken before the score variables change, so that a failed call can put the row back as
        // it was.
        m_beforeSubmit = bar->snapshot();
        if (m_isEndGame == 1) {
            bar->updateScoreVarsAfterGameEnd();
        } else {
            bar->updateScoreVars();
            // A score the bar refuses stops here, before a call is sent and before the state
            // changes, so the user can correct it and submit again.
            if (!bar->canUpdate()) {
                ScoringCalls::alert(RoundBar::REFUSAL);
                return;
            }
        }
        params = ScoringCalls::userSportGame();
        params.add(QStringLiteral("round"), bar->getRoundId())
            .add(QStringLiteral("team_a_score"), bar->getTeamAScore())
            .add(QStringLiteral("time"), bar->getTime())
            .add(QStringLiteral("team_b_score"), bar->getTeamBScore())
            .add(QStringLiteral("isHomeGame"), homeText());
    }
    // Fixed when the call is sent and captured below, so the answer is handled for the kind of
    // game that sent it.
    const bool afterEnd = m_isEndGame == 1;
    setState(afterEnd ? State::SendingAfterEnd : State::Sending);
    // Keeps the submit button in view but switched off while the answer is awaited.
    g->showSubmit(true, false);
    ScoringCalls::send(this, kUpdateScore, params, [this, afterEnd](bool ok, const QVariant &answer) {
        if (!ok) {
            // A penalty row has no snapshot to go back to.
            if (RoundBar *sent = row(m_r); sent && !m_penaltyKickBar)
                sent->restore(m_beforeSubmit);
            submitFailed(answer, RoundBar::SEND_FAILED);
            return;
        }
        // An ended game is done after this call. A running one still has to report the end of the
        // round, with its highlight text, in a second call.
        if (afterEnd)
            onSubmitAnswered();
        else
            sendEndRound();
    });
}

void GameManager::submitFailed(const QVariant &answer, const QString &fallback)
{
    // Refused: the service holds something else; the caches bring the close back.
    if (ScoringCalls::reportFailure(answer, fallback)) {
        reload();
        return;
    }
    // Unreadable or lost: the close stays as it was, with its text and its cache records.
    setState(m_isEndGame == 1 ? State::ClosingAfterEnd : State::Closing);
    if (RoundGroup *g = currentGroup())
        g->showSubmit(true, true);
}

void GameManager::sendEndRound()
{
    const int T = m_model->totalRound, O = m_model->totalOT;
    const Entry current = m_rounds.value(m_r);
    // The penalty row counts as extra time, although it is not a numbered extra round.
    const bool currentIsOt = m_penaltyKickBar && current.bar == m_penaltyKickBar ? true
                             : row(m_r)                                          ? row(m_r)->isOt()
                                                                                 : false;
    const int round = row(m_r) ? row(m_r)->getRoundId() : m_penaltyKickBar ? m_penaltyKickBar->getRoundId() : m_r + 1;
    QueryBuilder params = ScoringCalls::userSportGame();
    params.add(QStringLiteral("round"), round).add(QStringLiteral("highlight"), currentGroup()->highlightText());
    // Ending the game replaces the other two flags: neither "isOT" nor "addPK" is sent along with
    // "isEndGame".
    if (m_isEndBtnClicked) {
        params.add(QStringLiteral("isEndGame"), QStringLiteral("true"));
    } else {
        if (currentIsOt)
            params.add(QStringLiteral("isOT"), QStringLiteral("true"));
        // This is the last extra round: with T = 4 and O = 2 it is index 5, and closing it asks
        // the service for penalty kicks next.
        if (isPenaltySport() && m_r == T + O - 1)
            params.add(QStringLiteral("addPK"), QStringLiteral("true"));
    }
    ScoringCalls::send(this, kEndRound, params, [this](bool ok, const QVariant &answer) {
        // The score was already accepted at this point. If the close stays open, submitting again
        // sends the score and then the end of the round once more.
        if (!ok) {
            submitFailed(answer, END_ROUND_FAILED);
            return;
        }
        onEndRoundAnswered();
    });
}

void GameManager::removeClose()
{
    RoundGroup *g = currentGroup();
    g->removeHighlight();
    // Without this the next load of the game would reopen a close that is already done.
    highlightBoxActiveCache(false, {});
    if (RoundBar *bar = row(m_r)) {
        bar->viewEditButton();
        if (m_model->rowKind == RootSportRoundEntry::RowKind::Inning)
            bar->hideArrowBtnForever();
    }
    // Once there is a penalty row, the totals in the header are left as they stand.
    if (!m_penaltyKickBar)
        refreshScoreboard();
    g->showSubmit(false);
    clearGMTextFieldCache();
}

void GameManager::onEndRoundAnswered()
{
    const int T = m_model->totalRound, O = m_model->totalOT;
    // Works on the row at m_r, so it has to run before m_r moves on. It also brings the totals up
    // to date, which openRound() copies into the next row.
    removeClose();
    if (m_isEndBtnClicked) {
        m_isEndGame = 1;
        // The active rows are drawn again in the form they have in an ended game.
        for (RoundBar *bar : scoreRows())
            if (bar->isBarActive())
                bar->showValueInTextFieldAfterRefresh(1);
        const bool onPenalty = m_penaltyKickBar && m_rounds.value(m_r).bar == m_penaltyKickBar;
        if (onPenalty)
            m_penaltyKickBar->viewEditButton();
        // Past the regular rounds, the last row can still be taken back after the end; a regular
        // round cannot.
        if (scoreRowCount() > T) {
            m_OTFlag = true;
            currentGroup()->setDeleteButton(deleteButton(m_r + 1, onPenalty));
        }
        setState(State::Ended);
        return;
    }
    // After the last extra round a penalty sport goes straight to its kicks, without another tap.
    if (isPenaltySport() && m_r == T + O - 1) {
        m_r += 1;
        addPKBar();
        scrollToBottom();
        setState(State::PenaltyInPlay);
        return;
    }
    // The row to open is already there, either as one of the switched-off regular rows or as the
    // extra row added by oTBtnHandler().
    m_r += 1;
    openRound(true);
    setState(State::RoundInPlay);
}

void GameManager::onSubmitAnswered()
{
    const int T = m_model->totalRound, O = m_model->totalOT;
    removeClose();
    // The saved round becomes the last closed one, so it gets live buttons for the next step and
    // one to delete it.
    RoundGroup *g = currentGroup();
    g->clearButtons();
    const int n = scoreRowCount();
    if (n < T + O)
        g->setAddButton(addExtraButton(true, true));
    else if (isPenaltySport())
        g->setAddButton(addPenaltyButton(true, true));
    g->setDeleteButton(deleteButton(m_r + 1, false));
    setState(State::Ended);
}

void GameManager::openRound(bool freshFill)
{
    RoundBar *bar = row(m_r);
    if (!bar)
        return;
    m_toOpen = bar;
    m_activation.start();
    bar->updateVisibleButton(true);
    if (freshFill) {
        // Some sports start a round empty; the others carry the running total on. After 14 to 7
        // the next row starts at 14 and 7, and the increments are set to 0 because nothing has
        // been added yet.
        if (m_model->freshRoundFill == RootSportRoundEntry::FreshRoundFill::Empty) {
            bar->setInput(0, QString());
            bar->setInput(2, QString());
        } else {
            bar->setInput(0, QString::number(m_teamAScore));
            bar->setInput(1, RoundBar::DEFAULT_TIME);
            bar->setInput(2, QString::number(m_teamBScore));
        }
        bar->setIncrements(0, 0);
    }
    // The buttons depend on m_r, which the callers have already set to this row.
    giveButtonsByPosition(m_isEndGame == 1);
    bar->updatePrevEditField();
    checkForScroll();
}

void GameManager::giveButtonsByPosition(bool afterEnd)
{
    const int T = m_model->totalRound, O = m_model->totalOT;
    RoundGroup *g = currentGroup();
    g->clearButtons();
    // With T = 4, O = 2 and no penalty kicks in a running game, rows 0 to 2 end a round, row 3
    // adds a round or ends the game, row 4 can also be deleted, and row 5 can be deleted or end
    // the game. Without extra rounds, row 3 has a full-width button to end the game.
    if (m_r == T - 1) {
        if (O > 0) {
            g->setAddButton(addExtraButton(true, true));
            if (!afterEnd)
                g->setEndButton(endGameButton(true));
        } else {
            g->setEndButton(endGameButton(false));
        }
    } else if (m_r < T - 1) {
        g->setEndButton(roundEndButton());
    } else {
        g->setDeleteButton(deleteButton(m_r + 1, false));
        // Compares the extra rounds in use with the number the sport allows, so the offer to add
        // one ends at the limit.
        if (m_OTCount < O) {
            g->setAddButton(addExtraButton(true, true));
            if (!afterEnd)
                g->setEndButton(endGameButton(true));
        } else {
            if (isPenaltySport())
                g->setAddButton(addPenaltyButton(true, true));
            if (afterEnd && isPenaltySport())
                g->setEndButton(saveButton(true));
            else if (!afterEnd)
                g->setEndButton(endGameButton(isPenaltySport()));
        }
    }
}

void GameManager::roundDeleteTriggered(int groupIndex, int round)
{
    const int T = m_model->totalRound, O = m_model->totalOT;
    const Entry current = m_rounds.value(m_r);
    const bool currentIsPk = m_penaltyKickBar && current.bar == m_penaltyKickBar;
    const bool currentIsOt = currentIsPk || (row(m_r) && row(m_r)->isOt());
    QueryBuilder params = ScoringCalls::userSportGame();
    params.add(QStringLiteral("round"), round);
    if (currentIsOt)
        params.add(QStringLiteral("isOT"), QStringLiteral("true"));
    // The penalty row comes right after the last extra round, at index 6 for T = 4 and O = 2.
    if (isPenaltySport() && m_r == T + O)
        params.add(QStringLiteral("penalty_kick"), QStringLiteral("true"));
    const State before = m_state;
    // The row leaves the screen after the service has confirmed it. The index captured here stays
    // right because other button taps are ignored while this call waits.
    ScoringCalls::send(this, kDeleteRound, params, [this, groupIndex, before](bool ok, const QVariant &answer) {
        if (!ok) {
            if (ScoringCalls::reportFailure(answer, DELETE_FAILED)) {
                reload();
                return;
            }
            // Unreadable or lost: the round may still be on the service, so it stays.
            setState(before);
            return;
        }
        deleteRoundInViewAndRefresh(groupIndex);
    });
}

void GameManager::deleteRoundInViewAndRefresh(int index)
{
    if (index < 0 || index >= m_rounds.size())
        return;
    const Entry e = m_rounds.at(index);
    // The penalty row was added without raising either counter, so neither goes down here.
    // Clearing m_isPKAlreadyAdded lets a later penalty row create its record anew.
    if (m_penaltyKickBar && e.bar == m_penaltyKickBar) {
        m_penaltyKickBar = nullptr;
        m_isPKAlreadyAdded = false;
    } else {
        // Both counters go back together, so the next extra round takes over the number and the id
        // of the deleted one.
        --m_OTCount;
        --m_addRoundCount;
    }
    // Neither the shared edit field nor the activation timer may keep pointing at a bar that is
    // about to be deleted.
    if (Constants::prevEditField == e.bar)
        Constants::prevEditField = nullptr;
    if (m_toOpen == e.bar)
        m_toOpen = nullptr;
    ScoringCalls::stop(e.bar);
    m_rounds.removeAt(index);
    e.group->setParentItem(nullptr);
    e.group->deleteLater();
    // The deleted row was the current one, so the row before it becomes current, and the totals
    // and buttons below are worked out for that row.
    m_r -= 1;
    refreshScoreboard();
    refreshRoundButtonStates();
}

void GameManager::refreshRoundButtonStates()
{
    // Back on the last regular round of an ended game, the choice left is to add an extra round;
    // the row is not opened for editing.
    if (m_isEndGame == 1 && m_r == m_model->totalRound - 1) {
        RoundGroup *g = currentGroup();
        g->clearButtons();
        g->setAddButton(addExtraButton(true, false));
        setState(State::Ended);
        return;
    }
    // Opened without a fresh fill, so the score already entered in this row stays.
    openRound(false);
    setState(m_isEndGame == 1 ? State::Ended : State::RoundInPlay);
}

// ---------------------------------------------------------------- totals

void GameManager::refreshScoreboard()
{
    int a = 0, b = 0;
    int setsA = 0, setsB = 0;
    for (RoundBar *bar : scoreRows()) {
        // Rows that are not active add nothing to the totals.
        if (!bar->isBarActive())
            continue;
        bar->showValueInTextFieldAfterRefresh(m_isEndGame);
        a += bar->getTeamAScore();
        b += bar->getTeamBScore();
        // A comparison counts as 0 or 1, so these add up rounds won. Scores of 25-20, 18-25 and
        // 25-22 give 2 to 1, and a tied round counts for neither side.
        setsA += bar->getTeamAScore() > bar->getTeamBScore();
        setsB += bar->getTeamBScore() > bar->getTeamAScore();
    }
    if (isSets()) {
        // Once the game is over the header shows sets won; before that it shows the score of the
        // current set. The button flag is tested too because removeClose() calls this just before
        // m_isEndGame becomes 1.
        if (m_isEndGame == 1 || m_isEndBtnClicked) {
            a = setsA;
            b = setsB;
        } else if (RoundBar *current = row(m_r)) {
            a = current->getTeamAScore();
            b = current->getTeamBScore();
        }
    }
    m_teamAScore = a;
    m_teamBScore = b;
    m_teamAScoreTxt = QString::number(a);
    m_teamBScoreTxt = QString::number(b);
    // Once drawn smaller, the totals stay so.
    if ((a > 999 || b > 999) && !m_bigTotals) {
        m_bigTotals = true;
        for (TextGadget *score : {m_leftScore.data(), m_rightScore.data()})
            if (score)
                score->changeFontSize(std::round(units(scoreFontUnits())));
    }
    if (m_leftScore)
        m_leftScore->setText(m_teamAScoreTxt);
    if (m_rightScore)
        m_rightScore->setText(m_teamBScoreTxt);
}

// The flag is the visibility to set: true shows the footer parts and false hides them.
void GameManager::hideFooter(bool flag)
{
    UncaughtErrors::guard(QStringLiteral("GameManager::hideFooter"), [flag] {
        QQuickItem *footer = Constants::INTERNAL_FOOTER;
        if (!footer)
            return;
        for (const char *part : {"layoutGroup", "shadowRef"}) {
            // The parts are looked up by property name, and a footer without such a property is
            // passed over.
            if (auto *item = footer->property(part).value<QQuickItem *>())
                item->setVisible(flag);
        }
    });
}

// ---------------------------------------------------------------- caches

int GameManager::findRecord(const QVariantList &list)
{
    // Gives the index of the first record of the selected game, or -1. The lists can hold records
    // of several games.
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).toMap().value(QStringLiteral("gameId")) == Constants::SELECTED_GAME_ID)
            return i;
    return -1;
}

void GameManager::highlightBoxActiveCache(bool flag, const QString &btnState)
{
    QVariantList &list = Constants::gmIsHighlightBoxActive;
    const int at = findRecord(list);
    if (!flag) {
        if (at >= 0)
            list.removeAt(at);
        return;
    }
    const QVariantMap record{{QStringLiteral("gameId"), Constants::SELECTED_GAME_ID},
                             {QStringLiteral("btnState"), btnState},
                             {QStringLiteral("cacheText"), QString()}};
    // Replacing an existing record keeps one per game, so findRecord() cannot return an outdated
    // one.
    if (at >= 0)
        list[at] = record;
    else
        list.append(record);
}

void GameManager::writeHighlightText(const QString &text)
{
    QVariantList &list = Constants::gmIsHighlightBoxActive;
    const int at = findRecord(list);
    // Text is kept just while a close is recorded as open, so a change reported after the close is
    // done leaves nothing behind.
    if (at < 0)
        return;
    QVariantMap record = list.at(at).toMap();
    record.insert(QStringLiteral("cacheText"), text);
    list[at] = record;
}

void GameManager::clearGMTextFieldCache()
{
    // Takes out the selected game's record from both lists; records of other games stay.
    for (QVariantList *list : {&Constants::gmTextFieldCache, &Constants::gmIsHighlightBoxActive}) {
        const int at = findRecord(*list);
        if (at >= 0)
            list->removeAt(at);
    }
}

// ---------------------------------------------------------------- scrolling

void GameManager::checkForScroll()
{
    const bool lastPart = m_penaltyKickBar && m_rounds.value(m_r).bar == m_penaltyKickBar;
    // Sets, penalty kicks and extra rounds scroll to the end of the sheet, with no measuring.
    if (isSets() || lastPart || (row(m_r) && row(m_r)->isOt())) {
        scrollToBottom();
        return;
    }
    double sum = 0;
    for (int i = 0; i <= m_r && i < m_rounds.size(); ++i)
        sum += m_rounds.at(i).group->height();
    // The heights up to the current row are compared with the room under the result box. With a
    // sum of 900 and a view of 700, the target is 900 + 48 - 700 = 248; a sum that fits causes no
    // scroll.
    const double view = getCalculatedSportsContentHeight(false, resultBoxHeight());
    if (sum > view)
        scrollToBottom(sum + 48 - view);
}

void GameManager::scrollToBottom(double position)
{
    m_scrollTarget = position;
    m_scroll.start();
}

// ---------------------------------------------------------------- leaving

void GameManager::dispose()
{
    Constants::GAME_MANAGER_SCHOOL_INFO = QVariant();
    m_activation.stop();
    m_scroll.stop();
    // Calls of the sheet and of its bars are stopped, so that late answers do not change a sheet
    // that is being left.
    ScoringCalls::stop(this);
    for (const Entry &e : std::as_const(m_rounds))
        ScoringCalls::stop(e.bar);
    // The cache lists are not cleared on leaving, so a close left open is there again the next
    // time this game is loaded.
    hideStart();
    if (Constants::GAME_MANAGER_REF == this)
        Constants::GAME_MANAGER_REF = nullptr;
    NavigatorScreen::dispose();
}

double GameManager::unit()
{
    return Constants::SCALE_FACTOR;
}
