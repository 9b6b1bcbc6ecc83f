/*
 * Turns a request path into a generated answer, so a test can ask for a picture of a given size
 * and then check what was fetched. Request bytes gather per socket until the head is complete; the
 * path is then logged, matched and answered after the current delay, and the connection is closed.
 * It all runs on Qt signals, so nothing is served until the event loop runs.
 */
#pragma once

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A small picture server on 127.0.0.1 and a free port. A path
// "/<any>/<W>x<H>[-<tag>]/<name>[.<ext>][?query]" answers a picture of W by H pixels
// (PNG for "png" in any case, JPEG otherwise, half transparent for PNG);
// "/fail/..." answers 404 and "/junk/..." answers text that is no picture.
// Every request path is logged, in order.
class PictureServer : public QObject
{
public:
    explicit PictureServer(QObject *parent = nullptr)
        : QObject(parent)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the queue is drained.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
    }

    QString url(const QString &path) const
    {
        // The path goes in last, so an escape such as %20 in it is not taken for a place marker.
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    const QStringList &requests() const { return m_requests; }
    // Matches the whole logged path, query included.
    int count(const QString &path) const { return int(m_requests.count(path)); }
    void clear() { m_requests.clear(); }
    // Answers are held back this long (milliseconds).
    void setDelay(int ms) { m_delayMs = ms; }

    static QByteArray picture(const QSize &size, bool png)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(png ? QColor(200, 30, 30, 128) : QColor(30, 30, 200));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, png ? "PNG" : "JPEG");
        // JPEG has no alpha channel, so the picture drops it before writing.
        writer.write(png ? image : image.convertToFormat(QImage::Format_RGB32));
        return bytes;
    }

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray &pending = m_buffers[socket];
        pending += socket->readAll();
        // A head may arrive in pieces; what came so far stays in the buffer until the blank line
        // ends it.
        if (!pending.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> line = pending.left(pending.indexOf("\r\n")).split(' ');
        // This leaves `pending` dangling; `line` already holds its own copies.
        m_buffers.remove(socket);
        const QString path = line.size() > 1 ? QString::fromUtf8(line.at(1)) : QString();
        // Logged before the answer is chosen, so failed requests count too.
        m_requests.append(path);
        QByteArray status = "200 OK";
        QByteArray body;
        // "/a/40x30-b/ball.PNG?v=2" captures 40, 30 and "PNG". Without an extension the third
        // capture is empty, which gives a JPEG.
        static const QRegularExpression sized(
            QStringLiteral("/(\\d+)x(\\d+)[^/]*/[^/?.]*(?:\\.([A-Za-z]+))?(?:\\?.*)?$"));
        const QRegularExpressionMatch m = sized.match(path);
        if (path.startsWith(QLatin1String("/fail/")) || !m.hasMatch()) {
            status = "404 Not Found";
        } else if (path.startsWith(QLatin1String("/junk/"))) {
            body = "this is not a picture";
        } else {
            const bool png = m.captured(3).compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
            body = picture(QSize(m.captured(1).toInt(), m.captured(2).toInt()), png);
        }
        const QByteArray answer = "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
                                  + "\r\nConnection: close\r\n\r\n" + body;
        // With the socket as context, a pending answer is dropped if the socket is deleted first.
        QTimer::singleShot(m_delayMs, socket, [socket, answer] {
            socket->write(answer);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QStringList m_requests;
    int m_delayMs = 0;
};
