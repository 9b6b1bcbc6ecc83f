#pragma once

#include "views/frame/NavigatorScreen.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

#include "common/AppButton.h"
#include "gadgets/BroltExternalHeader.h"

// What the account pages share: the account form style (status-bar strip,
// header in 0x1F252B with the title "Profile" or the page's own, the form band,
// the red error label, skinned buttons), the loading screen on the outer
// navigator, and one outstanding request at a time on the shared client,
// whose answer or failure comes back to the page that sent it.
//
// The page's view draws the bands and text fields and binds the field texts
// to the page's properties; the page builds the header and the buttons (the
// view places them) and makes every decision.
class AccountForm : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the account pages")
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    // The message as drawn: the app's HTML subset, sanitised.
    Q_PROPERTY(QString styledErrorText READ styledErrorText NOTIFY errorTextChanged)
    Q_PROPERTY(double u READ u CONSTANT)
    Q_PROPERTY(double stripHeight READ stripHeight CONSTANT)
    Q_PROPERTY(double headerHeight READ headerHeight NOTIFY headerChanged)
    Q_PROPERTY(bool notched READ notched CONSTANT)

public:
    static constexpr quint32 HEADER_COLOUR = 0x1F252B;
    static constexpr quint32 BAND_COLOUR = 0x181D22;
    static inline const QString TITLE = QStringLiteral("Profile");

    static inline const QString EMAIL_REQUIRED = QStringLiteral("Email Address is Required");
    static inline const QString EMAIL_INVALID = QStringLiteral("Please Enter Valid Email Address");
    static inline const QString PASSWORD_REQUIRED = QStringLiteral("Password is Required");
    static inline const QString SOMETHING_WRONG = QStringLiteral("Some thing went wrong please try again");
    static inline const QString ALERT_HEADING = QStringLiteral("Message");

    QString errorText() const { return m_errorText; }
    QString styledErrorText() const;
    // Design units to stage units.
    double u() const;
    double stripHeight() const;
    double headerHeight() const;
    bool notched() const;

    BroltExternalHeader *header() const { return m_header; }
    bool isExpecting() const { return !m_expected.isEmpty(); }
    QString expectedAction() const { return m_expected; }

    void initialize() override;
    void dispose() override;

    // An account answer is taken when its status has a value other than 0
    // and it names a user.
    static bool isAccepted(const QVariant &answer);
    // The first message of `errors` (object values or list items), or "".
    static QString firstError(const QVariant &answer);
    // The status as a number: 0 for none or 0, 1 for 1 or "1", else -1.
    static int statusOf(const QVariant &answer);
    static bool isValidEmail(const QString &text);

    // The loading screen goes on the outer navigator (the page when there is none).
    static void putUpLoader(QQuickItem *fallback);
    static void takeDownLoader(QQuickItem *fallback);
    // The frame's native alert, titled with the message.
    static void alert(const QString &message);

signals:
    void errorTextChanged();
    void headerChanged();
    // The header and the page's items are made: the view places them.
    void formBuilt();
    void fieldsChanged();

protected:
    enum class LeftItem { None, MenuButton, BackButton };
    AccountForm(double headerDesignHeight, const QString &title, LeftItem left, QQuickItem *parent = nullptr);

    // Runs after the header has been built.
    virtual void setupForm() {}

    // A text field's setter.
    void setField(QString &field, const QString &text);
    void showError(const QString &message);
    void clearError() { showError(QString()); }

    using AnswerHandler = std::function<void(const QVariant &answer, const QVariantMap &detail)>;
    // Listens for the answer or the failure of `action`, then runs send().
    // A failure without a retry ends the wait; onFailure then runs.
    void expect(const QString &action, AnswerHandler onAnswer, std::function<void()> onFailure,
                const std::function<void()> &send);
    void stopExpecting();

    // A button of the form: the skin picture stretched to the size (design
    // units) and a white centred label; no command name, the page handles it.
    AppButton *makeButton(const QString &skin, double width, double height, const QString &label, double labelSize,
                          const QString &font = QStringLiteral("OpenSans"));
    // The main button on the "loginBtn" skin, drawn smaller on notched phones.
    AppButton *makeMainButton(const QString &label);
    // A text button without skin.
    AppButton *makeTextButton(const QString &label, const QString &font, double size, quint32 colour);

    // Runs fn as an entry point of QML: what it throws is reported.
    void entry(const char *where, const std::function<void()> &fn);

private:
    double m_headerDesignHeight;
    QString m_title;
    LeftItem m_left;
    QString m_errorText;
    QString m_expected;
    // The header is the page's child.
    QPointer<BroltExternalHeader> m_header;
};
