/*
 * Draws a pro athlete's profile from the shared STUDENT_DATA as a stack in one scroller: the
 * cover, the detail section and a block of media for the sport in view. setupPage() makes the
 * scroller, sizes it and calls build(), which empties the scroller and makes every part anew. A
 * later answer only replaces STUDENT_DATA and starts a timer, and its timeout runs build() again.
 * build() also sets ROSTER_SELECTED_SPORT, by which the media tabs find the same sport's entry.
 */
#include "screens/roster/ProRoster.h"

#include "common/AppButton.h"
#include "common/AppButtonFactory.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "constants/NavigationNames.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "gadgets/layout/BroltCropAndBlurHeader.h"
#include "images/AssetManager.h"
#include "screens/roster/DetailSectionProRoster.h"
#include "screens/roster/MediaCards.h"
#include "gadgets/TextGadget.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "screens/roster/ProfileScroller.h"
#include "screens/roster/StudentData.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "images/CacheableImageLoader.h"
#include "utils/stripBreakTag.h"

#include <QMetaObject>

namespace {
// Design units of the cover's overlay.
constexpr double PHOTO_X = 122;
constexpr double PHOTO_Y = 307;
constexpr double PHOTO_WIDTH = 280;
constexpr double PHOTO_HEIGHT = 315;
constexpr double PHOTO_INSET = 5;
constexpr double TEXT_X = 430;
constexpr double NAME_WIDTH = 760;
constexpr double NAME_MIN_HEIGHT = 90;
// Both cover texts are placed by their bottom edge, measured up from the photo's bottom at 307 +
// 315 = 622. The name ends at 622 - 170 = 452 and the measurements at 622 - 115 = 507, so a name
// that wraps grows upwards, away from the measurements.
constexpr double NAME_ABOVE_PHOTO_BOTTOM = 170;
constexpr double MEASUREMENTS_ABOVE_PHOTO_BOTTOM = 115;
constexpr double COVER_GAP = 103;
constexpr double SECTION_SPACER = 70;
constexpr double SECTION_ROW_HEIGHT = 110;
constexpr double STRIP_ITEM = 340;
constexpr double CARD_HEIGHT = 570;
constexpr double CARD_CAPTION_BOTTOM = 36;
constexpr double CARD_BADGE_TOP = 28;

bool isNotchedButNotMax()
{
    return (Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR) && !Constants::IS_IPHONEXS_MAX;
}
} // namespace

ProRoster::ProRoster(QQuickItem *parent)
    : AthletePage(QStringLiteral("pro-roster"), parent)
{
    // A plain timer, stopped when the page leaves.
    m_rebuild.setSingleShot(true);
    m_rebuild.setInterval(REBUILD_DELAY_MS);
    connect(&m_rebuild, &QTimer::timeout, this, [this] { build(); });
}

QString ProRoster::nameLine(const QVariantMap &record)
{
    const QString number = StudentData::shown(record.value(QStringLiteral("student_number")));
    const QString name = StudentData::fullName(record);
    return number.isEmpty() ? name : number + QLatin1Char(' ') + name;
}

QString ProRoster::measurementsLine(const QVariantMap &record)
{
    const QString height = StudentData::shown(record.value(QStringLiteral("student_height")));
    const QString year = StudentData::shown(record.value(QStringLiteral("student_year")));
    const QString position = stripBreakTag(StudentData::shown(record.value(QStringLiteral("student_position"))));
    const QVariant weight = record.value(QStringLiteral("student_weight"));
    if (StudentData::weightMissing(weight))
        return height + QLatin1Char(' ') + year + QStringLiteral(" - ") + position;
    return height + QLatin1Char(' ') + StudentData::shown(weight) + QStringLiteral(" lbs ") + year
           + QStringLiteral(" - ") + position;
}

// Both ids go through textForm() before they are compared, so their variant types need not agree.
// The first match wins. When pro_sports is missing, is no list or has no match, the result is -1,
// and build() then adds no media block and leaves ROSTER_SELECTED_SPORT as it was.
int ProRoster::proSportIndex(const QVariant &answer)
{
    const QVariant sports = answer.toMap().value(QStringLiteral("pro_sports"));
    if (!Toolbelt::hasValue(sports) || !Toolbelt::isList(sports))
        return -1;
    const QString wanted = Toolbelt::textForm(Constants::SELECTED_SPORT_ID);
    const QVariantList list = sports.toList();
    for (int i = 0; i < list.size(); ++i) {
        if (Toolbelt::textForm(list.at(i).toMap().value(QStringLiteral("sport_id"))) == wanted)
            return i;
    }
    return -1;
}

void ProRoster::setupPage()
{
    // The scroller has to exist first, since layout() and build() both use it. Sizing it before
    // build() lets the items be centred in the right width as they are added.
    makeScroller([this] { layout(); });
    layout();
    build();
}

void ProRoster::layout()
{
    // No bars are stacked above this page, so the scroller starts right after the room kept for
    // the refresh indicator. The height is held at 0 or more, because the calculated one may be
    // negative.
    const double top = stackTop(nullptr, nullptr) + loaderRoom();
    scroller()->setPosition({0, top});
    scroller()->setSize({Constants::STAGE_WIDTH, qMax(0.0, getCalculatedSportsContentHeight())});
}

void ProRoster::build()
{
    // Emptying the scroller first is what lets build() run again after a pull. The members that
    // point to the old parts are guarded pointers, so one that is not set again, such as the strip
    // of an athlete without photos, becomes null once its item is deleted.
    scroller()->clear();
    const QVariantMap record = StudentData::record(Constants::STUDENT_DATA);
    StudentData::showBanner(Constants::SELECTED_SPORT + QLatin1Char('/') + page().id);
    trackScreen(StudentData::athletePath(record));
    // Without a record the banner and the screen view have still been handled, but the scroller
    // stays empty.
    if (record.isEmpty())
        return;
    scroller()->addItem(makeCover(record));
    m_details = new DetailSectionProRoster;
    m_details->setObjectName(QStringLiteral("detailSection"));
    m_details->initialize();
    scroller()->addItem(m_details, units(COVER_GAP));
    const int index = proSportIndex(Constants::STUDENT_DATA);
    if (index >= 0) {
        // Set before the section buttons exist, because the media tabs look up their entry of
        // pro_sports by this index.
        Constants::ROSTER_SELECTED_SPORT = index;
        // No gap: without custom fields the block still starts the cover's gap below it.
        scroller()->addItem(makeMediaBlock(StudentData::proSport(Constants::STUDENT_DATA, index)));
    }
}

// Makes the header image and puts the framed photo and the two text lines on it as children, so
// that they scroll and are deleted with it. The caller adds the result to the scroller.
QQuickItem *ProRoster::makeCover(const QVariantMap &record)
{
    const CommonFunctions cf;
    const QVariant coverPhoto = record.value(QStringLiteral("pro_cover_photo"));
    m_cover = BroltCropAndBlurHeader::create(scroller(), cf.dataValidator(coverPhoto));
    m_cover->setObjectName(QStringLiteral("cover"));
    m_cover->setSize({Constants::STAGE_WIDTH, units(BroltCropAndBlurHeader::HEIGHT)});
    m_cover->setMediaData(StudentData::onePhoto(coverPhoto));

    BroltBackground *backing = adopt(BroltBackground::plain(units(PHOTO_WIDTH), units(PHOTO_HEIGHT), Qt::white),
                                     static_cast<QQuickItem *>(m_cover));
    backing->setObjectName(QStringLiteral("photoBacking"));
    backing->setPosition({units(PHOTO_X), units(PHOTO_Y)});
    // Above those children of the cover that keep the default z of 0, in whatever order they are
    // added.
    backing->setZ(1);
    m_photo = new CacheableImageLoader(&AssetManager::instance(), true, false, backing);
    m_photo->setObjectName(QStringLiteral("photo"));
    m_photo->setFillMode(ImageLoader::Stretch);
    // The photo leaves 5 units of the white backing visible on each side as a frame: 280 - 10 =
    // 270 wide and 315 - 10 = 305 high.
    const QRectF area(units(PHOTO_INSET), units(PHOTO_INSET), units(PHOTO_WIDTH - 2 * PHOTO_INSET),
                      units(PHOTO_HEIGHT - 2 * PHOTO_INSET));
    m_photo->setPosition(area.topLeft());
    m_photo->setSize(area.size());
    // Sets the size again once the image is in, so that the photo fills the frame whatever size
    // the load gave it. It is connected before loadSource(), which also covers a load that
    // completes within that call. The photo is the context object, so the connection ends with it.
    connect(m_photo, &ImageLoader::complete, m_photo, [photo = m_photo.data(), area] { photo->setSize(area.size()); });
    connect(m_photo, &ImageLoader::triggered, this, &ProRoster::tapPhoto);
    const QString shown = StudentData::shown(record.value(QStringLiteral("student_photo")));
    m_photo->loadSource(shown.isEmpty() ? PHOTO_PLACEHOLDER : shown);

    const double photoBottom = units(PHOTO_Y + PHOTO_HEIGHT);
    m_name = adopt(
        cf.GenerateLabel(nameLine(record), FontNames::OPEN_SANS_SEMIBOLD, units(68), Constants::CONFIG_CAPTION_COLOR),
        static_cast<QQuickItem *>(m_cover));
    m_name->setObjectName(QStringLiteral("nameLine"));
    // This is a local copy; the new leading counts only after setRenderer().
    TextRenderer nameFormat = m_name->renderer();
    nameFormat.leading = units(-20);
    m_name->setRenderer(nameFormat);
    m_name->setWordWrap(true);
    m_name->setWidth(units(NAME_WIDTH));
    // Leading, wrapping and width must be set before measure(), as the height depends on them. A
    // name 160 units high gets a box of 160 with its top at 452 - 160 = 292; one of 80 units gets
    // the minimum of 90, with its top at 362.
    m_name->setHeight(qMax(units(NAME_MIN_HEIGHT), m_name->measure().height()));
    m_name->setPosition({units(TEXT_X), photoBottom - units(NAME_ABOVE_PHOTO_BOTTOM) - m_name->height()});
    m_name->setZ(1);

    m_measurements = adopt(cf.GenerateLabel(measurementsLine(record), FontNames::OPEN_SANS_REGULAR, units(45),
                                            Constants::CONFIG_MAIN_HEADING_COLOR),
                           static_cast<QQuickItem *>(m_cover));
    m_measurements->setObjectName(QStringLiteral("measurementsLine"));
    // This line is not wrapped, so its measured size is its box, however wide the text is.
    const QSizeF size = m_measurements->measure();
    m_measurements->setSize(size);
    m_measurements->setPosition({units(TEXT_X), photoBottom - units(MEASUREMENTS_ABOVE_PHOTO_BOTTOM) - size.height()});
    m_measurements->setZ(1);
    return m_cover;
}

// Opens pro_head_photo, not the student_photo that the cover shows. The record is read at the time
// of the tap, so between an answer and the rebuild the popup already uses the new data.
void ProRoster::tapPhoto()
{
    QObject *frame = Constants::APP_ENTRY_EXTERNAL_INSTANCE.data();
    if (isDisposed() || !frame)
        return;
    const QVariant large = StudentData::record(Constants::STUDENT_DATA).value(QStringLiteral("pro_head_photo"));
    // The method is found by name at run time: renaming it or changing its parameter in the frame
    // still compiles here, but the call then fails.
    QMetaObject::invokeMethod(frame, "displayMediaPopup", Q_ARG(QVariant, QVariant(StudentData::onePhoto(large))));
}

// Appends a spacer, a heading row and the optional content to the block at y, and moves y past
// each of them. The caller therefore adds the sections from top to bottom with the same y. A
// section without content takes 70 + 110 = 180 units. The block becomes the owner of the content.
void ProRoster::addSection(QQuickItem *block, double &y, const QString &label, double fontSize,
                           const QString &buttonName, QQuickItem *content)
{
    const double w = Constants::STAGE_WIDTH;
    BroltBackground *spacer =
        adopt(BroltBackground::plain(w, units(SECTION_SPACER), QColor::fromRgb(Constants::CONFIG_BG_COLOR)), block);
    spacer->setPosition({0, y});
    y += spacer->height();

    auto *row = adopt(new QQuickItem, block);
    row->setObjectName(buttonName + QStringLiteral("Row"));
    row->setSize({w, units(SECTION_ROW_HEIGHT)});
    row->setPosition({0, y});
    AppButton *button =
        CommonFunctions().GenerateBtn(QStringLiteral("arrowBtnHeader"), 1, nullptr, units(17), label,
                                      QStringLiteral("right"), FontNames::OPEN_SANS_LIGHT, units(fontSize),
                                      Constants::CONFIG_HEADING_COLOR, QStringLiteral("left"), 1, 0, buttonName);
    button->setObjectName(buttonName);
    if (button->icon() && isNotchedButNotMax())
        button->icon()->setScale(0.65);
    adopt(button, row);
    // The button's bottom edge lies 20 units above the row's: a button 40 units high starts at 110
    // - 20 - 40 = 50.
    const double buttonHeight = button->height() > 0 ? button->height() : button->implicitHeight();
    button->setPosition({units(60), row->height() - units(20) - buttonHeight});
    y += row->height();

    if (content) {
        adopt(content, block);
        content->setPosition({0, y});
        // The height is read once, here; content that grows later does not move the sections below
        // it.
        y += content->height() > 0 ? content->height() : content->implicitHeight();
    }
}

// Each list that is present gets a section, in the order photos, news, videos, and a missing list
// leaves no gap. The sum of the section heights becomes the block's own height, by which the
// scroller stacks it.
QQuickItem *ProRoster::makeMediaBlock(const QVariantMap &proSport)
{
    auto *block = new QQuickItem;
    block->setObjectName(QStringLiteral("mediaBlock"));
    m_media = block;
    double y = 0;
    const QVariant photos = proSport.value(QStringLiteral("photos"));
    if (StudentData::present(photos)) {
        QVariantList items;
        // The strip's items carry just the thumbnail and id, in the order of the records, while
        // setMediaData() below gets the complete records.
        for (const QVariant &photo : photos.toList()) {
            const QVariantMap p = photo.toMap();
            items.append(QVariantMap{{QStringLiteral("src"), p.value(QStringLiteral("photo_thumb"))},
                                     {QStringLiteral("id"), p.value(QStringLiteral("photo_id"))}});
        }
        m_strip =
            GalleryGadget::create(block, Constants::STAGE_WIDTH, 0, units(STRIP_ITEM), units(STRIP_ITEM), true, items);
        m_strip->setObjectName(QStringLiteral("photoStrip"));
        m_strip->setMediaData(photos.toList());
        m_strip->setDataType(QStringLiteral("photo"));
        // Comes before addSection(), which reads the strip's height; the strip was created with a
        // height of 0.
        m_strip->validate();
        addSection(block, y, QStringLiteral("Photos"), 45, Commands::PRO_ROSTER_PHOTOS, m_strip);
    }
    // An empty list keeps its heading and shows no card.
    const QVariant news = proSport.value(QStringLiteral("news"));
    if (StudentData::present(news)) {
        const QVariantList entries = news.toList();
        QQuickItem *card = nullptr;
        if (!entries.isEmpty()) {
            const QVariantMap first = entries.constFirst().toMap();
            card =
                MediaCards::newsCard(first, units(CARD_HEIGHT), units(CARD_CAPTION_BOTTOM),
                                     MediaCards::dateBox(first.value(QStringLiteral("news_date"))),
                                     units(CARD_BADGE_TOP), [](const QVariant &id) {
                                         // The frame is looked up at the time of the tap, not
                                         // captured, so a tap after the frame is gone does
                                         // nothing.
                                         if (QObject *frame = Constants::APP_ENTRY_EXTERNAL_INSTANCE.data())
                                             QMetaObject::invokeMethod(frame, "displayNewsDetail", Q_ARG(QVariant, id));
                                     });
        }
        addSection(block, y, QStringLiteral("News"), 40, Commands::PRO_ROSTER_NEWS, card);
    }
    const QVariant videos = proSport.value(QStringLiteral("videos"));
    if (StudentData::present(videos)) {
        const QVariantList entries = videos.toList();
        QQuickItem *card =
            entries.isEmpty() ? nullptr : MediaCards::videoCard(entries.constFirst().toMap(), units(CARD_HEIGHT));
        addSection(block, y, QStringLiteral("Videos"), 40, Commands::PRO_ROSTER_VIDEOS, card);
    }
    block->setSize({Constants::STAGE_WIDTH, y});
    return block;
}

void ProRoster::handleAnswer(const QVariant &answer, const Delivery &)
{
    // An answer without a student record changes nothing; the page keeps what it shows.
    if (!StudentData::hasRecord(answer))
        return;
    Constants::STUDENT_DATA = answer;
    // Starting a running timer begins the wait again, so answers less than 300 ms apart lead to
    // one rebuild, drawn from the last of them.
    m_rebuild.start();
}

void ProRoster::dispose()
{
    if (isDisposed())
        return;
    // Otherwise a pending timeout could run build() on a page that is disposed of but not yet
    // deleted.
    m_rebuild.stop();
    ContentScreen::dispose();
}
