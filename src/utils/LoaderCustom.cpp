/*
 * Fetches a picture over HTTP and turns the body into a QImage on a worker thread. load() starts a
 * transfer, finished() checks the reply and picks a decode size from the picture's header,
 * decode() runs on the worker, and decoded() stores the result and emits complete(); failures go
 * through fail() to ioError(). The counter m_attempt ties these steps together: unload() raises
 * it, and a refused address or a decode result carrying an older number is dropped.
 */
#include "utils/LoaderCustom.h"

#include "utils/ImageCacheFiles.h"
#include "utils/WorkerResult.h"

#include <QBuffer>
#include <QImageReader>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {
// A reader over a copy of a downloaded body; the copy lives as long as the reader.
struct BodyReader
{
    // Declaration order matters: buffer points at bytes and reader at buffer, so they are built in
    // this order and destroyed in reverse.
    QByteArray bytes;
    QBuffer buffer;
    QImageReader reader;

    explicit BodyReader(const QByteArray &body)
        : bytes(body)
        , buffer(&bytes)
    {
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        ImageCacheFiles::readAsContentSays(reader, bytes);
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
{}

LoaderCustom::~LoaderCustom()
{
    unload();
}

void LoaderCustom::setData(const QVariant &data)
{
    m_data = data;
    emit dataChanged();
}

void LoaderCustom::load(const QUrl &url)
{
    unload();
    m_url = url;
    // Taken after unload() has raised the counter, so another load() or unload() before the timer
    // fires makes the numbers differ and silences this failure.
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
    TransferReply *reply = WebTransfer::get({url, WebTransfer::Destination::Outside, m_limits}, this);
    m_reply = reply;
    connect(reply, &TransferReply::finished, this, [this, reply] { finished(reply); });
}

void LoaderCustom::unload()
{
    // A decode already running is not stopped; its result is ignored because its number no longer
    // matches.
    ++m_attempt;
    m_decoding = false;
    WebTransfer::abandon(std::exchange(m_reply, nullptr));
}

void LoaderCustom::finished(TransferReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    // Cleared before any signal goes out, so an ioError handler may call load() at once, as
    // PhotoDownloadQueue does.
    m_reply = nullptr;
    if (reply->tooLarge()) {
        fail(tooLarge(m_url, m_limits.maxBytes));
        return;
    }
    if (reply->pastDeadline()) {
        fail(QStringLiteral("The picture at %1 took too long").arg(m_url.toString()));
        return;
    }
    // An HTTP error status is no picture either.
    if (reply->failure() != WebTransfer::Failure::None || !reply->isSuccessStatus()) {
        fail(reply->errorText());
        return;
    }
    const QByteArray body = reply->body();
    // Only the header is read here, to choose the decode size.
    QSize wanted;
    if (m_decodeSize) {
        const QSize own = BodyReader(body).reader.size();
        if (own.isValid())
            wanted = m_decodeSize(own);
    }
    const quint64 attempt = m_attempt;
    m_decoding = true;
    // The worker gets copies of the body and of m_finish, so later changes to the loader do not
    // reach a running decode.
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
    // Both sides shrink by the square root of the pixel ratio. With a 256 MB limit 67108864 pixels
    // fit, so 16384 x 16384 (268435456) gets scale 0.5 and becomes 8192 x 8192.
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
        // Each try needs a fresh reader, since the one before has consumed its buffer.
        BodyReader source(body);
        QImageReader &reader = source.reader;
        // Takes the smaller value for each side, so a retry never asks for more than the try
        // before.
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
    // A failure empties image(), while originalSize() keeps the value of the last completed load.
    m_image = QImage();
    m_pictureUnreadable = unreadable;
    emit ioError(message);
}
