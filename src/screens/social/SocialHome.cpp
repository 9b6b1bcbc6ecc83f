/*
 * Shows the social pages of the chosen sport and level as a button row above one web view.
 * startLoading() sends the request, handleAnswer() lets through only a map with content, and
 * draw() replaces the row and opens the first network. Later taps reach
 * GroupBtnTriggeredHandler(), which takes the address from the same m_buttons the row was built
 * from. The web view is made for the first address that is not empty and reused after that. Its
 * place and height depend on the selector and the row, so layout() has to run after either
 * changes.
 */
#include "screens/social/SocialHome.h"

#include "common/AppButtonFactory.h"
#include "common/ItemRelease.h"
#include "constants/Constants.h"
#include "gadgets/BannerHeader.h"
#include "gadgets/selectors/SportsLevelsGadget.h"
#include "gadgets/social/SocialButtonRow.h"
#include "models/SportsLevelsModel.h"
#include "services/AmplitudeAnalyticsService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Logger.h"
#include "views/media/BroltWebView.h"
#include "gadgets/media/WebSurface.h"

#include <utility>

namespace {
const Logger &log()
{
    static const Logger logger("SocialHome");
    return logger;
}

struct Report
{
    const char *name;
    const char *amplitudeKey; // key of the sport data's `screens`
    const char *pathPart;
};
// Ties a button's name to its two analytics entries. A tap on a name that is not listed here does
// nothing, so a new network needs its line.
constexpr Report REPORTS[] = {{"facebookBtn", "social.facebook", "/Social/facebook/"},
                              {"twitterBtn", "social.twitter", "/Social/twitter/"},
                              {"instagramBtn", "social.instagram", "/Social/instagram/"}};
constexpr const char *FIRST_SHOWN[] = {"facebookBtn", "instagramBtn", "twitterBtn"};

// The result points into the static table and stays valid; null means the name is not listed.
const Report *reportOf(const QString &name)
{
    for (const Report &report : REPORTS) {
        if (name == QLatin1String(report.name))
            return &report;
    }
    return nullptr;
}

// A page address, or "" (a button that loads nothing); anything else is
// treated as no page at all, so no script or file address reaches the view.
bool isPageAddress(const QVariant &value)
{
    const QString text = value.toString();
    // StrictMode makes a malformed address an invalid QUrl instead of repairing it. The empty text
    // is let through first, as it stands for a button without a page.
    if (text.isEmpty() || WebSurface::isLoadableUrl(QUrl(text, QUrl::StrictMode)))
        return true;
    log().warn(QStringLiteral("getSocial: an address that is not http or https was skipped"));
    return false;
}

QVariant addressOf(const QVariantList &buttons, const QString &name)
{
    for (const QVariant &button : buttons) {
        const QVariantMap map = button.toMap();
        if (map.value(QStringLiteral("name")).toString() == name)
            return map.value(QStringLiteral("address"));
    }
    // An invalid value means there is no such button, which differs from a button whose address is
    // empty.
    return {};
}
} // namespace

SocialHome::SocialHome(QQuickItem *parent)
    : SportContentPage(
        {.id = PAGE_ID, .action = QStringLiteral("getSocial"), .answers = Answers::FirstOnly, .levelSelector = true},
        parent)
{}

void SocialHome::initialize()
{
    // This page keeps the texture names the screen before it recorded.
    const QStringList textures = Constants::currentScreenNameTextureNameArr;
    SportContentPage::initialize();
    Constants::currentScreenNameTextureNameArr = textures;
}

QueryBuilder SocialHome::requestParams() const
{
    return QueryBuilder{{QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID},
                        {QStringLiteral("level_id"), SportsLevelsModel::getInstance().lastSelectedLevelID()}};
}

QString SocialHome::bannerLabel()
{
    // For a sport "nba" and a level "varsity" this gives "nba/social-home/varsity/".
    return Constants::SELECTED_SPORT + QLatin1Char('/') + PAGE_ID + QLatin1Char('/') + levelName() + QLatin1Char('/');
}

void SocialHome::setupPage()
{
    addLevelSelector();
    layout();
}

void SocialHome::startLoading()
{
    // The cast gives null when there is no header or it is of another type; the page then loads
    // without a banner.
    if (auto *header = qobject_cast<BannerHeader *>(Constants::INTERNAL_HEADER.data()))
        header->showBanner(bannerLabel());
    load();
    trackScreen(Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
                + QStringLiteral("/Social/") + levelName() + QLatin1Char('/'));
}

QVariantList SocialHome::socialButtons(const QVariantMap &answer)
{
    return SocialButtonRow::buttons(answer, SocialButtonRow::networks(), isPageAddress);
}

QString SocialHome::firstShown(const QVariantList &buttons)
{
    for (const char *name : FIRST_SHOWN) {
        // A button with an empty address still counts, as an empty string is a valid QVariant.
        // viewWebView() then returns without loading anything.
        if (addressOf(buttons, QLatin1String(name)).isValid())
            return QLatin1String(name);
    }
    return {};
}

void SocialHome::handleAnswer(const QVariant &answer, const Delivery &)
{
    // Returning here leaves m_data, the row and the web view as the last drawn answer set them.
    if (answer.typeId() != QMetaType::QVariantMap || answer.toMap().isEmpty())
        return;
    draw(answer.toMap());
}

void SocialHome::draw(const QVariantMap &answer)
{
    m_data = answer;
    m_buttons = socialButtons(answer);
    if (BannerSource *source = BannerSource::current())
        source->setActiveScreen(bannerLabel());
    syncLevelSelector();

    // The member is cleared before the old row is released, so nothing reaches that row through
    // m_row while the new one is built.
    releaseLater(std::exchange(m_row, nullptr));
    // Buttons of their own size from the left, in a stage-wide row.
    m_row = new SocialButtonRow(m_buttons, false);
    m_row->setWidth(Constants::STAGE_WIDTH);
    if (m_buttons.isEmpty())
        m_row->setHeight(0); // an empty row takes no room
    m_row->setParent(this);
    m_row->setParentItem(this);
    connect(m_row, &SocialButtonRow::buttonTriggered, this, &SocialHome::GroupBtnTriggeredHandler);
    // Must come before viewWebView(): the new row's height decides where the web view starts and
    // how much room it gets.
    layout();

    const QString first = firstShown(m_buttons);
    if (first.isEmpty())
        return;
    viewWebView(addressOf(m_buttons, first));
    // The network opened by itself is tracked like a tapped one, but only a tap also logs to
    // Amplitude.
    trackNetwork(first);
}

double SocialHome::webViewHeight() const
{
    return getCalculatedSportsContentHeight(levelSelector() != nullptr, m_row ? m_row->height() : 0);
}

void SocialHome::layout()
{
    layoutPage(0);
    // With a selector 100 high and a row 80 high, the row sits at 100 and the web view at 180.
    // Without a selector they move up to 0 and 80.
    const double top = levelSelector() ? SportsLevelsGadget::HEIGHT() : 0;
    if (m_row)
        m_row->setPosition({0, top});
    if (m_web) {
        m_web->setPosition({0, top + (m_row ? m_row->height() : 0)});
        const double height = webViewHeight();
        m_web->setSize({Constants::STAGE_WIDTH, height});
        // The inner surface is given the same size explicitly, along with the view that holds it.
        if (WebSurface *surface = m_web->webView())
            surface->setSize({Constants::STAGE_WIDTH, height});
    }
}

void SocialHome::viewWebView(const QVariant &address)
{
    const QString url = Toolbelt::hasValue(address) ? address.toString() : QString();
    if (url.isEmpty())
        return;
    if (!m_web) {
        m_web = new BroltWebView(Constants::STAGE_WIDTH, webViewHeight(), 0, url);
        m_web->setObjectName(QStringLiteral("socialWebView"));
        m_web->setParent(this);
        m_web->setParentItem(this);
        // The constructor was given a size but no place below the row; layout() sets the position.
        layout();
    } else {
        m_web->LoadUrl(url);
    }
}

void SocialHome::trackNetwork(const QString &name) const
{
    // For "nba", "varsity" and the Facebook button the tracked path is the prefix followed by
    // "/sports/nba/Social/facebook/varsity/".
    if (const Report *report = reportOf(name))
        trackScreen(Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
                    + QLatin1String(report->pathPart) + levelName() + QLatin1Char('/'));
}

void SocialHome::GroupBtnTriggeredHandler(const QString &name)
{
    const Report *report = reportOf(name);
    // Taps count only while the page is live and has drawn an answer.
    if (isDisposed() || m_data.isEmpty() || !report)
        return;
    const QVariant screens = Constants::SPORT_HOME_DATA.toMap().value(QStringLiteral("screens"));
    if (Toolbelt::isObject(screens) && !screens.toMap().isEmpty()) {
        const QVariant screen = screens.toMap().value(QLatin1String(report->amplitudeKey));
        // A sport without an entry for this network skips the Amplitude log alone; the tracking
        // and the page load below still happen.
        if (Toolbelt::hasValue(screen, true))
            AmplitudeAnalyticsService::getInstance().logScreenView(screen.toString());
    }
    trackNetwork(name);
    viewWebView(addressOf(m_buttons, name));
}

void SocialHome::levelPicked(int index)
{
    // Reset before the new level is handled, so its content does not take over the old level's
    // scroll position.
    Constants::lastScrollPosition = 0;
    onLevelPicked(index);
}

void SocialHome::dispose()
{
    // Makes a second call harmless. The web view is disposed before its release, and both members
    // are null by the time the base class runs, so a layout() from there would skip them.
    if (isDisposed())
        return;
    if (m_web) {
        m_web->dispose();
        releaseLater(std::exchange(m_web, nullptr));
    }
    releaseLater(std::exchange(m_row, nullptr));
    SportContentPage::dispose();
}
