/*
 * Builds the company page from a fetched record and answers taps on its buttons. An answer is
 * stored as the page's details, and the header and column are then rebuilt from them, at once or
 * after a short delay when the answer ended a refresh. The diagnostics post goes through a
 * separate client that can outlive the page, so its result is still announced. Buttons and their
 * actions are tied together only by the name strings.
 */
#include "screens/about/AboutCompanyScreen.h"

#include "common/Alert.h"
#include "common/AppButtonFactory.h"
#include "common/AppButton.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltExternalHeader.h"
#include "gadgets/TextGadget.h"
#include "utils/ContactLinks.h"
#include "services/APIService.h"

AboutCompanyScreen::AboutCompanyScreen(QQuickItem *parent)
    : InformationPage({QStringLiteral("about-company"), QStringLiteral("getAboutCompany")},
                      {{}, QStringLiteral("company_email"), {}, {}}, parent)
{}

AboutCompanyScreen::~AboutCompanyScreen()
{
    if (!m_api)
        return;
    // A post already asked for still goes out and still says so; the client then goes by itself.
    if (m_postPending) {
        // The client has no parent, so nothing else would free it here. Either outcome ends it,
        // and deleteLater lets the alert's handler on the same signal finish first.
        connect(m_api, &APIService::update, m_api, &QObject::deleteLater);
        connect(m_api, &APIService::failed, m_api, &QObject::deleteLater);
    } else {
        delete m_api;
    }
}

quint32 AboutCompanyScreen::colourOf(const QVariantMap &details)
{
    return CommonFunctions().ParseColorValue(details.value(QStringLiteral("bg_color")));
}

QUrl AboutCompanyScreen::reviewAddress(const QVariantMap &details)
{
    return ContactLinks::web(
        details.value(Constants::IS_ANDROID ? QStringLiteral("review_android") : QStringLiteral("review_ios")));
}

void AboutCompanyScreen::setupPage()
{
    m_api = new APIService;
    // The alert belongs to the client: it comes even after the page has gone.
    connect(m_api, &APIService::update, m_api,
            [] { showAlert(QStringLiteral("Done"), QStringLiteral("Data Sent. Thank You!")); });
    // With the page as context, these connections end when it is destroyed, so a late answer never
    // writes to a dead page.
    connect(m_api, &APIService::update, this, [this] { m_postPending = false; });
    connect(m_api, &APIService::failed, this, [this] { m_postPending = false; });
    // The scroll area stays hidden until setupScreen() has details to fill it with.
    showScrollArea(false);
}

void AboutCompanyScreen::dispose()
{
    // Drops a rebuild still waiting from handleAnswer(), so it can't run on a disposed page; 0
    // means none is waiting.
    FrameClock::instance().cancel(m_setupScreen);
    m_setupScreen = 0;
    InformationPage::dispose();
}

void AboutCompanyScreen::handleAnswer(const QVariant &answer, const Delivery &delivery)
{
    // An empty answer leaves the details and the column already shown as they are.
    if (!answer.isValid() || answer.isNull())
        return;
    setDetails(answer.toMap());
    if (!delivery.endedRefresh) {
        setupScreen();
        return;
    }
    // Cancelling first keeps at most one delayed rebuild waiting. The details are already stored
    // by now, so a tap on the review button in the meantime uses the new address.
    FrameClock::instance().cancel(m_setupScreen);
    m_setupScreen = FrameClock::instance().delayedCall(REBUILD_DELAY_SECONDS, this, [this] {
        m_setupScreen = 0;
        if (!isDisposed())
            setupScreen();
    });
}

void AboutCompanyScreen::setupScreen()
{
    const QVariantMap d = details();
    // Rows are added anew on each run, so without this a refresh would repeat them below the old
    // ones.
    clearColumn();
    const quint32 colour = colourOf(d);
    setStatusStrip(colour);
    setHeader(BroltExternalHeader::create(
        this, 0, units(608), colour, false, {}, AppButtonFactory::getInstance().generateMainMenuButton(),
        logoGroup(d.value(QStringLiteral("company_logo")), units(1000), units(400), 0, true), nullptr, units(500), 0,
        units(47)));
    showScrollArea(true);

    const quint32 buttonColour = Constants::CONFIG_ABOUT_INNER_BUTTON_COLOR;
    const QString bio = d.value(QStringLiteral("company_bio")).toString();
    addText(QStringLiteral("detailLabel"),
            TextGadget::getTextWrappedInFontTag(bio, QStringLiteral("OpenSansLight"), units(50),
                                                Constants::CONFIG_CONTENT_COLOR),
            QStringLiteral("OpenSansLight"), units(50), Constants::CONFIG_CONTENT_COLOR, QStringLiteral("left"),
            {units(60), units(60), units(60), 0});
    // The name given here is what handleControl() receives on a tap; renaming a button means
    // changing it in both places. This one isn't matched there and falls through to
    // InformationPage.
    addButton(QStringLiteral("emailLabel"), QStringLiteral("Email Us"), QStringLiteral("OpenSansBold"), units(55),
              buttonColour, {0, units(120), 0, 0});
    addDivider();
    addButton(QStringLiteral("reviewLabel"), QStringLiteral("Review App"), QStringLiteral("OpenSansBold"), units(55),
              buttonColour);
    addDivider();
    addButton(QStringLiteral("diagnosticLabel"), QStringLiteral("Send Diagnostic Data"),
              QStringLiteral("OpenSansLight"), units(50), buttonColour);
    addDivider();
    addText(QStringLiteral("versionLabel"), QStringLiteral("Version ") + Constants::currentVersion,
            QStringLiteral("OpenSansLight"), units(50), buttonColour, QStringLiteral("center"), {0, 0, 0, units(20)});
    layoutColumn(units(40), 0, 0);
}

bool AboutCompanyScreen::handleControl(const QString &name)
{
    if (name == QLatin1String("reviewLabel")) {
        ContactLinks::open(reviewAddress(details()));
        return true;
    }
    if (name == QLatin1String("diagnosticLabel")) {
        if (m_api) {
            // Set before sending, so an outcome signalled during the call itself still clears it.
            // The destructor reads it to choose between deleting the client and letting it finish.
            m_postPending = true;
            m_api->sendDiagnosticData(DIAGNOSTICS_MESSAGE);
        }
        return true;
    }
    return InformationPage::handleControl(name);
}
