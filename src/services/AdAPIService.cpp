/*
 * Requests the ad data and passes the parsed answer to listeners through complete(). getAdDetail()
 * drops whatever is under way, fixes the address in m_url and calls send(); onFinished() then
 * either emits the answer or books another send() on the frame clock. m_reply and m_retry are the
 * shared state: a request runs or a repeat waits, not both, and isBusy() reads the two.
 */
#include "services/AdAPIService.h"

#include "services/APIService.h"
#include "core/Json.h"
#include "core/Logger.h"
#include "utils/WebTransfer.h"

#include <QCoreApplication>

namespace {
const Logger logger("AdAPIService");
}

AdAPIService &AdAPIService::getInstance()
{
    static AdAPIService *instance = new AdAPIService(QCoreApplication::instance());
    return *instance;
}

AdAPIService::AdAPIService(QObject *parent)
    : QObject(parent)
    , m_apiService(new APIService(this))
{}

void AdAPIService::getAdDetail()
{
    cancel();
    m_url = WebTransfer::getUrl(ACTION, {});
    // The address without its query: the api key stays out of the log.
    logger.info(QStringLiteral("Ad Data Requested: {0}"),
                m_url.toString(QUrl::RemoveQuery) + QStringLiteral(" ") + ACTION);
    send();
}

void AdAPIService::cancel()
{
    // std::exchange clears the members before the calls run, so a finished signal raised by the
    // abort no longer matches m_reply in onFinished().
    FrameClock::instance().cancel(std::exchange(m_retry, 0));
    WebTransfer::abandon(std::exchange(m_reply, nullptr));
}

void AdAPIService::send()
{
    // A repeat that has just fired no longer waits; keeping its id would leave isBusy() true after
    // the answer.
    m_retry = 0;
    TransferReply *reply = WebTransfer::get({m_url}, this);
    m_reply = reply;
    connect(reply, &TransferReply::finished, this, [this, reply] { onFinished(reply); });
}

void AdAPIService::onFinished(TransferReply *reply)
{
    // Deletion is deferred because this runs inside the reply's own signal and the body is still
    // read below.
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;

    switch (reply->failure()) {
    case WebTransfer::Failure::None:
        break;
    case WebTransfer::Failure::Security:
        logger.error(QStringLiteral("Security Error: {0} {1}:"), reply->errorCode(), reply->errorText());
        return;
    case WebTransfer::Failure::Stream:
    case WebTransfer::Failure::Other:
        logger.error(QStringLiteral("There was an IOError while getting banner ad data. Error: {0} {1}"),
                     reply->errorCode(), reply->errorText());
        // Sends the same m_url again. A security failure returned above instead, with neither a
        // repeat nor complete().
        m_retry = FrameClock::instance().delayedCall(RETRY_DELAY_SECONDS, this, [this] { send(); });
        return;
    }

    logger.info(QStringLiteral("Status: {0}"), reply->httpStatus());
    const QByteArray text = reply->body();
    const Json::Result parsed = Json::parse(text);
    QVariant answer;
    if (parsed.ok) {
        answer = parsed.value;
    } else {
        logger.error(QStringLiteral("Error parsing the response. Raw Data: {0}"), QString::fromUtf8(text));
        m_apiService->sendDiagnosticData(QStringLiteral("Error parsing the response. Raw Data: ")
                                         + QString::fromUtf8(text));
        // An unreadable body still ends in complete(), so listeners are not left waiting, and it
        // is not requested again.
        answer = QVariant::fromValue(nullptr);
    }
    emit complete(answer);
}
