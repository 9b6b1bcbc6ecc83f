#pragma once

#include "constants/Constants.h"
#include "screens/placeholders/PlaceholderScreen.h"

#include <QMetaObject>

// Stand-in for the favourites editor, handed `isPrompt`. Leaving refreshes the
// drawer and then goes on to the sport section (first run) or reopens the drawer.
class FavoriteSportsMain : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isPrompt MEMBER m_isPrompt NOTIFY contentChanged)

public:
    explicit FavoriteSportsMain(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Favourite sports"), parent)
    {
        showProperties({QStringLiteral("isPrompt")});
        addSend(QStringLiteral("Edit first favourite"), QStringLiteral("drawerItemFavoriteEditButton"),
                {{QStringLiteral("obj"), QVariantMap{{QStringLiteral("levelId"), 1},
                                                     {QStringLiteral("settings"), QVariant()}}}});
        addAction(QStringLiteral("Skip"), [this] { leave(); });
    }

    void leave()
    {
        if (Constants::MENU_DRAWER_VIEW)
            QMetaObject::invokeMethod(Constants::MENU_DRAWER_VIEW.data(), "resetList");
        if (m_isPrompt)
            dispatchScreenEvent(QStringLiteral("appEntryInternal"));
        else if (Constants::openLeftDrawer_ref)
            Constants::openLeftDrawer_ref(true);
    }

private:
    bool m_isPrompt = false;
};
