#pragma once

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "gadgets/logos/LogoStack.h"
#include <QPointer>
#include <QQuickItem>

// The live-stream page's play panel: the play button over "Play Stream", on
// the overlay picture. The button's tap goes on the command bus as
// "playBtn_liveStream".
class LiveStreamCenterPanel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString PLAY_TEXTURE = QStringLiteral("playBtn_liveStream");
    static inline const QString BACKGROUND_TEXTURE = QStringLiteral("centerOverlay_liveStream");

    explicit LiveStreamCenterPanel(QQuickItem *parent = nullptr);

    AppLabel *label() const { return m_label; }
    AssetImage *background() const { return m_background; }

private:
    void fit();

    // All are the panel's children.
    QPointer<AssetImage> m_background;
    QPointer<LogoStack> m_stack;
    QPointer<AppButton> m_button;
    QPointer<AppLabel> m_label;
};
