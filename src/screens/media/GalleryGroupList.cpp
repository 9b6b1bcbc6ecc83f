#include "screens/media/GalleryGroupList.h"

#include "common/Units.h"
#include "common/ViewFactory.h"
#include "core/UncaughtErrors.h"
#include "gadgets/gallery/MediaPopupRequest.h"
#include "screens/media/AlbumHeading.h"

#include <QJSValue>

GalleryGroupList::GalleryGroupList(QQuickItem *parent)
    : QQuickItem(parent)
{
}

GalleryGroupList *GalleryGroupList::create(const QVariantList &entries, const QString &headingButton)
{
    auto *list = ViewFactory::create<GalleryGroupList>(QStringLiteral("screens/media/GalleryGroupListView.qml"));
    list->setEntries(entries, headingButton);
    return list;
}

void GalleryGroupList::setEntries(const QVariantList &entries, const QString &headingButton)
{
    m_entries = entries;
    m_headingButton = headingButton;
    emit entriesChanged();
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
    for (const QVariant &entry : m_entries)
        height += entry.toMap().contains(QStringLiteral("header")) ? headerHeight() : itemHeight();
    return m_entries.isEmpty() ? 0 : height + (m_entries.size() - 1) * spacing();
}

void GalleryGroupList::openPhoto(const QVariant &value)
{
    UncaughtErrors::guard(QStringLiteral("GalleryGroupList::openPhoto"), [&] {
        const QVariantMap click = (value.metaType() == QMetaType::fromType<QJSValue>()
                                       ? value.value<QJSValue>().toVariant()
                                       : value)
                                      .toMap();
        MediaPopupRequest::openFromList(click.value(QStringLiteral("albumData")).toList(),
                                        click.value(QStringLiteral("index")).toInt());
    });
}

void GalleryGroupList::reportScroll(double scrollY)
{
    emit scrolled(scrollY);
}
