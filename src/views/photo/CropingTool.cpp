/*
 * Lets the user place a picture behind a square and hands the cropped result to a callback. crop()
 * must come first: it stores the callback and builds the button, the square and a waiting
 * animation. addTexture() then swaps the animation for the zoomable picture, and capture() or
 * close() ends the tool. Both endings go through dispose(), which hides the layer and defers its
 * deletion.
 */
#include "views/photo/CropingTool.h"

#include "common/AppButton.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/ItemRelease.h"
#include "common/LoadingScreen.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "views/photo/ZoomingWithMask.h"

#include <QQuickWindow>

#include <utility>

CropingTool::CropingTool(QQuickItem *parent)
    : QQuickItem(parent)
{
    setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    // The dark layer keeps touches from the pages beneath.
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

CropingTool::~CropingTool() = default;

void CropingTool::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void CropingTool::touchEvent(QTouchEvent *event)
{
    event->accept();
}

void CropingTool::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

double CropingTool::squareSide() const
{
    return Constants::STAGE_WIDTH;
}

double CropingTool::squareTop() const
{
    // Centres the square vertically: on a 1080 by 1920 stage it starts at 960 - 540 = 420.
    return Constants::STAGE_HEIGHT / 2 - Constants::STAGE_WIDTH / 2;
}

double CropingTool::contentScale()
{
    // The pixel ratio comes from the window when the display reference is one; otherwise the scale
    // is 1.
    if (QObject *display = Constants::displayRef)
        if (auto *window = qobject_cast<QQuickWindow *>(display))
            return window->effectiveDevicePixelRatio();
    return 1;
}

void CropingTool::crop(Result result)
{
    m_result = std::move(result);
    m_waiting = true;

    AssetImage *skin = CommonFunctions().GetIconAsImage(QStringLiteral("cropBtn"));
    m_button = CommonFunctions().GenerateBtn({}, 1, skin);
    m_button->setParent(this);
    m_button->setParentItem(this);
    m_button->setObjectName(QStringLiteral("cropButton"));
    m_button->setX((width() - skin->width()) / 2);
    // This is five sixths of the height, for example 1600 of 1920.
    m_button->setY(height() / 2 + height() / 3);
    connect(m_button, &AppButton::triggered, this, &CropingTool::capture);

    m_square = new QQuickItem(this);
    m_square->setObjectName(QStringLiteral("cropSquare"));
    m_square->setPosition({0, squareTop()});
    m_square->setSize({squareSide(), squareSide()});

    m_animation = ViewFactory::create<LoadingAnimation>(QStringLiteral("common/LoadingAnimationView.qml"), this);
    m_animation->setFrames(LoadingScreen::frameNames());
    m_animation->place(width() / 2, height() / 2);
    m_animation->start();
    emit stateChanged();
}

void CropingTool::addTexture(const QImage &texture)
{
    // A null picture changes nothing, so the animation keeps running and capture() stays blocked.
    if (!m_square || texture.isNull())
        return;
    m_texture = texture;
    m_waiting = false;
    if (m_animation) {
        m_animation->stop();
        releaseLater(std::exchange(m_animation, nullptr));
    }
    m_zoom = new ZoomingWithMask(m_square);
    m_zoom->setParent(m_square);
    m_zoom->active(texture, squareSide(), squareSide());
    emit stateChanged();
}

void CropingTool::capture()
{
    // The button is already visible while the picture loads, so early presses are ignored here.
    if (!m_zoom || m_waiting)
        return;
    // The mask has to be off before the picture is taken on the next line.
    m_zoom->setMasked(false);
    const QImage bitmap = m_zoom->capture(contentScale());
    m_zoom->setVisible(false);
    // The callback and the picture move into locals before dispose(), and the callback runs last,
    // when the tool is already off the scene.
    const Result result = std::move(m_result);
    const QImage texture = m_texture;
    dispose();
    if (result)
        result(texture, bitmap);
}

void CropingTool::close()
{
    // Dropping the callback first means that closing delivers no result.
    m_result = {};
    dispose();
}

void CropingTool::dispose()
{
    // Deletion is deferred, so the button could still fire; disconnecting it keeps capture() from
    // running on a disposed tool.
    if (m_button)
        disconnect(m_button, nullptr, this, nullptr);
    if (m_animation)
        m_animation->stop();
    if (m_zoom)
        m_zoom->dispose();
    setVisible(false);
    setParentItem(nullptr);
    deleteLater();
}
