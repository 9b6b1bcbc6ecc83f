#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

// The connectivity bar: a strip across the screen saying that a request did
// not reach the web service, counting down three seconds, then "Connecting..."
// and the retry. At most one bar is up; it keeps one pending retry per client
// (the shared client, each API client), and every one of them runs once when
// the countdown ends; hiding the bar drops them.
class NetIOError : public QObject
{
    Q_OBJECT
public:
    static inline const QUrl VIEW = QUrl(QStringLiteral("qrc:/Athletics/popup/NetIOErrorView.qml"));
    static constexpr int START_COUNT = 3;

    // position: "top", "bottom" or "middle". While a bar is up only the
    // client's retry is taken (replacing that client's earlier one).
    static void showTopNotification(const QString &position, const QObject *client = nullptr,
                                    std::function<void()> retryMethod = {},
                                    std::optional<quint32> bgColor = std::nullopt);
    static void hideTopNotification();

    static bool isShown();
    static QString text();
    static int tickCount();
    static int pendingRetries();
    // The drawn strip, when there is a pop-up layer to draw it on.
    static QQuickItem *view();
    static double barTop(const QString &position);

    // The countdown's step; one second unless a test shortens it.
    static void setTickIntervalMs(int ms);

    static QString countdownText(int count);

private:
    struct Retry
    {
        QPointer<const QObject> client;
        bool hasClient = false;
        std::function<void()> run;
    };

    explicit NetIOError(QObject *parent = nullptr);
    static NetIOError &instance();
    static QQuickItem *createView(const QVariantMap &properties);
    void tick();
    void setText(const QString &text);

    QTimer m_timer;
    bool m_shown = false;
    int m_tickCount = START_COUNT;
    QString m_text;
    QList<Retry> m_retries;
    QPointer<QQuickItem> m_view;
};
