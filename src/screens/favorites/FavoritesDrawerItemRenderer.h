#pragma once

#include "constants/NavigationNames.h"
#include "core/FrameClock.h"
#include "screens/favorites/FavoritesList.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include <optional>

#include "common/AppButton.h"
#include "common/AppLabel.h"
class FavoritesDrawerItemRenderer;

// The open notices of one list: a row whose drawer opened closes the others.
class FavoritesDrawerChannel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void toggled(FavoritesDrawerItemRenderer *row, bool isOpen);
};

// A row of the favourites list: a heading panel (the sport, or the sport
// and a favourite level with its star and "Edit") over a drawer of the
// sport's levels with their stars. Which sports' drawers are open is kept
// for the whole run, so a list built again shows them as they were left.
class FavoritesDrawerItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the favourites page")

public:
    static inline const QString &FAVORITE_EDIT_BUTTON_NAME = Commands::FAVORITE_EDIT;
    static constexpr double FADE_SECONDS = 0.1;
    static constexpr double FADE_DELAY_SECONDS = 0.1;
    static constexpr double OPEN_SECONDS = 0.2;
    static constexpr double CLOSE_SECONDS = 0.1;

    // channel: the list's, not owned; the row leaves it when it goes.
    explicit FavoritesDrawerItemRenderer(FavoritesDrawerChannel *channel, QQuickItem *parent = nullptr);
    ~FavoritesDrawerItemRenderer() override;

    // Draws the entry; none clears the row.
    void setEntry(const std::optional<FavoriteEntry> &entry);
    const std::optional<FavoriteEntry> &entry() const { return m_entry; }

    bool isOpen() const { return m_open; }
    // The drawer's height when open: its level rows.
    // Per level in order: {levelId, text, thumbnail, isFavorite}.
    QVariantList levels() const { return m_levels; }
    QList<AppButton *> levelRows() const;
    AppLabel *label() const { return m_label; }
    AppButton *star() const { return m_star; }
    AppButton *panel() const { return m_panel; }

    Q_INVOKABLE void tapPanel();
    Q_INVOKABLE void tapLevel(int index);
    Q_INVOKABLE void tapStar();

    // Whether the sport's drawer was left open in this run.
    static bool drawerOpen(qint32 sportId) { return s_drawersState.value(sportId, false); }
    // Forgets every drawer (tests).
    static void resetDrawersState() { s_drawersState.clear(); }

signals:
    // {isInFavorites: the new state, sportId, levelId}
    void change(const QVariantMap &data);
    // {sportId}: an All Sports drawer was toggled.
    void open(const QVariantMap &data);

private:
    void buildParts();
    void rebuildLevels();
    void layout();
    void setDrawerHeight(double height);
    void setListOpacity(double opacity);
    void setListVisible(bool visible);
    void animate(bool opening, double drawerSeconds);
    void cancelAnimations();
    void otherToggled(FavoritesDrawerItemRenderer *row, bool isOpen);

    static inline QHash<qint32, bool> s_drawersState;

    QPointer<FavoritesDrawerChannel> m_channel;
    std::optional<FavoriteEntry> m_entry;
    // Every part below is the row's child (the level rows the drawer list's).
    QPointer<AppButton> m_panel;
    QPointer<AppButton> m_star;
    QPointer<AppLabel> m_label;
    QPointer<AppButton> m_edit;
    QPointer<QQuickItem> m_drawer;
    QPointer<QQuickItem> m_drawerBackground;
    QPointer<QQuickItem> m_levelList;
    QList<QPointer<AppButton>> m_levelRows;
    QVariantList m_levels;
    bool m_open = false;
    double m_drawerHeight = 0;
    double m_listHeight = 0;
    double m_listOpacity = 0;
    bool m_listVisible = false;
    FrameClock::Id m_fadeDelay = 0;
    FrameClock::Id m_fade = 0;
    FrameClock::Id m_slide = 0;
};
