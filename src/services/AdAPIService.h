#pragma once

#include "core/FrameClock.h"
#include "utils/WebTransfer.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>

class APIService;

// Fetches the school's banner ads. A failed transfer is sent again every 3 s
// on the frame clock, without limit; a new request or cancel() ends the one
// under way, so that no stale answer arrives.
class AdAPIService : public QObject
{
    Q_OBJECT
public:
    static inline const QString ACTION = QStringLiteral("getAdDetail");
    static constexpr double RETRY_DELAY_SECONDS = 3;

    static AdAPIService &getInstance();
    explicit AdAPIService(QObject *parent = nullptr);

    void getAdDetail();
    // Aborts the request under way and a pending repeat.
    void cancel();
    bool isBusy() const { return m_reply || m_retry; }
    bool isRetryPending() const { return m_retry != 0; }

signals:
    // The parsed answer, or null when it was not JSON.
    void complete(const QVariant &data);

private:
    void send();
    void onFinished(TransferReply *reply);

    QUrl m_url;
    QPointer<TransferReply> m_reply;
    FrameClock::Id m_retry = 0;
    APIService *m_apiService = nullptr;
};
