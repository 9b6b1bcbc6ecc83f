/*
 * Builds and drives one row of the favourites list, a heading panel with a sliding drawer of level
 * rows beneath it. The constructor makes the fixed parts once, and setEntry fills them and may be
 * called again with another entry. Taps arrive through the buttons' triggered signals, change
 * m_open and the shared s_drawersState, and leave as the change and open signals. A toggled drawer
 * is also announced on the channel, where the other rows hear an opening and close themselves.
 * Drawer heights go through setDrawerHeight, which runs layout, so the row's own size follows the
 * drawer at each animation step.
 */
#include "screens/favorites/FavoritesDrawerItemRenderer.h"

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/BroltBackground.h"
#include "screens/notifications/ItemTree.h"

namespace {
using ItemTree::adopt;
using ItemTree::heightOf;
using ItemTree::widthOf;
const QString STAR_ON = QStringLiteral("starYellow");
const QString STAR_OFF = QStringLiteral("starWhite");
// Has to pass through units() before use. The panel's skin in buildParts and the drawer's top edge
// in layout both take it, so the two stay in step.
constexpr double PANEL_HEIGHT = 185;

} // namespace

FavoritesDrawerItemRenderer::FavoritesDrawerItemRenderer(FavoritesDrawerChannel *channel, QQuickItem *parent)
    : QQuickItem(parent)
    , m_channel(channel)
{
    // The channel may be null, and the row then works alone. The signal also comes back to the row
    // that sent it, which otherToggled filters out.
    if (m_channel)
        connect(m_channel, &FavoritesDrawerChannel::toggled, this, &FavoritesDrawerItemRenderer::otherToggled);
    buildParts();
}

FavoritesDrawerItemRenderer::~FavoritesDrawerItemRenderer()
{
    // The clock's callbacks capture this, so the ones still pending are cancelled before the
    // members go.
    cancelAnimations();
}

void FavoritesDrawerItemRenderer::buildParts()
{
    const CommonFunctions common;
    const double width = Constants::STAGE_WIDTH;
    m_panel = FavoritesList::plainButton({}, {}, 1, 0xFFFFFF);
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->setSkin(BroltBackground::plain(width, units(PANEL_HEIGHT),
                                            QColor::fromRgb(Constants::CONFIG_FAVORITE_HEADING_BACKGROUND_COLOR)));
    // Adopted before the star, label and edit button: siblings of equal z paint in child order, so
    // those parts lie over the panel.
    adopt(this, m_panel);
    connect(m_panel, &AppButton::triggered, this, &FavoritesDrawerItemRenderer::tapPanel);

    m_star = FavoritesList::plainButton({}, {}, 1, 0xFFFFFF);
    m_star->setObjectName(QStringLiteral("star"));
    m_star->setIconTexture(STAR_ON);
    if (AssetImage *icon = m_star->icon())
        icon->setWidthKeepingAspect(units(80));
    adopt(this, m_star);
    connect(m_star, &AppButton::triggered, this, &FavoritesDrawerItemRenderer::tapStar);

    m_label = common.GenerateLabel(QStringLiteral(" "), FontNames::OPEN_SANS_SEMIBOLD, units(60), 0xFFFFFF);
    m_label->setObjectName(QStringLiteral("label"));
    adopt(this, m_label);

    m_edit = common.GenerateBtn({}, 1, nullptr, 5.01, QStringLiteral("Edit"), QStringLiteral("left"),
                                FontNames::OPEN_SANS_REGULAR, units(45), 0xFFFFFF, QStringLiteral("left"), 1, 0,
                                FAVORITE_EDIT_BUTTON_NAME);
    m_edit->setObjectName(QStringLiteral("edit"));
    adopt(this, m_edit);
    // The button is placed by its right edge, so a change of its width moves its left edge and
    // needs a new layout.
    connect(m_edit, &QQuickItem::implicitWidthChanged, this, &FavoritesDrawerItemRenderer::layout);

    m_drawer = new QQuickItem;
    m_drawer->setObjectName(QStringLiteral("drawer"));
    // The level list keeps its full height while the drawer slides. Clipping hides the rows that
    // lie beyond the drawer's current height.
    m_drawer->setClip(true);
    adopt(this, m_drawer);
    m_drawerBackground = BroltBackground::plain(width, 0, QColor::fromRgb(Constants::CONFIG_BG_COLOR));
    adopt(m_drawer, m_drawerBackground);
    m_levelList = new QQuickItem;
    m_levelList->setObjectName(QStringLiteral("levelList"));
    adopt(m_drawer, m_levelList);
    // Comes last because setEntry uses the label, star, edit button and level list without
    // checking them. It leaves the new row empty and closed.
    setEntry(std::nullopt);
}

QList<AppButton *> FavoritesDrawerItemRenderer::levelRows() const
{
    QList<AppButton *> rows;
    // Rows already destroyed are skipped, so the result can be shorter than m_levels and its
    // positions need not match tapLevel's index.
    for (const auto &row : m_levelRows) {
        if (row)
            rows.append(row);
    }
    return rows;
}

void FavoritesDrawerItemRenderer::setEntry(const std::optional<FavoriteEntry> &entry)
{
    // Animations of the previous entry would go on writing their own height and opacity into the
    // new one, so they stop first.
    cancelAnimations();
    m_entry = entry;
    if (!entry) {
        m_label->setText(QString());
        m_star->setVisible(false);
        m_edit->setVisible(false);
        m_open = false;
        m_levels.clear();
        rebuildLevels();
        setListVisible(false);
        setDrawerHeight(0);
        layout();
        return;
    }
    const bool favorite = entry->isInFavorites;
    // A favourite row names its level as well: text "Soccer" and level "Varsity" give "Soccer
    // (Varsity) ", with a space at the end.
    m_label->setText(favorite ? entry->text + QStringLiteral(" (") + entry->levelName + QStringLiteral(") ")
                              : entry->text);
    m_star->setVisible(favorite);
    m_edit->setVisible(favorite);
    if (favorite)
        m_edit->setObj(QVariantMap{{QStringLiteral("levelId"), entry->levelId},
                                   {QStringLiteral("settings"), QVariant::fromValue(entry->settings)}});

    m_levels.clear();
    if (entry->settings) {
        for (const SportLevelVOPtr &level : entry->settings->availableLevels()) {
            // Null levels are dropped here, so the index given to tapLevel counts entries of
            // m_levels, not of availableLevels().
            if (!level)
                continue;
            m_levels.append(QVariantMap{{QStringLiteral("levelId"), level->levelId()},
                                        {QStringLiteral("text"), level->levelName()},
                                        {QStringLiteral("thumbnail"), level->isFavorite() ? STAR_ON : STAR_OFF},
                                        {QStringLiteral("isFavorite"), level->isFavorite()}});
        }
    }
    // Must run before the drawer's height is set: it computes m_listHeight, which an open drawer
    // takes at once, without a slide.
    rebuildLevels();

    m_open = drawerOpen(entry->sportId) || (!favorite && entry->isExpanded);
    setListOpacity(m_open ? 1 : 0);
    setListVisible(m_open);
    setDrawerHeight(m_open ? m_listHeight : 0);
    layout();
}

void FavoritesDrawerItemRenderer::rebuildLevels()
{
    for (const auto &row : std::as_const(m_levelRows)) {
        if (row) {
            // Taken out of the scene at once but destroyed later, because a rebuild can start
            // inside a row's own triggered signal, when a listener to change sets a new entry.
            row->setParentItem(nullptr);
            row->deleteLater();
        }
    }
    m_levelRows.clear();
    const CommonFunctions common;
    const double width = Constants::STAGE_WIDTH;
    const double starWidth = units(80);
    double y = 0;
    for (int i = 0; i < m_levels.size(); ++i) {
        const QVariantMap level = m_levels.at(i).toMap();
        const bool favorite = level.value(QStringLiteral("isFavorite")).toBool();
        auto *skin = new QQuickItem;
        AssetImage *star = common.GetIconAsImage(level.value(QStringLiteral("thumbnail")).toString());
        star->setObjectName(QStringLiteral("levelStar"));
        star->setWidthKeepingAspect(starWidth);
        // An image that has no height yet gets a square box, so the row's height does not collapse
        // to that of the text.
        if (star->height() <= 0)
            star->setHeight(starWidth);
        adopt(skin, star);
        AppLabel *name = common.GenerateLabel(
            level.value(QStringLiteral("text")).toString().toHtmlEscaped(), FontNames::OPEN_SANS_SEMIBOLD, units(54),
            favorite ? Constants::CONFIG_FAVORITE_ACTIVE_TEXT_COLOR : Constants::CONFIG_FAVORITE_TEXT_COLOR);
        name->setObjectName(QStringLiteral("levelName"));
        const QSizeF nameSize = name->measure();
        name->setSize(nameSize);
        adopt(skin, name);
        // Star and name are centred on the taller of the two, with 5 above and 6 below. With a
        // star 80 high and a name 60 high, the star sits at y 5, the name at y 15, and the row is
        // 91 high.
        const double contentHeight = qMax(star->height(), nameSize.height());
        const double left = units(69) + 5;
        star->setPosition({left, 5 + (contentHeight - star->height()) / 2});
        name->setPosition({left + starWidth + 10, 5 + (contentHeight - nameSize.height()) / 2});
        skin->setSize({width, 5 + contentHeight + 6});

        AppButton *row = FavoritesList::plainButton({}, {}, 1, 0xFFFFFF);
        row->setObjectName(QStringLiteral("levelRow"));
        row->setSkin(skin);
        row->setPosition({0, y});
        adopt(m_levelList, row);
        // The index is captured by value. It stays right because the rows and m_levels are
        // replaced together.
        connect(row, &AppButton::triggered, this, [this, i] { tapLevel(i); });
        m_levelRows.append(row);
        y += skin->height();
    }
    // The sum of the row heights, which is the height the drawer opens to. Without levels it is 0.
    m_listHeight = y;
    m_levelList->setSize({width, y});
}

// Places every part from the stage width and m_drawerHeight alone, so it can run at any time: on
// each step of the slide, after a new entry and when the edit button's width changes. The label is
// measured again because its text may have changed.
void FavoritesDrawerItemRenderer::layout()
{
    const double width = Constants::STAGE_WIDTH;
    const double panelHeight = units(PANEL_HEIGHT);
    m_panel->setPosition({0, 0});
    double x = units(69);
    if (m_star->isVisible()) {
        const double starHeight = heightOf(m_star);
        m_star->setPosition({x, (panelHeight - starHeight) / 2});
        // The label moves right only when the star is shown; otherwise it takes the star's place
        // at the left margin.
        x += units(80) + 10;
    }
    m_label->setSize(m_label->measure());
    m_label->setPosition({x, (panelHeight - m_label->height()) / 2});
    // Keeps 18 free at the right edge: on a stage 1080 wide, a button 100 wide starts at 962.
    m_edit->setPosition({width - 18 - widthOf(m_edit), (panelHeight - heightOf(m_edit)) / 2});
    m_drawer->setPosition({0, panelHeight});
    m_drawer->setSize({width, m_drawerHeight});
    m_drawerBackground->setSize({width, m_drawerHeight});
    setSize({width, panelHeight + m_drawerHeight});
    // The implicit size is set with the size, so a container that goes by implicit height also
    // sees the drawer grow.
    setImplicitSize(width, panelHeight + m_drawerHeight);
}

void FavoritesDrawerItemRenderer::setDrawerHeight(double height)
{
    m_drawerHeight = height;
    if (m_drawer)
        layout();
}

void FavoritesDrawerItemRenderer::setListOpacity(double opacity)
{
    // Remembered so that animate can start its fade from the present opacity when an earlier fade
    // was cut short.
    m_listOpacity = opacity;
    m_levelList->setOpacity(opacity);
}

void FavoritesDrawerItemRenderer::setListVisible(bool visible)
{
    m_listVisible = visible;
    m_levelList->setVisible(visible);
}

void FavoritesDrawerItemRenderer::cancelAnimations()
{
    FrameClock &clock = FrameClock::instance();
    for (FrameClock::Id *id : {&m_fadeDelay, &m_fade, &m_slide}) {
        // An id of 0 stands for an animation that is not running. Resetting it keeps a finished or
        // cancelled id from being used again.
        clock.cancel(*id);
        *id = 0;
    }
}

// Starts the slide at once and the fade after a delay, both from the present values, so a reversal
// midway does not jump. With OPEN_SECONDS both end together: 0.2 of slide against 0.1 of delay
// plus 0.1 of fade. Closing from a height of 300, the step p = 0.25 gives 300 + (0 - 300) * 0.25 =
// 225.
void FavoritesDrawerItemRenderer::animate(bool opening, double drawerSeconds)
{
    cancelAnimations();
    FrameClock &clock = FrameClock::instance();
    const double fromOpacity = m_listOpacity;
    const double toOpacity = opening ? 1 : 0;
    m_fadeDelay = clock.delayedCall(FADE_DELAY_SECONDS, this, [this, fromOpacity, toOpacity, opening] {
        // The delay hands over to the fade, so at any moment cancelAnimations finds the id of
        // whichever is live.
        m_fadeDelay = 0;
        m_fade = FrameClock::instance().tween(
            FADE_SECONDS, this,
            [this, fromOpacity, toOpacity](double p) { setListOpacity(fromOpacity + (toOpacity - fromOpacity) * p); },
            [this, opening] {
                m_fade = 0;
                // Visibility changes only when the fade ends, so a closing list is still drawn
                // while it fades.
                setListVisible(opening);
            });
    });
    const double fromHeight = m_drawerHeight;
    const double toHeight = opening ? m_listHeight : 0;
    m_slide = clock.tween(
        drawerSeconds, this,
        [this, fromHeight, toHeight](double p) { setDrawerHeight(fromHeight + (toHeight - fromHeight) * p); },
        [this] { m_slide = 0; }, Easing::EaseInOut);
}

void FavoritesDrawerItemRenderer::tapPanel()
{
    if (!m_entry || m_entry->isInFavorites)
        return;
    const qint32 sportId = m_entry->sportId;
    m_open = !m_open;
    // Stored before the signals go out, so that a row built by one of their listeners finds the
    // new state through drawerOpen.
    s_drawersState.insert(sportId, m_open);
    if (m_open) {
        // The list has to be visible and at opacity 0 before animate runs, which reads that
        // opacity as the start of its fade and sets visibility only at the end.
        setListVisible(true);
        setListOpacity(0);
    }
    animate(m_open, OPEN_SECONDS);
    // The notice and the event may rebuild the list: nothing of this row is used after them.
    QPointer<FavoritesDrawerItemRenderer> self(this);
    if (m_channel)
        emit m_channel->toggled(this, m_open);
    if (self)
        emit open({{QStringLiteral("sportId"), sportId}});
}

void FavoritesDrawerItemRenderer::otherToggled(FavoritesDrawerItemRenderer *row, bool isOpen)
{
    // A row ignores its own notice, and closings by others, so closing one drawer leaves the rest
    // alone.
    if (row == this || !isOpen || !m_entry)
        return;
    s_drawersState.insert(m_entry->sportId, false);
    m_open = false;
    animate(false, CLOSE_SECONDS);
}

// Closes the drawer at once, without animation, and then asks for the level's favourite state to
// be flipped. The level and the sport's id are copied and the row is settled before change is
// emitted, because a listener may set a new entry. A level that is a favourite now sends
// isInFavorites as false.
void FavoritesDrawerItemRenderer::tapLevel(int index)
{
    if (!m_entry || index < 0 || index >= m_levels.size())
        return;
    const QVariantMap level = m_levels.at(index).toMap();
    const qint32 sportId = m_entry->sportId;
    cancelAnimations();
    m_open = false;
    s_drawersState.insert(sportId, false);
    setListVisible(false);
    setListOpacity(0);
    setDrawerHeight(0);
    emit change({{QStringLiteral("isInFavorites"), !level.value(QStringLiteral("isFavorite")).toBool()},
                 {QStringLiteral("sportId"), sportId},
                 {QStringLiteral("levelId"), level.value(QStringLiteral("levelId"))}});
}

// Acts on favourite rows alone and asks for removal. The row itself keeps its look until setEntry
// is called again.
void FavoritesDrawerItemRenderer::tapStar()
{
    if (!m_entry || !m_entry->isInFavorites)
        return;
    emit change({{QStringLiteral("isInFavorites"), false},
                 {QStringLiteral("sportId"), m_entry->sportId},
                 {QStringLiteral("levelId"), m_entry->levelId}});
}
