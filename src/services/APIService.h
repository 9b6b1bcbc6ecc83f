#pragma once

#include "core/FrameClock.h"

#include "core/QueryBuilder.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <functional>

class TransferReply;

// A web-service client for a call whose answer belongs to one caller: no
// cache, no touch blocker, no broadcast. Each answer is the signal complete();
// a failed transfer is retried 3 s later on the frame clock, up to 4 times,
// before the connectivity bar or the alert. Every instance also carries the
// diagnostics post, which collapses reports made within 5000 ms into one.
class APIService : public QObject
{
    Q_OBJECT
public:
    static inline const QString ACTION_DEVICE_TOKEN_UPDATE = QStringLiteral("updateDeviceToken");
    static inline const QString ACTION_SCHOOL_LIST = QStringLiteral("getSchools");
    static inline const QString ACTION_NOTIFICATIONS_SETTINGS_LIST = QStringLiteral("getList");
    static inline const QString ACTION_GET_SPORT = QStringLiteral("getSport");
    static inline const QString ACTION_GET_STUDENT = QStringLiteral("getStudent");
    static inline const QString PUSH_PLUGIN_VERSION = QStringLiteral("9.0.155");
    static constexpr int MAX_RETRIES = 4;
    static constexpr double RETRY_DELAY_SECONDS = 3;
    static constexpr int DIAGNOSTICS_DEBOUNCE_MS = 5000;

    // What the diagnostics form needs of the push service, which plugs in
    // its own source.
    struct DiagnosticsFacts
    {
        bool pushSupported = false;
        bool gcmAvailable = false;
        bool isAllowed = false;
        QString deviceToken;
    };
    static void setDiagnosticsFactsSource(std::function<DiagnosticsFacts()> source);

    explicit APIService(QObject *parent = nullptr);
    ~APIService() override;

    // The parameters reach the address only through the builder, encoded.
    APIService *apiGet(const QString &action, const QueryBuilder &params = {});
    APIService *sendDiagnosticData(const QString &message);
    // The session its GETs carry instead of the stored one (an account's
    // before it is stored); empty: the stored one.
    void setSessionToken(const QString &token) { m_sessionToken = token; }
    // Disconnects every listener of this instance.
    void dispose();

    int errorCount() const { return m_errorCount; }
    // The HTTP status of the last GET answered (0 before any): a refusal in a
    // 2xx answer tells something else than a server error does.
    int httpStatus() const { return m_getStatus; }
    // The last GET's answer said the service ended the session it named.
    bool sessionEnded() const { return m_getSessionEnded; }
    // The form the next diagnostics post carries, in field order.
    QList<QPair<QString, QVariant>> diagnosticsForm() const { return m_diagnosticsForm; }
    static QList<QPair<QString, QVariant>> buildDiagnosticsForm(const QString &message);

    // The debounce; 5000 ms unless a test shortens it.
    static void setDiagnosticsDebounceMs(int ms);

    // Posts every uncaught error as diagnostics through one long-lived instance.
    static void routeUncaughtErrors();

signals:
    void complete(const QVariant &data);
    // A diagnostics post was answered.
    void update();
    // A transfer failed and no retry follows (the alert was asked for).
    void failed(const QString &action, int errorCode);

private:
    QString m_sessionToken;
    enum class Kind { Get, Diagnostics };

    void sendGet();
    void postDiagnostics();
    void onFinished(TransferReply *reply, Kind kind);
    void onFailure(const TransferReply &reply, Kind kind);
    void resend(Kind kind);
    void abandon(QPointer<TransferReply> &reply);

    QUrl m_getUrl;
    QString m_getAction;
    QPointer<TransferReply> m_getReply;
    QPointer<TransferReply> m_diagnosticsReply;
    QList<QPair<QString, QVariant>> m_diagnosticsForm;
    bool m_hasDiagnostics = false;
    QTimer m_debounce;
    int m_errorCount = 0;
    int m_getStatus = 0;
    bool m_getSessionEnded = false;
    FrameClock::Id m_getRetry = 0;
    // What the connectivity bar sends again; it keeps one retry per instance.
    bool m_barGet = false;
    bool m_barDiagnostics = false;
};
