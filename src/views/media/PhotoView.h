#pragma once

#include "core/FrameClock.h"
#include "views/media/TouchArea.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QTimer>
#include <QVariant>

#include <memory>

class AssetManager;
class CacheableTexture;
class LoaderCustom;
class PhotoDownloadQueue;
class PhotoGallery;
#include "views/media/Zooming.h"

// The full-screen photo viewer: photos one at a time over the whole stage,
// swiped between neighbours, pinched (Zooming), saved to the gallery, shared,
// and closed. Photos come from the shared download queue, the photo cache or
// pictures already in the asset manager.
class PhotoView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool actionsActive READ actionsActive NOTIFY actionsChanged)
    Q_PROPERTY(QString toastText READ toastText NOTIFY toastChanged)
    Q_PROPERTY(QRectF saveButtonRect READ saveButtonRect CONSTANT)
    Q_PROPERTY(QRectF shareButtonRect READ shareButtonRect CONSTANT)
    Q_PROPERTY(QRectF closeButtonRect READ closeButtonRect CONSTANT)
    Q_PROPERTY(double buttonScale READ buttonScale CONSTANT)
    // Where the viewer stands.
    Q_PROPERTY(int imgIndex READ imgIndex)
    Q_PROPERTY(bool canBeChange READ canBeChange)
    Q_PROPERTY(int tickCount READ tickCount)
    Q_PROPERTY(int knownPhotoCount READ knownPhotoCount)
    Q_PROPERTY(bool savePending READ savePending)
    // What takes the touches in the middle: the zoom container once the photo
    // is in, else the centre slot ("centerSlot").
    Q_PROPERTY(QQuickItem *centreItem READ centreItem)

public:
    explicit PhotoView(QQuickItem *parent = nullptr);
    ~PhotoView() override;

    // Builds the viewer from its view when a QML engine is there, and opens the
    // photos. `owner` owns it as an object; the caller puts it on the scene.
    static PhotoView *create(QObject *owner, const QVariantList &photos, const QVariant &showFirstItemId = 0);
    void open(const QVariantList &photos, const QVariant &showFirstItemId = 0);

    // Tests and mobile builds put their own here (not owned); null: the desktop's.
    static void setGallery(PhotoGallery *gallery);
    static PhotoGallery *gallery();
    // The picture store the viewer looks photos up in (not owned); null: the app's.
    static void setAssets(AssetManager *assets);

    Q_INVOKABLE void removeNeighborFromZooming();
    Q_INVOKABLE void saveImage(const QString &task); // "save" or "share"
    Q_INVOKABLE void close();
    void dispose();

    // --- state, for the view and the tests ---
    QString imgUrl() const { return m_imgUrl; }
    bool actionsActive() const { return m_actionsActive; }
    QString toastText() const { return m_toastText; }
    bool isSwapable() const { return m_isSwapable; }
    bool isMoving() const { return m_isMoving; }
    QRectF saveButtonRect() const;
    QRectF shareButtonRect() const;
    QRectF closeButtonRect() const;
    double buttonScale() const;

    // Runs the lookups now (the one-second poll does the same).
    void checkPhotoTexture();
    // A touch report over a slot or the zoom container (viewer coordinates).
    void imgHolderHandler(const TouchReport &report, QQuickItem *over);

    // Shown in place of a photo that could not be loaded.
    static inline const QString FAILED_TEXT = QStringLiteral("This photo could not be loaded.");
    static constexpr int POLL_MS = 1000;
    static constexpr int TICK_MS = 60;
    static constexpr int TOAST_MS = 2000;
    static constexpr int CACHE_SAVE_MS = 500;
    static constexpr double SLIDE_SECONDS = 0.3;
    static constexpr double FADE_SECONDS = 0.1;
    static constexpr double FLICK_DISTANCE = 50; // design units
    static constexpr int FLICK_TICKS = 4;

signals:
    void actionsChanged();
    void toastChanged();
    void closed();

private:
    int tickCount() const { return m_tickCount; }
    bool savePending() const { return m_saveTimer.isActive(); }
    int knownPhotoCount() const { return int(m_known.size()); }
    int imgIndex() const { return m_imgIndex; }
    bool canBeChange() const { return m_canBeChange; }
    QQuickItem *centreItem() const { return m_centreItem; }
    struct Slot
    {
        QVariant id;
        QString imgUrl;
        QString position;
        QPointer<TouchArea> container; // a child of the slot layer
        QPointer<QQuickItem> holder;   // a child of the container, later of the zoom container
        bool prioritize = false;
        bool loading = true;
        quint64 serial = 0;
    };
    struct Known
    {
        QImage image;
        QImage bitmap;
        QString url;
        QString textureName;
    };

    PhotoDownloadQueue *queue() const;
    AssetManager *assets() const;
    void buildSlots();
    void clearSlots();
    Slot *slotFor(const QString &position);
    Slot *slotBySerial(quint64 serial);
    QQuickItem *makeLoadingSprite();
    void lookup(Slot &slot);
    void isDownloadedResponse(const QVariant &value, bool found, const QString &position, quint64 serial);
    void showInSlot(Slot &slot, const QImage &picture, const QImage &bitmap, const QString &address);
    void showFailure(Slot &slot);
    void addZooming(Slot &slot, const QImage &bitmap, const QString &address);
    void setActionsActive(bool on);
    void setNeighbourAlpha(double alpha, bool animate);

    double centreAnchorX() const;
    void setCentreAnchorX(double x);
    void reanchorCentre(double stageX);
    void placeNeighbours();
    void slide(double centreAnchorTo, double rightTo, double leftTo, std::function<void()> done);
    void slideBack();
    void zoomingRefreshHandler(const QString &direction);

    void showTextField(const QString &text);
    void imageDownloaded(const QString &task, const QImage &picture);
    // The picture drawn at its size into a white-filled bitmap (on the worker).
    static QImage onWhite(const QImage &downloaded);
    void saveImageToGallery(const QImage &picture);
    void addToGallery(const QImage &picture);
    void removeOverlay();
    void savedInGallery();

    QVariantList m_photos;
    int m_imgIndex = 0;
    QString m_imgUrl;
    QList<Slot> m_slots;
    QList<Known> m_known;
    quint64 m_nextSerial = 1;

    bool m_isSwapable = true;
    bool m_isMoving = false;
    QString m_moving;
    double m_zoomingInitX = 0;
    bool m_canBeChange = false;
    int m_tickCount = 0;
    double m_slotPivotX = 0; // the anchor of a centre slot container, in its own coordinates
    bool m_sliding = false;

    QPointer<QQuickItem> m_slotLayer; // a child item: owned by the viewer
    QPointer<Zooming> m_zoom;         // a child of the slot layer
    QPointer<QQuickItem> m_centreItem;
    std::unique_ptr<CacheableTexture> m_cache;
    std::unique_ptr<LoaderCustom> m_download;
    bool m_actionsActive = false;
    QString m_toastText;
    QList<FrameClock::Id> m_tweens;
    QList<FrameClock::Id> m_delayed;
    QMetaObject::Connection m_activation;
    QMetaObject::Connection m_galleryAdded;
    QMetaObject::Connection m_galleryFailed;
    QMetaObject::Connection m_galleryPermission;
    bool m_disposed = false;
    bool m_opened = false;
    bool m_overlayUp = false;

    QTimer m_poll;
    QTimer m_tick;
    QTimer m_toastTimer;
    QTimer m_saveTimer;
    QImage m_pendingSaveBitmap;
    QString m_pendingSaveUrl;
};
