#include "utils/LoaderCustom.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

LoaderCustom::LoaderCustom(const QVariant &data, QObject *parent) : QObject(parent), m_data(data) {}

LoaderCustom::~LoaderCustom()
{
    unload();
}

void LoaderCustom::setData(const QVariant &data)
{
    m_data = data;
    emit dataChanged();
}

QNetworkAccessManager &LoaderCustom::network()
{
    static QNetworkAccessManager *manager = new QNetworkAccessManager;
    return *manager;
}

void LoaderCustom::load(const QUrl &url)
{
    unload();
    m_url = url;
    const quint64 attempt = m_attempt;
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // Reported on the next turn, like any other failure, so callers can
        // connect after calling load().
        QTimer::singleShot(0, this, [this, attempt, url] {
            if (attempt == m_attempt)
                fail(QStringLiteral("Not a web address: %1").arg(url.toString()));
        });
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = network().get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void LoaderCustom::unload()
{
    ++m_attempt;
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void LoaderCustom::finished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        return;
    }
    QByteArray body = reply->readAll();
    QBuffer buffer(&body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    m_originalSize = reader.size();
    if (m_decodeSize) {
        const QSize wanted = m_decodeSize(reader.size());
        if (wanted.isValid() && wanted != reader.size())
            reader.setScaledSize(wanted);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        fail(QStringLiteral("Cannot decode the picture at %1: %2").arg(m_url.toString(), reader.errorString()));
        return;
    }
    if (!m_originalSize.isValid())
        m_originalSize = image.size();
    m_image = std::move(image);
    emit complete();
}

void LoaderCustom::fail(const QString &message)
{
    m_image = QImage();
    emit ioError(message);
}
