#pragma once

#include "common/LoadingScreen.h"
#include "core/FrameClock.h"

#include <QQuickItem>
#include <QStringList>

// The pull-to-refresh indicator. While it is loading it keeps the global
// IS_PULL_TO_REFRESH flag set, so the web-service client skips its cache.
class PullToRefreshLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool canRefreshFlag READ canRefreshFlag NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QStringList frames READ frames CONSTANT)
    Q_PROPERTY(bool animating READ isAnimating NOTIFY stateChanged)
    // The indicator's texture now; the clip runs on the frame clock, so it stands still with the app.
    Q_PROPERTY(QString frameName READ frameName NOTIFY frameChanged)
    Q_PROPERTY(double indicatorOpacity READ indicatorOpacity NOTIFY indicatorChanged)
    Q_PROPERTY(double indicatorScaleX READ indicatorScaleX NOTIFY indicatorChanged)
    Q_PROPERTY(double indicatorScaleY READ indicatorScaleY NOTIFY indicatorChanged)
    Q_PROPERTY(double indicatorY READ indicatorY NOTIFY indicatorChanged)
    Q_PROPERTY(double indicatorSize READ indicatorSize CONSTANT)

public:
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr int FRAMES_PER_SECOND = 60;

    explicit PullToRefreshLayout(QQuickItem *parent = nullptr);
    ~PullToRefreshLayout() override;

    Q_INVOKABLE void addLoader();
    Q_INVOKABLE void removeLoader();

    bool canRefreshFlag() const { return m_canRefresh; }
    bool isLoading() const { return m_loading; }
    bool isAnimating() const { return m_animating; }
    QStringList frames() const { return m_frames; }
    QString frameName() const;
    double indicatorOpacity() const { return m_opacity; }
    double indicatorScaleX() const { return m_scaleX; }
    double indicatorScaleY() const { return m_scaleY; }
    double indicatorY() const { return m_y; }
    double indicatorSize() const;

    // Whether a screen scrolled to `scrollY` (stage units, not scaled) with no
    // reload of its own running should start a refresh now.
    bool shouldRefresh(double scrollY, bool reloadRunning) const;

signals:
    void stateChanged();
    void frameChanged();
    void indicatorChanged();

private:
    void initialize();
    void setClipRunning(bool running);
    void setIndicator(double opacity, double scaleX, double scaleY, double y);

    bool m_initialized = false;
    bool m_canRefresh = true;
    bool m_loading = false;
    bool m_animating = false;
    QStringList m_frames;
    double m_opacity = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_y = 0;
    FrameClock::Id m_tween = 0;
    LoadingAnimation *m_clip = nullptr; // child object: the frame-clock clip the loading icon also uses
};
