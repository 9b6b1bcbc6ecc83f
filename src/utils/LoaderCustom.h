#pragma once

#include <QImage>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QUrl>
#include <QVariant>

#include <functional>

class QNetworkAccessManager;


// Loads one picture from a web address and decodes it, carrying a caller's
// value (`data`) to the completion handler. One request is in flight at a
// time; a new load or unload aborts it, and an aborted answer is never
// reported.
class LoaderCustom : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
public:
    // Given the picture's own size, the size to decode it at (invalid: own size).
    using DecodeSize = std::function<QSize(const QSize &)>;

    explicit LoaderCustom(const QVariant &data = {}, QObject *parent = nullptr);
    ~LoaderCustom() override;

    QVariant data() const { return m_data; }
    void setData(const QVariant &data);

    void setDecodeSize(DecodeSize rule) { m_decodeSize = std::move(rule); }
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // Only http and https addresses are fetched; anything else fails at once.
    void load(const QUrl &url);
    void unload();

    bool isLoading() const { return m_reply != nullptr; }
    QUrl url() const { return m_url; }
    // The decoded picture of the last load that completed.
    QImage image() const { return m_image; }
    // The picture's own size, before any decode size applied.
    QSize originalSize() const { return m_originalSize; }

    static QNetworkAccessManager &network();
    static constexpr int DEFAULT_TIMEOUT_MS = 30000;

signals:
    void complete();
    void ioError(const QString &message);
    void dataChanged();

private:
    void finished(QNetworkReply *reply);
    void fail(const QString &message);

    QVariant m_data;
    QUrl m_url;
    QImage m_image;
    QSize m_originalSize;
    QPointer<QNetworkReply> m_reply;
    DecodeSize m_decodeSize;
    int m_timeoutMs = DEFAULT_TIMEOUT_MS;
    quint64 m_attempt = 0;   // a refused address's failure belongs to its attempt
};
