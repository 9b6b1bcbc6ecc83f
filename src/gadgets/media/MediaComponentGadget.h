#pragma once

#include "common/MediaHolder.h"
#include "core/FrameClock.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include <functional>
#include <optional>

#include "common/AssetImage.h"
#include "gadgets/TextGadget.h"
#include "images/CacheableImageLoader.h"
class TransferReply;

// The card's optional arguments, in their order.
struct MediaCardOptions
{
    QQuickItem *leftTopIcon = nullptr;
    QQuickItem *rightTopIcon = nullptr;
    QQuickItem *leftBottomIcon = nullptr;
    QQuickItem *rightBottomIcon = nullptr;
    bool showPlay = false;
    QString captionAlign;                    // none: "left"
    QString captionFontName;                 // none: "OpenSans"
    double captionFontSize = 0;              // 0: 52 units
    std::optional<quint32> captionFontColor; // none: CONFIG_CAPTION_COLOR
    std::function<void(const QVariant &id)> listener;
};

// The full-width picture card of a photo, a video or a news item: a cover
// stretched to the card, a shade and a caption along the bottom, up to four
// corner items and, for videos, a play icon. A tap on the cover goes to the
// page's listener, or opens the card's photos or video through the frame.
class MediaComponentGadget : public QQuickItem, public MediaHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(MediaHolder)
    Q_PROPERTY(QVariant id READ id CONSTANT)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString dataType READ holderDataType WRITE setDataType NOTIFY dataChanged)
    Q_PROPERTY(QString video_type READ videoType WRITE setVideoType NOTIFY dataChanged)
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY dataChanged)
public:
    static inline const QString MEDIA_COMPONENT_TYPE_IMAGE = QStringLiteral("image");
    static inline const QString MEDIA_COMPONENT_TYPE_VIDEO = QStringLiteral("video");
    static constexpr int CAPTION_LIMIT = 80;

    using Listener = std::function<void(const QVariant &id)>;
    using Options = MediaCardOptions;
    using Triggered = std::function<void(const QVariantList &idAndParams)>;

    explicit MediaComponentGadget(QQuickItem *parent = nullptr);
    MediaComponentGadget(const QString &type, const QVariant &id, const QString &source, const QString &captionText,
                         double width, double height, Options options = {}, QQuickItem *parent = nullptr);
    ~MediaComponentGadget() override;

    QVariant id() const { return m_id; }
    QVariant data() const { return m_data; }
    void setData(const QVariant &data);
    void setDataType(const QString &type);
    QString videoType() const { return m_videoType; }
    void setVideoType(const QString &type);
    QString date() const { return m_date; }
    void setDate(const QString &date);
    void setOnImageTriggered(Triggered fn, const QVariantList &params = {});
    // The cover's web picture comes from `cache`, shared with the other cards
    // of a list (CacheableImageLoader::setSharedCache); a built card loads it again.
    void setPictureCache(TextureCache *cache);

    // MediaHolder
    QVariantList holderData() const override;
    QString holderDataType() const override { return m_dataType; }
    QVariant showFirstItemId() const override { return m_showFirstItemId; }
    void setShowFirstItemId(const QVariant &id) override { m_showFirstItemId = id; }

    // One anchor value ("top", "bottom", "left", "right", "horizontalCenter",
    // "verticalCenter") of the caption or of a corner item; builds the card first.
    Q_INVOKABLE void setCaptionLayout(const QString &property, double value);
    Q_INVOKABLE void setLeftTopLayout(const QString &property, double value);
    Q_INVOKABLE void setRightTopLayout(const QString &property, double value);
    Q_INVOKABLE void setLeftBottomLayout(const QString &property, double value);
    Q_INVOKABLE void setRightBottomLayout(const QString &property, double value);

    // The card's parts, once built.
    CacheableImageLoader *cover() const { return m_cover; }
    TextGadget *caption() const { return m_caption; }
    AssetImage *playIcon() const { return m_play; }
    AssetImage *shade() const { return m_shade; }
    QQuickItem *innerGroup() const { return m_group; }
    bool isBuilt() const { return m_built; }
    // The caption as shown.
    QString captionShown() const;

    // Builds the card if needed (also done when it first goes on a shown item).
    void build();
    // A Vimeo video record address (a JSON record naming the cover picture).
    static bool isVideoRecordAddress(const QString &source);
    // The picture address in a video record answer; none when it holds none.
    static QString recordPicture(const QByteArray &answer);

    static inline const QString FAILURE_COVER = QStringLiteral("defaultVideoCover");

signals:
    void dataChanged();
    // The frame was asked to open the card's media.
    void mediaPopupRequested();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Anchors
    {
        QHash<QString, double> values;
    };
    void loadCover();
    void fetchRecord();
    void coverFailed();
    void coverTapped();
    void fitHeight();
    void layout();
    void place(QQuickItem *item, const Anchors &anchors);
    void setLayout(QQuickItem *item, Anchors &anchors, const QString &property, double value);
    void takeApart();

    QString m_type;
    QVariant m_id;
    QString m_source;
    QString m_captionText;
    double m_width = 0;
    double m_height = 0;
    Options m_options;

    QVariant m_data;
    QString m_videoAddress;
    QString m_dataType = QStringLiteral("null");
    QString m_videoType;
    QString m_date;
    QVariant m_showFirstItemId;
    Triggered m_onImageTriggered;
    QVariantList m_onImageTriggeredParams;

    bool m_built = false;
    bool m_takenApart = false;
    bool m_coverFailed = false;
    // The parts are children of the inner group, which is this card's child.
    QPointer<QQuickItem> m_group;
    QPointer<CacheableImageLoader> m_cover;
    QPointer<AssetImage> m_shade;
    QPointer<TextGadget> m_caption;
    QPointer<AssetImage> m_play;
    Anchors m_captionAnchors;
    Anchors m_cornerAnchors[4];
    QPointer<TransferReply> m_record;
    QPointer<TextureCache> m_pictureCache;
    FrameClock::Id m_refit = 0;
};
