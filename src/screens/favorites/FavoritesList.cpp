/*
 * Turns the model's sport settings into the groups and entries the favourites list shows, and
 * makes the plain buttons its rows are built from. build walks the sports once, names each through
 * sportName and fills both groups side by side. The entries of one sport share the same settings
 * pointer.
 */
#include "screens/favorites/FavoritesList.h"

#include "common/AppButton.h"
#include "common/CommonFunctions.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "core/Logger.h"
#include "utils/getSportNameFromID.h"

namespace {
const Logger &log()
{
    static const Logger logger("FavoriteSportsMain");
    return logger;
}
} // namespace

namespace FavoritesList {

QString sportName(qint32 sportId)
{
    QString error;
    const std::optional<QString> name = getSportNameFromID(sportId, &error);
    const QString unknown = QStringLiteral("unknown sport, ID:%1").arg(sportId);
    if (!name) {
        log().error(QStringLiteral("{0}"), error);
        return unknown;
    }
    // The lookup can succeed and still answer with this placeholder text. That case is only a
    // warning, while a lookup without an answer is logged as an error above.
    if (*name == unknown)
        log().warn(QStringLiteral("The sport {0} of the favourites is not in the sport list"), sportId);
    return *name;
}

QList<FavoriteGroup> build(const QList<NotificationSportSettingsVOPtr> &sports, qint32 lastExpandedSportId)
{
    FavoriteGroup favorites{FAVORITE_HEADER, {}, false};
    FavoriteGroup all{ALL_SPORTS_HEADER, {}, Constants::BOTTOM_BAR_HEIGHT > 0};
    for (const NotificationSportSettingsVOPtr &sport : sports) {
        if (!sport)
            continue;
        const QString name = sportName(sport->sportId());
        // Each favourite level becomes an entry of its own, and the sport is listed below as well:
        // three levels with two favourites give two Favorite entries and one All Sports entry.
        if (sport->hasFavorite()) {
            for (const SportLevelVOPtr &level : sport->availableLevels()) {
                if (!level || !level->isFavorite())
                    continue;
                FavoriteEntry entry;
                entry.sportId = sport->sportId();
                entry.isInFavorites = true;
                entry.text = name;
                entry.settings = sport;
                entry.levelId = level->levelId();
                entry.levelName = level->levelName();
                favorites.entries.append(entry);
            }
        }
        FavoriteEntry entry;
        entry.sportId = sport->sportId();
        entry.text = name;
        entry.settings = sport;
        entry.isExpanded = sport->sportId() == lastExpandedSportId;
        all.entries.append(entry);
    }
    if (favorites.entries.isEmpty())
        return {all};
    if (all.entries.isEmpty())
        return {favorites};
    return {favorites, all};
}

// The button is created without a parent, so the caller has to adopt it.
AppButton *plainButton(const QString &label, const QString &font, double size, quint32 colour)
{
    auto *button = ViewFactory::create<AppButton>(QStringLiteral("common/AppButtonView.qml"), nullptr);
    button->setLabelRenderer(CommonFunctions().GenerateTextFieldTextRenderer(font, size, colour));
    button->setLabel(label);
    return button;
}

} // namespace FavoritesList
