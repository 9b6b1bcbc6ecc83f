#pragma once

#include "utils/WebTransfer.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QUrl>
#include <QVariant>

#include <functional>

// Loads one picture from a web address and decodes it on a worker thread,
// carrying a caller's value (`data`) to the completion handler. One request
// is in flight at a time; a new load or unload aborts it, and an aborted
// answer is never reported. A body over the size limit or a download past
// its deadline fails (the transport's picture limits unless set), so a huge
// or trickling answer never holds memory or the caller.
class LoaderCustom : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
public:
    // Given the picture's own size, the size to decode it at (invalid: own size).
    using DecodeSize = std::function<QSize(const QSize &)>;
    // Work on the decoded picture done on the worker too (no Qt objects of the caller).
    using Finish = std::function<QImage(const QImage &)>;

    explicit LoaderCustom(const QVariant &data = {}, QObject *parent = nullptr);
    ~LoaderCustom() override;

    QVariant data() const { return m_data; }
    void setData(const QVariant &data);

    void setDecodeSize(DecodeSize rule) { m_decodeSize = std::move(rule); }
    void setFinish(Finish finish) { m_finish = std::move(finish); }
    // Idle time allowed between two received bytes.
    void setTimeout(int milliseconds) { m_limits.idleMs = milliseconds; }
    // Time the whole download may take.
    void setDeadline(int milliseconds) { m_limits.deadlineMs = milliseconds; }
    // Largest body accepted, by Content-Length and while reading.
    void setMaxBytes(qint64 bytes) { m_limits.maxBytes = bytes; }

    // Only http and https addresses are fetched; anything else fails at once.
    void load(const QUrl &url);
    void unload();

    bool isLoading() const { return m_reply != nullptr || m_decoding; }
    QUrl url() const { return m_url; }
    // The decoded picture of the last load that completed.
    QImage image() const { return m_image; }
    // The picture's own size, before any decode size applied.
    QSize originalSize() const { return m_originalSize; }
    // The last failure was a body that arrived but is no readable picture.
    bool pictureUnreadable() const { return m_pictureUnreadable; }

    struct Decoded
    {
        QImage image;
        QSize originalSize;
        QString error;
    };
    // Decodes a picture at the size `wanted` (invalid: its own size), never
    // larger than the image reader's allocation limit allows. Safe on any thread.
    static Decoded decode(const QByteArray &body, const QSize &wanted, const Finish &finish = {});
    // `size`, scaled down in proportion when its pixels would pass the image
    // reader's allocation limit (which refuses such pictures outright).
    static QSize withinReaderLimit(const QSize &size);

signals:
    void complete();
    void ioError(const QString &message);
    void dataChanged();

private:
    void finished(TransferReply *reply);
    void decoded(quint64 attempt, const Decoded &result);
    void fail(const QString &message, bool unreadable = false);

    QVariant m_data;
    QUrl m_url;
    QImage m_image;
    QSize m_originalSize;
    QPointer<TransferReply> m_reply;
    DecodeSize m_decodeSize;
    Finish m_finish;
    bool m_pictureUnreadable = false;
    WebTransfer::Limits m_limits = WebTransfer::PICTURE_LIMITS;
    bool m_decoding = false;
    quint64 m_attempt = 0; // a refused address's failure belongs to its attempt
};
