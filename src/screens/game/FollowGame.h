#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariant>

class PushNotificationService;

// The pre-game page's follow button state and its "followGame" request. A tap
// turns the label over at once and dims the button until the request's own
// answer arrives. The request needs the push token: without one known to the
// web service the push client is asked for it, and the request waits for the
// token or, when the permission check ends without one (denied, unsupported),
// goes out with an empty token. An answer without data puts the label back.
class FollowGame : public QObject
{
    Q_OBJECT

public:
    static inline const QString ACTION = QStringLiteral("followGame");
    static inline const QString FOLLOW_LABEL = QStringLiteral("FOLLOW GAME");
    static inline const QString UNFOLLOW_LABEL = QStringLiteral("UNFOLLOW");
    static inline const QString FIRST_FOLLOW_KEY = QStringLiteral("isFirstTimeFollowingGamePopup");
    static inline const QString FIRST_FOLLOW_MESSAGE =
        QStringLiteral("Following this game will turn on all notifications for this game only");

    // `following`: the game record's `follow` is 1.
    explicit FollowGame(bool following, QObject *parent = nullptr);
    ~FollowGame() override;

    // The push client; the app's one unless set (tests).
    void setPushService(PushNotificationService *service) { m_push = service; }

    bool following() const { return m_following; }
    QString label() const { return m_following ? UNFOLLOW_LABEL : FOLLOW_LABEL; }
    // False while a request is waiting for its token or its answer.
    bool answering() const { return m_answering; }
    bool waitingForToken() const { return !m_waits.isEmpty(); }

    // The button's touch-down; ignored while not answering.
    void tap();
    // The page goes: a waiting request is dropped unsent, its answer no longer heard.
    void cancel();

signals:
    void changed();

private:
    PushNotificationService &push() const;
    void requestToken();
    void send(const QString &token);
    void dropWaits();

    bool m_following = false;
    bool m_answering = true;
    PushNotificationService *m_push = nullptr;
    QList<QMetaObject::Connection> m_waits;
};
