#pragma once

#include "common/AppButton.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/logos/PoweredByCompanyLogo.h"
#include "gadgets/logos/SchoolLogo_WelcomeScreen.h"
#include "views/frame/NavigatorScreen.h"

#include <QPointer>
#include <QUrl>

// The first screen of a first run: the app's name and the school logo, the
// "GET STARTED" button that leads on to the push prompt (the screen event
// "notificationsPrompt"), and the "Powered by" strip, whose touch opens the
// maker's site. No header, no banner, nothing on the command bus.
class WelcomeMain : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString GET_STARTED = QStringLiteral("getStartedBtn");

    // Placement in design units, by phone: notched or not.
    struct Placement
    {
        double logoTop;
        double buttonBottom;
        double stripBottom;
        double buttonFontSize;
        double buttonScale;        // as drawn
        double buttonPressedScale; // while pressed
    };
    static Placement placement();
    static bool isNotched();

    // The maker's site, from the configuration; an empty address when none is set.
    static QUrl makerSiteUrl();

    explicit WelcomeMain(QQuickItem *parent = nullptr);

    void initialize() override;

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void layout();
    void openMakerSite();

    // All are the screen's children.
    QPointer<BroltBackground> m_background;
    QPointer<SchoolLogo_WelcomeScreen> m_logo;
    QPointer<QQuickItem> m_holder;
    QPointer<AppButton> m_button;
    QPointer<PoweredByCompanyLogo> m_poweredBy;
};
