#include "gadgets/media/RichTextNewsGadget.h"

#include "common/ViewFactory.h"
#include "core/UncaughtErrors.h"
#include "gadgets/media/WebviewLocChangePrevented.h"
#include "platform/PlatformInfo.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Logger.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
const Logger &log()
{
    static const Logger logger("RichTextNewsGadget");
    return logger;
}

QString text(const QVariant &value)
{
    return Toolbelt::hasValue(value) ? Toolbelt::toText(value) : QString();
}
} // namespace

QPointer<WebviewLocChangePrevented> RichTextNewsGadget::_webview;
QString RichTextNewsGadget::_templateString;
bool RichTextNewsGadget::_templateIsLoaded = false;
bool RichTextNewsGadget::s_templateLoading = false;

RichTextNewsGadget::RichTextNewsGadget(QQuickItem *parent)
    : QQuickItem(parent)
{
    setVisible(false);
    // Made on an item already on a window, this view never hears of its
    // window through itemChange: the base constructor has put it there.
    if (parent && parent->window())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (window())
                    build();
            },
            Qt::QueuedConnection);
}

RichTextNewsGadget::~RichTextNewsGadget()
{
    dispose();
}

WebviewLocChangePrevented *RichTextNewsGadget::sharedWebView()
{
    if (!_webview) {
        _webview = WebviewLocChangePrevented::create();
        // Lives as long as the QML engine it was made on, whichever article
        // view shows it: a view that outlived its engine would crash on its
        // next navigation.
        QObject *owner = ViewFactory::engine();
        _webview->setParent(owner ? owner : QCoreApplication::instance());
        _templateIsLoaded = false;
        s_templateLoading = false;
    }
    return _webview;
}

QString RichTextNewsGadget::escapeQuotes(const QString &value)
{
    QString out = value;
    out.replace(QLatin1Char('\''), QStringLiteral("&lsquo;"));
    out.replace(QLatin1Char('\\'), QStringLiteral("&bsol;"));
    return out;
}

QString RichTextNewsGadget::setDataScript(const QString &title, const QString &content, const QString &headerImage,
                                          const QString &byline, const QString &date)
{
    // JSON string literals: no content can end its argument or the call early.
    const QJsonArray args{title, content, headerImage, byline, date};
    QByteArray list = QJsonDocument(args).toJson(QJsonDocument::Compact);
    // U+2028 and U+2029 are legal in JSON but ended script strings in older engines.
    list.replace("\xE2\x80\xA8", "\\u2028").replace("\xE2\x80\xA9", "\\u2029");
    return QStringLiteral("setData(") + QString::fromUtf8(list.mid(1, list.size() - 2)) + QLatin1Char(')');
}

void RichTextNewsGadget::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window)
        UncaughtErrors::guard(QStringLiteral("RichTextNewsGadget.stage"), [this] { build(); });
}

void RichTextNewsGadget::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_webview && _webview->parentItem() == this)
        _webview->setSize(newGeometry.size());
}

void RichTextNewsGadget::build()
{
    if (m_built || m_disposed)
        return;
    m_built = true;
    if (_templateString.isEmpty()) {
        QFile file(PlatformInfo::applicationDir() + TEMPLATE_FILE);
        if (file.open(QIODevice::ReadOnly))
            _templateString = QString::fromUtf8(file.readAll());
        else
            log().error(QStringLiteral("Cannot read the news template: {0}"), file.errorString());
    }
    WebviewLocChangePrevented *view = sharedWebView();
    m_locationConnection =
        connect(view, &WebviewLocChangePrevented::locationChange, this, [this] { onLocationChange(); });
    // A new engine view (the web view was put on a window again) starts from
    // the template anew: the article is drawn again once it has loaded.
    m_renewConnection = connect(view, &WebSurface::viewRenewed, this, [this] {
        _templateIsLoaded = false;
        s_templateLoading = true; // the surface loads its last page, the template, again
        awaitTemplate();
    });
    if (!_templateIsLoaded) {
        awaitTemplate();
        // Another article view may have started the load already; one load serves all.
        if (!s_templateLoading) {
            s_templateLoading = true;
            view->loadHtml(_templateString, TEMPLATE_BASE_URL);
        }
    }
    if (!view->parentItem()) {
        // The engine view is made on a window; this view stays hidden until it draws.
        view->setParentItem(this);
        view->setSize(size());
    }
}

void RichTextNewsGadget::awaitTemplate()
{
    if (m_loadConnection)
        return;
    m_loadConnection =
        connect(_webview, &WebSurface::loadFinished, this, [this](bool ok, const QUrl &) { onLoadFinished(ok); });
}

void RichTextNewsGadget::onLoadFinished(bool succeeded)
{
    if (!succeeded)
        return; // a cancelled navigation also ends a load; only the template's own counts
    disconnect(m_loadConnection);
    m_loadConnection = {};
    _templateIsLoaded = true;
    s_templateLoading = false;
    drawData();
}

void RichTextNewsGadget::drawData()
{
    if (!m_built && window())
        build();
    if (!_templateIsLoaded || !Toolbelt::hasValue(_content) || m_disposed || !_webview)
        return;
    // Replaced in the properties themselves, so a second draw finds nothing more to replace.
    _newsTitle = escapeQuotes(text(_newsTitle));
    _content = escapeQuotes(text(_content));
    _author = escapeQuotes(text(_author));
    const QString header =
        Toolbelt::hasValue(_headerImageUrl) ? Toolbelt::toText(_headerImageUrl) : QStringLiteral("null");
    const QString date = Toolbelt::hasValue(_date) ? Toolbelt::toText(_date) : QStringLiteral("null");
    _webview->runJavaScript(setDataScript(_newsTitle.toString(), _content.toString(), header,
                                          QStringLiteral("By ") + _author.toString(), date));
    _canMakeLocationChangeRequests = true;
    setVisible(true);
    _webview->setParentItem(this);
    _webview->setSize(size());
    _webview->setPosition({0, 0});
}

void RichTextNewsGadget::onLocationChange()
{
    if (!_canMakeLocationChangeRequests || !_webview)
        return;
    const QString target = _webview->location();
    if (target.contains(REFRESH_MARKER, Qt::CaseInsensitive)) {
        _canMakeLocationChangeRequests = false;
        emit newsRefreshRequested();
        return;
    }
    const QUrl url = linkTarget(target);
    if (!PlatformInfo::isOpenableUrl(url)) {
        log().warn(QStringLiteral("Ignored a link of scheme \"{0}\""), url.scheme());
        return;
    }
    PlatformInfo::openUrl(url);
}

QUrl RichTextNewsGadget::linkTarget(const QString &target)
{
    if (target.startsWith(LINK_PREFIX))
        return QUrl(QUrl::fromPercentEncoding(target.mid(LINK_PREFIX.size()).toUtf8()), QUrl::StrictMode);
    return QUrl(target);
}

void RichTextNewsGadget::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    disconnect(m_locationConnection);
    disconnect(m_loadConnection);
    disconnect(m_renewConnection);
    if (_webview && _webview->parentItem() == this)
        _webview->setParentItem(nullptr); // the page lives on for the next article
}
