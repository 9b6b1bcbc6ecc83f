#pragma once

#include "common/AppButton.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>

// What the start shows in place of the frame when one of its steps could not
// be done: the reason and a "TRY AGAIN" button, whose tap asks for the step
// again (retryRequested). The app entry adds it as its child and removes it
// when the start goes on.
class StartRetry : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(double messageBottom READ messageBottom NOTIFY layoutChanged)
    Q_PROPERTY(double messageFontSize READ messageFontSize CONSTANT)

public:
    static inline const QString VIEW = QStringLiteral("views/StartRetryView.qml");
    static inline const QString RETRY_BUTTON = QStringLiteral("startRetryBtn");

    explicit StartRetry(QQuickItem *parent = nullptr);

    // Makes the button; once.
    void initialize(const QString &message);

    QString message() const { return m_message; }
    // Where the message ends, above the button.
    double messageBottom() const;
    double messageFontSize() const;

signals:
    void retryRequested();
    void messageChanged();
    void layoutChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void layout();

    QString m_message;
    // The button is this item's child.
    QPointer<AppButton> m_button;
};
