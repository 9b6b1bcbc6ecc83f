#pragma once

#include "RequestFrame.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

// The one demo school and its in-memory state: what the app sends (accounts,
// favourites, followed games, live scores) shows up in what it reads back.
class DemoSchool
{
public:
    struct Answer
    {
        Answer(QJsonValue v = {}, int status = 200, QByteArray token = {})
            : value(std::move(v))
            , httpStatus(status)
            , sessionToken(std::move(token))
        {}
        QJsonValue value;
        int httpStatus = 200;
        // A new session token for the answer's header; empty: none.
        QByteArray sessionToken;
        // The WWW-Authenticate header of a refused session; empty: none.
        QByteArray authenticate;
    };
    static inline const QByteArray SESSION_TOKEN_HEADER = QByteArrayLiteral("X-Session-Token");
    // A refused request: the answer carries status 0 and the reason.
    struct Refusal
    {
        int httpStatus;
        QString field;
        QString message;
        QByteArray authenticate = {};
    };

    // dir is a folder of fixture files, or ":/sample-data" for the built-in set.
    bool load(const QString &dir, QString *error);
    bool reset(QString *error);
    // How long a session token is honoured after it was issued.
    void setSessionLifetime(qint64 ms) { m_sessionLifetimeMs = ms; }

    Answer handle(const FrameRequest &request);
    Answer diagnostics(const FrameRequest &request);
    // A profile photo that a user sent with sign-up or a profile edit.
    std::optional<QByteArray> uploadedPhoto(const QString &name) const;

    static Answer refusal(const Refusal &r);

private:
    struct Level
    {
        int id;
        QString name;
    };
    struct Sport
    {
        int id = 0;
        QString name;
        int root = 0;
        int scoring = 0;
        int school = 0;
        QString icon, photo;
        QJsonObject social, screens;
        QList<Level> levels;
    };
    struct Round
    {
        int school = 0;
        int opp = 0;
        QString time;
        bool finished = false;
    };
    struct Kick
    {
        bool school = false;
        bool opp = false;
    };
    struct Game
    {
        QJsonObject fixture;
        int id = 0, sportId = 0, levelId = 0, dayOffset = 0, season = 0;
        bool home = true;
        bool started = false, ended = false, hasPenalties = false;
        QList<Round> rounds;
        QList<Kick> kicks;
        QStringList highlights;
        QSet<qint64> followers;
        // The last "endRound" applied, so that its repeat changes nothing.
        QString lastEndRound;
    };
    struct Item
    {
        QJsonObject fixture;
        int id = 0, sportId = 0, levelId = 0, dayOffset = 0, season = 0;
        bool practice = false;
    };
    struct Account
    {
        qint64 userId = 0;
        QString email, firstName, lastName, salt, passwordHash, image;
        QSet<int> adminOfSports;
        bool isAdmin() const { return !adminOfSports.isEmpty(); }
    };
    struct User
    {
        QSet<QPair<int, int>> favourites; // (sport, level)
        QHash<QString, int> flags;        // "sport/uid" -> flag
        QString deviceToken;
    };
    using Handler = std::function<Answer(DemoSchool *, const FrameRequest &)>;

    // Fixture loading.
    QJsonObject readFixture(const QString &name, QString *error) const;
    bool loadAll(QString *error);

    // Shared request checks; each throws a Refusal.
    int intParam(const FrameRequest &r, const QString &name) const;
    std::optional<int> optionalIntParam(const FrameRequest &r, const QString &name) const;
    const Sport &sportParam(const FrameRequest &r) const;
    int levelOf(const Sport &sport, const FrameRequest &r) const;
    // The season asked for; the current one when the request names none.
    int checkSeason(const FrameRequest &r) const;
    int seasonOf(const QJsonObject &fixture) const;
    std::optional<qint64> userParam(const FrameRequest &r) const;
    qint64 knownUser(const FrameRequest &r);
    Game &gameParam(const FrameRequest &r, const QString &name);

    // Dates and records.
    QDate dayAt(int offset) const { return m_today.addDays(offset); }
    static QString listDate(const QDate &d);
    static QString isoDate(const QDate &d);
    static qint64 sortDate(const QDate &d, const QString &time);
    const Sport *findSport(int id) const;
    QJsonObject opponent(const QString &key) const;
    QJsonObject photo(int id, const QString &name) const;
    QJsonObject newsShort(const QJsonObject &news) const;
    QJsonObject videoRecord(const QJsonObject &video) const;
    QJsonArray albumPhotos(const QJsonObject &album) const;
    QJsonObject gameAlbum(const QJsonObject &album) const;
    QJsonObject mediaAlbum(const QJsonObject &album) const;
    QJsonArray byIds(const QJsonArray &ids, const QHash<int, QJsonObject> &index,
                     QJsonObject (DemoSchool::*make)(const QJsonObject &) const) const;

    // Games.
    static void roundModel(int root, int *regulation, int *extra, bool *penalties);
    static bool isRace(int root);
    int rootOf(const Game &g) const;
    QPair<qint64, qint64> totals(const Game &g) const;
    QString result(const Game &g) const;
    QString seasonRecord(int sportId, int levelId) const;
    QJsonValue scoresForEvent(const Game &g) const;
    QJsonObject gameListItem(const Game &g) const;
    QJsonObject gameRecord(const Game &g, std::optional<qint64> user) const;
    QJsonObject itemListItem(const Item &i) const;
    QJsonObject itemRecord(const Item &i) const;
    QJsonObject homeGame(const Game &g) const;
    bool isAdminOf(std::optional<qint64> user, const Game &g) const;
    // The user whose own flags a request may read: none for an account's id
    // without that account's token.
    std::optional<qint64> vouchedUser(const FrameRequest &r) const;
    Game &scorableGame(const FrameRequest &r);

    // Accounts.
    Account *accountByEmail(const QString &email);
    Account *accountById(qint64 id);
    static QString hashPassword(const QString &salt, const QString &password);
    static QString newSalt();
    QString storePhoto(qint64 userId, const QString &base64);
    QJsonObject accountAnswer(const Account &a) const;
    User &user(qint64 id) { return m_users[id]; }
    qint64 newUser();
    // A new random session token of the user, in the answer's header; it
    // replaces the user's earlier token on the same device (every earlier
    // token of the device for a new device user).
    Answer withSession(Answer answer, qint64 userId, const QString &device, bool newDeviceUser = false);
    // The user whose live session the request's bearer token names.
    std::optional<qint64> sessionUser(const FrameRequest &r) const;
    // A signed-in account's user id is honoured only with that account's token.
    void checkSession(const FrameRequest &r) const;
    static QSet<QString> sessionActions();
    QJsonArray notificationList(qint64 userId) const;

    // Actions.
    Answer getSchools(const FrameRequest &r);
    Answer getAppData(const FrameRequest &r);
    Answer deviceRegister(const FrameRequest &r);
    Answer getList(const FrameRequest &r);
    Answer updateDeviceToken(const FrameRequest &r);
    Answer getAdDetail(const FrameRequest &r);
    Answer getSport(const FrameRequest &r);
    Answer favourite(const FrameRequest &r, bool on);
    Answer getEventList(const FrameRequest &r);
    Answer getEvent(const FrameRequest &r);
    Answer followGame(const FrameRequest &r);
    Answer getLivestream(const FrameRequest &r);
    Answer boxScore(const FrameRequest &r);
    Answer startGame(const FrameRequest &r);
    Answer updateScore(const FrameRequest &r);
    Answer endRound(const FrameRequest &r);
    Answer deleteRound(const FrameRequest &r);
    Answer getRoster(const FrameRequest &r);
    Answer getStudent(const FrameRequest &r);
    Answer getNewsList(const FrameRequest &r);
    Answer getNews(const FrameRequest &r);
    Answer getMedia(const FrameRequest &r);
    Answer getAlbum(const FrameRequest &r);
    Answer getStaffList(const FrameRequest &r);
    Answer getSocial(const FrameRequest &r);
    Answer signIn(const FrameRequest &r);
    Answer resetPassword(const FrameRequest &r);
    Answer signUp(const FrameRequest &r);
    Answer editProfile(const FrameRequest &r);
    Answer updateFavouriteList(const FrameRequest &r);
    Answer notification(const FrameRequest &r);
    Answer getUserMessages(const FrameRequest &r);
    Answer getSponsorList(const FrameRequest &r);
    Answer getSponsor(const FrameRequest &r);
    Answer getSchool(const FrameRequest &r);
    Answer getAboutCompany(const FrameRequest &r);

    static const QHash<QString, Handler> &handlers();
    static QSet<QString> actionsWithoutSchool();

    QString m_dir;
    QDate m_today;
    // The pages of the school a request names (app data, ads, sponsors, ...).
    QJsonObject pages() const { return m_pages.value(m_requestSchool); }
    bool hasContent(int school) const { return m_pages.contains(school); }

    QJsonObject m_service;
    QHash<int, QJsonObject> m_pages;
    // The school of the request in hand; 0 while a request names none.
    int m_requestSchool = 0;
    QStringList m_apiKeys;
    int m_schoolId = 0;
    int m_seasonId = 0;
    int m_previousSeasonId = 0;
    QList<Sport> m_sports;
    QHash<QString, QJsonObject> m_opponents;
    QList<Game> m_games;
    QList<Item> m_items;
    QHash<int, QJsonObject> m_students, m_staff, m_news, m_albums, m_videos;
    QList<int> m_studentOrder, m_staffOrder, m_newsOrder, m_albumOrder, m_videoOrder;
    QList<Account> m_accounts;
    QHash<qint64, User> m_users;
    struct Session
    {
        qint64 userId = 0;
        QString device;
        qint64 expiresMs = 0; // since the epoch
    };
    QHash<QByteArray, Session> m_sessions; // token -> session
    qint64 m_sessionLifetimeMs = 12 * 3600 * 1000;
    QHash<QString, QByteArray> m_photos;
    qint64 m_nextUserId = 5001;
    int m_photoCount = 0;
};
