/*
 * Connects the transport's three signals to what the user sees: an alert, the connectivity bar and
 * an overlay that blocks touches. At most one overlay is held at a time, and requests for it are
 * not counted, so a single down removes it after several ups.
 */
#include "managers/TransportNotices.h"

#include "common/Alert.h"
#include "common/LoadingScreen.h"
#include "core/PopUpManager.h"
#include "popup/NetIOError.h"
#include "utils/WebTransfer.h"

#include <QPointer>

namespace {

// Above every drawn pop-up, below the connectivity bar.
constexpr double kBlockerZ = 1e4;

// The guarded pointer turns null if the overlay is destroyed elsewhere, so the next request builds
// a new one.
QPointer<QQuickItem> &blocker()
{
    static QPointer<QQuickItem> item;
    return item;
}

void showBlocker()
{
    if (blocker())
        return;
    QQuickItem *layer = PopUpManager::instance().layer();
    if (!layer)
        return;
    // The layer spans the window, and the blocker follows the window's size.
    auto *overlay = new LoadingOverlay(layer);
    overlay->setObjectName(QStringLiteral("webserviceTouchBlocker"));
    overlay->setZ(kBlockerZ);
    blocker() = overlay;
}

void hideBlocker()
{
    // The pointer is emptied first, so a request arriving before the deferred deletion gets a
    // fresh overlay; hiding and unparenting take effect at once.
    if (QQuickItem *overlay = std::exchange(blocker(), nullptr)) {
        overlay->setVisible(false);
        overlay->setParentItem(nullptr);
        overlay->deleteLater();
    }
}

} // namespace

namespace TransportNotices {

void attach()
{
    // A second set of connections would show each alert twice.
    static bool attached = false;
    if (std::exchange(attached, true))
        return;
    WebTransfer &transport = WebTransfer::instance();
    QObject::connect(&transport, &WebTransfer::alertWanted, &transport,
                     [](const QString &title, const QString &message) { showAlert(title, message); });
    QObject::connect(&transport, &WebTransfer::connectivityBarWanted, &transport,
                     [](const QObject *client, const std::function<void()> &retry) {
                         NetIOError::showTopNotification(QStringLiteral("bottom"), client, retry, BAR_COLOR);
                     });
    QObject::connect(&transport, &WebTransfer::touchBlockerWanted, &transport, [](bool up) {
        if (up)
            showBlocker();
        else
            hideBlocker();
    });
}

} // namespace TransportNotices
