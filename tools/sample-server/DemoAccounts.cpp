// Devices, accounts, favourites and notification settings of the demo school.
#include "DemoSchool.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QImage>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

bool isValidEmail(const QString &email)
{
    // Static, so the pattern is built on the first call and shared by the later ones.
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return email.size() <= 254 && pattern.match(email).hasMatch();
}

QJsonObject ok()
{
    return QJsonObject{{QStringLiteral("status"), 1}};
}

} // namespace

// The salt goes in front of the password, and the UTF-8 bytes of both are hashed into 64 hex
// digits. signIn and editProfile compare by computing this again with the stored salt, so a change
// to the order, the encoding or the algorithm makes the hashes already stored stop matching.
QString DemoSchool::hashPassword(const QString &salt, const QString &password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Written without leading zeros, so the length varies up to 16 digits: the number 255 would give
// "ff". Nothing may rely on a fixed width.
QString DemoSchool::newSalt()
{
    return QString::number(QRandomGenerator::system()->generate64(), 16);
}

// Ignores case, so one address cannot be registered twice in different spellings. The pointer
// leads into m_accounts and must not be kept across a change of that list, such as the append in
// signUp.
DemoSchool::Account *DemoSchool::accountByEmail(const QString &email)
{
    for (Account &a : m_accounts)
        if (a.email.compare(email, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

// Null means that the id has no account, which is the normal state of an anonymous device user.
// The pointer is as short-lived as the one from accountByEmail.
DemoSchool::Account *DemoSchool::accountById(qint64 id)
{
    for (Account &a : m_accounts)
        if (a.userId == id)
            return &a;
    return nullptr;
}

qint64 DemoSchool::newUser()
{
    // Takes the number first and advances the counter afterwards: at 41 the new user is 41 and the
    // next one will be 42.
    const qint64 id = m_nextUserId++;
    user(id);
    return id;
}

// Decodes the profile photo, re-encodes it and keeps it in memory; returns
// its picture reference, or an empty text when the data is no picture.
QString DemoSchool::storePhoto(qint64 userId, const QString &base64)
{
    // The limit counts base64 characters, four for every three bytes, so about 3 MiB of picture
    // data gets through. The word "null" sent as text counts as no picture.
    if (base64.isEmpty() || base64 == QLatin1String("null") || base64.size() > 4 * 1024 * 1024)
        return {};
    QString text = base64;
    text.replace(QLatin1Char(' '), QLatin1Char('+')); // a '+' that came through form decoding as a blank
    // The image format is recognised from the data itself. Bytes that cannot be decoded give a
    // null image, and the function then returns before the photo counter moves.
    const QImage image = QImage::fromData(QByteArray::fromBase64(text.toLatin1()));
    if (image.isNull())
        return {};
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Fits the picture into a 600 by 600 box and keeps its proportions: 1200x800 becomes 600x400.
    // Smaller pictures are enlarged in the same way, 300x150 to 600x300.
    image.scaled(600, 600, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(&buffer, "JPEG", 80);
    // The counter makes each name new, for example "user-12-3", so a later photo of the same user
    // never overwrites an earlier one. The map's key is this bare name; the "img:upload/" prefix
    // belongs to the returned reference alone.
    const QString name = QStringLiteral("user-%1-%2").arg(userId).arg(++m_photoCount);
    m_photos.insert(name, jpeg);
    return QStringLiteral("img:upload/") + name;
}

// Adds a fresh session token to an answer that is otherwise complete. Before that it drops expired
// sessions and those the new one replaces, so the table is tidied whenever somebody registers,
// signs in or signs up.
DemoSchool::Answer DemoSchool::withSession(Answer answer, qint64 userId, const QString &device, bool newDeviceUser)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        // With newDeviceUser all sessions of the device go, whoever owns them; without it just
        // those of the same user. If user 5 has a session on a device and user 9 signs in there,
        // user 5's session stays, but a new registration of that device ends both. An empty device
        // name matches nothing, so sessions without a device do not replace each other.
        const bool replaced = !device.isEmpty() && it->device == device && (newDeviceUser || it->userId == userId);
        // The condition covers both reasons, replaced or expired. erase() hands back the next
        // valid iterator, which is why the loop header does not advance by itself.
        it = replaced || it->expiresMs <= now ? m_sessions.erase(it) : std::next(it);
    }
    QByteArray bytes(32, Qt::Uninitialized);
    // The generator fills whole 32-bit words, so the 32 bytes are passed as eight of them. The
    // byte count has to stay a multiple of four, or the tail would remain uninitialised.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    answer.sessionToken = bytes.toHex();
    // The key is the hex text of the token, 64 characters, the same form in which sessionUser
    // looks up the bearer value. The expiry is fixed here, and a lookup does not extend it.
    m_sessions.insert(answer.sessionToken, {userId, device, now + m_sessionLifetimeMs});
    return answer;
}

// An unknown token and an expired one look the same to the caller. Being const, it leaves an
// expired entry where it is; withSession sweeps it out later, with the same rule that a session
// ending exactly now is over.
std::optional<qint64> DemoSchool::sessionUser(const FrameRequest &r) const
{
    const auto it = m_sessions.constFind(r.bearer.toLatin1());
    if (it == m_sessions.cend() || it->expiresMs <= QDateTime::currentMSecsSinceEpoch())
        return std::nullopt;
    return it->userId;
}

// Names of actions, matched by exact spelling. The handlers that hand out tokens, deviceRegister,
// signIn and signUp, are not among them, since their callers may not have a session yet.
QSet<QString> DemoSchool::sessionActions()
{
    return {QStringLiteral("editProfile"),  QStringLiteral("updateFavouriteList"),
            QStringLiteral("notification"), QStringLiteral("getUserMessages"),
            QStringLiteral("getList"),      QStringLiteral("favourite"),
            QStringLiteral("unFavourite"),  QStringLiteral("updateDeviceToken"),
            QStringLiteral("followGame")};
}

// Returns quietly when the request may go on and throws a Refusal when it may not. A request
// without a user id passes, and so does one whose id belongs to no account; for an account's id
// the bearer token must be a live session of that same user.
void DemoSchool::checkSession(const FrameRequest &r) const
{
    const std::optional<qint64> id = userParam(r);
    if (!id)
        return;
    bool account = false;
    for (const Account &a : m_accounts)
        account = account || a.userId == *id;
    // Anonymous device users have no password to lose; accounts do.
    if (!account)
        return;
    const std::optional<qint64> session = sessionUser(r);
    // An empty optional is unequal to any id, so a missing session falls through to the refusals
    // below. They differ on purpose: 403 for a live session of another user, 401 when signing in
    // again would help.
    if (session == *id)
        return;
    if (session) // a live session of someone else
        throw Refusal{403, QStringLiteral("user_id"), QStringLiteral("This is another user's account")};
    // No token, or one that expired, was replaced or never was: sign in again.
    throw Refusal{401, QStringLiteral("session"), QStringLiteral("Your session has ended. Please sign in again."),
                  r.bearer.isEmpty() ? QByteArrayLiteral("Bearer")
                                     : QByteArrayLiteral("Bearer error=\"invalid_token\"")};
}

// Expects the bare name that storePhoto used as key, without the "img:upload/" prefix.
std::optional<QByteArray> DemoSchool::uploadedPhoto(const QString &name) const
{
    const auto it = m_photos.constFind(name);
    if (it == m_photos.cend())
        return std::nullopt;
    return *it;
}

// The common answer of signIn, signUp and editProfile. An account without a photo gets a JSON null
// rather than an empty text, and the salt and the hash stay out of it.
QJsonObject DemoSchool::accountAnswer(const Account &a) const
{
    return {{QStringLiteral("status"), 1},
            {QStringLiteral("user_id"), a.userId},
            {QStringLiteral("email"), a.email},
            {QStringLiteral("first_name"), a.firstName},
            {QStringLiteral("last_name"), a.lastName},
            {QStringLiteral("user_image_url"), a.image.isEmpty() ? QJsonValue() : QJsonValue(a.image)},
            {QStringLiteral("is_admin"), a.isAdmin() ? 1 : 0}};
}

QJsonArray DemoSchool::notificationList(qint64 userId) const
{
    // A lookup by value: an unknown user yields an empty record and so a list without favourites
    // and with all options on, and nothing is added to m_users.
    const User u = m_users.value(userId);
    const QJsonArray options = pages().value(QStringLiteral("notification_options")).toArray();
    QJsonArray list;
    for (const Sport &s : m_sports) {
        if (!findSport(s.id))
            continue; // another school's sport
        QJsonArray levels, settings;
        for (const Level &l : s.levels) {
            levels.append(QJsonObject{{QStringLiteral("level_id"), l.id},
                                      {QStringLiteral("level_name"), l.name},
                                      {QStringLiteral("is_favorite"), u.favourites.contains({s.id, l.id}) ? 1 : 0}});
            // The notification id combines level and position: level 3 has 301, 302 and so on,
            // level 4 starts at 401. The ids stay distinct for up to 100 options a level, and they
            // shift when the options are reordered, whereas the uid does not.
            for (int k = 0; k < options.size(); ++k) {
                const QJsonObject o = options.at(k).toObject();
                // A uid names one option of one level, so that it is unique within the sport.
                const QString uid = QStringLiteral("%1_%2").arg(l.id).arg(o.value(QStringLiteral("key")).toString());
                // Flags are stored under sport and uid, as in "2/3_key" for sport 2 and level 3. A
                // flag never set reads as 1, so options are on until switched off. The key must be
                // built exactly as in notification(), which writes it.
                settings.append(QJsonObject{
                    {QStringLiteral("level_id"), l.id},
                    {QStringLiteral("level_name"), l.name},
                    {QStringLiteral("notification_id"), l.id * 100 + k + 1},
                    {QStringLiteral("notification_uid"), uid},
                    {QStringLiteral("notification_title"), o.value(QStringLiteral("title"))},
                    {QStringLiteral("notification_flag"), u.flags.value(QStringLiteral("%1/%2").arg(s.id).arg(uid), 1)},
                    {QStringLiteral("notification_group"), o.value(QStringLiteral("group"))}});
            }
        }
        list.append(QJsonObject{{QStringLiteral("sport_id"), s.id},
                                {QStringLiteral("levels"), levels},
                                {QStringLiteral("settings"), settings}});
    }
    return list;
}

DemoSchool::Answer DemoSchool::deviceRegister(const FrameRequest &r)
{
    if (r.param(QStringLiteral("device_id")).isEmpty())
        throw Refusal{400, QStringLiteral("device_id"), QStringLiteral("A device id is required")};
    // The answer's root is the new user id itself.
    const qint64 id = newUser();
    // A device that registers anew (after a sign-out) ends its earlier sessions.
    return withSession({QJsonValue(id)}, id, r.param(QStringLiteral("device_id")), true);
}

// An absent or unknown user gets a normal answer with status 0 and an error text, not a thrown
// Refusal.
DemoSchool::Answer DemoSchool::getList(const FrameRequest &r)
{
    const std::optional<qint64> id = userParam(r);
    if (!id || !m_users.contains(*id))
        return {QJsonObject{
            {QStringLiteral("status"), 0},
            {QStringLiteral("errors"), QJsonObject{{QStringLiteral("user_id"), QStringLiteral("Unknown user")}}}}};
    return {QJsonObject{{QStringLiteral("status"), 1}, {QStringLiteral("notification_list"), notificationList(*id)}}};
}

DemoSchool::Answer DemoSchool::updateDeviceToken(const FrameRequest &r)
{
    user(knownUser(r)).deviceToken = r.param(QStringLiteral("device_token")).left(512);
    return {ok()};
}

// Serves both adding and removing. The level must belong to the given sport, because favourites
// are kept as pairs of sport and level. As they form a set, repeating a request changes nothing.
DemoSchool::Answer DemoSchool::favourite(const FrameRequest &r, bool on)
{
    const qint64 userId = knownUser(r);
    const Sport &sport = sportParam(r);
    const int level = intParam(r, QStringLiteral("level_id"));
    bool known = false;
    for (const Level &l : sport.levels)
        known = known || l.id == level;
    if (!known)
        throw Refusal{404, QStringLiteral("level_id"), QStringLiteral("Unknown level")};
    if (on)
        user(userId).favourites.insert({sport.id, level});
    else
        user(userId).favourites.remove({sport.id, level});
    return {ok()};
}

DemoSchool::Answer DemoSchool::updateFavouriteList(const FrameRequest &r)
{
    const qint64 userId = knownUser(r);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.param(QStringLiteral("favorites_json")).toUtf8(), &error);
    // Text that fails to parse leaves a null document, which is no array either, so this one test
    // covers broken JSON as well.
    if (!doc.isArray())
        throw Refusal{400, QStringLiteral("favorites_json"), QStringLiteral("Expected a JSON list")};
    // Works on a copy that is stored at the very end. Levels the request does not mention keep
    // their present state, since the list is applied as changes and not as a replacement.
    QSet<QPair<int, int>> favourites = user(userId).favourites;
    for (const QJsonValue &entry : doc.array()) {
        const Sport *sport = findSport(entry[QStringLiteral("sport_id")].toInt());
        if (!sport)
            continue; // a sport the school no longer has
        for (const QJsonValue &lv : entry[QStringLiteral("levels")].toArray()) {
            const int level = lv[QStringLiteral("level_id")].toInt();
            // Just the number 1 adds a favourite. A missing field, true or the text "1" all read
            // as 0 here and remove it.
            if (lv[QStringLiteral("is_favorite")].toInt() == 1)
                favourites.insert({sport->id, level});
            else
                favourites.remove({sport->id, level});
        }
    }
    // Keep only levels the school has.
    QSet<QPair<int, int>> valid;
    // This also clears out pairs stored earlier whose sport or level has gone, not just those from
    // the request.
    for (const auto &f : std::as_const(favourites))
        if (const Sport *s = findSport(f.first))
            for (const Level &l : s->levels)
                if (l.id == f.second)
                    valid.insert(f);
    user(userId).favourites = valid;
    return {ok()};
}

DemoSchool::Answer DemoSchool::notification(const FrameRequest &r)
{
    const qint64 userId = knownUser(r);
    const Sport &sport = sportParam(r);
    const int level = intParam(r, QStringLiteral("level_id"));
    const int flag = intParam(r, QStringLiteral("flag"));
    const QString uid = r.param(QStringLiteral("uid"));
    bool known = false;
    // Checks the uid against the very list that getList sends, so no flag is stored that the list
    // would not read back. The level is compared too, although the uid already begins with it, so
    // a request that contradicts itself is refused.
    for (const QJsonValue &s : notificationList(userId))
        if (s[QStringLiteral("sport_id")].toInt() == sport.id)
            for (const QJsonValue &o : s[QStringLiteral("settings")].toArray())
                known = known
                        || (o[QStringLiteral("notification_uid")].toString() == uid
                            && o[QStringLiteral("level_id")].toInt() == level);
    if (!known)
        throw Refusal{404, QStringLiteral("uid"), QStringLiteral("Unknown notification option")};
    user(userId).flags.insert(QStringLiteral("%1/%2").arg(sport.id).arg(uid), flag ? 1 : 0);
    return {ok()};
}

DemoSchool::Answer DemoSchool::signIn(const FrameRequest &r)
{
    userParam(r); // the anonymous id, when there is one, must be well formed
    Account *a = accountByEmail(r.param(QStringLiteral("email")));
    // The null test must come first, as the hash needs the account's salt. An unknown address and
    // a wrong password share one answer, so the text does not tell which it was.
    if (!a || hashPassword(a->salt, r.param(QStringLiteral("paswd"))) != a->passwordHash)
        return {QJsonObject{
            {QStringLiteral("status"), 0},
            {QStringLiteral("errors"),
             QJsonObject{{QStringLiteral("login"), QStringLiteral("The e-mail or the password is wrong")}}}}};
    user(a->userId);
    return withSession({accountAnswer(*a)}, a->userId, r.param(QStringLiteral("device_id")));
}

DemoSchool::Answer DemoSchool::resetPassword(const FrameRequest &r)
{
    if (!isValidEmail(r.param(QStringLiteral("email"))))
        throw Refusal{400, QStringLiteral("email"), QStringLiteral("Enter a valid e-mail address")};
    // The same answer whether or not the address has an account.
    return {QJsonObject{
        {QStringLiteral("status"), 1},
        {QStringLiteral("message"), QStringLiteral("If the address has an account, a reset link is on its way.")}}};
}

DemoSchool::Answer DemoSchool::signUp(const FrameRequest &r)
{
    const QString email = r.param(QStringLiteral("email")).trimmed();
    const QString password = r.param(QStringLiteral("paswd"));
    const QString first = r.param(QStringLiteral("first_name")).trimmed().left(100);
    const QString last = r.param(QStringLiteral("last_name")).trimmed().left(100);
    if (first.isEmpty() || last.isEmpty())
        throw Refusal{400, QStringLiteral("first_name"), QStringLiteral("First and last name are required")};
    if (!isValidEmail(email))
        throw Refusal{400, QStringLiteral("email"), QStringLiteral("Enter a valid e-mail address")};
    if (password.isEmpty())
        throw Refusal{400, QStringLiteral("paswd"), QStringLiteral("A password is required")};
    // Tested before newUser() and storePhoto(), so a rejected sign-up uses up neither a user id
    // nor a photo number.
    if (accountByEmail(email))
        return {QJsonObject{
            {QStringLiteral("status"), 0},
            {QStringLiteral("errors"),
             QJsonObject{{QStringLiteral("email"), QStringLiteral("This e-mail address already has an account")}}}}};
    // The device's anonymous user becomes the account, so its favourites
    // stay; only the device holding that user's token may claim it.
    const std::optional<qint64> anonymous = userParam(r);
    // Without reuse the account gets a brand-new id, and the anonymous user stays as it was. An id
    // that already has an account is never taken over.
    const bool reuse =
        anonymous && m_users.contains(*anonymous) && !accountById(*anonymous) && sessionUser(r) == *anonymous;
    QString device;
    // Carries the device over from the anonymous session, so that withSession finds that session
    // by device and user and replaces it. When nothing is reused the device stays empty and no
    // live session is replaced.
    if (reuse)
        device = m_sessions.value(r.bearer.toLatin1()).device;
    Account a;
    a.userId = reuse ? *anonymous : newUser();
    a.email = email;
    a.firstName = first;
    a.lastName = last;
    a.salt = newSalt();
    a.passwordHash = hashPassword(a.salt, password);
    // Needs the user id, which is part of the photo's name, so it follows the choice of id. A
    // missing or unreadable picture leaves the image empty and does not stop the sign-up.
    a.image = storePhoto(a.userId, r.param(QStringLiteral("user_image")));
    m_accounts.append(a);
    return withSession({accountAnswer(a)}, a.userId, device);
}

DemoSchool::Answer DemoSchool::editProfile(const FrameRequest &r)
{
    const std::optional<qint64> id = userParam(r);
    Account *a = id ? accountById(*id) : nullptr;
    if (!a)
        throw Refusal{403, QStringLiteral("user_id"), QStringLiteral("Sign in to edit a profile")};
    const QString email = r.param(QStringLiteral("email")).trimmed();
    const QString first = r.param(QStringLiteral("first_name")).trimmed().left(100);
    const QString last = r.param(QStringLiteral("last_name")).trimmed().left(100);
    if (first.isEmpty() || last.isEmpty() || !isValidEmail(email))
        return refusal(
            {400, QStringLiteral("profile"), QStringLiteral("Name and a valid e-mail address are required")});
    // Finding the account itself is fine: that is a user who keeps the address or changes just its
    // capitals.
    if (Account *other = accountByEmail(email); other && other != a)
        return refusal({409, QStringLiteral("email"), QStringLiteral("This e-mail address already has an account")});
    const QString newPassword = r.param(QStringLiteral("new_paswd"));
    // An empty new password means that it stays as it is. The check runs before the first
    // assignment to the account, so a wrong current password leaves the name and the address
    // untouched too.
    if (!newPassword.isEmpty()) {
        // A password change needs the current password.
        if (hashPassword(a->salt, r.param(QStringLiteral("old_paswd"))) != a->passwordHash)
            return refusal({403, QStringLiteral("old_paswd"), QStringLiteral("The current password is wrong")});
        // A new password gets a new salt, and the salt must be replaced before the hash is
        // computed from it.
        a->salt = newSalt();
        a->passwordHash = hashPassword(a->salt, newPassword);
    }
    a->email = email;
    a->firstName = first;
    a->lastName = last;
    // A picture that cannot be stored keeps the old one, so this request cannot remove a photo.
    if (r.has(QStringLiteral("user_image"))) {
        const QString photo = storePhoto(a->userId, r.param(QStringLiteral("user_image")));
        if (!photo.isEmpty())
            a->image = photo;
    }
    return {accountAnswer(*a)};
}
