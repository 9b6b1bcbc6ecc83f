/*
 * Turns the state and school data into one flat list of maps, then shows a single entry and acts
 * on a tap. setItem() stores the entry, starts its logo and emits itemChanged, on which the
 * heading, name, second line and background are read again. tap() passes a copy of the entry to
 * pick(), which opens a store page or announces the school to the app.
 */
#include "screens/schools/SchoolListItemRenderer.h"

#include "common/Units.h"
#include "constants/FontNames.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"
#include "images/AssetManager.h"
#include "platform/PlatformInfo.h"
#include "images/ImageLoader.h"
#include "core/Logger.h"
#include "utils/TextureCache.h"

namespace {
const Logger &log()
{
    static const Logger logger("SchoolListItemRenderer");
    return logger;
}

constexpr double kRowHeight = 180;
constexpr double kSide = 60;
constexpr double kVertical = 15;
constexpr double kGap = 20;
constexpr double kLogoWidth = 150;

const QString kKind = QStringLiteral("kind");
const QString kState = QStringLiteral("state");
const QString kSchool = QStringLiteral("school");

// The entry holds plain values under fixed names, so the row, storePage() and the receiver of the
// selection event can work without the SchoolVO.
QVariantMap schoolEntry(const SchoolVO &school)
{
    return {{kKind, kSchool},
            {QStringLiteral("id"), school.id()},
            {QStringLiteral("name"), school.name()},
            {QStringLiteral("mascot"), school.mascot()},
            {QStringLiteral("city"), school.city()},
            {QStringLiteral("state"), school.state()},
            {QStringLiteral("logoURL"), school.logoURL()},
            {QStringLiteral("appleStoreURL"), school.appleStoreURL()},
            {QStringLiteral("googleStoreURL"), school.googleStoreURL()}};
}

QString text(const QVariantMap &entry, const char *field)
{
    // A missing field reads as empty text, which is how a state heading comes to have no logo
    // address.
    return entry.value(QLatin1String(field)).toString();
}
} // namespace

SchoolListItemRenderer::SchoolListItemRenderer(QQuickItem *parent)
    : QQuickItem(parent)
{
    setImplicitHeight(rowHeight());
    m_logo = new ImageLoader(&AssetManager::instance(), this);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setTextureCache(logoCache());
    m_logo->setFillMode(ImageLoader::PreserveAspectFit);
    // Hidden at first because a row without an entry counts as a heading.
    m_logo->setVisible(false);
    connect(m_logo, &ImageLoader::pictureChanged, this, &SchoolListItemRenderer::placeLogo);
    placeLogo();
}

double SchoolListItemRenderer::rowHeight()
{
    return units(kRowHeight);
}

TextureCache *SchoolListItemRenderer::logoCache()
{
    static TextureCache cache;
    return &cache;
}

QVariantList SchoolListItemRenderer::entries(const OptionalStateList &states)
{
    QVariantList out;
    // No list data gives an empty list, not an error.
    if (!states)
        return out;
    for (const StateVO &state : *states) {
        // The heading is added before the schools are looked at, so a state without schools still
        // shows.
        out << QVariantMap{{kKind, kState}, {QStringLiteral("name"), state.name()}};
        for (const SchoolVO &school : state.schools())
            out << schoolEntry(school);
    }
    return out;
}

void SchoolListItemRenderer::setItem(const QVariantMap &item)
{
    m_item = item;
    // A row can be handed another entry. Clearing first keeps the former school's logo from
    // staying when the new entry is a heading or has no logo address.
    m_logo->clearSource();
    m_logo->setVisible(!isState());
    const QString logo = text(item, "logoURL");
    if (!isState() && !logo.isEmpty())
        m_logo->loadUrl(logo);
    placeLogo();
    emit itemChanged();
}

bool SchoolListItemRenderer::isState() const
{
    // Whatever is not marked as a school is a heading, including the empty map a new row starts
    // with.
    return m_item.value(kKind).toString() != kSchool;
}

QString SchoolListItemRenderer::stateLabel() const
{
    return isState() ? text(m_item, "name").toUpper() : QString();
}

QString SchoolListItemRenderer::schoolName() const
{
    return isState() ? QString() : text(m_item, "name");
}

QString SchoolListItemRenderer::secondLine() const
{
    if (isState())
        return {};
    QStringList parts;
    // Empty parts are left out before joining: "Tigers" and "Austin" give "Tigers - Austin", while
    // a school without a mascot shows just "Austin" with no dash.
    for (const char *field : {"mascot", "city"}) {
        if (!text(m_item, field).isEmpty())
            parts << text(m_item, field);
    }
    return parts.join(QStringLiteral(" - "));
}

QString SchoolListItemRenderer::backgroundTexture() const
{
    return isState() ? QStringLiteral("schoollistback1") : QStringLiteral("schoollistback2");
}

QUrl SchoolListItemRenderer::backgroundSource() const
{
    return AssetManager::instance().providerUrl(backgroundTexture());
}

QVariantMap SchoolListItemRenderer::look() const
{
    // The property is declared CONSTANT, so bindings get no signal to read it again; these values
    // must not change while rows exist.
    return {{QStringLiteral("side"), units(kSide)},
            {QStringLiteral("vertical"), units(kVertical)},
            {QStringLiteral("gap"), units(kGap)},
            {QStringLiteral("logoWidth"), units(kLogoWidth)},
            {QStringLiteral("stateFont"), FontNames::OPEN_SANS_BOLD},
            {QStringLiteral("stateSize"), units(80)},
            {QStringLiteral("nameFont"), FontNames::OPEN_SANS_SEMIBOLD},
            {QStringLiteral("lineFont"), FontNames::OPEN_SANS_LIGHT},
            {QStringLiteral("textSize"), units(50)},
            {QStringLiteral("textColor"), QColor(0xFFFFFF)},
            // The backgrounds stretch their centre: (2, 2) of size 8 x 8 texture pixels.
            {QStringLiteral("sliceBorder"), 2}};
}

void SchoolListItemRenderer::placeLogo()
{
    const QSize picture = m_logo->pictureSize();
    const double width = units(kLogoWidth);
    // The width is fixed and the height follows the picture: 300 by 200 pixels at 150 units wide
    // gives 100 units high. Before a picture is there the height is 0, which also avoids dividing
    // by zero; pictureChanged brings the code back here.
    const double height = picture.width() > 0 ? width * picture.height() / picture.width() : 0;
    m_logo->setSize({width, height});
    m_logo->setPosition({units(kSide), units(kVertical)});
}

QUrl SchoolListItemRenderer::storePage(const QVariantMap &school)
{
    const QString address = text(school, Constants::IS_ANDROID ? "googleStoreURL" : "appleStoreURL");
    if (address.isEmpty())
        return {};
    const QUrl url(address);
    // Only a web address goes outside the app.
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        log().warn(QStringLiteral("a store address that is not a web address is not opened: {0}"), address);
        // A refused address gives the same empty result as no address, so pick() goes on to select
        // the school in the app.
        return {};
    }
    return url;
}

void SchoolListItemRenderer::pick(const QVariantMap &entry)
{
    if (entry.value(kKind).toString() != kSchool)
        return;
    // A school with a store page is not selected here: opening the page ends the pick, and the
    // event below is not sent.
    if (const QUrl store = storePage(entry); !store.isEmpty()) {
        PlatformInfo::openUrl(store);
        return;
    }
    Stage::instance().dispatchEvent(SCHOOL_ID_SELECTED, entry);
}

void SchoolListItemRenderer::tap()
{
    // The pick may tear this row's list down: work on a copy.
    const QVariantMap entry = m_item;
    UncaughtErrors::guard(QStringLiteral("SchoolListItemRenderer::tap"), [&] { pick(entry); });
}
