/*
 * Flattens albums into one vertical list in which an album's heading is followed by its photos cut
 * into rows. GalleryEntries keeps only album and start indexes and makes a row's data when asked
 * for it; GalleryGroupList owns that model, adds up its height for the view and turns a click on a
 * photo back into the album's photo list for the popup.
 */
#include "screens/media/GalleryGroupList.h"

#include "common/Units.h"
#include "common/ViewFactory.h"
#include "core/UncaughtErrors.h"
#include "gadgets/gallery/MediaPopupRequest.h"
#include "screens/media/AlbumHeading.h"
#include "screens/media/GalleryRows.h"

#include <QJSValue>

void GalleryEntries::setAlbums(const QList<GalleryAlbum> &albums)
{
    // Entries hold indexes into m_albums, so both lists are replaced within one reset; a view
    // reading between the two steps would meet indexes that don't fit.
    beginResetModel();
    m_albums = albums;
    m_entries.clear();
    for (int album = 0; album < m_albums.size(); ++album) {
        // A start of -1 marks a heading; an album with an invalid header gets none. With three
        // photos per row, for instance, seven photos would give starts 0, 3 and 6. An album
        // without photos adds at most its heading.
        if (m_albums.at(album).header.isValid())
            m_entries.append({album, -1});
        for (qsizetype start = 0; start < m_albums.at(album).photos.size(); start += GalleryRows::PER_ROW)
            m_entries.append({album, start});
    }
    endResetModel();
}

bool GalleryEntries::isHeader(int entry) const
{
    return entry >= 0 && entry < m_entries.size() && m_entries.at(entry).start < 0;
}

QVariant GalleryEntries::entry(int entry) const
{
    if (entry < 0 || entry >= m_entries.size())
        return {};
    const Entry &e = m_entries.at(entry);
    const GalleryAlbum &album = m_albums.at(e.album);
    if (e.start < 0)
        return album.header;
    // The album's index travels with the row because the start alone doesn't say whose photos are
    // meant.
    return GalleryRows::row(album.photos, e.start, e.album, album.date);
}

int GalleryEntries::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant GalleryEntries::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row >= m_entries.size())
        return {};
    switch (role) {
    case HeaderRole:
        // A heading answers HeaderRole and a photo row answers RowRole; the other of the two roles
        // stays invalid, and IsHeaderRole tells them apart.
        return isHeader(row) ? entry(row) : QVariant();
    case RowRole:
        return isHeader(row) ? QVariant() : entry(row);
    case IsHeaderRole:
        return isHeader(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> GalleryEntries::roleNames() const
{
    return {{HeaderRole, "header"}, {RowRole, "row"}, {IsHeaderRole, "isHeader"}};
}

GalleryGroupList::GalleryGroupList(QQuickItem *parent)
    : QQuickItem(parent)
    , m_model(new GalleryEntries(this))
{}

GalleryGroupList *GalleryGroupList::create(QQuickItem *parent, const QList<GalleryAlbum> &albums,
                                           const QString &headingButton)
{
    auto *list =
        ViewFactory::create<GalleryGroupList>(QStringLiteral("screens/media/GalleryGroupListView.qml"), parent);
    list->setAlbums(albums, headingButton);
    return list;
}

void GalleryGroupList::setAlbums(const QList<GalleryAlbum> &albums, const QString &headingButton)
{
    // Set before the model resets, so that delegates made during the reset can already read the
    // new name.
    m_headingButton = headingButton;
    m_model->setAlbums(albums);
    emit entriesChanged();
}

QVariantList GalleryGroupList::entries() const
{
    QVariantList out;
    for (int i = 0; i < entryCount(); ++i) {
        // A heading is wrapped under the key "header" to set it apart from the photo rows, which
        // are added as they are.
        if (m_model->isHeader(i))
            out.append(QVariantMap{{QStringLiteral("header"), m_model->entry(i)}});
        else
            out.append(m_model->entry(i));
    }
    return out;
}

double GalleryGroupList::itemWidth() const
{
    return units(CELL);
}

double GalleryGroupList::headerHeight() const
{
    return units(AlbumHeading::HEIGHT);
}

double GalleryGroupList::spacing() const
{
    return units(GAP);
}

double GalleryGroupList::contentHeight() const
{
    double height = 0;
    const int count = entryCount();
    for (int i = 0; i < count; ++i)
        height += m_model->isHeader(i) ? headerHeight() : itemHeight();
    // Gaps lie only between entries, so three entries have two. An empty list is handled apart,
    // since count - 1 would make its height negative.
    return count == 0 ? 0 : height + (count - 1) * spacing();
}

void GalleryGroupList::openPhoto(const QVariant &value)
{
    UncaughtErrors::guard(QStringLiteral("GalleryGroupList::openPhoto"), [&] {
        const QVariantMap click =
            (value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value).toMap();
        // The click names the album by its position in the current list, so the range is checked:
        // a click made before setAlbums shortened the list may point past its end.
        const qsizetype album = click.value(QStringLiteral("album")).toInt();
        if (album < 0 || album >= m_model->albums().size())
            return;
        MediaPopupRequest::openFromList(m_model->albums().at(album).photos,
                                        click.value(QStringLiteral("index")).toInt());
    });
}

void GalleryGroupList::reportScroll(double scrollY)
{
    emit scrolled(scrollY);
}
