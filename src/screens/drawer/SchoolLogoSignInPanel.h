#pragma once

#include "common/AppButton.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/TextGadget.h"
#include "gadgets/logos/TouchBeginArea.h"
#include "images/CacheableImageLoader.h"
#include <QPointer>
#include <QQuickItem>

// The top of the menu drawer: the school logo, and beside it the "Sign In"
// button (signed out) or the user's name (signed in), whose touch opens the
// sign-in chooser or the profile editor directly. It is
// Constants::signInPanel_ref while it exists.
class SchoolLogoSignInPanel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu drawer")

public:
    explicit SchoolLogoSignInPanel(const QString &schoolLogo, QQuickItem *parent = nullptr);
    ~SchoolLogoSignInPanel() override;

    // The drawer's flat background behind the panel.
    void setBackgroundColour(quint32 rgb);

    // Adds the user's name and listens to touches on it.
    void setName();
    // true (signed in or up): the name replaces "Sign In"; false (signed out): the reverse.
    Q_INVOKABLE void updateLogedInPanel(bool userLogedIn = true);
    // Sets the name again from the stored first and last names.
    Q_INVOKABLE void updateLogedInPanelAfterEdit();

    // FIRST LAST in capitals, one space between; a part without a value is "".
    static QString userName();
    static bool isSignedIn();

    CacheableImageLoader *logo() const { return m_logo; }
    AppButton *signInButton() const { return m_signIn; }

private:
    void addSignInButton();
    void removeSignInButton();
    void removeName();
    void onNameTouched();
    double besideLogo(double gap) const;

    // All are the panel's children; the button through its scaled holder.
    QPointer<BroltBackground> m_background;
    QPointer<CacheableImageLoader> m_logo;
    QPointer<QQuickItem> m_signInHolder;
    QPointer<AppButton> m_signIn;
    QPointer<TextGadget> m_name;
};
