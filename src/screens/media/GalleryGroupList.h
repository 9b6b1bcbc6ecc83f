#pragma once

#include <QQuickItem>
#include <QString>
#include <QVariantList>

// The scrolling photo grid of the media photos view and the album page: a
// list of entries, each either a heading {header: {albumName, albumDate,
// albumId, screen}} drawn by AlbumHeading or a row record (GalleryRows) drawn
// by GalleryItemRenderer2, 8 units apart. Its view is a ListView that reuses
// its renderers and reports its scroll positions; a tapped cell opens the
// frame's photo viewer over the row's album at that photo.
class GalleryGroupList : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(double itemWidth READ itemWidth NOTIFY entriesChanged)
    Q_PROPERTY(double itemHeight READ itemHeight NOTIFY entriesChanged)
    Q_PROPERTY(double headerHeight READ headerHeight NOTIFY entriesChanged)
    Q_PROPERTY(double spacing READ spacing NOTIFY entriesChanged)
    Q_PROPERTY(QString headingButton READ headingButton NOTIFY entriesChanged)

public:
    static constexpr double CELL = 270; // design units
    static constexpr double GAP = 8;

    explicit GalleryGroupList(QQuickItem *parent = nullptr);
    // With its view when an engine is set.
    static GalleryGroupList *create(const QVariantList &entries, const QString &headingButton = {});

    QVariantList entries() const { return m_entries; }
    void setEntries(const QVariantList &entries, const QString &headingButton);
    double itemWidth() const;
    double itemHeight() const { return itemWidth(); }
    double headerHeight() const;
    double spacing() const;
    QString headingButton() const { return m_headingButton; }
    // The list's content height: entries and gaps.
    double contentHeight() const;

    // A row's "itemClick".
    Q_INVOKABLE void openPhoto(const QVariant &itemClick);
    // The view's scroll position.
    Q_INVOKABLE void reportScroll(double scrollY);

signals:
    void entriesChanged();
    void scrolled(double scrollY);

private:
    QVariantList m_entries;
    QString m_headingButton;
};
