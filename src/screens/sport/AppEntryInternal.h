#pragma once

#include "common/AppButton.h"
#include "core/Stage.h"
#include "gadgets/BroltInternalHeader.h"
#include "gadgets/BroltTabBar.h"
#include "views/frame/NavigatorScreen.h"
#include "views/frame/ScreenNavigator.h"
#include "vo/RouteVO.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>

class OuterFrame;

// The sport section, the outer screen "appEntryInternal": the header with the
// menu button and a title, the inner navigator rooted at "sportsHome", the
// five-tab footer with its shadow, and the overlay beside the open drawer.
// Built anew each time the outer navigator shows it; a pending deep-link route
// is applied while it is built. Its router hears the "buttonClicked" names of
// the sport's pages; route() opens what a route names.
class AppEntryInternal : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor groupColor READ groupColor CONSTANT)
    Q_PROPERTY(double groupTop READ groupTop CONSTANT)
    // The tab shown before the current one; -1 for none.
    Q_PROPERTY(int prevIndex READ prevIndex)

public:
    static inline const QString VIEW = QStringLiteral("screens/sport/AppEntryInternalView.qml");

    // The overlay of the newest section; none once that section is gone.
    static inline QPointer<QQuickItem> overlay;

    // One footer tab: label, icon texture, screen id and the key of its
    // Amplitude view in the sport data's `screens` (empty: none).
    struct Tab
    {
        QString label;
        QString icon;
        QString screenId;
        QString amplitudeKey;
    };
    static const QList<Tab> &tabs();
    // The footer index of a screen id, -1 when it is no tab.
    static int tabIndexOf(const QString &screenId);

    explicit AppEntryInternal(QQuickItem *parent = nullptr);
    ~AppEntryInternal() override;

    void initialize() override;
    void dispose() override;

    // Opens what the route names; originator "roster" marks an article opened
    // from a player's news list.
    void route(const RouteVO &vo, const QString &originator = {});
    // Why route() could not open what vo names (an unknown page, no sport
    // and level of its own, no id for its page); empty when it can.
    static QString routeProblem(const RouteVO &vo);

    // What the router does for a command: (section, btnName, event data).
    using Command = void (*)(AppEntryInternal &, const QString &, const QVariantMap &);
    // The commands this router acts on, by name; every other name is ignored here.
    static const QHash<QString, Command> &commands();
    // What route() does for a screen name: (section, route, originator).
    using Route = void (*)(AppEntryInternal &, const RouteVO &, const QString &);
    // The screen names route() opens, by name; any other is logged as unknown.
    static const QHash<QString, Route> &routes();

    // What the header's back button sends ("backBtn" while the menu button
    // stands there): the platform's back key sends the same.
    QString backButtonName() const;

    ScreenNavigator *navigator() const { return m_navigator; }
    BroltInternalHeader *header() const { return m_header; }
    BroltTabBar *footer() const { return m_footer; }

    // Puts a back button named `btnName` in the header of the section that
    // holds Constants::INTERNAL_HEADER, as the section's router does, so the
    // item it replaces is freed; for pages that push a screen themselves.
    // False when no section holds that header.
    static bool showBackButtonInHeader(const QString &btnName);

    QColor backgroundColor() const;
    QColor groupColor() const { return QColor(0x1D, 0x24, 0x2A); }
    double groupTop() const;

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    int prevIndex() const { return m_prevIndex; }
    void registerScreens();
    void OnClickBtn(const StageEvent &event);
    void onTabsChanged(const QVariantMap &data);
    void createFooterTabBar();
    void layoutChildren();

    // Header items.
    void _prepareHeader();
    void setLeft(QQuickItem *item);
    void setCenter(QQuickItem *item);
    void showMenuButton();
    void showBackButton(const QString &btnName = {});
    void showStudentTitle();
    void showNotificationsTitle();
    AppButton *makeTitle(const QString &label, double designSize);

    // Router helpers.
    void pushWithBack(const QString &screenId, const QString &backName = {});
    void selectRouteTab(const RouteVO &vo, const QString &screenId);
    void maintainLastLevelSelection();
    void popScreen();
    static void closeActivePopup();
    static void logAmplitudeView(const QVariant &screen);
    static OuterFrame *frame();

    // Everything below is a child of this section (QObject parent and parent
    // item); the header items are owned by the section, not the header row.
    QPointer<QQuickItem> m_vlGroup;
    QPointer<BroltInternalHeader> m_header;
    QPointer<ScreenNavigator> m_navigator;
    QPointer<BroltTabBar> m_footer;
    QPointer<QQuickItem> m_shadow;
    QPointer<AppButton> m_menuBtn;
    QPointer<QQuickItem> m_overlay;
    int m_prevIndex = -1;
    bool m_listening = false;
};
