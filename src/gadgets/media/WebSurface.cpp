/*
 * Turns requests for pages and scripts into signals that a separate view carries out, and hands
 * the view's reports on as signals and callbacks. Requests go through send(), which emits them at
 * once while a view is ready and otherwise holds them until viewReady(). The last load is also
 * kept, so a replacement view can show the same page.
 */
#include "gadgets/media/WebSurface.h"

#include "common/ViewFactory.h"
#include "core/UncaughtErrors.h"
#include "core/Logger.h"

#include <QCoreApplication>

#include <utility>

namespace {
const Logger &log()
{
    static const Logger logger("WebSurface");
    return logger;
}
} // namespace

WebSurface::WebSurface(QQuickItem *parent)
    : QQuickItem(parent)
{}

WebSurface::~WebSurface() = default;

WebSurface *WebSurface::create(QQuickItem *parent)
{
    return ViewFactory::create<WebSurface>(QStringLiteral("gadgets/media/WebSurfaceView.qml"), parent);
}

bool WebSurface::engineAvailable()
{
    // Set by the engine's initialisation, which must come before the application object.
    return QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts);
}

bool WebSurface::isLoadableUrl(const QUrl &url)
{
    // A host is required too: "http:page" has an accepted scheme but is refused.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool WebSurface::loadUrl(const QUrl &url)
{
    if (!isLoadableUrl(url)) {
        log().warn(QStringLiteral("Refused to load an address of scheme \"{0}\""), url.scheme());
        return false;
    }
    m_requestedUrl = url;
    send([this, url] { emit loadUrlRequested(url); }, true);
    return true;
}

void WebSurface::loadHtml(const QString &html, const QUrl &baseUrl)
{
    m_requestedUrl = QUrl();
    send([this, html, baseUrl] { emit loadHtmlRequested(html, baseUrl); }, true);
}

void WebSurface::runJavaScript(const QString &script, ScriptResult onResult)
{
    const int id = m_nextScript++;
    // Without a callback nothing is stored, and the result reported for this id is dropped.
    if (onResult)
        m_scripts.insert(id, std::move(onResult));
    send([this, script, id] { emit runJavaScriptRequested(script, id); }, false);
}

void WebSurface::viewGone()
{
    m_viewReady = false;
}

// With no view, load A, script 1, load B, script 2 leaves only load B and script 2 waiting.
void WebSurface::send(std::function<void()> request, bool isLoad)
{
    // Copied before the request can be moved from below.
    if (isLoad)
        m_lastLoad = request;
    if (m_viewReady) {
        request();
    } else if (isLoad) {
        m_pendingLoad = std::move(request); // a newer load replaces the older and what ran on it
        m_pendingScripts.clear();
    } else {
        m_pendingScripts.append(std::move(request));
    }
}

void WebSurface::viewReady()
{
    UncaughtErrors::guard(QStringLiteral("WebSurface.viewReady"), [this] {
        if (m_viewReady)
            return;
        m_viewReady = true;
        const bool renewed = std::exchange(m_hadView, true);
        // A load requested while no view existed is already pending and keeps its scripts;
        // otherwise the last page is replayed.
        if (renewed && !m_pendingLoad && m_lastLoad) {
            m_pendingLoad = m_lastLoad;
            m_pendingScripts.clear(); // they were for the old view's page
        }
        // Sent before the reload, so listeners can reset their state and await its loadFinished.
        if (renewed)
            emit viewRenewed();
        // Emptied before the call, so a load requested meanwhile is not overwritten; scripts
        // follow, as they were queued after it.
        if (auto load = std::exchange(m_pendingLoad, {}))
            load();
        const auto scripts = std::exchange(m_pendingScripts, {});
        for (const auto &script : scripts)
            script();
    });
}

bool WebSurface::allowNavigation(const QUrl &url, bool appStarted, bool mainFrame)
{
    bool allow = true;
    UncaughtErrors::guard(QStringLiteral("WebSurface.allowNavigation"), [&] {
        if (appStarted || !mainFrame || m_pageNavigation == PageNavigation::Allow)
            return;
        allow = false;
        emit navigationCancelled(url);
    });
    return allow;
}

void WebSurface::reportLoad(bool succeeded, const QUrl &url)
{
    UncaughtErrors::guard(QStringLiteral("WebSurface.reportLoad"), [&] { emit loadFinished(succeeded, url); });
}

void WebSurface::reportScriptResult(int id, const QVariant &result)
{
    UncaughtErrors::guard(QStringLiteral("WebSurface.reportScriptResult"), [&] {
        // Taking the entry out makes each callback run at most once.
        if (ScriptResult done = m_scripts.take(id))
            done(result);
    });
}
