# The account pages: chooser, sign in, sign up, edit profile and the photo pipeline.
list(APPEND APP_SOURCES
    screens/accounts/AccountForm.h screens/accounts/AccountForm.cpp
    screens/accounts/AccountSession.h screens/accounts/AccountSession.cpp
    screens/accounts/AccountStart.h screens/accounts/AccountStart.cpp
    screens/accounts/EditProfile.h screens/accounts/EditProfile.cpp
    screens/accounts/Login.h screens/accounts/Login.cpp
    screens/accounts/ProfilePhoto.h screens/accounts/ProfilePhoto.cpp
    screens/accounts/SigninSignup.h screens/accounts/SigninSignup.cpp
    screens/accounts/SigningForm.h screens/accounts/SigningForm.cpp
    screens/accounts/Signup.h screens/accounts/Signup.cpp
)
list(APPEND APP_QML_FILES
    screens/accounts/AccountBandTitle.qml
    screens/accounts/AccountError.qml
    screens/accounts/AccountField.qml
    screens/accounts/AccountPhoto.qml
    screens/accounts/AccountSlot.qml
    screens/accounts/EditProfileView.qml
    screens/accounts/LoginView.qml
    screens/accounts/PhotoPicker.qml
    screens/accounts/SigninSignupView.qml
    screens/accounts/SignupView.qml
)
