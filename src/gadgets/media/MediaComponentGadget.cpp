/*
 * Shows a picture card with a shade, a caption, up to four corner items and a play mark, and
 * handles its taps. Entering a window builds the children inside one group; leaving it takes them
 * apart for good. The cover loads directly or, for a video record address, after the record has
 * been fetched and its picture address read. The cover's height drives the card's height, and each
 * change runs layout again. A tap goes to the listener if there is one, else video and photo cards
 * ask for the media popup.
 */
#include "gadgets/media/MediaComponentGadget.h"

#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/ItemRelease.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "core/UncaughtErrors.h"
#include "gadgets/TextGadget.h"
#include "core/Logger.h"
#include "images/CacheableImageLoader.h"
#include "utils/WebTransfer.h"
#include "gadgets/media/WebSurface.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QUrl>

#include <utility>

namespace {
const Logger &log()
{
    static const Logger logger("MediaComponentGadget");
    return logger;
}

constexpr double CAPTION_MARGIN = 60;
constexpr double CAPTION_FONT_SIZE = 52;
constexpr double SHADE_WIDTH = 1242;
constexpr double SHADE_HEIGHT = 241;
constexpr double REFIT_SECONDS = 0.5;
} // namespace

MediaComponentGadget::MediaComponentGadget(QQuickItem *parent)
    : MediaComponentGadget(MEDIA_COMPONENT_TYPE_IMAGE, {}, {}, {}, 0, 0, {}, parent)
{}

MediaComponentGadget::MediaComponentGadget(const QString &type, const QVariant &id, const QString &source,
                                           const QString &captionText, double width, double height, Options options,
                                           QQuickItem *parent)
    : QQuickItem(parent)
    , m_type(type)
    , m_id(id)
    , m_source(source)
    , m_captionText(captionText)
    , m_width(width)
    , m_height(height)
    , m_options(std::move(options))
{
    if (m_options.captionAlign.isEmpty())
        m_options.captionAlign = QStringLiteral("left");
    if (m_options.captionFontName.isEmpty())
        m_options.captionFontName = QStringLiteral("OpenSans");
    if (m_options.captionFontSize <= 0)
        m_options.captionFontSize = units(CAPTION_FONT_SIZE);
    if (!m_options.captionFontColor)
        m_options.captionFontColor = Constants::CONFIG_CAPTION_COLOR;
    // Each corner item starts flush in its own corner; the layout setters change these anchors
    // later.
    m_cornerAnchors[0].values = {{QStringLiteral("left"), 0}, {QStringLiteral("top"), 0}};
    m_cornerAnchors[1].values = {{QStringLiteral("right"), 0}, {QStringLiteral("top"), 0}};
    m_cornerAnchors[2].values = {{QStringLiteral("left"), 0}, {QStringLiteral("bottom"), 0}};
    m_cornerAnchors[3].values = {{QStringLiteral("right"), 0}, {QStringLiteral("bottom"), 0}};
    setSize({width, height});
}

MediaComponentGadget::~MediaComponentGadget()
{
    // The delayed refit captures this card and must not run after it is gone.
    FrameClock::instance().cancel(m_refit);
    // Corner items given to a card that was never built belong to nobody else.
    if (!m_built) {
        for (QQuickItem *corner :
             {m_options.leftTopIcon, m_options.rightTopIcon, m_options.leftBottomIcon, m_options.rightBottomIcon}) {
            // An item that has found a parent elsewhere is left to that parent. Once built, the
            // corner items are children of the group and go with it.
            if (corner && !corner->parent() && !corner->parentItem())
                delete corner;
        }
    }
}

void MediaComponentGadget::setData(const QVariant &data)
{
    m_data = data;
    // Kept apart from m_data because a tap on a video card overwrites m_data with a map. The next
    // tap still finds the address here.
    if (data.typeId() == QMetaType::QString)
        m_videoAddress = data.toString();
    emit dataChanged();
}

void MediaComponentGadget::setDataType(const QString &type)
{
    // An empty type becomes the text "null", which matches neither "video" nor "photo", so a tap
    // opens no popup.
    m_dataType = type.isEmpty() ? QStringLiteral("null") : type;
    emit dataChanged();
}

void MediaComponentGadget::setVideoType(const QString &type)
{
    m_videoType = type;
    emit dataChanged();
}

void MediaComponentGadget::setDate(const QString &date)
{
    m_date = date;
    emit dataChanged();
}

void MediaComponentGadget::setPictureCache(TextureCache *cache)
{
    m_pictureCache = cache;
    // Before the build the cache is only remembered; build() hands it to the cover.
    if (!m_cover || m_takenApart)
        return;
    // loadCover may start a new fetch, so a running one is dropped first; otherwise its late
    // answer could load the cover a second time.
    WebTransfer::abandon(std::exchange(m_record, nullptr));
    m_cover->setSharedCache(cache);
    loadCover();
}

void MediaComponentGadget::setOnImageTriggered(Triggered fn, const QVariantList &params)
{
    m_onImageTriggered = std::move(fn);
    m_onImageTriggeredParams = params;
}

QVariantList MediaComponentGadget::holderData() const
{
    // A list passes through as it is, a single map becomes a list of one, and anything else, such
    // as a plain video address, gives an empty list.
    if (m_data.typeId() == QMetaType::QVariantList)
        return m_data.toList();
    if (m_data.typeId() == QMetaType::QVariantMap)
        return {m_data};
    return {};
}

QString MediaComponentGadget::captionShown() const
{
    // Only the shown text is shortened; the map built on a tap carries the full caption.
    return CommonFunctions().shortString(m_captionText, CAPTION_LIMIT).toString();
}

// ------------------------------------------------------------------ building

void MediaComponentGadget::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // The scene change carries the new window, or null when the card leaves its window. A card
    // that was never built has nothing to take apart and can still be built later.
    if (change == ItemSceneChange) {
        UncaughtErrors::guard(QStringLiteral("MediaComponentGadget.stage"), [&] {
            if (value.window)
                build();
            else if (m_built)
                takeApart();
        });
    }
}

void MediaComponentGadget::build()
{
    // The layout setters call this too, so the build can come before the card has a window, and
    // the later scene change must not repeat it. A card taken apart is never rebuilt.
    if (m_built || m_takenApart)
        return;
    m_built = true;
    m_group = new QQuickItem(this);
    m_group->setSize({m_width, m_height});
    if (m_type == MEDIA_COMPONENT_TYPE_IMAGE) {
        m_cover = new CacheableImageLoader(&AssetManager::instance(), true, false, m_group);
        m_cover->setLoadingTexture(QStringLiteral("loading"));
        m_cover->setFillMode(ImageLoader::Stretch);
        m_cover->setSize({m_width, m_height});
        if (m_pictureCache)
            m_cover->setSharedCache(m_pictureCache);
        // These are connected before loadCover so that a load ending during the call is heard. The
        // shade, caption and play mark do not exist yet at that point, which is why layout and
        // coverFailed check for them.
        connect(m_cover, &ImageLoader::complete, this, [this] { fitHeight(); });
        connect(m_cover, &ImageLoader::ioError, this, [this] { coverFailed(); });
        connect(m_cover, &ImageLoader::triggered, this, [this] { coverTapped(); });
        loadCover();
    }
    fitHeight();
    // Measures once more after half a second, in addition to the fit on completion.
    m_refit = FrameClock::instance().delayedCall(REFIT_SECONDS, this, [this] { fitHeight(); });

    const CommonFunctions cf;
    m_shade = cf.GetIconAsImage(QStringLiteral("mediaComponentBottomShade"));
    m_shade->setParentItem(m_group);
    m_shade->setParent(m_group);
    m_shade->setStretch(true);
    m_shade->setSize({units(SHADE_WIDTH), units(SHADE_HEIGHT)});
    // Disabled items take no presses, so a tap on the shade reaches the cover beneath it. The same
    // goes for the caption and the play mark.
    m_shade->setEnabled(false);

    m_caption =
        TextGadget::create(captionShown(), Constants::STAGE_WIDTH - 2 * units(CAPTION_MARGIN), 0,
                           m_options.captionFontName, m_options.captionFontSize, *m_options.captionFontColor, 0,
                           m_options.captionAlign, m_options.captionAlign, QStringLiteral("bottom"), 0, units(10));
    m_caption->setParentItem(m_group);
    m_caption->setParent(m_group);
    m_caption->setEnabled(false);
    m_caption->setX(units(CAPTION_MARGIN));
    m_caption->validate();

    QQuickItem *corners[4] = {m_options.leftTopIcon, m_options.rightTopIcon, m_options.leftBottomIcon,
                              m_options.rightBottomIcon};
    for (QQuickItem *corner : corners) {
        if (!corner)
            continue;
        // From here the group owns the corner items, and they are released together with it.
        corner->setParentItem(m_group);
        corner->setParent(m_group);
        // The filter lets the card's listener hear a release on a corner item, which the cover
        // would not get.
        corner->installEventFilter(this);
    }
    if (m_options.showPlay) {
        m_play = cf.GetIconAsImage(QStringLiteral("playBtn"));
        m_play->setParentItem(m_group);
        m_play->setParent(m_group);
        m_play->setEnabled(false);
        // The cover may already have failed while it was being loaded above, before there was a
        // play mark to hide.
        m_play->setVisible(!m_coverFailed);
    }
    setWidth(m_width);
    // The earlier fits ran before these children existed, so they get their places here.
    layout();
}

bool MediaComponentGadget::isVideoRecordAddress(const QString &source)
{
    static const QRegularExpression recordPath(QStringLiteral("^/api/v2/video/[0-9]+\\.json$"));
    const QUrl url(source, QUrl::StrictMode);
    // The whole path must match and no query may follow: a path ending in video/123.json passes,
    // while video/abc.json or the same path with a query is loaded as an ordinary picture.
    return WebSurface::isLoadableUrl(url) && url.query().isEmpty() && recordPath.match(url.path()).hasMatch();
}

QString MediaComponentGadget::recordPicture(const QByteArray &answer)
{
    const QJsonDocument doc = QJsonDocument::fromJson(answer);
    // Malformed JSON, an empty array or a missing key all fall through Qt's default values to an
    // empty string, so the caller only has to test for empty.
    const QJsonValue picture = doc.array().at(0).toObject().value(QStringLiteral("thumbnail_large"));
    if (!WebSurface::isLoadableUrl(QUrl(picture.toString(), QUrl::StrictMode)))
        return {};
    return picture.toString();
}

void MediaComponentGadget::loadCover()
{
    if (isVideoRecordAddress(m_source))
        fetchRecord();
    else
        m_cover->loadSource(m_source);
}

void MediaComponentGadget::fetchRecord()
{
    TransferReply *reply =
        WebTransfer::get({QUrl(m_source), WebTransfer::Destination::Outside, WebTransfer::VIDEO_RECORD_LIMITS}, this);
    m_record = reply;
    connect(reply, &TransferReply::finished, this, [this, reply] {
        // The reply is still sending its signal here, so it can only be deleted later.
        reply->deleteLater();
        // By now the member may point to a newer request, which this older reply must not clear.
        if (m_record == reply)
            m_record = nullptr;
        UncaughtErrors::guard(QStringLiteral("MediaComponentGadget.record"), [&] {
            if (m_takenApart || !m_cover)
                return;
            // Both the transfer and the HTTP status have to succeed before the body is read.
            const bool answered = reply->failure() == WebTransfer::Failure::None && reply->isSuccessStatus();
            const QString picture = answered ? recordPicture(reply->body()) : QString();
            if (picture.isEmpty()) {
                log().warn(QStringLiteral("Video record without a picture"));
                coverFailed();
                return;
            }
            m_cover->loadSource(picture);
        });
    });
}

void MediaComponentGadget::coverFailed()
{
    if (m_coverFailed || !m_cover)
        return; // the failure cover itself is packaged: one fallback is enough
    // Set before the fallback loads, so that an error from that load returns above instead of
    // starting another.
    m_coverFailed = true;
    m_cover->loadSource(FAILURE_COVER);
    // The failure cover draws its own camera mark; a play mark over it would cover it.
    if (m_play)
        m_play->setVisible(false);
    fitHeight();
}

void MediaComponentGadget::fitHeight()
{
    if (m_takenApart || !m_group)
        return;
    // The cover's height wins over the height given at construction: a card made 600 high whose
    // cover stands at 700 becomes 700. Without a cover the given height stays.
    const double h = m_cover ? m_cover->height() : m_height;
    setHeight(h);
    m_group->setHeight(height());
    layout();
}

// ------------------------------------------------------------------- layout

void MediaComponentGadget::setCaptionLayout(const QString &property, double value)
{
    // The caption item is only made in build(), so without this call there would be nothing to
    // place yet. The other setters build first as well, which puts their corner items into the
    // group.
    build();
    setLayout(m_caption, m_captionAnchors, property, value);
}
void MediaComponentGadget::setLeftTopLayout(const QString &property, double value)
{
    build();
    setLayout(m_options.leftTopIcon, m_cornerAnchors[0], property, value);
}
void MediaComponentGadget::setRightTopLayout(const QString &property, double value)
{
    build();
    setLayout(m_options.rightTopIcon, m_cornerAnchors[1], property, value);
}
void MediaComponentGadget::setLeftBottomLayout(const QString &property, double value)
{
    build();
    setLayout(m_options.leftBottomIcon, m_cornerAnchors[2], property, value);
}
void MediaComponentGadget::setRightBottomLayout(const QString &property, double value)
{
    build();
    setLayout(m_options.rightBottomIcon, m_cornerAnchors[3], property, value);
}

void MediaComponentGadget::setLayout(QQuickItem *item, Anchors &anchors, const QString &property, double value)
{
    // An anchor replaces the other anchors of its axis.
    static const QStringList across{QStringLiteral("left"), QStringLiteral("right"),
                                    QStringLiteral("horizontalCenter")};
    static const QStringList down{QStringLiteral("top"), QStringLiteral("bottom"), QStringLiteral("verticalCenter")};
    const QStringList &axis = across.contains(property) ? across : down;
    // Setting "right" on the left-top item removes its "left" but keeps "top", so it moves across
    // and stays at the top edge.
    for (const QString &other : axis)
        anchors.values.remove(other);
    anchors.values.insert(property, value);
    if (item)
        place(item, anchors);
}

void MediaComponentGadget::place(QQuickItem *item, const Anchors &anchors)
{
    // Offsets count inward from the edges: in a card 1000 wide, an item 100 wide with "right" 20
    // gets x = 1000 - 20 - 100 = 880. Centre anchors shift from the middle instead. An axis
    // without an anchor keeps its coordinate.
    const double w = m_width;
    const double h = height();
    const auto &v = anchors.values;
    if (v.contains(QStringLiteral("left")))
        item->setX(v.value(QStringLiteral("left")));
    else if (v.contains(QStringLiteral("right")))
        item->setX(w - v.value(QStringLiteral("right")) - item->width());
    else if (v.contains(QStringLiteral("horizontalCenter")))
        item->setX((w - item->width()) / 2 + v.value(QStringLiteral("horizontalCenter")));
    if (v.contains(QStringLiteral("top")))
        item->setY(v.value(QStringLiteral("top")));
    else if (v.contains(QStringLiteral("bottom")))
        item->setY(h - v.value(QStringLiteral("bottom")) - item->height());
    else if (v.contains(QStringLiteral("verticalCenter")))
        item->setY((h - item->height()) / 2 + v.value(QStringLiteral("verticalCenter")));
}

void MediaComponentGadget::layout()
{
    // Runs during the build and after each height change, so each child is checked before it is
    // placed.
    if (!m_group)
        return;
    const double h = height();
    if (m_shade)
        m_shade->setY(h - m_shade->height());
    if (m_caption) {
        // The margin is the starting x; a horizontal anchor set through setCaptionLayout then
        // replaces it.
        m_caption->setX(units(CAPTION_MARGIN));
        place(m_caption, m_captionAnchors);
    }
    QQuickItem *corners[4] = {m_options.leftTopIcon, m_options.rightTopIcon, m_options.leftBottomIcon,
                              m_options.rightBottomIcon};
    for (int i = 0; i < 4; ++i) {
        if (corners[i])
            place(corners[i], m_cornerAnchors[i]);
    }
    if (m_play)
        m_play->setPosition({(m_width - m_play->width()) / 2, (h - m_play->height()) / 2});
}

// --------------------------------------------------------------------- taps

void MediaComponentGadget::coverTapped()
{
    // A listener takes the tap over completely: no popup is requested, whatever the data type. The
    // image trigger at the end runs in both cases.
    if (m_options.listener) {
        m_options.listener(m_id);
    } else if (m_dataType == QLatin1String("video") || m_dataType == QLatin1String("photo")) {
        if (m_dataType == QLatin1String("video")) {
            // The map replaces the plain address in m_data, so holderData() returns a list of one
            // entry for the popup. It is filled in before mediaPopupRequested goes out.
            m_data = QVariantMap{{QStringLiteral("url"), m_videoAddress},
                                 {QStringLiteral("caption"), m_captionText},
                                 {QStringLiteral("id"), m_id},
                                 {QStringLiteral("video_type"), m_videoType},
                                 {QStringLiteral("date"), m_date}};
            emit dataChanged();
        } else {
            m_showFirstItemId = 0; // the cover has no name: the first photo opens
        }
        emit mediaPopupRequested();
        if (QObject *frame = Constants::APP_ENTRY_EXTERNAL_INSTANCE.data()) {
            // The method is looked up by name at run time, and the call returns false when the
            // frame has none that takes a QVariant.
            if (!QMetaObject::invokeMethod(frame, "displayMediaPopup",
                                           Q_ARG(QVariant, QVariant::fromValue<QObject *>(this))))
                log().warn(QStringLiteral("The frame cannot open media"));
        }
    }
    if (m_onImageTriggered)
        m_onImageTriggered(QVariantList{m_id} + m_onImageTriggeredParams);
}

bool MediaComponentGadget::eventFilter(QObject *watched, QEvent *event)
{
    const bool lifted = event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd;
    if (lifted && m_options.listener) {
        // Like the cover's tap: the listener may drop the card's page, which
        // goes once the event is delivered.
        m_options.listener(m_id);
    }
    // The event is passed on rather than consumed, so the corner item still handles its own
    // release.
    return QQuickItem::eventFilter(watched, event);
}

void MediaComponentGadget::takeApart()
{
    // Set first, so that a refit or a record answer arriving from now on turns back early.
    m_takenApart = true;
    FrameClock::instance().cancel(m_refit);
    WebTransfer::abandon(std::exchange(m_record, nullptr));
    // The member is emptied before the release, so layout finds no group. The cover, shade,
    // caption, play mark and corner items go with the group as its children.
    releaseLater(std::exchange(m_group, nullptr));
}
