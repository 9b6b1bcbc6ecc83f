#pragma once

#include "core/FrameClock.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>

#include <functional>

// A layer that takes every touch, mouse and wheel event over what lies beneath
// it, drawn black at its alpha (invisible at 0). It is as large as its window
// and follows the window's size; with the key focus it takes every key too.
class LoadingOverlay : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double alpha READ alpha WRITE setAlpha NOTIFY alphaChanged)
public:
    explicit LoadingOverlay(QQuickItem *parent = nullptr);
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);

signals:
    void alphaChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void watchWindow(QQuickWindow *window);
    void fitToWindow();

    double m_alpha = 0;
    QMetaObject::Connection m_windowWidth;
    QMetaObject::Connection m_windowHeight;
};

// The spinning icon: a clip of textures by name, shown at 60 frames a second
// on the frame clock. Its view is LoadingAnimationView.qml.
class LoadingAnimation : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString frameName READ frameName NOTIFY frameChanged)
    Q_PROPERTY(double centerX MEMBER m_centerX NOTIFY placeChanged)
    Q_PROPERTY(double topY MEMBER m_topY NOTIFY placeChanged)
public:
    explicit LoadingAnimation(QQuickItem *parent = nullptr);
    ~LoadingAnimation() override;

    void setFrames(const QStringList &frames);
    void place(double centerX, double topY);
    QString frameName() const { return m_frames.value(m_frame); }
    void start();
    void stop();

signals:
    void frameChanged();
    void placeChanged();

private:
    void scheduleNext();

    static constexpr double FRAMES_PER_SECOND = 60;

    QStringList m_frames;
    int m_frame = 0;
    double m_startedAt = 0;
    double m_centerX = 0;
    double m_topY = 0;
    FrameClock::Id m_pending = 0;
};

// The app's one loading overlay. While it is up the routers ignore
// "buttonClicked", the last-built tab bar takes no touches and the overlay
// holds the key focus, which goes back where it was afterwards. A second
// AddLoader replaces the overlay that is up without the loading screen ever
// being down in between.
class LoadingScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app entry")
    Q_PROPERTY(bool isLoadingScreenActive READ isLoadingScreenActive NOTIFY activeChanged)
public:
    static inline const QString FRAME_PREFIX = QStringLiteral("loadingIcon000");
    static inline const QUrl ANIMATION_VIEW = QUrl(QStringLiteral("qrc:/Athletics/common/LoadingAnimationView.qml"));

    explicit LoadingScreen(QObject *parent = nullptr);
    ~LoadingScreen() override;

    void AddLoader(QQuickItem *parent, double overlayAlpha = 0);
    void RemoveLoader(QQuickItem *parent);
    bool isLoadingScreenActive() const { return m_active; }

    QQuickItem *overlay() const { return m_overlay; }
    LoadingAnimation *animation() const { return m_animation; }

    // The names of the clip's textures for a prefix (the asset manager's);
    // without one, the prefix followed by 1 to 9.
    static void setFrameNameSource(std::function<QStringList(const QString &prefix)> source);
    static QStringList frameNames();

signals:
    void activeChanged(bool active);

private:
    void setActive(bool active);
    void disposeParts();
    LoadingAnimation *createAnimation(QQuickItem *parent);
    void placeAnimation();

    QPointer<LoadingOverlay> m_overlay;
    QPointer<LoadingAnimation> m_animation;
    // Where the key focus was before the loading screen went up.
    QPointer<QQuickItem> m_focusBefore;
    bool m_active = false;
};
