#pragma once

#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

// A one-answer-per-request HTTP server on 127.0.0.1 with a free port. Records
// each request's target; answers with `body`, holds the connection open while
// `hold` is set, or drops it while `drop` is set.
class LocalHttpServer : public QTcpServer
{
public:
    QByteArray body = "{}";
    bool hold = false;
    bool drop = false; // close without an answer
    QList<QUrl> requests;

    LocalHttpServer()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { onRead(socket); });
        });
    }

    // The web-service frame pointing here, as the configuration builds it.
    QString baseUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1/v5?school_id=7&api_key=key&action=").arg(serverPort());
    }

    static QString action(const QUrl &url) { return QUrlQuery(url).queryItemValue(QStringLiteral("action")); }

private:
    void onRead(QTcpSocket *socket)
    {
        m_pending += socket->readAll();
        if (!m_pending.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> line = m_pending.left(m_pending.indexOf("\r\n")).split(' ');
        m_pending.clear();
        requests.append(QUrl(QStringLiteral("http://127.0.0.1") + QString::fromUtf8(line.value(1))));
        if (hold)
            return;
        if (drop) {
            socket->abort();
            return;
        }
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QByteArray m_pending;
};
