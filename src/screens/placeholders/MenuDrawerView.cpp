/*
 * Builds the drawer's buttons from the stored login, the app data and the settings in Constants.
 * The constructor fills the list once, and resetList() can be invoked again by name, as
 * FavoriteSportsMain does when it is left. The fixed rows just send a button name, while a sport
 * row first writes its selection into Constants and then dispatches its own event.
 */
#include "screens/placeholders/MenuDrawerView.h"

#include "constants/Constants.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"
#include "utils/Shared_Object.h"

MenuDrawerView::MenuDrawerView(QQuickItem *parent)
    : PlaceholderScreen(QStringLiteral("Menu"), parent)
{
    setScreenID(QStringLiteral("menuDrawer"));
    m_faceColor = QColor(0x15, 0x1A, 0x1E); // set apart from the content beside it
    Constants::MENU_DRAWER_VIEW = this;
    resetList();
}

void MenuDrawerView::initialize()
{
    // Set again here, so the reference names the drawer initialized last even if another was
    // constructed in between.
    Constants::MENU_DRAWER_VIEW = this;
    PlaceholderScreen::initialize();
}

void MenuDrawerView::resetList()
{
    UncaughtErrors::guard(QStringLiteral("MenuDrawerView::resetList"), [this] {
        // The add calls append, so without this a second call would double the rows.
        clearActions();
        // The test is whether a value is stored, not what it says: a stored false hides the row
        // too.
        if (!Shared_Object::getFromOther(QStringLiteral("isLogin")).isValid())
            addSend(QStringLiteral("Sign In"), QStringLiteral("signInBtn"));
        addSend(QStringLiteral("Notifications"), QStringLiteral("notificationCenter"));
        addSend(Constants::SPONSOR_BUTTON_NAME.isEmpty() ? QStringLiteral("Sponsors") : Constants::SPONSOR_BUTTON_NAME,
                QStringLiteral("sponsor"));
        const QVariant live = Constants::APP_DATA.value(QStringLiteral("has_livestream"));
        // Accepts the number 1, the texts "1" and "true", and a boolean true, whose text is
        // "true". A missing key has empty text and adds no row.
        if (live == QVariant(1) || live.toString() == QStringLiteral("1") || live.toString() == QStringLiteral("true"))
            addSend(QStringLiteral("Live Stream"), QStringLiteral("liveStream"));
        addSend(QStringLiteral("Add/Edit Favorites"), QStringLiteral("favorite"));
        const QVariantList sports = Constants::APP_DATA.value(QStringLiteral("sport_list")).toList();
        for (const QVariant &entry : sports) {
            const QVariantMap sport = entry.toMap();
            const QString name = sport.value(QStringLiteral("sport_name")).toString();
            const QVariant id = sport.value(QStringLiteral("sport_id"));
            addAction(name, [name, id] {
                // Must come before the dispatch: AppEntryInternal reads SELECTED_SPORT for its
                // title while it is being constructed.
                Constants::SELECTED_SPORT = name;
                Constants::SELECTED_SPORT_ID = id;
                Stage::instance().dispatchEvent(QStringLiteral("buttonClicked"),
                                                QVariantMap{{QStringLiteral("screenToLoad"), QStringLiteral("sportsHome")},
                                                            {QStringLiteral("itemSelected"), name}});
            });
        }
        addSend(QStringLiteral("Staff"), QStringLiteral("Staff"));
        addSend(QStringLiteral("About School"), QStringLiteral("About School"));
        addSend(QStringLiteral("Zarv"), QStringLiteral("Zarv"));
        if (Constants::SHOW_SCHOOL_SELECTION)
            addSend(QStringLiteral("Switch Schools"), QStringLiteral("Switch Schools"));
    });
}
