// The app as it starts at launch (see src/main.cpp), reporting through Probe.h
// once its first screen stands. BENCH_MODE chooses what counts as that:
//   (unset)            the first screen, whatever it is (the welcome screen on a new storage);
//   returning          the sports home drawn with its sport card;
//   prepare-returning  no figures: walks the first run by taps on the window
//                      (welcome, notifications, a favourite saved) until the
//                      sports home stands, which leaves a returning user's storage.
#include "app/Main.h"
#include "Probe.h"
#include "core/Application.h"
#include "core/LaunchOptions.h"
#include "support/PointerHarness.h"
#include "utils/EmailableTraceTarget.h"

#include <QtQml/qqmlextensionplugin.h>

#include <malloc.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

namespace {
const QQuickItem *shownItem(const QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children)
        if (const QQuickItem *found = shownItem(child, name))
            return found;
    return nullptr;
}

bool sportsHomeShown(QQuickWindow *window)
{
    return shownItem(window->contentItem(), QStringLiteral("sportCard")) != nullptr;
}

// The first run a user goes through, as the end-to-end tests tap it.
int prepareReturning(QQuickWindow *window, AppEntry *entry)
{
    PointerHarness finger(window);
    const bool done =
        QTest::qWaitFor([entry] { return entry->screenInitialized(); }, 20000) && finger.tap("getStartedBtn")
        && finger.tap("nextButton") && finger.tap(PointerHarness::text(QStringLiteral("Football")))
        && finger.tap(
            PointerHarness::inside(QStringLiteral("levelRow"), PointerHarness::text(QStringLiteral("Varsity"))))
        && finger.tap("saveButton") && QTest::qWaitFor([window] { return sportsHomeShown(window); }, 20000);
    if (!done) {
        std::fprintf(stderr, "the first run did not reach the sports home: %s\n", finger.why());
        return 1;
    }
    QTest::qWait(1000); // the sports home's answers and stores settle
    std::printf("prepared=1\n");
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    mallopt(M_ARENA_MAX, 2);
    EmailableTraceTarget::install();
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    Application::prepareWebEngine();
    Application app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Athletics"));
    QGuiApplication::setOrganizationName(QStringLiteral("Athletics"));
    QGuiApplication::setApplicationVersion(QStringLiteral(APP_VERSION));
    const LaunchOptions options = LaunchOptions::parse(QGuiApplication::arguments());
    Main start(options);
    if (start.failed() || !start.window())
        return 1;
    AppEntry *entry = start.appEntry();
    QQuickWindow *window = start.window();
    const QString mode = qEnvironmentVariable("BENCH_MODE");
    if (mode == QLatin1String("prepare-returning"))
        return prepareReturning(window, entry);
    if (mode == QLatin1String("returning"))
        bench::measure(window,
                       [entry, window] { return entry && entry->screenInitialized() && sportsHomeShown(window); });
    else
        bench::measure(window, [entry] { return entry && entry->screenInitialized(); });
    return QGuiApplication::exec();
}
