#pragma once

#include "DemoSchool.h"
#include "Pictures.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QJsonArray>

class QTcpSocket;

// The sample web service on one loopback port: the web-service frame under
// /v5, the pictures it names, stand-ins for the outside pages the app opens,
// and a control interface for tests under /control.
class SampleServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    explicit SampleServer(DemoSchool *school, QObject *parent = nullptr);

    // Ways in which the next answers of an action can fail.
    enum class FaultMode { Drop, Close, Html, Empty, JsonNull, Delay, Error500 };
    static std::optional<FaultMode> faultModeFromName(const QString &name);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Reply
    {
        Reply(int st = 200, QByteArray mime = "application/json", QByteArray b = {}, QByteArray token = {})
            : status(st)
            , mimeType(std::move(mime))
            , body(std::move(b))
            , sessionToken(std::move(token))
        {}
        int status = 200;
        QByteArray mimeType = "application/json";
        QByteArray body;
        QByteArray sessionToken;
        QByteArray authenticate;
    };
    struct Fault
    {
        FaultMode mode;
        int remaining;
        int delayMs;
    };

    Reply frame(const QHttpServerRequest &request, const QString &host, bool diagnostics, QTcpSocket *socket,
                bool *handled);
    Reply control(const QHttpServerRequest &request);
    Reply picture(const QString &path);
    Reply outsidePage(const QString &path, const QUrlQuery &query, const QString &host);
    QByteArray expand(const QJsonValue &answer, const QString &host) const;
    static Reply json(const QJsonValue &value, int status = 200);
    static void send(QTcpSocket *socket, const Reply &reply);

    DemoSchool *m_school;
    Pictures m_pictures;
    QHash<QString, Fault> m_faults;
    QJsonArray m_log;
};
