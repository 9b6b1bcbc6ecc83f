#include "SampleServer.h"

#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace {

// A status that is not in this table still gets a valid status line, because send() falls back to
// the word "Status".
const QHash<int, QByteArray> &reasons()
{
    static const QHash<int, QByteArray> table{
        {200, "OK"},        {400, "Bad Request"},        {401, "Unauthorized"}, {403, "Forbidden"},
        {404, "Not Found"}, {405, "Method Not Allowed"}, {409, "Conflict"},     {500, "Internal Server Error"}};
    return table;
}

QString escapeHtml(const QString &text)
{
    return text.toHtmlEscaped();
}

// Escapes the title but inserts the body as markup, so callers must escape any request text they
// put into the body.
QByteArray htmlPage(const QString &title, const QString &body)
{
    // The two-argument arg() fills both places in one pass, so a "%1" or "%2" inside the title or
    // body stays plain text.
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
               "<meta name=\"viewport\" content=\"width=device-width\"></head>"
               "<body style=\"font-family:sans-serif;background:#0a3d57;color:#fff\"><h1>%1</h1>%2</body></html>")
        .arg(escapeHtml(title), body)
        .toUtf8();
}

// Highest number of entries in the request log; frame() drops the oldest one to make room.
const int kLogLimit = 5000;

} // namespace

// The school is borrowed, not owned, and must outlive the server.
SampleServer::SampleServer(DemoSchool *school, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_school(school)
{}

// Names are matched exactly, including case; an unknown one gives nullopt, which control() answers
// with status 400.
std::optional<SampleServer::FaultMode> SampleServer::faultModeFromName(const QString &name)
{
    static const QHash<QString, FaultMode> modes{
        {QStringLiteral("drop"), FaultMode::Drop},       {QStringLiteral("close"), FaultMode::Close},
        {QStringLiteral("html"), FaultMode::Html},       {QStringLiteral("empty"), FaultMode::Empty},
        {QStringLiteral("null"), FaultMode::JsonNull},   {QStringLiteral("delay"), FaultMode::Delay},
        {QStringLiteral("http500"), FaultMode::Error500}};
    const auto it = modes.constFind(name);
    if (it == modes.cend())
        return std::nullopt;
    return *it;
}

SampleServer::Reply SampleServer::json(const QJsonValue &value, int status)
{
    Reply r;
    r.status = status;
    // QJsonDocument takes only an object or an array as its root, so a scalar is wrapped in an
    // array and the brackets are cut off again: 42 becomes "[42]", then "42]", then "42".
    r.body = value.isObject()  ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)
             : value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                               // A bare scalar root ("deviceRegister" answers the user id itself).
                               : QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    return r;
}

// Needs no server object, so the delayed answer in frame() can call it from a timer.
void SampleServer::send(QTcpSocket *socket, const Reply &reply)
{
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasons().value(reply.status, "Status") + "\r\n";
    head += "Content-Type: " + reply.mimeType + "\r\n";
    // The length counts the bytes of the encoded body, not characters; on a connection that stays
    // open it tells the client where the answer ends.
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (!reply.sessionToken.isEmpty())
        head += DemoSchool::SESSION_TOKEN_HEADER + ": " + reply.sessionToken + "\r\n";
    if (!reply.authenticate.isEmpty())
        head += "WWW-Authenticate: " + reply.authenticate + "\r\n";
    // The second line break closes the header block, so further headers have to be added above
    // this line.
    head += "Cache-Control: no-store\r\n\r\n";
    socket->write(head + reply.body);
}

void SampleServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    send(socket, json(QJsonObject{{QStringLiteral("error"), QStringLiteral("not found")}}, 404));
}

bool SampleServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QString host = QString::fromUtf8(request.value("host"));
    if (!Frame::isSafeHost(host))
        host = QStringLiteral("127.0.0.1:%1").arg(socket->localPort());
    const QString path = request.url().path();
    const bool get = request.method() == QHttpServerRequest::Method::Get;
    const bool post = request.method() == QHttpServerRequest::Method::Post;

    if (path == QLatin1String("/v5") || path == QLatin1String("/v5/diagnostics")) {
        if (!get && !post) {
            send(socket, json(QJsonObject{{QStringLiteral("error"), QStringLiteral("GET or POST only")}}, 405));
            return true;
        }
        // frame() sets this when it deals with the socket itself, now or by timer. Sending the
        // returned reply as well would put a second answer on the connection.
        bool handled = false;
        const Reply reply = frame(request, host, path.endsWith(QLatin1String("diagnostics")), socket, &handled);
        if (!handled)
            send(socket, reply);
        return true;
    }
    // Has to come before the GET check below, because reset and fail are POST requests.
    if (path.startsWith(QLatin1String("/control/"))) {
        send(socket, control(request));
        return true;
    }
    if (!get) {
        send(socket, json(QJsonObject{{QStringLiteral("error"), QStringLiteral("GET only")}}, 405));
        return true;
    }
    send(socket, path.startsWith(QLatin1String("/img/")) ? picture(path) : outsidePage(path, request.query(), host));
    return true;
}

// Decodes the request, logs it, applies a planned fault and only then asks the school. A request
// that is made to fail therefore still shows up in the log.
SampleServer::Reply SampleServer::frame(const QHttpServerRequest &request, const QString &host, bool diagnostics,
                                        QTcpSocket *socket, bool *handled)
{
    FrameRequest r;
    r.method = request.method() == QHttpServerRequest::Method::Post ? QStringLiteral("POST") : QStringLiteral("GET");
    r.path = request.url().path();
    r.host = host;
    // The query is taken still encoded, so that it is split before decoding: in "a=1%262" the %26
    // stays part of the value "1&2" and does not start a new pair.
    r.query = Frame::parsePairs(request.url().query(QUrl::FullyEncoded).toUtf8(), false);
    if (r.method == QLatin1String("POST"))
        r.form = Frame::parsePairs(request.body(), true);
    if (const QByteArray auth = request.value("authorization"); auth.startsWith("Bearer "))
        r.bearer = QString::fromLatin1(auth.mid(7).trimmed());
    // Diagnostics requests get a fixed action name, under which faults can be planned for them and
    // the log can be filtered.
    const QString action = diagnostics ? QStringLiteral("diagnostics") : r.action();

    QJsonObject entry = Frame::logEntry(r);
    entry.insert(QStringLiteral("action"), action);
    if (m_log.size() >= kLogLimit)
        m_log.removeFirst();
    m_log.append(entry);

    std::optional<Fault> fault;
    // The fault is copied before its entry may be erased. With a count of 2, remaining goes from 2
    // to 1 to 0, so two requests fail and the third is answered normally.
    if (auto it = m_faults.find(action); it != m_faults.end()) {
        fault = *it;
        if (--it->remaining <= 0)
            m_faults.erase(it);
    }
    // Apart from Delay, each mode returns before the school is called, so such a request changes
    // no school data.
    if (fault) {
        switch (fault->mode) {
        case FaultMode::Drop: {
            // Cut off inside the answer, so that clients cannot quietly resend.
            *handled = true;
            // Announces 4096 bytes but sends five. The flush matters because abort() throws away
            // whatever is still waiting in the write buffer.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 4096\r\n\r\n{\"par");
            socket->flush();
            // Aborting from the event loop lets the current request handling finish with the
            // socket first; with the socket as context, the timer lapses if the socket is deleted.
            QTimer::singleShot(0, socket, [socket] { socket->abort(); });
            return {};
        }
        case FaultMode::Close:
            // Closed before a byte of the answer, as a kept-alive connection
            // that the server times out.
            *handled = true;
            QTimer::singleShot(0, socket, [socket] { socket->abort(); });
            return {};
        case FaultMode::Html:
            return {200, "text/html",
                    htmlPage(QStringLiteral("Service unavailable"), QStringLiteral("<p>Try later.</p>"))};
        case FaultMode::Empty:
            return {200, "application/json", QByteArray()};
        case FaultMode::JsonNull:
            return {200, "application/json", "null"};
        case FaultMode::Error500:
            return json(QJsonObject{{QStringLiteral("status"), 0},
                                    {QStringLiteral("errors"),
                                     QJsonObject{{QStringLiteral("server"), QStringLiteral("Internal error")}}}},
                        500);
        // The school handles the request at once; only the sending of its answer is put off.
        case FaultMode::Delay:
            break;
        }
    }

    const DemoSchool::Answer answer = diagnostics ? m_school->diagnostics(r) : m_school->handle(r);
    Reply reply{answer.httpStatus, "application/json", expand(answer.value, host), answer.sessionToken};
    reply.authenticate = answer.authenticate;
    if (fault && fault->mode == FaultMode::Delay) {
        *handled = true;
        QPointer<QTcpSocket> target(socket);
        // The reply is captured by value because the local one is gone when the timer fires. By
        // then the client may have hung up, hence the check of pointer and state.
        QTimer::singleShot(fault->delayMs, socket, [target, reply] {
            if (target && target->state() == QAbstractSocket::ConnectedState)
                send(target, reply);
        });
    }
    return reply;
}

// Picture references of the fixtures become addresses on this server.
QByteArray SampleServer::expand(const QJsonValue &answer, const QString &host) const
{
    static const QRegularExpression picture(QStringLiteral("img:([a-z]+)/([a-z0-9][a-z0-9-]*)"));
    static const QRegularExpression page(QStringLiteral("host:(/[A-Za-z0-9/_.\\-]*)"));
    const QString base = QStringLiteral("http://") + host;
    // Walks the value recursively and rebuilds it; object keys stay as they are. It is a
    // std::function because the lambda has to call itself by name.
    std::function<QJsonValue(const QJsonValue &)> walk = [&](const QJsonValue &v) -> QJsonValue {
        if (v.isString()) {
            QString s = v.toString();
            if (!s.contains(QLatin1String("img:")) && !s.contains(QLatin1String("host:")))
                return v;
            QString out;
            qsizetype last = 0;
            for (auto it = picture.globalMatch(s); it.hasNext();) {
                const auto m = it.next();
                const QString kind = m.captured(1);
                const QString suffix = kind == QLatin1String("upload") ? QStringLiteral("jpg") : Pictures::suffix(kind);
                out += s.mid(last, m.capturedStart() - last);
                out += suffix.isEmpty() ? m.captured(0)
                                        : base + QStringLiteral("/img/") + kind + QLatin1Char('/') + m.captured(2)
                                              + QLatin1Char('.') + suffix;
                last = m.capturedEnd();
            }
            s = out + s.mid(last);
            s.replace(page, base + QStringLiteral("\\1"));
            return s;
        }
        if (v.isArray()) {
            QJsonArray a;
            for (const QJsonValue &item : v.toArray())
                a.append(walk(item));
            return a;
        }
        if (v.isObject()) {
            QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                it.value() = walk(it.value());
            return o;
        }
        return v;
    };
    return json(walk(answer)).body;
}

// Serves the addresses that expand() builds. Uploads come from the school and other kinds are
// drawn on request; a wrong suffix for a drawn kind, an unknown upload or an empty image ends in
// the 404 below.
SampleServer::Reply SampleServer::picture(const QString &path)
{
    static const QRegularExpression pattern(QStringLiteral("^/img/([a-z]+)/([a-z0-9][a-z0-9-]*)\\.(png|jpg)$"));
    const auto m = pattern.match(path);
    if (m.hasMatch()) {
        if (m.captured(1) == QLatin1String("upload")) {
            if (const auto photo = m_school->uploadedPhoto(m.captured(2)))
                return {200, "image/jpeg", *photo};
        } else if (Pictures::suffix(m.captured(1)) == m.captured(3)) {
            const Pictures::Image image = m_pictures.render(m.captured(1), m.captured(2));
            if (!image.bytes.isEmpty())
                return {200, image.mimeType, image.bytes};
        }
    }
    return json(QJsonObject{{QStringLiteral("error"), QStringLiteral("no such picture")}}, 404);
}

// Stand-ins for the outside endpoints the app uses: video stills and records,
// the player pages, and the web, social, store, map and stream pages.
SampleServer::Reply SampleServer::outsidePage(const QString &path, const QUrlQuery &query, const QString &host)
{
    static const QRegularExpression still(QStringLiteral("^/vi/([A-Za-z0-9_-]{1,64})/maxresdefault\\.jpg$"));
    static const QRegularExpression record(QStringLiteral("^/api/v2/video/([0-9]{1,20})\\.json$"));
    static const QRegularExpression player(QStringLiteral("^/players/(youtube|vimeo|hudl|live)\\.php$"));
    static const QRegularExpression other(QStringLiteral("^/(page|social|store|stream|maps)(/[A-Za-z0-9/_.\\-]*)?$"));
    // Turns an outside video id into a name that the pattern in picture() accepts, with lower
    // case, hyphens for underscores and at most 50 characters of the id: "Ab_9" becomes
    // "clip-ab-9".
    const auto pictureName = [](const QString &prefix, const QString &id) {
        return prefix + QLatin1Char('-') + id.toLower().replace(QLatin1Char('_'), QLatin1Char('-')).left(50);
    };
    if (const auto m = still.match(path); m.hasMatch()) {
        const Pictures::Image image =
            m_pictures.render(QStringLiteral("cover"), pictureName(QStringLiteral("clip"), m.captured(1)));
        return {200, image.mimeType, image.bytes};
    }
    if (path == QLatin1String("/video/null_640.jpg")) {
        const Pictures::Image image = m_pictures.render(QStringLiteral("cover"), QStringLiteral("no-video"));
        return {200, image.mimeType, image.bytes};
    }
    if (const auto m = record.match(path); m.hasMatch()) {
        const QString cover =
            QStringLiteral("http://%1/img/cover/%2.jpg").arg(host, pictureName(QStringLiteral("clip"), m.captured(1)));
        // The record is wrapped in an array of one, and its cover address leads back to picture().
        return json(QJsonArray{QJsonObject{{QStringLiteral("id"), m.captured(1).toLongLong()},
                                           {QStringLiteral("title"), QStringLiteral("Demo clip %1").arg(m.captured(1))},
                                           {QStringLiteral("thumbnail_large"), cover}}});
    }
    if (const auto m = player.match(path); m.hasMatch()) {
        const QString id = query.queryItemValue(QStringLiteral("videoId"), QUrl::FullyDecoded);
        return {
            200, "text/html; charset=utf-8",
            htmlPage(QStringLiteral("Demo %1 player").arg(m.captured(1)),
                     QStringLiteral(
                         "<p>Playing <code>%1</code></p><div style=\"width:100%;height:60vh;background:#000\"></div>")
                         .arg(escapeHtml(id)))};
    }
    // The section name becomes the title. "/page" and "/page/a" match, but "/pages" does not,
    // since anything after the name must start with a slash.
    if (const auto m = other.match(path); m.hasMatch()) {
        QString body = QStringLiteral("<p>Stand-in for %1</p>").arg(escapeHtml(path));
        if (!query.isEmpty())
            body += QStringLiteral("<p>%1</p>").arg(escapeHtml(query.toString(QUrl::FullyDecoded)));
        return {200, "text/html; charset=utf-8", htmlPage(m.captured(1), body)};
    }
    return json(QJsonObject{{QStringLiteral("error"), QStringLiteral("not found")}}, 404);
}

// A known path with the wrong method matches no branch and ends in the 404 for an unknown control.
SampleServer::Reply SampleServer::control(const QHttpServerRequest &request)
{
    const QString path = request.url().path();
    const bool post = request.method() == QHttpServerRequest::Method::Post;
    const auto bad = [](const QString &message) {
        return json(QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), message}}, 400);
    };
    if (path == QLatin1String("/control/requests") && !post) {
        const QString action = request.query().queryItemValue(QStringLiteral("action"));
        QJsonArray out;
        // Without an action parameter the filter is empty and the whole log is returned, oldest
        // entry first.
        for (const QJsonValue &e : std::as_const(m_log))
            if (action.isEmpty() || e[QStringLiteral("action")].toString() == action)
                out.append(e);
        return json(out);
    }
    if (path == QLatin1String("/control/reset") && post) {
        QString error;
        // The school is reset first; if that fails, the planned faults and the log are kept.
        if (!m_school->reset(&error))
            return json(QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}}, 500);
        m_faults.clear();
        m_log = QJsonArray();
        return json(QJsonObject{{QStringLiteral("ok"), true}});
    }
    if (path == QLatin1String("/control/fail") && post) {
        // A body that is not a JSON object reads as an empty one, so it fails the check for an
        // action below. A missing count means 1 and a missing delay 0.
        const QJsonObject o = QJsonDocument::fromJson(request.body()).object();
        const QString action = o.value(QStringLiteral("action")).toString();
        const auto mode = faultModeFromName(o.value(QStringLiteral("mode")).toString());
        const int count = o.value(QStringLiteral("count")).toInt(1);
        const int delay = o.value(QStringLiteral("delay_ms")).toInt(0);
        if (action.isEmpty() || !mode || count < 1 || delay < 0 || delay > 60000)
            return bad(QStringLiteral(
                "expected {action, mode: drop|close|html|empty|null|delay|http500, count >= 1, delay_ms}"));
        // Replaces a fault already planned for the same action; the counts do not add up.
        m_faults.insert(action, {*mode, count, delay});
        return json(QJsonObject{{QStringLiteral("ok"), true}});
    }
    return json(
        QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("unknown control")}}, 404);
}
