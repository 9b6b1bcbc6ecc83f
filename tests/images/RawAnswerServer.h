/*
 * Plays back a fixed answer whatever the request says, so a test can control the exact bytes and
 * their pace. The fields are read while serving, so set them before the request is sent. The
 * server itself does not close the connection; the client decides when the answer is over.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// Answers every request on 127.0.0.1 with the same raw bytes: the head, then
// the body, all at once or `trickle` bytes every `intervalMs`.
class RawAnswerServer : public QObject
{
public:
    QByteArray head;
    QByteArray body;
    int trickle = 0;
    int intervalMs = 20;

    RawAnswerServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    serve(socket);
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

private:
    void serve(QTcpSocket *socket)
    {
        socket->write(head);
        if (trickle <= 0) {
            socket->write(body);
            return;
        }
        // Owned by the socket, so the ticks end when it is deleted.
        auto *timer = new QTimer(socket);
        // Shared with the lambda because the count must outlive this call.
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [this, socket, sent] {
            if (*sent >= body.size())
                return;
            // The last piece may be shorter: 10 bytes with a trickle of 4 go out as 4, 4 and 2.
            socket->write(body.mid(*sent, trickle));
            *sent += trickle;
        });
        timer->start(intervalMs);
    }

    QTcpServer m_server;
};
