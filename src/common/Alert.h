#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

// Shows a message with an "OK" button. The result closes the box (it may be
// empty where nothing can be closed from the app).
using AlertCloser = std::function<void()>;
AlertCloser showAlert(const QString &title, const QString &message);

// A dialog's choices, in order; the style number tells the confirming option (3)
// from the cancelling one (1).
struct DialogOption
{
    QString label;
    int style = 1;
};
// Hears the index of the chosen option once, when the dialog closes on it.
using DialogChoice = std::function<void(int option)>;

// A dialog titled `title` with the options in order. The result closes it
// without a choice.
AlertCloser showDialog(const QString &title, const QList<DialogOption> &options, DialogChoice choice);

class AlertPresenter
{
public:
    virtual ~AlertPresenter() = default;
    virtual AlertCloser show(const QString &title, const QString &message) = 0;
    virtual AlertCloser showDialog(const QString &title, const QList<DialogOption> &options, DialogChoice choice) = 0;
};

// Tests and other platforms: who shows the alerts (null: the desktop box).
void setAlertPresenter(AlertPresenter *presenter);
AlertPresenter &alertPresenter();

// The in-app box on the pop-up layer; an alert shows its message, not the
// title, a dialog its title. An alert that is already open is not stacked again.
class DesktopAlertPresenter : public AlertPresenter
{
public:
    static inline const QUrl VIEW = QUrl(QStringLiteral("qrc:/Athletics/common/AlertBoxView.qml"));
    AlertCloser show(const QString &title, const QString &message) override;
    AlertCloser showDialog(const QString &title, const QList<DialogOption> &options, DialogChoice choice) override;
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
    // A dialog's option labels and styles; none for an alert, which has "OK".
    Q_PROPERTY(QStringList options MEMBER m_options NOTIFY changed)
    Q_PROPERTY(QVariantList optionStyles MEMBER m_optionStyles NOTIFY changed)
public:
    explicit AlertBox(QQuickItem *parent = nullptr);

    // The "OK" tap: like every app button it sends "buttonClicked", here with
    // an empty btnName, then the box closes.
    Q_INVOKABLE void okTapped();
    // A dialog's option: the box closes and its choice hears the index.
    Q_INVOKABLE void optionTapped(int index);
    void setChoice(DialogChoice choice) { m_choice = std::move(choice); }
    bool isClosed() const { return m_closed; }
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
    QStringList m_options;
    QVariantList m_optionStyles;
    DialogChoice m_choice;
    bool m_closed = false;
};
