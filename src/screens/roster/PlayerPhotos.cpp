/*
 * Fills the media view's scroller with a single photo grid whose height is worked out beforehand
 * from the number of photos. The grid gets thumbnails for its tiles and the full photo records as
 * its media data.
 */
#include "screens/roster/PlayerPhotos.h"

#include "common/Units.h"
#include "constants/Constants.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "screens/media/GalleryRows.h"
#include "screens/roster/ProfileScroller.h"
#include "screens/roster/StudentData.h"

PlayerPhotos::PlayerPhotos(const QVariant &photos, QObject *host, QQuickItem *parent)
    : PlayerMediaView(PAGE_ID, photos, host, parent)
{}

double PlayerPhotos::gridHeight(int count)
{
    // Division rounded up: with four columns, 9 photos give (9 + 3) / 4 = 3 rows, and no photos
    // give 0.
    const int rows = (count + GalleryGadget::GRID_COLUMNS - 1) / GalleryGadget::GRID_COLUMNS;
    return rows * units(ROW_HEIGHT);
}

void PlayerPhotos::build()
{
    if (!StudentData::present(list()))
        return;
    const QVariantList photos = list().toList();
    m_grid = GalleryGadget::create(scroller(), Constants::STAGE_WIDTH, gridHeight(int(photos.size())), units(TILE),
                                   units(TILE), false, GalleryRows::thumbnails(photos));
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setMediaData(photos);
    m_grid->setDataType(QStringLiteral("photo"));
    m_grid->validate();
    scroller()->addItem(m_grid);
}
