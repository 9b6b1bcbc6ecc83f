#pragma once

#include "common/MediaHolder.h"
#include "gadgets/layout/BuiltOnDisplay.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

class CacheableImageLoader;

// Thumbnails of a set of photos, as a horizontally scrolling strip or as a
// grid of four columns; a tap opens the frame's photo viewer at that photo.
// `items` are {src, id} records in display order; `mediaData` holds the
// caller's photo records in the same order, handed to the viewer. Nothing is
// built until first display, and a built gallery never changes.
class GalleryGadget : public BuiltOnDisplay, public MediaHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(MediaHolder)
    Q_PROPERTY(bool singleRow READ singleRow NOTIFY builtChanged)
    Q_PROPERTY(QVariantList items READ items NOTIFY builtChanged)
    Q_PROPERTY(double itemWidth READ itemWidth NOTIFY builtChanged)
    Q_PROPERTY(double itemHeight READ itemHeight NOTIFY builtChanged)
    Q_PROPERTY(double leftPadding READ leftPadding NOTIFY builtChanged)
    Q_PROPERTY(double bottomPadding READ bottomPadding NOTIFY builtChanged)
    Q_PROPERTY(double spacing READ spacing NOTIFY builtChanged)
    Q_PROPERTY(double stripHeight READ stripHeight NOTIFY builtChanged)
    Q_PROPERTY(double thumbnailY READ thumbnailY NOTIFY builtChanged)
    // The strip's model: empty until built, so that nothing loads before display.
    // Every setting is read again once built: the view exists before the maker sets them.
    Q_PROPERTY(QVariantList stripItems READ stripItems NOTIFY builtChanged)
    Q_PROPERTY(QVariant mediaData READ mediaData WRITE setMediaData NOTIFY mediaChanged)
    Q_PROPERTY(QString dataType READ dataType WRITE setDataType NOTIFY mediaChanged)
    Q_PROPERTY(QVariant showFirstItemId READ showFirstItemId WRITE setShowFirstItemId NOTIFY mediaChanged)

public:
    // Design units.
    static constexpr double STRIP_EXTRA_HEIGHT = 15;
    static constexpr double STRIP_BOTTOM_PADDING = 6;
    static constexpr double GAP = 8;
    static constexpr double GRID_SIDE_PADDING = 65;
    static constexpr int GRID_COLUMNS = 4;
    static inline const QString LOADING_TEXTURE = QStringLiteral("imgSquare");

    explicit GalleryGadget(QQuickItem *parent = nullptr);
    // Sizes in stage units. `owner` owns it as an object only; the caller sets
    // the item parent once the media is set.
    static GalleryGadget *create(QObject *owner, double galleryWidth, double galleryHeight, double itemWidth,
                                 double itemHeight, bool singleRow, const QVariantList &items, double leftPadding = 0);

    bool singleRow() const { return m_singleRow; }
    QVariantList items() const { return m_items; }
    QVariantList stripItems() const { return isBuilt() && m_singleRow ? m_items : QVariantList(); }
    double itemWidth() const { return m_itemWidth; }
    double itemHeight() const { return m_itemHeight; }
    double leftPadding() const { return m_leftPadding; }
    double bottomPadding() const;
    double spacing() const;
    double stripHeight() const;
    // The thumbnails' top in the strip: centred above the bottom padding.
    double thumbnailY() const;
    // Where grid tile `index` lies, in stage units.
    QPointF tilePosition(int index) const;

    QVariant mediaData() const { return m_mediaData; }
    void setMediaData(const QVariant &data);
    QString dataType() const { return m_dataType; }
    void setDataType(const QString &type);

    // MediaHolder
    QVariantList holderData() const override { return m_mediaData.toList(); }
    QString holderDataType() const override { return m_dataType; }
    QVariant showFirstItemId() const override { return m_showFirstItemId; }
    void setShowFirstItemId(const QVariant &id) override;

    // A tap on strip thumbnail `index` (the strip's view calls it).
    Q_INVOKABLE void openFromStrip(int index);
    // A tap on grid tile `index`.
    void openTile(int index);

signals:
    void builtChanged();
    void mediaChanged();

protected:
    void build() override;

private:
    void buildGrid();

    double m_galleryWidth = 0;
    double m_galleryHeight = 0;
    double m_itemWidth = 0;
    double m_itemHeight = 0;
    bool m_singleRow = true;
    QVariantList m_items;
    double m_leftPadding = 0;
    QVariant m_mediaData = QVariantList();
    QString m_dataType = QStringLiteral("null");
    QVariant m_showFirstItemId;
    QList<CacheableImageLoader *> m_tiles; // children of this gallery, named "0", "1", ...
};
