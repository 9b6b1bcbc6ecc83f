#include "utils/LoaderCustom.h"

#include "utils/WorkerResult.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {
// A reader over a copy of a downloaded body; the copy lives as long as the reader.
struct BodyReader
{
    QByteArray bytes;
    QBuffer buffer;
    QImageReader reader;

    explicit BodyReader(const QByteArray &body)
        : bytes(body)
        , buffer(&bytes)
    {
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setAutoTransform(true);
    }
};

QString tooLarge(const QUrl &url, qint64 limit)
{
    return QStringLiteral("The picture at %1 is larger than %2 bytes").arg(url.toString()).arg(limit);
}
} // namespace

LoaderCustom::LoaderCustom(const QVariant &data, QObject *parent)
    : QObject(parent)
    , m_data(data)
{
    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        if (!m_reply)
            return;
        const QUrl url = m_url;
        unload();
        fail(QStringLiteral("The picture at %1 took too long").arg(url.toString()));
    });
}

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
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { checkSize(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { checkSize(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
    m_deadline->start(m_deadlineMs);
}

void LoaderCustom::unload()
{
    ++m_attempt;
    m_decoding = false;
    if (m_deadline)
        m_deadline->stop();
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void LoaderCustom::checkSize(QNetworkReply *reply)
{
    if (reply != m_reply)
        return;
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool tooLong =
        (announced.isValid() && announced.toLongLong() > m_maxBytes) || reply->bytesAvailable() > m_maxBytes;
    if (!tooLong)
        return;
    const QUrl url = m_url;
    unload();
    fail(tooLarge(url, m_maxBytes));
}

void LoaderCustom::finished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    m_deadline->stop();
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        return;
    }
    if (reply->bytesAvailable() > m_maxBytes) {
        fail(tooLarge(m_url, m_maxBytes));
        return;
    }
    const QByteArray body = reply->readAll();
    // Only the header is read here, to choose the decode size.
    QSize wanted;
    if (m_decodeSize) {
        const QSize own = BodyReader(body).reader.size();
        if (own.isValid())
            wanted = m_decodeSize(own);
    }
    const quint64 attempt = m_attempt;
    m_decoding = true;
    onWorkerResult(this, QtConcurrent::run(&LoaderCustom::decode, body, wanted, m_finish),
                   [this, attempt](const Decoded &result) { decoded(attempt, result); });
}

QSize LoaderCustom::withinReaderLimit(const QSize &size)
{
    // The reader counts 4 bytes a pixel against its limit, in megabytes.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024 / 4;
    const qint64 pixels = qint64(size.width()) * size.height();
    if (limit <= 0 || size.isEmpty() || pixels <= limit)
        return size;
    const double scale = std::sqrt(double(limit) / double(pixels));
    return {qMax(1, int(std::floor(size.width() * scale))), qMax(1, int(std::floor(size.height() * scale)))};
}

LoaderCustom::Decoded LoaderCustom::decode(const QByteArray &body, const QSize &wanted, const Finish &finish)
{
    Decoded out;
    QSize size;
    {
        BodyReader probe(body);
        out.originalSize = probe.reader.size();
        size = withinReaderLimit(wanted.isValid() && !wanted.isEmpty() ? wanted : out.originalSize);
    }
    // Some readers decode at the full size (or a power-of-two fraction of it)
    // before scaling; when that is over the limit, a smaller fraction is tried.
    const bool overLimit = out.originalSize.isValid() && withinReaderLimit(out.originalSize) != out.originalSize;
    for (int fraction = 1; fraction <= 8; fraction *= 2) {
        BodyReader source(body);
        QImageReader &reader = source.reader;
        if (fraction > 1)
            size = (out.originalSize / fraction).boundedTo(size);
        if (size.isValid() && size != out.originalSize)
            reader.setScaledSize(size);
        out.image = reader.read();
        if (out.image.isNull())
            out.error = reader.errorString();
        if (!out.image.isNull() || !overLimit)
            break;
    }
    if (!out.image.isNull()) {
        out.error.clear();
        if (!out.originalSize.isValid())
            out.originalSize = out.image.size();
        if (finish)
            out.image = finish(out.image);
    }
    return out;
}

void LoaderCustom::decoded(quint64 attempt, const Decoded &result)
{
    if (attempt != m_attempt)
        return;
    m_decoding = false;
    if (result.image.isNull()) {
        fail(QStringLiteral("Cannot decode the picture at %1: %2").arg(m_url.toString(), result.error), true);
        return;
    }
    m_originalSize = result.originalSize;
    m_image = result.image;
    emit complete();
}

void LoaderCustom::fail(const QString &message, bool unreadable)
{
    m_image = QImage();
    m_pictureUnreadable = unreadable;
    emit ioError(message);
}
