#pragma once

// Starts the sample web service (tools/sample-server) for an integration test
// on a free loopback port and stops it again when the object goes.
//
//   SampleServer server;
//   QVERIFY2(server.isRunning(), qPrintable(server.errorText()));
//   Constants::BASE_URL_FOR_POST = server.baseUrl();  // "http://127.0.0.1:N/v5"
//   server.failNext("getSport", "drop");               // next "getSport" loses its connection
//   QJsonArray seen = server.requests("getSport");     // what the app sent
//
// The test executable must depend on the server target so that it is built
// first; in its CMakeLists.txt:
//
//   app_add_test(NAME tst_x SOURCES tst_x.cpp LIBS Qt6::Network)
//   add_dependencies(tst_x sample-server)
//
// Demo frame values: school id "1", application id "demo-app-key".

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class SampleServer
{
public:
    static constexpr const char *SchoolId = "1";
    static constexpr const char *ApiKey = "demo-app-key";

    struct Reply
    {
        int httpStatus = 0;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QByteArray contentType;
        QByteArray body;
        // The session token the service issued with this answer, if any.
        QByteArray sessionToken;
        // The WWW-Authenticate header of a refused session, if any.
        QByteArray authenticate;
        QJsonValue json() const
        {
            // Parses any root, a bare number or text included.
            const QJsonDocument doc = QJsonDocument::fromJson("[" + body + "]");
            return doc.isArray() && doc.array().size() == 1 ? doc.array().at(0) : QJsonValue(QJsonValue::Undefined);
        }
    };

    // extraArgs go to the server, for example {"--data", dir}.
    explicit SampleServer(const QStringList &extraArgs = {}, int startTimeoutMs = 15000)
    {
        const QString binary = QProcessEnvironment::systemEnvironment().value(QStringLiteral("APP_BINARY_DIR"))
                               + QStringLiteral("/tools/sample-server/sample-server");
        m_process.setProgram(binary);
        m_process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0")} + extraArgs);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(startTimeoutMs)) {
            m_error = QStringLiteral("cannot start %1: %2").arg(binary, m_process.errorString());
            return;
        }
        static const QRegularExpression line(QStringLiteral("^Listening on port (\\d+)"));
        QElapsedTimer timer;
        timer.start();
        QByteArray out;
        while (timer.elapsed() < startTimeoutMs && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(100);
            out += m_process.readAllStandardOutput();
            const auto m = line.match(QString::fromUtf8(out));
            if (m.hasMatch()) {
                m_port = quint16(m.captured(1).toUInt());
                return;
            }
        }
        m_error =
            QStringLiteral("no port line from %1: %2").arg(binary, QString::fromUtf8(m_process.readAllStandardError()));
    }

    ~SampleServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000)) {
                m_process.kill();
                m_process.waitForFinished(3000);
            }
        }
    }

    SampleServer(const SampleServer &) = delete;
    SampleServer &operator=(const SampleServer &) = delete;

    bool isRunning() const { return m_port != 0 && m_process.state() == QProcess::Running; }
    QString errorText() const { return m_error; }
    quint16 port() const { return m_port; }
    QString rootUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    // The configured base address of the frame: GETs add "?school_id=..", POSTs go here.
    QString baseUrl() const { return rootUrl() + QStringLiteral("/v5"); }
    // Writes the app's configuration file for the demo school on this service; false when it cannot.
    bool writeAppConfig(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly)
               && file.write(QStringLiteral(R"({"base_url": "%1", "api_key": "%2", "school_id": "%3",
                                              "showSchoolSelection": "false"})")
                                 .arg(baseUrl(), QLatin1String(ApiKey), QLatin1String(SchoolId))
                                 .toUtf8())
                      > 0;
    }
    // The GET address of an action as the app builds it (parameters unencoded).
    QString actionUrl(const QString &action, const QString &params = {}) const
    {
        QString url = baseUrl()
                      + QStringLiteral("?school_id=%1&api_key=%2&action=%3")
                            .arg(QLatin1String(SchoolId), QLatin1String(ApiKey), action);
        if (!params.isEmpty())
            url += QLatin1Char('&') + params;
        return url;
    }

    // A fixture folder for a server started with {"--data", dir}: the built-in
    // files copied into `dir`, with `file` changed by `edit`. False on a failure.
    static bool writeFixtureData(const QString &dir, const QString &file,
                                 const std::function<void(QJsonObject &root)> &edit)
    {
        const QString source = qEnvironmentVariable("APP_SOURCE_DIR") + QStringLiteral("/tools/sample-server/data");
        for (const QString &name : QDir(source).entryList({QStringLiteral("*.json")}, QDir::Files)) {
            if (!QFile::copy(source + QLatin1Char('/') + name, dir + QLatin1Char('/') + name))
                return false;
        }
        QFile data(dir + QLatin1Char('/') + file);
        if (!data.open(QIODevice::ReadOnly))
            return false;
        QJsonObject root = QJsonDocument::fromJson(data.readAll()).object();
        data.close();
        edit(root);
        QFile::remove(data.fileName());
        if (!data.open(QIODevice::WriteOnly))
            return false;
        return data.write(QJsonDocument(root).toJson()) > 0;
    }

    // Blocking helpers for tests that talk to the server directly.
    Reply get(const QString &url, int timeoutMs = 10000)
    {
        return run(QNetworkRequest(QUrl(url, QUrl::TolerantMode)), {}, false, timeoutMs);
    }
    Reply getAction(const QString &action, const QString &params = {}) { return get(actionUrl(action, params)); }
    Reply post(const QString &url, const QUrlQuery &form, int timeoutMs = 10000)
    {
        QNetworkRequest request{QUrl(url)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        // '+' must travel as %2B: the server reads a bare '+' as a blank.
        QByteArray body = form.toString(QUrl::FullyEncoded).toUtf8();
        body.replace('+', "%2B");
        return run(request, body, true, timeoutMs);
    }

    // A form body exactly as given, already encoded.
    Reply postBody(const QString &url, const QByteArray &body, int timeoutMs = 10000)
    {
        QNetworkRequest request{QUrl(url)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        return run(request, body, true, timeoutMs);
    }

    // Sent as "Authorization: Bearer" with the helpers' requests while not empty.
    QByteArray bearer;

    // Signs a demo account in (9001 the coach, 9002 the fan, 9003 the parent)
    // and answers its session token; empty for any other id.
    QByteArray demoSession(qint64 userId, const QString &device = QStringLiteral("test-device"))
    {
        static const QHash<qint64, std::pair<QString, QString>> demo{
            {9001, {QStringLiteral("coach%40harborpoint.example"), QStringLiteral("herons-coach")}},
            {9002, {QStringLiteral("fan%40harborpoint.example"), QStringLiteral("herons-fan")}},
            {9003, {QStringLiteral("parent%40harborpoint.example"), QStringLiteral("herons-parent")}}};
        const auto account = demo.constFind(userId);
        if (account == demo.cend())
            return {};
        return getAction(QStringLiteral("signIn"), QStringLiteral("user_id=undefined&email=") + account->first
                                                       + QStringLiteral("&paswd=") + account->second
                                                       + QStringLiteral("&device_id=") + device
                                                       + QStringLiteral("&device_id_old=123"))
            .sessionToken;
    }

    // Control interface.
    // mode: "drop", "close", "html", "empty", "null", "delay" (with delayMs) or "http500".
    bool failNext(const QString &action, const QString &mode, int count = 1, int delayMs = 0)
    {
        const QJsonObject order{{QStringLiteral("action"), action},
                                {QStringLiteral("mode"), mode},
                                {QStringLiteral("count"), count},
                                {QStringLiteral("delay_ms"), delayMs}};
        return controlPost(QStringLiteral("/control/fail"), QJsonDocument(order).toJson()).httpStatus == 200;
    }
    // The requests received so far (optionally of one action): each
    // {method, path, action, params, form}; passwords show as "***".
    QJsonArray requests(const QString &action = {})
    {
        QString url = rootUrl() + QStringLiteral("/control/requests");
        if (!action.isEmpty())
            url += QStringLiteral("?action=") + QString::fromUtf8(QUrl::toPercentEncoding(action));
        return get(url).json().toArray();
    }
    // Back to the fixture state: accounts, favourites, scores, faults and log.
    bool reset() { return controlPost(QStringLiteral("/control/reset"), {}).httpStatus == 200; }

private:
    Reply controlPost(const QString &path, const QByteArray &body)
    {
        QNetworkRequest request{QUrl(rootUrl() + path)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        return run(request, body, true, 10000);
    }

    Reply run(QNetworkRequest request, const QByteArray &body, bool isPost, int timeoutMs)
    {
        if (!bearer.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + bearer);
        QNetworkReply *reply = isPost ? m_network.post(request, body) : m_network.get(request);
        QEventLoop loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        Reply out;
        if (!reply->isFinished()) {
            reply->abort();
            out.error = QNetworkReply::TimeoutError;
        } else {
            out.error = reply->error();
        }
        out.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        out.body = reply->readAll();
        out.sessionToken = reply->rawHeader("X-Session-Token");
        out.authenticate = reply->rawHeader("WWW-Authenticate");
        reply->deleteLater();
        return out;
    }

    QProcess m_process;
    QNetworkAccessManager m_network;
    quint16 m_port = 0;
    QString m_error;
};
