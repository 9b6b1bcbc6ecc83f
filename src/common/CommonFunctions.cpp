/*
 * Builds the app's buttons, labels, images and backgrounds, turns loosely typed values into text,
 * colours, dates and video addresses, and keeps the record of textures in use. A tap on a button
 * from GenerateBtn runs dispatchButtonClicked, which sends its name, id and object to Stage as one
 * event. Sizes, colours and the texture lists live in Constants, so results depend on what is set
 * there at the time of the call. Textures are recorded by pushTextureRepository and later dropped
 * per page or all together, except those still needed.
 */
#include "common/CommonFunctions.h"

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "core/Stage.h"
#include "gadgets/BroltBackground.h"
#include "images/AssetManager.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "utils/PullToRefreshExcludedList.h"

#include <QCollator>
#include <QTextBoundaryFinder>
#include <QMetaProperty>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A text of no characters still counts as set, so callers that care test for it themselves.
bool isSet(const QVariant &v)
{
    return v.isValid() && !v.isNull();
}

const QString APP_BUTTON_VIEW = QStringLiteral("common/AppButtonView.qml");
const QString ASSET_IMAGE_VIEW = QStringLiteral("common/AssetImageView.qml");

} // namespace

// ---------------------------------------------------------------- factories

void CommonFunctions::dispatchButtonClicked(const AppButton *button)
{
    // Unset values get no key at all, so a listener can tell a missing id or object by the key's
    // absence.
    QVariantMap data;
    data.insert(QStringLiteral("btnName"), button->name());
    if (isSet(button->btnId())) {
        data.insert(QStringLiteral("btnId"), button->btnId());
        // Stored before the event goes out, so listeners already read this button's id. A button
        // without an id leaves the earlier value in place.
        Constants::BUTTON_ID = button->btnId();
    }
    if (isSet(button->obj()))
        data.insert(QStringLiteral("obj"), button->obj());
    Stage::instance().dispatchEvent(BUTTON_CLICKED, data);
}

// A selectedTextColor other than 0 takes over at once: it tints the icon and replaces
// btnLabelColor. As 0 means "none", black cannot be asked for through it.
AppButton *CommonFunctions::GenerateBtn(const QString &btnIcon, double btnAlpha, QQuickItem *btnBgSkin,
                                        double gapBetweenIconAndLabel, const QString &btnLabelText,
                                        const QString &btnIconPosition, const QString &btnLabelFont,
                                        double btnLabelFontSize, quint32 btnLabelColor,
                                        const QString &btnLabelAlignment, double scaleWhenDown,
                                        quint32 selectedTextColor, const QString &btnName,
                                        const QString &selectedStateFont, const QVariantMap &dataObj) const
{
    auto *button = ViewFactory::create<AppButton>(APP_BUTTON_VIEW, nullptr);
    button->setOpacity(btnAlpha);
    button->setScaleWhenDown(scaleWhenDown);
    button->setIconPosition(btnIconPosition);
    button->setGap(gapBetweenIconAndLabel);
    // First connection: the bus event comes before the maker's own listeners.
    QObject::connect(button, &AppButton::triggered, button, [button] { dispatchButtonClicked(button); });

    // The album id is the switch for both values: an "obj" without an "albumId" is ignored.
    if (dataObj.contains(QStringLiteral("albumId"))) {
        button->setBtnId(dataObj.value(QStringLiteral("albumId")));
        button->setObj(dataObj.value(QStringLiteral("obj")));
    }
    // The name is what the tap event carries; without one, the icon's texture name serves as the
    // command.
    button->setName(btnName.isEmpty() ? btnIcon : btnName);

    // An invalid colour is how AssetImage knows that there is no tint.
    const QColor selectedColour = selectedTextColor != 0 ? QColor::fromRgb(selectedTextColor) : QColor();
    if (!btnIcon.isEmpty())
        button->setIconTexture(btnIcon, selectedColour);
    // A skin gives the button its size. An icon without a skin gets a minimum touch area instead;
    // a button with a label alone gets neither.
    if (btnBgSkin)
        button->setSkin(btnBgSkin);
    else if (!btnIcon.isEmpty())
        button->setMinTouchSize({Constants::BUTTON_MIN_TOUCH_WIDTH, Constants::BUTTON_MIN_TOUCH_HEIGHT});

    const quint32 labelColour = selectedTextColor != 0 ? selectedTextColor : btnLabelColor;
    button->setLabelRenderer(GenerateTextFieldTextRenderer(btnLabelFont, btnLabelFontSize, labelColour,
                                                           btnLabelAlignment, selectedTextColor, selectedStateFont));
    if (!btnLabelText.isEmpty())
        button->setLabel(btnLabelText);
    return button;
}

AppButton *CommonFunctions::GenerateIconBtn(const QString &btnIcon, const QString &btnName, double btnAlpha) const
{
    AppButton *button = GenerateBtn(btnIcon, btnAlpha);
    // Set after GenerateBtn, so an empty name stays empty here and does not fall back to the
    // icon's name. The tap handler reads the name at the tap, so the late change counts.
    button->setName(btnName);
    return button;
}

AppButton *CommonFunctions::GenericTabBarToggleBtn(const QString &btnIcon, double btnAlpha, QQuickItem *btnBgSkin,
                                                   double gapBetweenIconAndLabel, const QString &,
                                                   const QString &btnIconPosition, const QString &btnLabelFont,
                                                   double btnLabelFontSize, quint32 btnLabelColor,
                                                   const QString &btnLabelAlignment, double scaleWhenDown,
                                                   quint32 selectLabelColor, const QString &selectedStateFont) const
{
    // The label text comes from the tab bar's data, so it is not applied here.
    auto *button = ViewFactory::create<AppButton>(APP_BUTTON_VIEW, nullptr);
    // AppButton uses the selected icon, font and colour only while this flag is on. Unlike
    // GenerateBtn, this method does not connect the tap to dispatchButtonClicked.
    button->setToggle(true);
    button->setOpacity(btnAlpha);
    button->setScaleWhenDown(scaleWhenDown);
    button->setIconPosition(btnIconPosition);
    button->setGap(gapBetweenIconAndLabel);
    if (!btnIcon.isEmpty()) {
        // The same picture is loaded twice, plain and in the school colour, and AppButton switches
        // between the two. The colour is read now; a later change of school colour does not reach
        // this button.
        button->setIconTexture(btnIcon);
        button->setSelectedIconTexture(btnIcon, schoolColor());
    }
    if (btnBgSkin)
        button->setSkin(btnBgSkin);
    button->setLabelRenderer(GenerateTextFieldTextRenderer(btnLabelFont, btnLabelFontSize, btnLabelColor,
                                                           btnLabelAlignment, selectLabelColor, selectedStateFont));
    return button;
}

TextRenderer CommonFunctions::GenerateTextFieldTextRenderer(const QString &labelFont, double labelFontSize,
                                                            quint32 labelColor, const QString &labelAlignment,
                                                            quint32 selectedTextColor, const QString &selectedStateFont,
                                                            bool useServerFontColor) const
{
    TextRenderer renderer;
    renderer.font = labelFont;
    renderer.fontSize = labelFontSize;
    // Only the low 24 bits are colour: 0x1FF8000 becomes 0xFF8000.
    renderer.color = QColor::fromRgb(labelColor & 0xFFFFFF);
    renderer.alignment = labelAlignment.isEmpty() ? QStringLiteral("left") : labelAlignment;
    renderer.selectedFont = selectedStateFont;
    // With useServerFontColor on, the school colour replaces selectedTextColor, whatever was
    // passed.
    renderer.selectedColor = useServerFontColor ? schoolColor() : QColor::fromRgb(selectedTextColor & 0xFFFFFF);
    return renderer;
}

AppLabel *CommonFunctions::GenerateLabel(const QString &labelText, const QString &labelFont, double labelFontSize,
                                         quint32 labelColor, const QString &labelAlignment, quint32 selectedTextColor,
                                         const QString &selectedStateFont) const
{
    auto *label = ViewFactory::create<AppLabel>(QStringLiteral("common/AppLabelView.qml"), nullptr);
    // The renderer goes first, so the text is formed and measured once, at its final size. The
    // other way round, AppLabel would do that work twice.
    label->setRenderer(GenerateTextFieldTextRenderer(labelFont, labelFontSize, labelColor, labelAlignment,
                                                     selectedTextColor, selectedStateFont));
    label->setText(labelText);
    return label;
}

AssetImage *CommonFunctions::GetIconAsImage(const QString &textureName) const
{
    auto *image = ViewFactory::create<AssetImage>(ASSET_IMAGE_VIEW, nullptr);
    image->setTextureName(textureName);
    // Takes the picture's own size as a fixed one. If the picture is replaced later, the implicit
    // size follows but this size stays.
    image->setSize({image->implicitWidth(), image->implicitHeight()});
    return image;
}

AssetImage *CommonFunctions::GetSelectedIconAsImage(const QString &textureName) const
{
    AssetImage *image = GetIconAsImage(textureName);
    image->setTint(schoolColor());
    return image;
}

namespace {
// A plain rectangle filled with no colour is black.
QColor colourOrBlack(const std::optional<quint32> &colour)
{
    return QColor::fromRgb(colour.value_or(0) & 0xFFFFFF);
}

// Stretching is switched on because the size comes from the layout, not from the picture's
// proportions.
AssetImage *stretchedTexture(const QString &name, double w, double h)
{
    auto *image = ViewFactory::create<AssetImage>(ASSET_IMAGE_VIEW, nullptr);
    image->setTextureName(name);
    image->setStretch(true);
    image->setSize({w, h});
    return image;
}
} // namespace

BroltBackground *CommonFunctions::GetMainBg() const
{
    return BroltBackground::plain(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT,
                                  QColor::fromRgb(Constants::CONFIG_BG_COLOR & 0xFFFFFF));
}

BroltBackground *CommonFunctions::GetListBg() const
{
    // MENU_DRAWER_WIDTH is a share of the stage width: 0.8 on a stage of 1000 gives a row 800
    // wide.
    return BroltBackground::plain(Constants::MENU_DRAWER_WIDTH * Constants::STAGE_WIDTH,
                                  Constants::INTERNAL_HEADER_2_HEIGHT,
                                  colourOrBlack(Constants::CONFIG_MENU_LIST_BG_COLOR));
}

BroltBackground *CommonFunctions::GetListHeadingBg() const
{
    // Same size as the background of GetListBg, so heading and list rows line up; only the colour
    // differs.
    return BroltBackground::plain(Constants::MENU_DRAWER_WIDTH * Constants::STAGE_WIDTH,
                                  Constants::INTERNAL_HEADER_2_HEIGHT,
                                  colourOrBlack(Constants::CONFIG_MENU_LIST_HEADER_BG_COLOR));
}

AssetImage *CommonFunctions::GetListBg2() const
{
    return stretchedTexture(QStringLiteral("listBg_2"), Constants::MENU_DRAWER_WIDTH * Constants::STAGE_WIDTH,
                            Constants::INTERNAL_HEADER_2_HEIGHT);
}

AssetImage *CommonFunctions::GetMenuDrawerTopBg() const
{
    return stretchedTexture(QStringLiteral("listBg_Top"), Constants::MENU_DRAWER_WIDTH * Constants::STAGE_WIDTH,
                            units(500));
}

int CommonFunctions::CheckHeaderTextLengthAndSuggestFontSize(const QString &text) const
{
    // Up to 11 units give 78, 12 to 19 give 68, and 20 or more give 50. QString counts UTF-16
    // units, so a character stored as a surrogate pair counts as two.
    if (text.size() < 12)
        return 78;
    if (text.size() < 20)
        return 68;
    return 50;
}

namespace {
// The first character as the reader sees it: a surrogate pair or a letter
// with its combining marks is never cut in half.
QString firstCharacter(const QString &text)
{
    if (text.isEmpty())
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    // A finder that reports no boundary returns -1; the whole text is taken then.
    return text.left(end > 0 ? end : text.size());
}
} // namespace

// Shortens a name that is too long to its initials. With maxLength 10, "Green Valley High" becomes
// "G V H ", with a space after each initial, the last one included. An unset value gives an empty
// text.
QString CommonFunctions::checkNameLength(const QVariant &str, int maxLength, bool isOnlyFirstChar) const
{
    if (!isSet(str))
        return QString(QLatin1String(""));
    const QString text = Toolbelt::toText(str);
    // A name that fits is returned as it is, without the capitals that longer ones get.
    if (text.size() <= maxLength)
        return text;
    QStringList parts;
    // Spaces are tried before hyphens, and only one of them splits: "Green-Hill Valley" gives "G V
    // ", not three initials.
    if (text.contains(QLatin1Char(' ')))
        parts = text.split(QLatin1Char(' '));
    else if (text.contains(QLatin1Char('-')))
        parts = text.split(QLatin1Char('-'));
    QString out;
    if (!parts.isEmpty()) {
        for (const QString &part : parts)
            out += firstCharacter(part) + QLatin1Char(' ');
    } else {
        // Reached by a single word only, so isOnlyFirstChar has no effect on names that were
        // split. When it is false, the whole word comes back in capitals despite its length.
        out = isOnlyFirstChar ? firstCharacter(text) : text;
    }
    return out.toUpper();
}

// ------------------------------------------------------------------- values

quint32 CommonFunctions::ParseColorValue(const QVariant &colour) const
{
    // There are two fallbacks: a value that hasValue rejects gives red, while a text that is there
    // but cannot be read as a number gives 0, black.
    if (!Toolbelt::hasValue(colour, true))
        return 0xFF0000;
    QString text = Toolbelt::toText(colour).trimmed();
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    // "#1A2B3C" becomes "0x1A2B3C" and is read as hexadecimal, 1715004. Without a prefix the text
    // is decimal: "255" is 0x0000FF, and "FF0000" fails and gives 0.
    if (hash >= 0)
        text.replace(hash, 1, QStringLiteral("0x"));
    bool ok = false;
    quint32 value = 0;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toUInt(&ok, 16);
    else
        value = text.toUInt(&ok, 10);
    // The value may use more than 24 bits, as "#80FF0000" does, so callers that want a plain
    // colour mask it.
    return ok ? value : 0;
}

QColor CommonFunctions::schoolColor() const
{
    // Read from APP_DATA at each call, so the result follows newly loaded data.
    return QColor::fromRgb(ParseColorValue(Constants::APP_DATA.value(QStringLiteral("school_color"))) & 0xFFFFFF);
}

QVariant CommonFunctions::nullValidation(const QVariant &value) const
{
    if (!isSet(value))
        return QString(QLatin1String(""));
    // Only texts are checked. A number 0 or a false passes through unchanged, and so does a text
    // of two spaces.
    if (Toolbelt::isText(value)) {
        const QString text = value.toString();
        if (text == QLatin1String("null") || text.isEmpty() || text == QLatin1String(" "))
            return QString(QLatin1String(""));
    }
    return value;
}

QString CommonFunctions::dataValidator(const QVariant &value, const QVariant &type,
                                       const QVariant &defaultTexture) const
{
    const QString text = isSet(value) ? Toolbelt::toText(value) : QString();
    const bool empty = text.isEmpty();
    // The type is tested before the default: an empty date gives "0/0/0000" even when a default
    // texture is passed.
    if (type.toString() == QLatin1String("date"))
        return empty ? QStringLiteral("0/0/0000") : text;
    if (isSet(defaultTexture))
        return empty ? Toolbelt::toText(defaultTexture) : text;
    // With neither a date type nor a default, callers get the word "undefined" and not an empty
    // text.
    return empty ? QStringLiteral("undefined") : text;
}

QVariant CommonFunctions::shortString(const QVariant &str, int len) const
{
    // An unset value stays an invalid variant, which differs from the empty text that
    // checkNameLength returns.
    if (!isSet(str))
        return {};
    const QString text = Toolbelt::toText(str);
    // The dots come on top of len, so a shortened text can be longer than len. A text of exactly
    // len units is left whole.
    if (text.size() > len)
        return QString(Toolbelt::leftGraphemes(text, len) + QStringLiteral("..."));
    return text;
}

QVariant CommonFunctions::sportListRegenerate(const QVariant &list) const
{
    // Gives an empty list in place of a missing value, so that callers can loop over the result. A
    // value that is present is not checked for being a list.
    return Toolbelt::hasValue(list, true) ? list : QVariant(QVariantList());
}

bool CommonFunctions::isValidEmail(const QString &text) const
{
    // Addresses typed with capitals are accepted: the pattern is matched in lower case.
    static const QRegularExpression pattern(QStringLiteral("[a-z0-9._+-]+@[a-z0-9.-]+\\.[a-z]{2,4}"));
    return pattern.match(text.toLower()).hasMatch();
}

// Returns a month abbreviation and a day. Hyphens mean year-month-day and slashes mean
// month/day/year; a text with neither leaves both entries invalid. A missing date is marked by the
// text "NULL" and the day "0".
QVariantMap CommonFunctions::dateFormated(const QVariant &date) const
{
    QVariantMap result{{QStringLiteral("month"), QVariant()}, {QStringLiteral("date"), QVariant()}};
    if (!Toolbelt::hasValue(date)) {
        result[QStringLiteral("month")] = QStringLiteral("NULL");
        result[QStringLiteral("date")] = QStringLiteral("0");
        return result;
    }
    const QString text = Toolbelt::toText(date);
    QString monthPart, dayPart;
    bool found = true;
    if (text.contains(QLatin1Char('-'))) {
        const QStringList parts = text.split(QLatin1Char('-'));
        // value() gives an empty text for a part that is not there, so a short date does no harm;
        // "found" then keeps the empty day out of the result.
        monthPart = parts.value(1);
        dayPart = parts.value(2);
        found = parts.size() > 2;
    } else if (text.contains(QLatin1Char('/'))) {
        const QStringList parts = text.split(QLatin1Char('/'));
        monthPart = parts.value(0);
        dayPart = parts.value(1);
        found = parts.size() > 1;
    } else {
        return result;
    }
    // Months are looked up as text, so each one below 10 is listed with and without its leading
    // zero.
    static const QHash<QString, QString> months{
        {QStringLiteral("1"), QStringLiteral("JAN")},  {QStringLiteral("01"), QStringLiteral("JAN")},
        {QStringLiteral("2"), QStringLiteral("FEB")},  {QStringLiteral("02"), QStringLiteral("FEB")},
        {QStringLiteral("3"), QStringLiteral("MAR")},  {QStringLiteral("03"), QStringLiteral("MAR")},
        {QStringLiteral("4"), QStringLiteral("APR")},  {QStringLiteral("04"), QStringLiteral("APR")},
        {QStringLiteral("5"), QStringLiteral("MAY")},  {QStringLiteral("05"), QStringLiteral("MAY")},
        {QStringLiteral("6"), QStringLiteral("JUN")},  {QStringLiteral("06"), QStringLiteral("JUN")},
        {QStringLiteral("7"), QStringLiteral("JUL")},  {QStringLiteral("07"), QStringLiteral("JUL")},
        {QStringLiteral("8"), QStringLiteral("AUG")},  {QStringLiteral("08"), QStringLiteral("AUG")},
        {QStringLiteral("9"), QStringLiteral("SEP")},  {QStringLiteral("09"), QStringLiteral("SEP")},
        {QStringLiteral("10"), QStringLiteral("OCT")}, {QStringLiteral("11"), QStringLiteral("NOV")},
        {QStringLiteral("12"), QStringLiteral("DEC")},
    };
    // Month and day are filled in separately: an unknown month such as "13" stays invalid while
    // the day is still set. The day is kept as written, so "05" stays "05".
    if (months.contains(monthPart))
        result[QStringLiteral("month")] = months.value(monthPart);
    if (found)
        result[QStringLiteral("date")] = dayPart;
    return result;
}

// ------------------------------------------------------------------- videos

QString CommonFunctions::getVideoPlayer(const QVariant &type) const
{
    const QString text = type.toString();
    // The comparison is case-sensitive; any other spelling or player gives an empty text.
    if (text == QLatin1String("youtube") || text == QLatin1String("vimeo") || text == QLatin1String("hudl"))
        return text;
    return QString(QLatin1String(""));
}

// Tries the sources in order: a given cover, then an address built from the video's id, then the
// video address itself for other players. For vimeo the result is the address of a JSON record,
// not of a picture.
QString CommonFunctions::getVideoCover(const QVariant &videoUrl, const QString &player,
                                       const QVariant &coverImage) const
{
    const QString cover = Toolbelt::toText(coverImage);
    // The word "null" counts as no cover.
    if (Toolbelt::hasValue(coverImage) && !cover.isEmpty() && cover != QLatin1String("null"))
        return cover;
    if (!Toolbelt::hasValue(videoUrl, true))
        return {};
    const QString url = Toolbelt::toText(videoUrl);
    if (player == QLatin1String("youtube"))
        return Constants::VIDEO_STILL_HOST + QStringLiteral("/vi/") + GetYoutubeId(url)
               + QStringLiteral("/maxresdefault.jpg");
    if (player == QLatin1String("vimeo")) {
        const QString marker = VIMEO_HOST + QLatin1Char('/');
        const qsizetype at = url.indexOf(marker);
        // A vimeo address without the expected host has no id to take, so the placeholder is
        // shown.
        if (at < 0)
            return Constants::PLACEHOLDER_COVER_URL;
        const qsizetype from = at + marker.size();
        // If the host occurs a second time, the id ends there, as when a link was pasted twice.
        const qsizetype next = url.indexOf(marker, from);
        const QString rawId = url.mid(from, next < 0 ? -1 : next - from);
        // Only the id's own characters go into the address, so a crafted link
        // cannot add a path or query of its own.
        static const QRegularExpression idRun(QStringLiteral("^[A-Za-z0-9]*"));
        // "12345?h=1" gives "12345".
        const QString id = idRun.match(rawId).captured(0);
        return Constants::VIDEO_RECORD_HOST + QStringLiteral("/api/v2/video/") + id + QStringLiteral(".json");
    }
    return url;
}

// Takes the id that follows the earliest marker: "v=abc123&t=5" gives "abc123". A text without a
// marker is taken to be a bare id and returned whole, less any angle brackets.
QString CommonFunctions::GetYoutubeId(const QString &url) const
{
    QString text = url;
    text.remove(QLatin1Char('<'));
    text.remove(QLatin1Char('>'));
    QStringList markers{QStringLiteral("vi/"), QStringLiteral("v="), QStringLiteral("/v/"), QStringLiteral("/embed/")};
    for (const QString &host : YOUTUBE_SHORT_LINK_HOSTS)
        markers.append(host + QLatin1Char('/'));

    // Returns the position of the marker nearest to "from" and puts its length in *length. With no
    // marker left it returns -1 and leaves *length alone. If two markers start at the same place,
    // the one listed first wins.
    auto firstMarker = [&](qsizetype from, qsizetype *length) {
        qsizetype best = -1;
        for (const QString &m : markers) {
            const qsizetype at = text.indexOf(m, from);
            if (at >= 0 && (best < 0 || at < best)) {
                best = at;
                *length = m.size();
            }
        }
        return best;
    };
    qsizetype length = 0;
    const qsizetype at = firstMarker(0, &length);
    if (at < 0)
        return text;
    const qsizetype from = at + length;
    qsizetype ignored = 0;
    // The text must be cut at the next marker before the id is matched: "v=abc1v=abc1" gives
    // "abc1", whereas matching alone would run on to "abc1v".
    const qsizetype next = firstMarker(from, &ignored);
    const QString rest = text.mid(from, next < 0 ? -1 : next - from);
    static const QRegularExpression idRun(QStringLiteral("^[A-Za-z0-9_-]*"));
    return idRun.match(rest).captured(0);
}

// ------------------------------------------------------- texture repository

namespace {

// Keys of one record in textureRepositoryArr. The push writes them and the removing methods read
// them, so both sides must use these constants.
const QString KEY_TEXTURE = QStringLiteral("texture");
const QString KEY_NAME = QStringLiteral("textureName");
const QString KEY_LOADER = QStringLiteral("cacheableImageLoaderRef");
const QString KEY_PAGE = QStringLiteral("page");

// Empties the loader that first showed the picture and drops the texture.
void releaseEntry(const QVariantMap &entry)
{
    // The QPointer turns null when the loader is destroyed, so a record may outlive its loader.
    const auto loader = entry.value(KEY_LOADER).value<QPointer<QObject>>();
    if (loader) {
        // The loader is known only as a QObject, so its "source" is looked up by name; an object
        // without one is left alone.
        const int index = loader->metaObject()->indexOfProperty("source");
        if (index >= 0) {
            const QMetaProperty property = loader->metaObject()->property(index);
            // Writes the empty value of the property's own type, an empty QUrl for a URL property,
            // so this works whatever type "source" has.
            property.write(loader, QVariant(property.metaType(), nullptr));
        }
    }
}

bool sparedUserPicture(const QString &name)
{
    // Without the first test, an unset user picture would match records that have an empty name.
    return !Constants::userImageTexture.isEmpty() && name == Constants::userImageTexture;
}

} // namespace

void CommonFunctions::pushTextureRepository(const QImage &texture, const QString &textureName,
                                            QObject *cacheableImageLoaderRef, const QString &page,
                                            bool keepTextureCurrentSession) const
{
    // Done before the duplicate check: a picture that an earlier page recorded is also in use on
    // this screen, and removeTextureRepository must see that.
    Constants::currentScreenNameTextureNameArr.append(textureName);
    for (const QVariant &entry : std::as_const(Constants::textureRepositoryArr)) {
        // The first record of a name stays as it is, with its own page and loader. The return also
        // skips the session list below, so keepTextureCurrentSession counts only for a new record.
        if (entry.toMap().value(KEY_NAME).toString() == textureName)
            return;
    }
    Constants::textureRepositoryArr.append(QVariantMap{
        {KEY_TEXTURE, texture},
        {KEY_NAME, textureName},
        {KEY_LOADER, QVariant::fromValue(QPointer<QObject>(cacheableImageLoaderRef))},
        {KEY_PAGE, page},
    });
    if (keepTextureCurrentSession)
        Constants::textureRepositorySessionImages.append(textureName);
}

// Drops the pictures recorded for one page. A record stays if it belongs to another page, if the
// current screen's list names it, or if it is the user's picture.
void CommonFunctions::removeTextureRepository(const QString &page) const
{
    // Survivors are gathered in a second list and put back at the end, so the list is not changed
    // while it is being walked.
    QVariantList kept;
    for (const QVariant &item : std::as_const(Constants::textureRepositoryArr)) {
        const QVariantMap entry = item.toMap();
        const QString name = entry.value(KEY_NAME).toString();
        if (entry.value(KEY_PAGE).toString() != page || Constants::currentScreenNameTextureNameArr.contains(name)
            || sparedUserPicture(name)) {
            kept.append(item);
            continue;
        }
        releaseEntry(entry);
        AssetManager::instance().removeTexture(name);
    }
    Constants::textureRepositoryArr = kept;
}

// Goes through the records of all pages and ignores the current screen's list. With the flag on,
// session pictures stay; with it off, they go too and their list is emptied. The user's picture
// stays in both cases.
void CommonFunctions::textureRepositoryClear(bool keepSchoolSessionPictures) const
{
    QVariantList kept;
    for (const QVariant &item : std::as_const(Constants::textureRepositoryArr)) {
        const QVariantMap entry = item.toMap();
        const QString name = entry.value(KEY_NAME).toString();
        if ((keepSchoolSessionPictures && Constants::textureRepositorySessionImages.contains(name))
            || sparedUserPicture(name)) {
            kept.append(item);
            continue;
        }
        releaseEntry(entry);
    }
    Constants::textureRepositoryArr = kept;
    // The session list is emptied only after the loop, together with the records it protected.
    if (!keepSchoolSessionPictures)
        Constants::textureRepositorySessionImages.clear();
}

// ------------------------------------------------ live scoring, schools

void CommonFunctions::setActiveSport() const
{
    static const QList<int> scored{1, 2, 3, 6, 8, 9, 10, 11, 12, 17, 18, 19, 20, 26, 34, 35};
    // The flag is a snapshot: call this again after CURRENT_ROOT_SPORT changes. A sport that is
    // not in the list switches it off.
    Constants::IS_GAME_MANAGER_ACTIVE_IN_SPORT = scored.contains(Constants::CURRENT_ROOT_SPORT);
}

bool CommonFunctions::PullToRefreshExcludedListCheck(const QString &action) const
{
    // The leading :: picks the free function. Without it the name would mean this method, which
    // would call itself without end.
    return ::PullToRefreshExcludedListCheck(action);
}

// Groups the schools by state and sorts the groups. The data may be the list itself or an object
// that holds it under "schools"; anything else gives an empty result.
QList<StateVO> CommonFunctions::processSchoolListData(const QVariant &data) const
{
    QVariantList records = data.toList();
    if (records.isEmpty() && Toolbelt::isObject(data))
        records = data.toMap().value(QStringLiteral("schools")).toList();
    QList<StateVO> states;
    for (const QVariant &item : std::as_const(records)) {
        // Entries that are not objects are skipped, and the rest of the list is still used.
        if (!Toolbelt::isObject(item))
            continue;
        const QVariantMap r = item.toMap();
        // A field missing from the record is passed on as an invalid variant.
        SchoolVO school(r.value(QStringLiteral("id")), r.value(QStringLiteral("name")),
                        r.value(QStringLiteral("mascot")), r.value(QStringLiteral("city")),
                        r.value(QStringLiteral("state")), r.value(QStringLiteral("apple_store")),
                        r.value(QStringLiteral("google_store")), r.value(QStringLiteral("logo")));
        auto it =
            std::find_if(states.begin(), states.end(), [&](const StateVO &s) { return s.name() == school.state(); });
        if (it == states.end()) {
            states.append(StateVO(school.state()));
            // append may move the list's storage, so the iterator has to be taken again before it
            // is used.
            it = states.end() - 1;
        }
        // Schools are added in the order they arrive, and the sort below moves whole states only,
        // so that order lasts within each state.
        it->schools().append(school);
    }
    // Schools without a state are listed after the named states.
    QCollator collator;
    std::stable_sort(states.begin(), states.end(), [&](const StateVO &a, const StateVO &b) {
        // When just one of the two names is empty, the named state comes first: "Texas", "" and
        // "Ohio" end up as "Ohio", "Texas", "".
        if (a.name().isEmpty() != b.name().isEmpty())
            return b.name().isEmpty();
        return collator.compare(a.name(), b.name()) < 0;
    });
    return states;
}
