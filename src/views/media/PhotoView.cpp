/*
 * Shows a list of photos one at a time across the stage, with the previous and next ones waiting
 * at its sides, and lets the shown one be zoomed, swiped, saved or shared. open builds up to three
 * slots, and a poll then asks the cache and the download queue for the pictures of those still
 * loading. Touches go to imgHolderHandler, which drags the photos and ends in a slide; a slide to
 * another photo discards the slots and builds new ones around the new index. Saving and sharing
 * load the picture through a separate loader. dispose stops timers, tweens and connections before
 * the slots go.
 */
#include "views/media/PhotoView.h"

#include "common/ItemRelease.h"
#include "common/AssetImage.h"
#include "common/LoadingScreen.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/TextGadget.h"
#include "core/UncaughtErrors.h"
#include "images/AssetManager.h"
#include "services/ShareService.h"
#include "images/CacheableImageLoader.h"
#include "images/CacheableTexture.h"
#include "utils/ImageCacheFiles.h"
#include "utils/LoaderCustom.h"
#include "core/Logger.h"
#include "utils/PhotoDownloadQueue.h"
#include "views/AppEntry.h"
#include "views/media/PhotoGallery.h"
#include "views/media/Zooming.h"

#include <QGuiApplication>
#include <QPainter>

#include <utility>

namespace {
const Logger &log()
{
    static const Logger logger("PhotoView");
    return logger;
}

// QPointers read null once their object is deleted, so gallery() and assets() then return to their
// defaults.
QPointer<PhotoGallery> g_gallery;
QPointer<AssetManager> g_assets;

PhotoGallery *desktopGallery()
{
    static DesktopPhotoGallery *gallery = new DesktopPhotoGallery(QCoreApplication::instance());
    return gallery;
}

const QString CENTER = QStringLiteral("center");
const QString RIGHT = QStringLiteral("right");
const QString LEFT = QStringLiteral("left");

// Pictures over 2048 pixels are scaled down (the width tested first) into a white-filled bitmap.
QImage capped(const QImage &picture)
{
    const QSize size = CacheableImageLoader::cappedSize(picture.size());
    // A picture within the limit is returned unchanged, with any transparency; only a scaled one
    // is laid on white.
    if (size == picture.size())
        return picture;
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
    return out;
}
} // namespace

PhotoView::PhotoView(QQuickItem *parent)
    : QQuickItem(parent)
{
    setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    m_slotLayer = new QQuickItem(this);
    m_slotLayer->setSize(size());
    m_poll.setInterval(POLL_MS);
    connect(&m_poll, &QTimer::timeout, this, [this] { checkPhotoTexture(); });
    m_tick.setInterval(TICK_MS);
    // Counts how long a finger has been down, which imgHolderHandler compares with FLICK_TICKS to
    // tell a flick from a slow drag.
    connect(&m_tick, &QTimer::timeout, this, [this] { ++m_tickCount; });
    m_toastTimer.setSingleShot(true);
    m_toastTimer.setInterval(TOAST_MS);
    connect(&m_toastTimer, &QTimer::timeout, this, [this] {
        m_toastText.clear();
        emit toastChanged();
    });
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(CACHE_SAVE_MS);
    // m_cache exists by the time this fires, because only addZooming starts the timer and that
    // happens after open. Swiping to another photo stops the timer, so a photo passed over quickly
    // is not written.
    connect(&m_saveTimer, &QTimer::timeout, this,
            [this] { m_cache->savePhotoToAppDir(m_pendingSaveBitmap, m_pendingSaveUrl); });
}

PhotoView::~PhotoView()
{
    dispose();
}

PhotoView *PhotoView::create(QObject *owner, const QVariantList &photos, const QVariant &showFirstItemId)
{
    // Off the scene until it is open and sized.
    PhotoView *view = ViewFactory::create<PhotoView>(QStringLiteral("views/media/PhotoViewView.qml"), nullptr);
    // Sets the QObject parent, which owns the view, and not the visual parent, so it is still not
    // drawn.
    view->setParent(owner);
    view->open(photos, showFirstItemId);
    return view;
}

void PhotoView::setGallery(PhotoGallery *gallery)
{
    g_gallery = gallery;
}
PhotoGallery *PhotoView::gallery()
{
    return g_gallery ? g_gallery.data() : desktopGallery();
}
void PhotoView::setAssets(AssetManager *assets)
{
    g_assets = assets;
}

AssetManager *PhotoView::assets() const
{
    if (g_assets)
        return g_assets;
    return AppEntry::assets() ? AppEntry::assets() : &AssetManager::instance();
}

PhotoDownloadQueue *PhotoView::queue() const
{
    // Null when no queue is set or the object is of another type, so callers test the result.
    return qobject_cast<PhotoDownloadQueue *>(Constants::photoDownloadQueue.data());
}

void PhotoView::open(const QVariantList &photos, const QVariant &showFirstItemId)
{
    if (m_opened)
        return;
    m_opened = true;
    m_cache = std::make_unique<CacheableTexture>(assets());
    m_photos = photos;
    bool ok = false;
    const int first = showFirstItemId.toInt(&ok);
    // The value is used as an index into photos. Anything that is not a number or is out of range
    // falls back to 0: with 5 photos, both 7 and -1 open the first.
    m_imgIndex = ok && first >= 0 && first < photos.size() ? first : 0;
    setActionsActive(false);
    if (photos.isEmpty())
        return;
    if (PhotoDownloadQueue *q = queue())
        q->downloadData(photos);
    buildSlots();
    m_poll.start();
    // Asks once right away, so that a photo already at hand does not wait for the first poll
    // interval.
    checkPhotoTexture();
}

// -------------------------------------------------------------------- slots

void PhotoView::buildSlots()
{
    const double stageW = Constants::STAGE_WIDTH;
    const auto add = [&](int index, const QString &position, double x) {
        const QVariantMap record = m_photos.at(index).toMap();
        Slot slot;
        slot.id = record.value(QStringLiteral("photo_id"));
        slot.imgUrl = record.value(QStringLiteral("photo_large")).toString();
        slot.position = position;
        // Serials are not reused within a view, so a late cache reply meant for a discarded slot
        // matches none of the new ones.
        slot.serial = m_nextSerial++;
        slot.container = new TouchArea(m_slotLayer);
        slot.container->setObjectName(position + QStringLiteral("Slot"));
        slot.container->setSize(size());
        slot.container->setX(x);
        slot.holder = makeLoadingSprite();
        // Both parents are needed: the QObject parent owns the sprite and the visual parent draws
        // it, and setting one does not set the other.
        slot.holder->setParent(slot.container);
        slot.holder->setParentItem(slot.container);
        TouchArea *container = slot.container;
        connect(container, &TouchArea::touched, this,
                [this, container](const TouchReport &report) { imgHolderHandler(report, container); });
        m_slots.append(slot);
    };
    // The centre must be added first, since m_slots.first() is taken as the centre below and in
    // zoomingRefreshHandler. With 3 photos, index 0 gives centre and right, index 1 all three, and
    // index 2 centre and left.
    add(m_imgIndex, CENTER, 0);
    if (m_imgIndex < m_photos.size() - 1)
        add(m_imgIndex + 1, RIGHT, stageW);
    if (m_imgIndex > 0)
        add(m_imgIndex - 1, LEFT, -stageW);
    m_centreItem = m_slots.first().container;
    m_slotPivotX = 0;
    m_imgUrl = m_slots.first().imgUrl;
    setNeighbourAlpha(m_isSwapable ? 1 : 0, false);
}

QQuickItem *PhotoView::makeLoadingSprite()
{
    // Fully transparent over the whole stage, so that it takes the touches while the photo loads.
    auto *sprite = new QQuickItem;
    sprite->setObjectName(QStringLiteral("loading"));
    sprite->setSize(size());
    auto *quad = ViewFactory::create<AssetImage>(QStringLiteral("common/AssetImageView.qml"), sprite);
    quad->setTextureName(QStringLiteral("loadingQuad"));
    quad->setSize({quad->implicitWidth(), quad->implicitHeight()});
    quad->setPosition({(width() - quad->width()) / 2, (height() - quad->height()) / 2});
    auto *spinner = ViewFactory::create<LoadingAnimation>(QStringLiteral("common/LoadingAnimationView.qml"), sprite);
    spinner->setFrames(LoadingScreen::frameNames());
    spinner->place(width() / 2, height() / 2 - spinner->height() / 2);
    spinner->start();
    return sprite;
}

void PhotoView::clearSlots()
{
    // The zoom was activated on the centre slot's holder, so it is disposed before the containers
    // are released. m_zoom and m_centreItem are cleared as well, because both refer to items that
    // go away here.
    if (m_zoom)
        m_zoom->dispose();
    m_zoom = nullptr;
    for (Slot &slot : m_slots)
        releaseLater(std::exchange(slot.container, nullptr));
    m_slots.clear();
    m_centreItem = nullptr;
}

// Returns null when there is no photo on that side. The pointer leads into m_slots, so it must not
// be kept across clearSlots or buildSlots.
PhotoView::Slot *PhotoView::slotFor(const QString &position)
{
    for (Slot &slot : m_slots) {
        if (slot.position == position)
            return &slot;
    }
    return nullptr;
}

PhotoView::Slot *PhotoView::slotBySerial(quint64 serial)
{
    for (Slot &slot : m_slots) {
        if (slot.serial == serial)
            return &slot;
    }
    return nullptr;
}

// ------------------------------------------------------------------ lookups

void PhotoView::checkPhotoTexture()
{
    if (m_disposed)
        return;
    // Serials, not references: a reply given at once may rebuild nothing, but stay safe.
    QList<quint64> order;
    // The centre comes first, so the photo on view is asked for before its neighbours. Slots that
    // have a picture or have failed are left out.
    for (const QString &position : {CENTER, RIGHT, LEFT}) {
        if (Slot *slot = slotFor(position); slot && slot->loading)
            order.append(slot->serial);
    }
    for (quint64 serial : order) {
        if (Slot *slot = slotBySerial(serial); slot && slot->loading)
            lookup(*slot);
    }
}

void PhotoView::lookup(Slot &slot)
{
    const QString textureName = ImageCacheFiles::plainName(slot.imgUrl);
    // Pictures already taken from the queue by this view are reused, so swiping back to one shows
    // it at once. The bitmap and address go along with it, which lets addZooming schedule the
    // cache write again if the earlier one was cut short.
    for (const Known &known : std::as_const(m_known)) {
        if (known.textureName == textureName) {
            showInSlot(slot, known.image, known.bitmap, known.url);
            return;
        }
    }
    // The flag keeps the poll from repeating the request on each round. A neighbour that is swiped
    // to the centre gets a new slot, and with it a request of its own.
    if (slot.position == CENTER && !slot.prioritize) {
        slot.prioritize = true;
        if (PhotoDownloadQueue *q = queue())
            q->prioritize(slot.id);
    }
    // The reply may arrive after the view has gone or the slots have been rebuilt. The callback
    // therefore holds a guarded pointer and the serial, not the slot reference.
    const quint64 serial = slot.serial;
    QPointer<PhotoView> self(this);
    m_cache->isPhotoDownloaded(
        slot.imgUrl, textureName,
        [self, serial](const QString &value, bool found, const QString &position, const QVariant &) {
            if (self)
                self->isDownloadedResponse(value, found, position, serial);
        },
        slot.position, serial);
}

void PhotoView::isDownloadedResponse(const QVariant &value, bool found, const QString &, quint64 serial)
{
    // A reply for a slot that has since been replaced is dropped.
    Slot *slot = slotBySerial(serial);
    if (!slot || !slot->loading)
        return;
    if (found) {
        const QImage picture = assets()->texture(value.toString());
        // The empty bitmap tells addZooming that there is nothing to write, as this picture came
        // from the cache.
        if (!picture.isNull())
            showInSlot(*slot, picture, {}, {});
        return; // a cached file that makes no picture keeps the slot loading
    }
    PhotoDownloadQueue *q = queue();
    // The two lists run in parallel: a position in contentURLArr picks the entry in contentArr.
    // The -1 also stands for a missing queue or one without lists, so both cases end in waiting.
    const qsizetype at = q && q->hasLists() ? q->contentURLArr().indexOf(value.toString()) : -1;
    if (at < 0) {
        if (q && q->hasLists() && q->failedURLArr().contains(slot->imgUrl))
            showFailure(*slot);
        return; // not downloaded yet: a later poll asks again
    }
    const QImage bitmap = q->contentArr().at(at).content;
    const QImage picture = capped(bitmap);
    // Keeps the capped picture for drawing and the full bitmap for the cache write, so neither has
    // to be made again.
    m_known.append({picture, bitmap, value.toString(), ImageCacheFiles::plainName(value.toString())});
    showInSlot(*slot, picture, bitmap, value.toString());
}

void PhotoView::showFailure(Slot &slot)
{
    log().warn(QStringLiteral("A photo could not be loaded: {0}"), slot.imgUrl);
    releaseLater(std::exchange(slot.holder, nullptr));
    // As large as the stage, like the loading sprite it replaces, so it takes the swipes.
    auto *failure =
        TextGadget::create(FAILED_TEXT, width(), height(), FontNames::OPEN_SANS_REGULAR, units(50), 0xFFFFFF, 0,
                           QStringLiteral("center"), QStringLiteral("center"), QStringLiteral("middle"));
    failure->setObjectName(QStringLiteral("failed"));
    failure->setSize(size());
    failure->setParent(slot.container);
    failure->setParentItem(slot.container);
    slot.holder = failure;
    // Takes the slot out of the polling; a rebuild after a swipe asks afresh. Since addZooming is
    // not called, save and share stay off, and the container remains the item that is swiped.
    slot.loading = false;
}

void PhotoView::showInSlot(Slot &slot, const QImage &picture, const QImage &bitmap, const QString &address)
{
    releaseLater(std::exchange(slot.holder, nullptr));
    auto *image = new ImageLoader(assets());
    image->setObjectName(slot.position + QStringLiteral("Photo"));
    image->setFillMode(ImageLoader::Stretch);
    image->setSource(picture);
    // Fitted: as wide as the stage, centred vertically.
    const double stageW = Constants::STAGE_WIDTH;
    // On a stage 1000 wide and 2000 high, a 1600 by 1200 picture becomes 1000 by 750 and sits at y
    // 625. The test avoids dividing by a zero width.
    const double h = picture.width() > 0 ? stageW * picture.height() / picture.width() : 0;
    image->setSize({stageW, h});
    image->setPosition({0, Constants::STAGE_HEIGHT / 2 - std::floor(h / 2)});
    image->setParent(slot.container);
    image->setParentItem(slot.container);
    slot.holder = image;
    slot.loading = false;
    // A neighbour gets no zoom yet; it is given one when a swipe rebuilds it as the centre.
    if (slot.position == CENTER)
        addZooming(slot, bitmap, address);
}

void PhotoView::addZooming(Slot &slot, const QImage &bitmap, const QString &address)
{
    m_zoom = new Zooming(m_slotLayer);
    m_zoom->setObjectName(QStringLiteral("zoom"));
    m_zoom->active(slot.holder, [this] { removeNeighborFromZooming(); });
    Zooming *zoom = m_zoom;
    connect(zoom, &TouchArea::touched, this,
            [this, zoom](const TouchReport &report) { imgHolderHandler(report, zoom); });
    // From here on the zoom is dragged in place of the slot's container. The anchor methods
    // compare m_centreItem with m_zoom to know which of the two they are moving.
    m_centreItem = zoom;
    setActionsActive(true);
    if (!bitmap.isNull()) {
        // One write is pending at a time: a newer picture replaces the waiting one and starts the
        // interval again.
        m_saveTimer.stop();
        m_pendingSaveBitmap = bitmap;
        m_pendingSaveUrl = address;
        m_saveTimer.start();
    }
}

// ------------------------------------------------------------------- swipes

double PhotoView::centreAnchorX() const
{
    // The anchor is the stage x of the centre item's pivot. The zoom's position is already that
    // point; a plain container has no pivot of its own, so m_slotPivotX holds the distance from
    // its left edge.
    if (m_zoom && m_centreItem == m_zoom)
        return m_zoom->position().x();
    return m_centreItem ? m_centreItem->x() + m_slotPivotX : 0;
}

// The inverse of centreAnchorX: with m_slotPivotX at 300, an anchor of 350 puts the container at x
// 50.
void PhotoView::setCentreAnchorX(double x)
{
    if (m_zoom && m_centreItem == m_zoom)
        m_zoom->setPosition({x, m_zoom->position().y()});
    else if (m_centreItem)
        m_centreItem->setX(x - m_slotPivotX);
}

// Moves the anchor under the finger while the picture stays where it is, so the anchor starts out
// equal to m_zoomingInitX and their difference is the distance dragged.
void PhotoView::reanchorCentre(double stageX)
{
    if (m_zoom && m_centreItem == m_zoom) {
        // Take position 500, pivot 500 and scale 2: the left edge is at -500. A touch at 300 gives
        // the pivot (300 + 500) / 2 = 400, and 400 * 2 - 500 is 300 again.
        const double left = m_zoom->position().x() - m_zoom->pivot().x() * m_zoom->zoomScale();
        m_zoom->setPivotKeepingPlace({(stageX - left) / m_zoom->zoomScale(), m_zoom->pivot().y()});
    } else if (m_centreItem) {
        m_slotPivotX = stageX - m_centreItem->x();
    }
}

void PhotoView::placeNeighbours()
{
    const double stageW = Constants::STAGE_WIDTH;
    // Neighbours are laid against the real edges of the centre picture, so no gap opens during a
    // drag. With its left edge at 50 and a width of 1000, the right one goes to 1050 and the left
    // one to -950.
    const double left =
        (m_zoom && m_centreItem == m_zoom) ? m_zoom->stageRect().left() : centreAnchorX() - m_slotPivotX;
    const double width = (m_zoom && m_centreItem == m_zoom) ? m_zoom->stageRect().width() : stageW;
    if (Slot *right = slotFor(RIGHT))
        right->container->setX(left + width);
    if (Slot *leftSlot = slotFor(LEFT))
        leftSlot->container->setX(left - stageW);
}

void PhotoView::imgHolderHandler(const TouchReport &report, QQuickItem *over)
{
    if (m_disposed || m_sliding)
        return; // touches during a slide would act on moving items
    // removeNeighborFromZooming clears m_isSwapable when a zoom begins. It is set again here, on
    // the first touch report after the zoom allows swiping once more, and the neighbours fade back
    // in.
    if (!m_isSwapable && m_zoom && m_zoom->isSwapable) {
        m_isSwapable = true;
        setNeighbourAlpha(1, true);
    }
    const bool onCentre = over && over == m_centreItem;
    // Starts a drag with a single new finger on the centre item. A finger put down while another
    // is already dragging does not reset the start point.
    if (const TouchReport::Point *began = report.first(TouchReport::Began);
        began && onCentre && report.count(TouchReport::Began) == 1 && !m_isMoving && m_isSwapable) {
        m_tickCount = 0;
        m_tick.start();
        m_zoomingInitX = began->position.x();
        reanchorCentre(began->position.x());
        m_canBeChange = false;
        m_moving.clear();
    }
    if (const TouchReport::Point *moved = report.first(TouchReport::Moved);
        moved && onCentre && report.count(TouchReport::Moved) == 1) {
        m_isMoving = true;
        const double anchor = centreAnchorX();
        // RIGHT means the picture has been dragged to the right, which brings in the previous
        // photo. The anchor is read before this move is applied, so the first move of a drag still
        // finds it at its start and leaves the direction empty.
        if (anchor > m_zoomingInitX)
            m_moving = RIGHT;
        else if (anchor < m_zoomingInitX)
            m_moving = LEFT;
        if (m_isSwapable) {
            setCentreAnchorX(anchor + moved->position.x() - moved->previous.x());
            placeNeighbours();
            const double half = Constants::STAGE_WIDTH / 2;
            const double now = centreAnchorX();
            // Worked out anew on each move, so dragging back cancels the change. On a stage 1000
            // wide with a start at 300, an anchor at 850 changes the photo and one at 750 does
            // not.
            m_canBeChange =
                (m_moving == RIGHT && now - m_zoomingInitX > half) || (m_moving == LEFT && m_zoomingInitX - now > half);
        }
    }
    if (const TouchReport::Point *ended = report.first(TouchReport::Ended); ended && onCentre) {
        m_isMoving = false;
        m_tick.stop();
        if (!m_isSwapable)
            return;
        const double flick = units(FLICK_DISTANCE);
        // A quick, short swipe counts too: it needs the finger up within FLICK_TICKS and more than
        // the flick distance from the start, in the direction of the drag.
        const bool flicked = m_tickCount <= FLICK_TICKS
                             && ((m_moving == RIGHT && ended->position.x() - m_zoomingInitX > flick)
                                 || (m_moving == LEFT && m_zoomingInitX - ended->position.x() > flick));
        if (!(m_canBeChange || flicked)) {
            slideBack();
            return;
        }
        const bool atFirst = m_imgIndex == 0;
        const bool atLast = m_imgIndex == m_photos.size() - 1;
        const double stageW = Constants::STAGE_WIDTH;
        // There is no photo beyond either end, so the picture springs back. This is what keeps
        // m_imgIndex in range in zoomingRefreshHandler.
        if ((m_moving == RIGHT && atFirst) || (m_moving == LEFT && atLast) || m_moving.isEmpty()) {
            slideBack();
        } else if (m_moving == RIGHT) {
            const Slot *right = slotFor(RIGHT);
            // The centre leaves by one stage width while the left neighbour arrives at 0. With a
            // start at 300 on a stage 1000 wide, the anchor ends at 1300, which puts an unscaled
            // picture's left edge at 1000. A missing right neighbour gets 0, which slide ignores.
            slide(m_zoomingInitX + stageW, right ? right->container->x() + stageW : 0, 0,
                  [this] { zoomingRefreshHandler(RIGHT); });
        } else {
            const Slot *left = slotFor(LEFT);
            slide(m_zoomingInitX - stageW, 0, left ? left->container->x() - stageW : 0,
                  [this] { zoomingRefreshHandler(LEFT); });
        }
    }
}

void PhotoView::slide(double centreAnchorTo, double rightTo, double leftTo, std::function<void()> done)
{
    m_sliding = true;
    const double centreFrom = centreAnchorX();
    Slot *right = slotFor(RIGHT);
    Slot *left = slotFor(LEFT);
    // Guarded pointers to the containers are captured because the Slot pointers would dangle once
    // m_slots is cleared.
    const QPointer<TouchArea> rightItem = right ? right->container : nullptr;
    const QPointer<TouchArea> leftItem = left ? left->container : nullptr;
    const double rightFrom = rightItem ? rightItem->x() : 0;
    const double leftFrom = leftItem ? leftItem->x() : 0;
    const FrameClock::Id id = FrameClock::instance().tween(
        SLIDE_SECONDS, this,
        [=, this](double p) {
            setCentreAnchorX(centreFrom + (centreAnchorTo - centreFrom) * p);
            if (rightItem)
                rightItem->setX(rightFrom + (rightTo - rightFrom) * p);
            if (leftItem)
                leftItem->setX(leftFrom + (leftTo - leftFrom) * p);
        },
        [this, done] {
            // Cleared before done runs and also when done is empty, as after slideBack; otherwise
            // imgHolderHandler would go on ignoring touches.
            m_sliding = false;
            if (done)
                done();
        });
    m_tweens.append(id);
}

void PhotoView::slideBack()
{
    const double stageW = Constants::STAGE_WIDTH;
    // m_zoomingInitX is where the anchor stood when the finger went down, so the centre returns to
    // its exact place before the drag.
    slide(m_zoomingInitX, stageW, -stageW, {});
}

void PhotoView::zoomingRefreshHandler(const QString &direction)
{
    clearSlots();
    // Switched off before the rebuild, because checkPhotoTexture may find the new photo at once
    // and addZooming then turns the actions on again.
    setActionsActive(false);
    m_saveTimer.stop();
    // A drag to the right goes back one photo, so index 3 becomes 2; a drag to the left makes it
    // 4.
    m_imgIndex += direction == RIGHT ? -1 : 1;
    buildSlots();
    checkPhotoTexture();
    m_imgUrl = m_slots.isEmpty() ? QString() : m_slots.first().imgUrl;
}

void PhotoView::removeNeighborFromZooming()
{
    // Further calls during the same zoom return here, so the fade is not started again.
    if (!m_isSwapable)
        return;
    m_isSwapable = false;
    setNeighbourAlpha(0, true);
}

void PhotoView::setNeighbourAlpha(double alpha, bool animate)
{
    // The fade may outlast the slots, so it holds guarded pointers and tests them at each step.
    QList<QPointer<TouchArea>> neighbours;
    for (const Slot &slot : std::as_const(m_slots)) {
        if (slot.position != CENTER)
            neighbours.append(slot.container);
    }
    if (!animate) {
        for (const auto &item : neighbours)
            item->setOpacity(alpha);
        return;
    }
    for (const auto &item : neighbours) {
        const double from = item->opacity();
        m_tweens.append(FrameClock::instance().tween(FADE_SECONDS, item, [item, from, alpha](double p) {
            if (item)
                item->setOpacity(from + (alpha - from) * p);
        }));
    }
}

void PhotoView::setActionsActive(bool on)
{
    if (m_actionsActive == on)
        return;
    m_actionsActive = on;
    emit actionsChanged();
}

// --------------------------------------------------------- save and share

void PhotoView::showTextField(const QString &text)
{
    // Restarting the timer gives a text that replaces another its full display time.
    m_toastTimer.stop();
    m_toastText = text;
    emit toastChanged();
    m_toastTimer.start();
}

void PhotoView::saveImage(const QString &task)
{
    UncaughtErrors::guard(QStringLiteral("PhotoView.saveImage"), [&] {
        if (!m_actionsActive || m_disposed)
            return;
        // Assigning the new loader destroys an earlier one along with its connections, so only the
        // latest request can answer.
        m_download = std::make_unique<LoaderCustom>(task);
        LoaderCustom *loader = m_download.get();
        // Decoded and laid on white on the worker; a picture too large for the
        // reader comes at the largest size it allows.
        loader->setFinish(&PhotoView::onWhite);
        connect(loader, &LoaderCustom::complete, this,
                [this, loader] { imageDownloaded(loader->data().toString(), loader->image()); });
        connect(loader, &LoaderCustom::ioError, this, [this, loader](const QString &message) {
            log().warn(QStringLiteral("Saving or sharing a photo failed: {0}"), message);
            // The download may have worked: a picture that cannot be read is no download error.
            showTextField(loader->pictureUnreadable() ? QStringLiteral("Error While Saving")
                                                      : QStringLiteral("Downloading Error"));
            removeOverlay();
        });
        showTextField(QStringLiteral("Downloading..."));
        if (LoadingScreen *loading = AppEntry::loadingScreen()) {
            // The overlay hangs on the parent item where there is one; removeOverlay has to name
            // the same item to take it down.
            loading->AddLoader(parentItem() ? parentItem() : this, 0.7);
            m_overlayUp = true;
        }
        loader->load(QUrl(m_imgUrl));
    });
}

void PhotoView::imageDownloaded(const QString &task, const QImage &picture)
{
    // A save keeps the overlay up until the gallery answers; any other task is a share, which is
    // handed over and finished at once.
    if (task == QLatin1String("save")) {
        saveImageToGallery(picture);
        showTextField(QStringLiteral("Saving..."));
    } else {
        ShareService::getInstance().sendGenericMessageWithImage(picture);
        removeOverlay();
    }
}

QImage PhotoView::onWhite(const QImage &downloaded)
{
    QImage picture(downloaded.size(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, which would show through the transparent parts of
    // the download without this fill.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, downloaded);
    return picture;
}

void PhotoView::saveImageToGallery(const QImage &picture)
{
    PhotoGallery *g = gallery();
    if (!g->canTakePictures()) {
        removeOverlay();
        return;
    }
    if (g->permissionStatus() != QLatin1String("granted")) {
        log().debug(QStringLiteral("Asking for the gallery permission"));
        disconnect(m_galleryPermission);
        // Connected before requestPermission because a gallery may answer within that call, as the
        // desktop one does. An earlier connection is dropped first, so one answer is not handled
        // twice.
        m_galleryPermission =
            connect(g, &PhotoGallery::permissionAnswered, this, [this, g, picture](const QString &status) {
                disconnect(m_galleryPermission);
                if (status == QLatin1String("granted")) {
                    addToGallery(picture);
                    return;
                }
                log().warn(QStringLiteral("Gallery permission refused: {0}"), status);
                // The overlay stays up until the second call has run. Both ids are kept so that
                // dispose can cancel them.
                m_delayed.append(FrameClock::instance().delayedCall(
                    2, this, [this] { showTextField(QStringLiteral("Permission was denied!")); }));
                m_delayed.append(FrameClock::instance().delayedCall(4, this, [this] { removeOverlay(); }));
                Q_UNUSED(g);
            });
        g->requestPermission();
        return;
    }
    log().debug(QStringLiteral("Gallery permission granted"));
    addToGallery(picture);
}

void PhotoView::addToGallery(const QImage &picture)
{
    PhotoGallery *g = gallery();
    disconnect(m_galleryAdded);
    disconnect(m_galleryFailed);
    // added and failed do not say which picture they answer, so whichever comes first ends both
    // connections and later answers are not taken for this one.
    m_galleryAdded = connect(g, &PhotoGallery::added, this, [this] {
        disconnect(m_galleryAdded);
        disconnect(m_galleryFailed);
        savedInGallery();
    });
    m_galleryFailed = connect(g, &PhotoGallery::failed, this, [this](const QString &message) {
        disconnect(m_galleryAdded);
        disconnect(m_galleryFailed);
        log().warn(QStringLiteral("Saving to the gallery failed: {0}"), message);
        showTextField(QStringLiteral("Error While Saving"));
        removeOverlay();
    });
    g->addPicture(picture, ImageCacheFiles::lastSegment(m_imgUrl));
}

void PhotoView::savedInGallery()
{
    removeOverlay();
    if (AppEntry::APP_IS_IN_FOCUS) {
        showTextField(QStringLiteral("Saved in Gallery"));
        return;
    }
    // With the application in the background the text would time out unseen, so it waits for the
    // next activation. Several saves finished meanwhile share one connection and show one text.
    disconnect(m_activation);
    m_activation = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive)
            return;
        disconnect(m_activation);
        showTextField(QStringLiteral("Saved in Gallery"));
    });
}

void PhotoView::removeOverlay()
{
    // Several paths end here; the flag lets RemoveLoader run once for each overlay put up.
    if (!m_overlayUp)
        return;
    m_overlayUp = false;
    if (LoadingScreen *loading = AppEntry::loadingScreen())
        loading->RemoveLoader(parentItem() ? parentItem() : this);
}

// ------------------------------------------------------------ geometry

double PhotoView::buttonScale() const
{
    return Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR ? 0.8 : 1;
}

QRectF PhotoView::saveButtonRect() const
{
    const QSizeF size = assets()->textureSize(QStringLiteral("saveBtn")) * buttonScale();
    const double bottom = Constants::STAGE_HEIGHT - Constants::BOTTOM_BAR_HEIGHT - units(80);
    // The two buttons leave a gap of 1 around the stage's middle. On a stage 1000 wide, a save
    // button 200 wide runs from 299.5 to 499.5 and share begins at 500.5.
    return {Constants::STAGE_WIDTH / 2 - 0.5 - size.width(), bottom - size.height(), size.width(), size.height()};
}

QRectF PhotoView::shareButtonRect() const
{
    const QSizeF size = assets()->textureSize(QStringLiteral("shareBtn")) * buttonScale();
    const QRectF save = saveButtonRect();
    // Lined up with the save button's lower edge, so that pictures of different heights share a
    // base line.
    return {Constants::STAGE_WIDTH / 2 + 0.5, save.bottom() - size.height(), size.width(), size.height()};
}

QRectF PhotoView::closeButtonRect() const
{
    const QSizeF own = assets()->textureSize(QStringLiteral("closeBtn"));
    // The area is at least units(100) each way, so a small picture can still be hit easily.
    const QSizeF size(std::max(own.width(), units(100)), std::max(own.height(), units(100)));
    return {Constants::STAGE_WIDTH - size.width(), Constants::STATUS_BAR_HEIGHT + units(45), size.width(),
            size.height()};
}

// ---------------------------------------------------------------- close

void PhotoView::close()
{
    UncaughtErrors::guard(QStringLiteral("PhotoView.close"), [&] {
        // dispose must come before the parent is taken away: removeOverlay passes parentItem() to
        // the loading screen, and after the next line that would no longer be the item the overlay
        // was put on.
        dispose();
        setParentItem(nullptr);
        emit closed();
        deleteLater();
    });
}

void PhotoView::dispose()
{
    if (m_disposed)
        return;
    // Set before the rest, so that a poll, touch or save request arriving during the teardown
    // returns early. It also makes the call from the destructor harmless after close.
    m_disposed = true;
    m_toastTimer.stop();
    m_poll.stop();
    m_tick.stop();
    m_saveTimer.stop();
    // Cancelled before the slots are cleared, since the end of a slide would otherwise build new
    // ones in a closed view.
    for (FrameClock::Id id : std::as_const(m_tweens))
        FrameClock::instance().cancel(id);
    for (FrameClock::Id id : std::as_const(m_delayed))
        FrameClock::instance().cancel(id);
    disconnect(m_activation);
    disconnect(m_galleryAdded);
    disconnect(m_galleryFailed);
    disconnect(m_galleryPermission);
    if (m_opened) {
        if (PhotoDownloadQueue *q = queue())
            q->dispose();
    }
    if (m_download)
        m_download->unload();
    m_download.reset();
    removeOverlay();
    clearSlots();
    // Lets go of the full-size bitmaps now, as the view itself may live on until its deferred
    // deletion.
    m_known.clear();
    m_pendingSaveBitmap = QImage();
    setActionsActive(false);
}
