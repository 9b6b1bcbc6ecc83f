/*
 * Fills the view's scroller with a heading and a sideways strip of thumbnails per album that has
 * photos. build reports the screen path first, then takes the albums in list order and adds the
 * heading before its strip, so the two follow each other down the scroller.
 */
#include "screens/media/MediaAlbums.h"

#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "models/SportsLevelsModel.h"
#include "screens/media/AlbumHeading.h"
#include "screens/media/GalleryRows.h"
#include "services/GoogleAnalyticsService.h"
#include "utils/getSportLevelNameFromID.h"

MediaAlbums::MediaAlbums(const QVariant &albums, QObject *page, QQuickItem *parent)
    : PlayerMediaView(PAGE_ID, albums, page, parent)
{}

void MediaAlbums::trackAlbumsPath()
{
    // Being static, this also serves MediaPhotos, which has no albums view at hand; both views
    // thus report the same path.
    GoogleAnalyticsService::getInstance().trackScreenView(
        Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
        + QStringLiteral("/Photos/Albums/")
        + getSportLevelNameFromID(SportsLevelsModel::getInstance().lastSelectedLevelID()) + QLatin1Char('/'));
}

void MediaAlbums::build()
{
    trackAlbumsPath();
    // Albums without photos are left out here, so no heading stands over an empty strip.
    for (const QVariant &entry : GalleryRows::albumsWithPhotos(list())) {
        const QVariantMap album = entry.toMap();
        auto *heading = new AlbumHeading;
        heading->setButtonName(Commands::ALBUM);
        heading->setIconAlways(true);
        heading->setHeader(AlbumHeading::headerOf(album));
        scroller()->addItem(heading);

        const QVariantList photos = album.value(QStringLiteral("photos")).toList();
        // The strip draws the reduced thumbnail items and also gets the full photo records. Both
        // lists have the same order and length, so a position in one fits the other.
        GalleryGadget *strip =
            GalleryGadget::create(scroller(), Constants::STAGE_WIDTH, units(CELL + GalleryGadget::STRIP_EXTRA_HEIGHT),
                                  units(CELL), units(CELL), true, GalleryRows::thumbnails(photos), units(STRIP_LEFT));
        strip->setObjectName(QStringLiteral("strip"));
        strip->setMediaData(photos);
        strip->setDataType(QStringLiteral("photo"));
        strip->validate();
        scroller()->addItem(strip);
    }
}
