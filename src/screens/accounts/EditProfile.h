/*
 * Declares what the profile view can bind to and the state behind it. The six text properties
 * write through setField() into the strings that editForm() reads, while the section state, the
 * height and the controls are read-only. The controls are made in setupForm(), so their getters
 * give null before it and the view re-reads them on formBuilt. The private methods are the steps
 * that follow a save or a sign-out.
 */
#pragma once

#include "screens/accounts/AccountForm.h"
#include "screens/accounts/ProfilePhoto.h"

#include <QPointer>
#include <QTimer>

#include "services/APIService.h"
#include "images/CacheableImageLoader.h"
#include "views/photo/ImportImageFromGallery.h"

// The signed-in user's profile: names, e-mail, photo and (in the password
// section) the password, saved with "editProfile"; "SIGN OUT" registers the
// device anew and leaves the user on the account chooser.
class EditProfile : public AccountForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString firstNameText READ firstNameText WRITE setFirstNameText NOTIFY fieldsChanged)
    Q_PROPERTY(QString lastNameText READ lastNameText WRITE setLastNameText NOTIFY fieldsChanged)
    Q_PROPERTY(QString emailText READ emailText WRITE setEmailText NOTIFY fieldsChanged)
    Q_PROPERTY(QString currentPaswdText READ currentPaswdText WRITE setCurrentPaswdText NOTIFY fieldsChanged)
    Q_PROPERTY(QString newPaswdText READ newPaswdText WRITE setNewPaswdText NOTIFY fieldsChanged)
    Q_PROPERTY(QString confirmPaswdText READ confirmPaswdText WRITE setConfirmPaswdText NOTIFY fieldsChanged)
    Q_PROPERTY(bool passwordSectionOpen READ passwordSectionOpen NOTIFY passwordSectionChanged)
    Q_PROPERTY(double formBandHeight READ formBandHeight NOTIFY passwordSectionChanged)
    Q_PROPERTY(AppButton *saveButton READ saveButton NOTIFY formBuilt)
    Q_PROPERTY(AppButton *signOutButton READ signOutButton NOTIFY formBuilt)
    Q_PROPERTY(AppButton *editPhotoButton READ editPhotoButton NOTIFY formBuilt)
    Q_PROPERTY(AppButton *changePasswordButton READ changePasswordButton NOTIFY formBuilt)
    Q_PROPERTY(QQuickItem *photoControl READ photoControl NOTIFY formBuilt)
    Q_PROPERTY(ImportImageFromGallery *importImageFromGallery READ importImageFromGallery NOTIFY formBuilt)
    Q_PROPERTY(bool drawerUpdatePending READ isDrawerUpdatePending)

public:
    // saveHandler() tests the names first, then the e-mail, then the passwords, and shows the
    // first message that applies.
    static inline const QString FIRST_NAME_REQUIRED = QStringLiteral("First Name is Required");
    static inline const QString LAST_NAME_REQUIRED = QStringLiteral("Last Name is Required");
    static inline const QString NEW_PASSWORD_REQUIRED = QStringLiteral("New Password is Required");
    static inline const QString NEW_PASSWORD_MISMATCH = QStringLiteral("New Password doesn't Match");
    // Two labels of the same button: SIGN OUT while the password section is closed, CANCEL while
    // it is open.
    static inline const QString SIGN_OUT = QStringLiteral("SIGN OUT");
    static inline const QString CANCEL = QStringLiteral("CANCEL");

    explicit EditProfile(QQuickItem *parent = nullptr);
    ~EditProfile() override;

    // All six texts share fieldsChanged, so a change to one makes the view re-read the others too.
    QString firstNameText() const { return m_first; }
    void setFirstNameText(const QString &t) { setField(m_first, t); }
    QString lastNameText() const { return m_last; }
    void setLastNameText(const QString &t) { setField(m_last, t); }
    QString emailText() const { return m_email; }
    void setEmailText(const QString &t) { setField(m_email, t); }
    // The password texts start empty and are emptied again when the section closes. An empty
    // current or new password is left out of the form, and the confirmation is only compared, not
    // sent.
    QString currentPaswdText() const { return m_current; }
    void setCurrentPaswdText(const QString &t) { setField(m_current, t); }
    QString newPaswdText() const { return m_new; }
    void setNewPaswdText(const QString &t) { setField(m_new, t); }
    QString confirmPaswdText() const { return m_confirm; }
    void setConfirmPaswdText(const QString &t) { setField(m_confirm, t); }

    bool passwordSectionOpen() const { return m_sectionOpen; }
    double formBandHeight() const;
    AppButton *saveButton() const { return m_save; }
    AppButton *signOutButton() const { return m_signOut; }
    AppButton *editPhotoButton() const { return m_editPhoto; }
    AppButton *changePasswordButton() const { return m_changePassword; }
    QQuickItem *photoControl() const;
    ImportImageFromGallery *importImageFromGallery() const;
    // Null before setupForm(); the page stays the owner.
    ProfilePhoto *photo() const { return m_photo; }
    APIService *apiService() const { return m_api; }
    // The form "editProfile" would send now, in field order.
    QList<QPair<QString, QVariant>> editForm();

    // Connected to the buttons in setupForm() and callable from QML as well. Saving and signing
    // out do nothing on a disposed page, while an answer is awaited or during a sign-out.
    Q_INVOKABLE void saveHandler();
    Q_INVOKABLE void signOutHandler();
    Q_INVOKABLE void openPasswordSection();
    Q_INVOKABLE void editPhotoHandler();

    // Also cancels a drawer update that a save has scheduled.
    void dispose() override;

signals:
    void passwordSectionChanged();
    // The view scrolls to the bottom in 0.15 s.
    void scrollToBottomRequested();

protected:
    void setupForm() override;

private:
    // True from an accepted save until the timer fires or dispose() stops it. The property has no
    // notify signal, so a binding does not follow it by itself.
    bool isDrawerUpdatePending() const { return m_drawerTimer.isActive(); }
    void closePasswordSection();
    // Takes the loader down before looking at the answer, so each outcome leaves the page usable.
    void onSaved(const QVariant &answer, const QVariantMap &detail);
    void signOut();
    void onRegistered(const QVariant &answer, const QVariantMap &detail);
    void onList(const QVariant &answer);
    void endWait();

    // setupForm() fills the first three from the store; the other three hold only what the user
    // types.
    QString m_first, m_last, m_email, m_current, m_new, m_confirm;
    // Changes together with the label of m_signOut, which signOutHandler() relies on.
    bool m_sectionOpen = false;
    // Set by signOut() and cleared only by endWait(), across both requests.
    bool m_signingOut = false;
    // A plain member, so it dies with the page and cannot fire afterwards.
    QTimer m_drawerTimer;
    // All of these are the page's children.
    QPointer<AppButton> m_save;
    // A QPointer turns null when its object is deleted, which is why dispose() and the photo code
    // test before use.
    QPointer<AppButton> m_signOut;
    QPointer<AppButton> m_editPhoto;
    QPointer<AppButton> m_changePassword;
    QPointer<CacheableImageLoader> m_photoControl;
    QPointer<ProfilePhoto> m_photo;
    QPointer<APIService> m_api;
};
