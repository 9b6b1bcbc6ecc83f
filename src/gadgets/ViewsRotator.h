#pragma once

#include "core/FrameClock.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Shows one of its children at a time, each for a period of its own, and
// fades from one to the next. Its clock runs on the frame clock only while the
// rotator runs: pause() freezes the running period or fade where it stands.
class ViewsRotator : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(double transitionTime READ transitionTime WRITE setTransitionTime)
public:
    struct Entry
    {
        QPointer<QQuickItem> child;
        int delayLength = 0; // milliseconds
        bool hasTemporaryOverrideLength = false;
        int temporaryOverrideLengthValue = 0;
    };

    explicit ViewsRotator(QQuickItem *parent = nullptr);
    ~ViewsRotator() override;

    void addToRotation(QQuickItem *child, int delayLength);
    int count() const { return int(m_data.size()); }
    const Entry &entry(int index) const { return m_data.at(index); }
    QQuickItem *childAt(int index) const { return m_data.at(index).child; }

    double transitionTime() const { return m_transitionTime; }
    void setTransitionTime(double seconds) { m_transitionTime = seconds; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    // The entry's next period only lasts delayLength milliseconds.
    void setTemporaryLengthOverride(int index, int delayLength);

    Q_INVOKABLE void resume();
    Q_INVOKABLE void pause();
    bool isRunning() const { return m_running; }
    // Whether it has ever been resumed, that is shown a banner.
    bool hasPlayed() const { return !m_isFirstPlay; }
    bool isFading() const { return m_fading; }

    // Milliseconds elapsed in the running period; 0 during a fade.
    qint64 timeSpent() const;
    // The current entry's configured length minus timeSpent().
    qint64 timeRemaining() const;

    void dispose();

signals:
    void currentIndexChanged();
    // At the end of every period, with the values of the entry whose period ended.
    void update(const QVariantMap &data);
    // The rotator is being destroyed (with its header, say), paused where it stood.
    void destroying(int currentIndex, qint64 timeRemaining);

private:
    int validLength(int index) const;
    void setPeriodTimer(int lengthMs);
    void freeze();
    void schedule();
    void endOfPeriod();
    void fadeDone();
    static void hide(QQuickItem *item);

    QList<Entry> m_data;
    int m_currentIndex = 0;
    double m_transitionTime = 0.2;
    bool m_isFirstPlay = true;
    bool m_stateInvalid = false;
    bool m_running = false;
    QPointer<QQuickItem> m_pendingReset;

    // The period timer: length, time elapsed before the running stretch, and
    // whether it is on the rotator's clock (not during a fade).
    int m_periodLength = 0;
    double m_periodElapsed = 0; // ms
    bool m_periodOnClock = false;
    FrameClock::Id m_periodCall = 0;

    bool m_fading = false;
    double m_fadeElapsed = 0; // s
    FrameClock::Id m_fadeTween = 0;

    double m_stretchStart = 0; // frame clock time the running stretch began
};
