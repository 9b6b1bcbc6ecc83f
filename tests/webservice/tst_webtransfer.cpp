/*
 * Checks WebTransfer::get against real HTTP redirects on loopback: which requests carry the bearer
 * token, whether the redirect is followed and how the reply ends. Each data row starts two Origin
 * servers, makes the first redirect to the landing one, then reads back the request heads they
 * recorded. The servers live in the test's own thread, so they answer only while its event loop
 * runs, here inside QTRY_COMPARE. The token sits in Shared_Object's store, which outlasts a row,
 * so cleanup() has to reset it.
 */
#include "platform/PlatformInfo.h"
#include "utils/Shared_Object.h"
#include "utils/WebTransfer.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An origin on 127.0.0.1 that records the head of every request; "/jump"
// answers with a redirect to `target`, every other path with a small JSON.
class Origin : public QObject
{
public:
    QString target;
    QList<QByteArray> heads;

    Origin()
    {
        // Port 0 makes the system choose a free port, so two Origins can run at once; url() asks
        // the server which one it got.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // One buffer per connection, since a head may arrive split over several readyRead
                // signals. It must outlive this slot, so it is freed with its socket.
                auto *pending = new QByteArray;
                connect(socket, &QObject::destroyed, this, [pending] { delete pending; });
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, pending] {
                    *pending += socket->readAll();
                    // A single read can complete more than one head on a reused connection. The +
                    // 4 takes the blank line along; an unfinished head stays buffered for the next
                    // read.
                    while (pending->contains("\r\n\r\n")) {
                        const qsizetype end = pending->indexOf("\r\n\r\n") + 4;
                        const QByteArray head = pending->left(end);
                        pending->remove(0, end);
                        heads.append(head);
                        answer(socket, head);
                    }
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    // The heads of the requests for `path`.
    QList<QByteArray> requestsFor(const QByteArray &path) const
    {
        QList<QByteArray> out;
        for (const QByteArray &head : heads)
            if (head.startsWith("GET " + path + " "))
                out.append(head);
        return out;
    }

private:
    void answer(QTcpSocket *socket, const QByteArray &head)
    {
        if (head.startsWith("GET /jump ")) {
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + target.toUtf8() + "\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        const QByteArray body = "{\"landed\":true}";
        // The connection stays open after an answer, so Content-Length is what tells the client
        // that the body has ended.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    QTcpServer m_server;
};

bool carriesToken(const QByteArray &head)
{
    // Header names are case-insensitive, hence the lowering. The line breaks on both sides demand
    // the whole header line, so a longer token such as abc1234 does not match.
    return head.toLower().contains("\r\nauthorization: bearer abc123\r\n");
}

} // namespace

class TestWebTransfer : public QObject
{
    Q_OBJECT
    QTemporaryDir storage;

private slots:
    void initTestCase()
    {
        QVERIFY(storage.isValid());
        PlatformInfo::setAppStorageDir(storage.path());
        Shared_Object::setStorageDir(storage.path());
    }
    // The row without a token follows rows that stored one and would otherwise still be signed in.
    void cleanup() { Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, {}); }

    // The session token never leaves the origin it was sent to, and never
    // goes to an outside host, even one on loopback.
    void redirectsKeepTheTokenWhereItMayGo_data()
    {
        // tokenLanded is true only when the first three columns are. followed is false only for a
        // signed-in service request sent to another origin: there the transfer must fail, not go
        // on without the token.
        QTest::addColumn<bool>("toService");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("sameOrigin");
        QTest::addColumn<bool>("followed");
        QTest::addColumn<bool>("tokenLanded");
        QTest::newRow("service, same origin") << true << true << true << true << true;
        QTest::newRow("service with a token, other origin") << true << true << false << false << false;
        QTest::newRow("service without a token, other origin") << true << false << false << true << false;
        QTest::newRow("outside, other origin") << false << true << false << true << false;
        QTest::newRow("outside, same origin") << false << true << true << true << false;
    }
    void redirectsKeepTheTokenWhereItMayGo()
    {
        QFETCH(bool, toService);
        QFETCH(bool, signedIn);
        QFETCH(bool, sameOrigin);
        QFETCH(bool, followed);
        QFETCH(bool, tokenLanded);
        Origin first, other;
        Origin &landing = sameOrigin ? first : other;
        first.target = landing.url(QStringLiteral("/land"));
        if (signedIn)
            Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, QStringLiteral("abc123"));
        const auto to = toService ? WebTransfer::Destination::Service : WebTransfer::Destination::Outside;

        QObject owner;
        TransferReply *reply = WebTransfer::get({QUrl(first.url(QStringLiteral("/jump"))), to}, &owner);
        QCOMPARE(reply->parent(), &owner);
        // The spy is attached before the event loop runs again, so a finished signal emitted from
        // there is counted.
        QSignalSpy finished(reply, &TransferReply::finished);
        QTRY_COMPARE(finished.size(), 1);

        QCOMPARE(first.requestsFor("/jump").size(), 1);
        QCOMPARE(carriesToken(first.requestsFor("/jump").first()), toService && signedIn);
        const QList<QByteArray> landed = landing.requestsFor("/land");
        // Zero requests shows that the refused redirect was not sent at all, which is stricter
        // than sent without a token.
        QCOMPARE(landed.size(), followed ? 1 : 0);
        if (followed) {
            QCOMPARE(carriesToken(landed.first()), tokenLanded);
            QCOMPARE(reply->failure(), WebTransfer::Failure::None);
            QCOMPARE(reply->httpStatus(), 200);
            QCOMPARE(reply->body(), QByteArray("{\"landed\":true}"));
        } else {
            QCOMPARE(reply->failure(), WebTransfer::Failure::Other);
            QVERIFY(reply->body().isEmpty());
            QVERIFY(!reply->errorText().contains(QStringLiteral("127.0.0.1")));
        }
        QVERIFY(!reply->isRunning());
    }
};

QTEST_MAIN(TestWebTransfer)
#include "tst_webtransfer.moc"
