#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <functional>

// Shows a message with an "OK" button. The result closes the box (it may be
// empty where nothing can be closed from the app).
using AlertCloser = std::function<void()>;
AlertCloser showAlert(const QString &title, const QString &message);

class AlertPresenter
{
public:
    virtual ~AlertPresenter() = default;
    virtual AlertCloser show(const QString &title, const QString &message) = 0;
};

// Tests and other platforms: who shows the alerts (null: the desktop box).
void setAlertPresenter(AlertPresenter *presenter);
AlertPresenter &alertPresenter();

// The in-app box on the pop-up layer; it shows the message, not the title.
class DesktopAlertPresenter : public AlertPresenter
{
public:
    static inline const QUrl VIEW = QUrl(QStringLiteral("qrc:/Athletics/common/AlertBoxView.qml"));
    AlertCloser show(const QString &title, const QString &message) override;
};

// The desktop box; its view is AlertBoxView.qml.
class AlertBox : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)
    Q_PROPERTY(double scaleFactor MEMBER m_scaleFactor NOTIFY changed)
    Q_PROPERTY(bool notchedPhone MEMBER m_notchedPhone NOTIFY changed)
    // The room the box may take when it lies on no layer; on one, the layer's.
    Q_PROPERTY(double maxWidth MEMBER m_maxWidth NOTIFY changed)
    Q_PROPERTY(double maxHeight MEMBER m_maxHeight NOTIFY changed)
public:
    explicit AlertBox(QQuickItem *parent = nullptr);

    // The "OK" tap: like every app button it sends "buttonClicked", here with
    // an empty btnName, then the box closes.
    Q_INVOKABLE void okTapped();
    void close();

signals:
    void changed();
    void closed();

private:
    QString m_title;
    QString m_message;
    double m_scaleFactor = 1;
    bool m_notchedPhone = false;
    double m_maxWidth = 0;
    double m_maxHeight = 0;
    bool m_closed = false;
};
