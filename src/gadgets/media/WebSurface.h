#pragma once

#include <QHash>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

// The app's web view: loads an address or an HTML text, runs scripts and
// reports the navigations a loaded page starts. The item only states what is
// wanted; on the desktop WebSurfaceView.qml carries it out with a web engine
// view, and a mobile build can put its native web view behind the same calls.
class WebSurface : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Whether the web engine was set up before the application (no engine view
    // can be made otherwise: a process without one shows no web pages).
    Q_PROPERTY(bool engineAvailable READ engineAvailable CONSTANT)
    // The address last sent to the view (loadUrl), or none.
    Q_PROPERTY(QUrl requestedUrl READ requestedUrl)
public:
    // What happens to a navigation that the page itself starts (a followed
    // link, a script changing the address). Loads the app starts always go.
    enum class PageNavigation { Allow, Cancel };

    explicit WebSurface(QQuickItem *parent = nullptr);
    ~WebSurface() override;

    // Builds the surface from its view when a QML engine is there, else the bare
    // item; `parent` owns it as object and as item.
    static WebSurface *create(QQuickItem *parent);

    // Only http and https addresses are loaded; anything else is refused and logged.
    bool loadUrl(const QUrl &url);
    void loadHtml(const QString &html, const QUrl &baseUrl = {});
    using ScriptResult = std::function<void(const QVariant &result)>;
    void runJavaScript(const QString &script, ScriptResult onResult = {});

    PageNavigation pageNavigation() const { return m_pageNavigation; }
    void setPageNavigation(PageNavigation policy) { m_pageNavigation = policy; }

    // Called by the view.
    // A navigation is about to happen; false cancels it. `appStarted` is true
    // for loads the app asked for, `mainFrame` false for a frame inside the page.
    Q_INVOKABLE bool allowNavigation(const QUrl &url, bool appStarted, bool mainFrame);
    Q_INVOKABLE void reportLoad(bool succeeded, const QUrl &url);
    Q_INVOKABLE void reportScriptResult(int id, const QVariant &result);
    // The view exists from now on: the load and scripts asked for before it are sent.
    // A view made after an earlier one went starts with the page last loaded.
    Q_INVOKABLE void viewReady();
    // The view went (off the window): loads and scripts wait for the next one.
    Q_INVOKABLE void viewGone();
    bool isViewReady() const { return m_viewReady; }

    static bool isLoadableUrl(const QUrl &url);
    static bool engineAvailable();

signals:
    // To the view.
    void loadUrlRequested(const QUrl &url);
    void loadHtmlRequested(const QString &html, const QUrl &baseUrl);
    void runJavaScriptRequested(const QString &script, int id);
    // From the view.
    void loadFinished(bool succeeded, const QUrl &url);
    // A navigation the page started was cancelled.
    void navigationCancelled(const QUrl &url);
    // A new view took over from one that went: the page is loaded again, and
    // what scripts did to the old one is gone.
    void viewRenewed();

private:
    QUrl requestedUrl() const { return m_requestedUrl; }
    void send(std::function<void()> request, bool isLoad);

    PageNavigation m_pageNavigation = PageNavigation::Allow;
    QUrl m_requestedUrl;
    int m_nextScript = 1;
    QHash<int, ScriptResult> m_scripts;
    bool m_viewReady = false;
    bool m_hadView = false;
    // The last load asked for, to replay on a new view.
    std::function<void()> m_lastLoad;
    // Until the view exists: the last load asked for, and the scripts after it.
    std::function<void()> m_pendingLoad;
    QList<std::function<void()>> m_pendingScripts;
};
