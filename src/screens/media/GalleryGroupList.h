#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QQuickItem>
#include <QString>
#include <QVariantList>

// One album of the photo grid: its photos, its date as sent (none: the rows
// carry none) and the heading record above its rows (none: no heading).
struct GalleryAlbum
{
    QVariantList photos;
    QVariant date;
    QVariant header;
};

// The grid's entries as its view reads them, one at a time: `isHeader`, and
// `header` (a heading's record) or `row` (a row record of GalleryRows, made
// when the view asks for it). An entry is only an album's index and a start.
class GalleryEntries : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the grid's own")

public:
    enum Role { HeaderRole = Qt::UserRole + 1, RowRole, IsHeaderRole };
    using QAbstractListModel::QAbstractListModel;

    void setAlbums(const QList<GalleryAlbum> &albums);
    const QList<GalleryAlbum> &albums() const { return m_albums; }
    bool isHeader(int entry) const;
    // The heading record or the row record of an entry.
    QVariant entry(int entry) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Entry
    {
        int album = 0;
        qsizetype start = -1; // -1: the album's heading
    };
    QList<GalleryAlbum> m_albums;
    QList<Entry> m_entries;
};

// The scrolling photo grid of the media photos view and the album page: per
// album its heading {header: {albumName, albumDate, albumId, screen}} drawn by
// AlbumHeading, then its rows (GalleryRows) drawn by GalleryItemRenderer2,
// 8 units apart. A row names its album by index, so that no row carries the
// album's photos. Its view is a ListView on the entries' model that reuses
// its renderers and reports its scroll positions; a tapped cell opens the
// frame's photo viewer over the row's album at that photo.
class GalleryGroupList : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GalleryEntries *model READ model CONSTANT)
    Q_PROPERTY(double itemWidth READ itemWidth NOTIFY entriesChanged)
    Q_PROPERTY(double itemHeight READ itemHeight NOTIFY entriesChanged)
    Q_PROPERTY(double headerHeight READ headerHeight NOTIFY entriesChanged)
    Q_PROPERTY(double spacing READ spacing NOTIFY entriesChanged)
    Q_PROPERTY(QString headingButton READ headingButton NOTIFY entriesChanged)

public:
    static constexpr double CELL = 270; // design units
    static constexpr double GAP = 8;

    explicit GalleryGroupList(QQuickItem *parent = nullptr);
    // With its view when an engine is set; `parent` owns it as object and as item.
    static GalleryGroupList *create(QQuickItem *parent, const QList<GalleryAlbum> &albums,
                                    const QString &headingButton = {});

    void setAlbums(const QList<GalleryAlbum> &albums, const QString &headingButton);
    GalleryEntries *model() const { return m_model; }
    // Every entry's record ({header: ...} or a row record), top to bottom.
    QVariantList entries() const;
    int entryCount() const { return m_model->rowCount(); }
    double itemWidth() const;
    double itemHeight() const { return itemWidth(); }
    double headerHeight() const;
    double spacing() const;
    QString headingButton() const { return m_headingButton; }
    // The list's content height: entries and gaps.
    double contentHeight() const;

    // A row's "itemClick": the photo viewer over its album at its index.
    Q_INVOKABLE void openPhoto(const QVariant &itemClick);
    // The view's scroll position.
    Q_INVOKABLE void reportScroll(double scrollY);

signals:
    void entriesChanged();
    void scrolled(double scrollY);

private:
    QString m_headingButton;
    GalleryEntries *m_model; // child object
};
