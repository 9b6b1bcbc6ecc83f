/*
 * Fills the shared Constants members from a JSON configuration. applyFile() reads the bytes,
 * apply(QByteArray) parses them and refuses anything but an object, and apply(QVariantMap) does
 * the writing, so a failure in the first two leaves Constants untouched. The writing has a fixed
 * order: the API key and base address come first, because the address prefixes and the relative
 * outside addresses are built from them. Tables of key and member pointer drive the outside
 * addresses and nearly all colours, so a new setting of these kinds is a new row. The Result
 * carries what the caller still has to store or pass on.
 */
#include "constants/ConfigReader.h"

#include "constants/Constants.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Json.h"
#include "core/QueryBuilder.h"
#include "vo/ScheduleFiltersVO.h"

#include <QFile>
#include <QUrl>

#include <cmath>
#include <optional>
#include <utility>

namespace {

// ok and storeSchoolId keep their false defaults, so a caller that gets a failure is not told to
// store a school id.
ConfigReader::Result failure(const QString &error)
{
    ConfigReader::Result result;
    result.error = error;
    return result;
}

// A text without a value travels as "null", as the web service has always received it.
QVariant addressPart(const QString &value)
{
    // Tests for a null text, not an empty one: an empty text stays an empty value.
    return value.isNull() ? QVariant::fromValue(nullptr) : QVariant(value);
}

// Works on a copy of the query, so the argument is unchanged, and adds "action" last because
// callers continue the address from there.
QString addressPrefix(const QueryBuilder &query)
{
    const QString base = Constants::BASE_URL_FOR_POST.isNull() ? QStringLiteral("null") : Constants::BASE_URL_FOR_POST;
    return base + QLatin1Char('?') + QueryBuilder(query).add(QStringLiteral("action"), QStringLiteral("")).toString();
}

// An outside address of the configuration. A relative one is taken from the
// web service's own host, so that a configuration pointed at a local service
// by its base address alone (the demo, the tests) keeps every address there.
QString outsideAddress(const QVariantMap &config, const char *key, bool hostOnly)
{
    const QString value = Toolbelt::toText(config.value(QLatin1String(key)));
    // No address gives a null text, which apply() still writes, so an address from an earlier
    // configuration does not linger.
    if (value.isEmpty())
        return {};
    QUrl url(value, QUrl::StrictMode);
    // Needs BASE_URL_FOR_POST to be set already. With a base path of /api/post, the value
    // "/stills" becomes /stills on that host, while "stills" becomes /api/stills.
    if (url.isRelative())
        url = QUrl(Constants::BASE_URL_FOR_POST).resolved(url);
    QString text = url.toString();
    // Paths are appended to a host, so a final slash would be doubled. Just one is removed.
    if (hostOnly && text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

struct OutsideKey
{
    const char *key;
    QString *member;
    bool hostOnly; // a scheme and host that paths are appended to
};

// The rows are const but the members they point to are written. map_host is not marked hostOnly,
// so its closing "/" stays.
const OutsideKey kOutsideKeys[] = {
    {"video_still_host", &Constants::VIDEO_STILL_HOST, true},
    {"video_record_host", &Constants::VIDEO_RECORD_HOST, true},
    {"placeholder_cover_url", &Constants::PLACEHOLDER_COVER_URL, false},
    {"player_host", &Constants::PLAYER_HOST, true},
    {"map_host", &Constants::MAP_HOST, false},
    {"maker_site_url", &Constants::MAKER_SITE_URL, false},
};

// Colours with a key of their own name; a missing key gives 0 (black).
const std::pair<const char *, quint32 *> kColourKeys[] = {
    {"CONFIG_FOOTER_BG_COLOR", &Constants::CONFIG_FOOTER_BG_COLOR},
    {"CONFIG_BG_COLOR", &Constants::CONFIG_BG_COLOR},
    {"CONFIG_HEADER_BG_COLOR", &Constants::CONFIG_HEADER_BG_COLOR},
    {"CONFIG_FOOTER_LABEL_COLOR", &Constants::CONFIG_FOOTER_LABEL_COLOR},
    {"CONFIG_CAPTION_COLOR", &Constants::CONFIG_CAPTION_COLOR},
    {"CONFIG_CONTENT_COLOR", &Constants::CONFIG_CONTENT_COLOR},
    {"CONFIG_HEADING_COLOR", &Constants::CONFIG_HEADING_COLOR},
    {"CONFIG_HEADING_BG_COLOR", &Constants::CONFIG_HEADING_BG_COLOR},
    {"CONFIG_MAIN_HEADING_COLOR", &Constants::CONFIG_MAIN_HEADING_COLOR},
    {"CONFIG_TAB_COLOR", &Constants::CONFIG_TAB_COLOR},
    {"CONFIG_SPINNER_COLOR", &Constants::CONFIG_SPINNER_COLOR},
    {"CONFIG_NOTIFICATION_TEXT_COLOR", &Constants::CONFIG_NOTIFICATION_TEXT_COLOR},
    {"CONFIG_FAVORITE_TEXT_COLOR", &Constants::CONFIG_FAVORITE_TEXT_COLOR},
    {"CONFIG_MENU_BG_COLOR", &Constants::CONFIG_MENU_BG_COLOR},
    {"CONFIG_MENU_TOP_BG_COLOR", &Constants::CONFIG_MENU_TOP_BG_COLOR},
    {"CONFIG_MENU_HEADER_COLOR", &Constants::CONFIG_MENU_HEADER_COLOR},
    {"CONFIG_MENU_BTN_COLOR", &Constants::CONFIG_MENU_BTN_COLOR},
    {"CONFIG_DATE_BOX_FONT_COLOR", &Constants::CONFIG_DATE_BOX_FONT_COLOR},
    {"CONFIG_LIST_BG_COLOR", &Constants::CONFIG_LIST_BG_COLOR},
    {"CONFIG_INNER_NEXT_OF_SCHEDULE_BOX_BG_COLOR", &Constants::CONFIG_INNER_NEXT_OF_SCHEDULE_BOX_BG_COLOR},
    {"CONFIG_ABOUT_INNER_BUTTON_COLOR", &Constants::CONFIG_ABOUT_INNER_BUTTON_COLOR},
    {"CONFIG_STAFF_LIST_INNER", &Constants::CONFIG_STAFF_LIST_INNER},
    {"CONFIG_GALLERY_BG", &Constants::CONFIG_GALLERY_BG},
};

// Colours that keep "no colour" when the file says "null"; a missing key still gives 0.
const std::pair<const char *, std::optional<quint32> *> kOptionalColourKeys[] = {
    {"CONFIG_MENU_LIST_BG_COLOR", &Constants::CONFIG_MENU_LIST_BG_COLOR},
    {"CONFIG_MENU_LIST_HEADER_BG_COLOR", &Constants::CONFIG_MENU_LIST_HEADER_BG_COLOR},
    {"CONFIG_INNER_SCHEDULE_BOX_BG_COLOR", &Constants::CONFIG_INNER_SCHEDULE_BOX_BG_COLOR},
};

} // namespace

// The text "0x151B20" and the number 1383200 give the same colour. A value that is neither number
// nor text leaves d at 0, which is black.
quint32 ConfigReader::colourValue(const QVariant &value)
{
    double d = 0;
    if (Toolbelt::isNumber(value))
        d = value.toDouble();
    else if (Toolbelt::isText(value) && !value.toString().isNull())
        d = Toolbelt::textToNumber(value.toString());
    // NaN and infinity have no integer value, so they end here, before the conversion.
    if (!std::isfinite(d))
        return 0;
    // Kept as an unsigned 32-bit value, wrapping like any 32-bit store.
    return static_cast<quint32>(Toolbelt::toInt(d));
}

// Reads the ids and the base address as they are now. The result is a plain text, so after a
// change of SCHOOL_ID it has to be built again.
QString ConfigReader::baseUrlWithSchool()
{
    // The ids may come from a pick or a route: encoded, each stays one parameter.
    return addressPrefix({{QStringLiteral("school_id"), addressPart(Constants::SCHOOL_ID)},
                          {QStringLiteral("api_key"), addressPart(Constants::API_ID)}});
}

QString ConfigReader::baseUrlWithoutSchool()
{
    return addressPrefix({{QStringLiteral("api_key"), addressPart(Constants::API_ID)}});
}

ConfigReader::Result ConfigReader::apply(const QByteArray &text)
{
    const Json::Result parsed = Json::parse(text);
    if (!parsed.ok)
        return failure(QStringLiteral("The configuration file is not valid JSON: %1").arg(parsed.error));
    // An array or a number is valid JSON too. Without this test it would go on as an empty map,
    // and the missing keys would turn the colours black.
    if (!Toolbelt::isObject(parsed.value))
        return failure(QStringLiteral("The configuration file is not a JSON object"));
    return apply(parsed.value.toMap());
}

ConfigReader::Result ConfigReader::applyFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("The configuration file %1 cannot be read: %2").arg(path, file.errorString()));
    return apply(file.readAll());
}

ConfigReader::Result ConfigReader::apply(const QVariantMap &config)
{
    Result result;
    result.ok = true;

    Constants::API_ID = Toolbelt::toText(config.value(QStringLiteral("api_key")));
    Constants::BASE_URL_FOR_POST = Toolbelt::toText(config.value(QStringLiteral("base_url")));

    // Compared in lower case, so "TRUE" counts as well. Whatever else is found, a missing key
    // included, means a fixed school.
    const QString selection = Toolbelt::textForm(config.value(QStringLiteral("showSchoolSelection")));
    if (selection.toLower() == QLatin1String("true")) {
        Constants::SHOW_SCHOOL_SELECTION = true;
        Constants::BASE_URL = baseUrlWithoutSchool();
    } else {
        Constants::SHOW_SCHOOL_SELECTION = false;
        // Must come before baseUrlWithSchool(), which reads SCHOOL_ID. The selection branch leaves
        // SCHOOL_ID as it was.
        Constants::SCHOOL_ID = Toolbelt::toText(config.value(QStringLiteral("school_id")));
        result.storeSchoolId = true;
        result.schoolId = Constants::SCHOOL_ID;
        Constants::BASE_URL = baseUrlWithSchool();
    }

    // Each row is written even when its key is missing, so the launch default of these colours
    // does not survive this loop.
    for (const auto &[key, member] : kColourKeys)
        *member = colourValue(config.value(QLatin1String(key)));
    // Not in the table because the member is optional. From here on it holds a colour, 0 if the
    // key is missing.
    Constants::CONFIG_SPONSOR_LIST_BG_COLOR = colourValue(config.value(QStringLiteral("CONFIG_SPONSOR_LIST_BG_COLOR")));

    // A new object, not a cleared one: whoever still holds the earlier pointer keeps the earlier
    // filters.
    Constants::SCHEDULE_FILTERS = std::make_shared<ScheduleFiltersVO>();

    for (const auto &[key, member] : kOptionalColourKeys) {
        const QVariant value = config.value(QLatin1String(key));
        // Only the exact text "null" skips the write, and the member then keeps what it held,
        // which is no colour at launch. A JSON null is not a text and gives 0.
        if (!(Toolbelt::isText(value) && value.toString() == QLatin1String("null")))
            *member = colourValue(value);
    }

    for (const OutsideKey &outside : kOutsideKeys)
        *outside.member = outsideAddress(config, outside.key, outside.hostOnly);

    result.androidSenderId = Toolbelt::toText(config.value(QStringLiteral("cloud_messaging_sender_id")));
    return result;
}
