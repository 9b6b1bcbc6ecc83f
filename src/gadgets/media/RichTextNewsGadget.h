#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

class WebviewLocChangePrevented;

// One news article shown as a web page: the packaged template, loaded once
// per run into the one web view all article views share, is filled with the
// article by a script call. Links open outside the app; the template's
// refresh control asks the page for a new article.
class RichTextNewsGadget : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant newsTitle READ newsTitle WRITE setNewsTitle NOTIFY articleChanged)
    Q_PROPERTY(QVariant content READ content WRITE setContent NOTIFY articleChanged)
    Q_PROPERTY(QVariant headerImageUrl READ headerImageUrl WRITE setHeaderImageUrl NOTIFY articleChanged)
    Q_PROPERTY(QVariant author READ author WRITE setAuthor NOTIFY articleChanged)
    Q_PROPERTY(QVariant date READ date WRITE setDate NOTIFY articleChanged)
public:
    static inline const QString TEMPLATE_FILE = QStringLiteral("/assets/templates/news-template.html");
    // The template's own address: a name that never resolves.
    static inline const QUrl TEMPLATE_BASE_URL = QUrl(QStringLiteral("https://news.invalid/article"));
    static inline const QString REFRESH_MARKER = QStringLiteral("?REFRESH");
    // Where the template sends links the web engine would not report (mail, phone).
    static inline const QString LINK_PREFIX = QStringLiteral("https://news.invalid/link?to=");
    // The address a navigation target stands for.
    static QUrl linkTarget(const QString &target);

    explicit RichTextNewsGadget(QQuickItem *parent = nullptr);
    ~RichTextNewsGadget() override;

    QVariant newsTitle() const { return _newsTitle; }
    void setNewsTitle(const QVariant &v)
    {
        _newsTitle = v;
        emit articleChanged();
    }
    QVariant content() const { return _content; }
    void setContent(const QVariant &v)
    {
        _content = v;
        emit articleChanged();
    }
    QVariant headerImageUrl() const { return _headerImageUrl; }
    void setHeaderImageUrl(const QVariant &v)
    {
        _headerImageUrl = v;
        emit articleChanged();
    }
    QVariant author() const { return _author; }
    void setAuthor(const QVariant &v)
    {
        _author = v;
        emit articleChanged();
    }
    QVariant date() const { return _date; }
    void setDate(const QVariant &v)
    {
        _date = v;
        emit articleChanged();
    }

    Q_INVOKABLE void drawData();
    // Builds the view if needed (also done when it first goes on a shown item).
    void build();
    void dispose();

    bool canMakeLocationChangeRequests() const { return _canMakeLocationChangeRequests; }

    // The one web view of every article view, made on first use.
    static WebviewLocChangePrevented *sharedWebView();
    static bool templateIsLoaded() { return _templateIsLoaded; }
    // The script that fills the template: each argument a JSON string literal.
    static QString setDataScript(const QString &title, const QString &content, const QString &headerImage,
                                 const QString &byline, const QString &date);
    // The visible replacements of apostrophes and backslashes.
    static QString escapeQuotes(const QString &text);

signals:
    void articleChanged();
    void newsRefreshRequested();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void onLocationChange();
    void onLoadFinished(bool succeeded);
    // Listens for the template's load completion (once per load).
    void awaitTemplate();

    static QPointer<WebviewLocChangePrevented> _webview;
    static QString _templateString;
    static bool _templateIsLoaded;
    static bool s_templateLoading;

    QVariant _newsTitle;
    QVariant _content;
    QVariant _headerImageUrl;
    QVariant _author;
    QVariant _date;
    bool _canMakeLocationChangeRequests = true;
    bool m_built = false;
    bool m_disposed = false;
    QMetaObject::Connection m_locationConnection;
    QMetaObject::Connection m_loadConnection;
    QMetaObject::Connection m_renewConnection;
};
