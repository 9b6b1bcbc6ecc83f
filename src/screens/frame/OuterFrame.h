#pragma once

#include "core/Stage.h"
#include "views/frame/MediaViewerFactory.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

class AppButton;
class DrawersContainer;
class ScreenNavigator;

// The outer frame, made by the app entry once the school's data is known and
// destroyed on a school change: the outer navigator inside the drawers
// container with the menu drawer beneath, the tap-catching overlay beside the
// open drawer, the services screens call on Constants::APP_ENTRY_EXTERNAL_INSTANCE,
// and the router of the outer "buttonClicked" names.
class OuterFrame : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app entry")

public:
    // parent: the app entry, whose size the frame takes and on which the overlay lies.
    explicit OuterFrame(QQuickItem *parent = nullptr);
    ~OuterFrame() override;

    // Builds the drawers, the outer navigator with its registry and the first screen.
    void SetupScreen();

    ScreenNavigator *navigator() const;
    DrawersContainer *drawers() const;

    // The viewers' maker; a stand-in until one is set.
    void setViewerFactory(std::unique_ptr<MediaViewerFactory> factory);
    // Whether a deep-link route waits to be applied (the first-screen rule reads it).
    void setPendingRouteCheck(std::function<bool()> check);

    // --- drawer ---
    Q_INVOKABLE void OpenLeftDrawer(bool withAnimation = false);
    // OpenLeftDrawer 0.6 s later, on whichever frame is current then.
    Q_INVOKABLE void CallOpenLeftDrawer(bool withAnimation = false);
    Q_INVOKABLE void CloseLeftDrawer();
    // Shows the overlays exactly while the menu drawer is open.
    void syncOverlays();

    // --- viewers and shortcuts ---
    Q_INVOKABLE void displayVideo(const QString &url, const QString &videoType, const QString &caption = {},
                                  const QString &date = {});
    // The video player on top of the stage, without the sport video's screen report.
    Q_INVOKABLE void openVideoViewer(const QString &url, const QString &videoType);
    // source: a tapped picture item inside a MediaHolder, or a record
    // {isCustom: true, dataType, data, showFirstItemId?}. Anything else opens nothing.
    Q_INVOKABLE void displayMediaPopup(const QVariant &source = {});
    Q_INVOKABLE void displayMediaPopupFromList(const QVariantList &photos, int showItemIndex);
    Q_INVOKABLE void displayNewsDetail(const QVariant &id);
    Q_INVOKABLE void displayNewsDetailFromRoster(const QVariant &id);
    Q_INVOKABLE void removeTexture(const QString &folderName);

    // The app entry's dialogs, for screens that hold only the frame.
    Q_INVOKABLE void showMesg(const QString &heading, const QString &mesg,
                              const QString &btnName = QStringLiteral("OK"));
    Q_INVOKABLE void showErrorMesg(const QString &heading, const QString &mesg,
                                   const QString &btnName = QStringLiteral("OK"));

    // The last viewers opened; none once they closed.
    QQuickItem *videoView() const { return m_videoView; }

    // The overlay form shared by the frame and the sport section: a standard
    // button without name on a transparent skin, hidden, whose tap sends "menuBtn".
    static AppButton *makeOverlay(double width, double height);

    // What the router does for a command: (frame, btnName, event data).
    using Command = void (*)(OuterFrame &, const QString &, const QVariantMap &);
    // The commands this router acts on, by name; every other name is ignored here.
    static const QHash<QString, Command> &commands();

protected:
    void _navigateToFavoritesScreen(bool isPrompt = false);
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void OnClickBtn(const StageEvent &event);
    static void onOverlayClick();
    void registerScreens();
    void makeOverlayOnce();
    void fitToParent();
    void addViewer(QQuickItem *viewer);
    void openPhotos(const QVariantList &photos, const QVariant &showFirstItemId);

    // Router helpers.
    struct DrawerDestination;
    void openDrawerDestination(const DrawerDestination &destination);
    void openDrawerRow(const QString &name);
    void toggleMenu();
    void toggleDrawer();
    void hideOverlay();
    static void drawerRowsToTop();
    static void logAmplitudeView(const QString &key);
    bool isActive(const QString &screenId) const;

    // The drawers container is the frame's child; it owns the navigator (its
    // content) and the menu drawer.
    QPointer<DrawersContainer> m_drawers;
    QPointer<ScreenNavigator> m_navigator;
    // Viewers are the frame's children until they close themselves.
    QPointer<QQuickItem> m_videoView;
    std::unique_ptr<MediaViewerFactory> m_viewers;
    std::function<bool()> m_pendingRoute;
};
