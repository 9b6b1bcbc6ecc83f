#pragma once

#include "screens/content/ContentScreen.h"

#include <QPointer>

#include "screens/roster/PlayerPhotos.h"

// One album of the game, practice or event in GAME_DATA, as a grid of
// thumbnails: the album SCHEDULE_SELECTED_PHOTO_ALBUM_ID of its game_photos
// (games) or photos (practices and events). Drawn from GAME_DATA on opening;
// a pull on the grid reloads the item with "getGame" past the cache and
// replaces GAME_DATA.
class ScheduleMoreContent : public ContentScreen
{
    Q_OBJECT
    QML_ELEMENT
    // Position of the album shown in the item's album list.
    Q_PROPERTY(int albumPosition READ albumPosition)

public:
    explicit ScheduleMoreContent(QQuickItem *parent = nullptr);

    PlayerPhotos *grid() const { return m_grid; }

    void dispose() override;

protected:
    QueryBuilder requestParams() const override;
    void setupPage() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;

private:
    int albumPosition() const { return m_position; }
    void build();
    void removeGrid();
    void layout();

    int m_position = 0;
    QPointer<QQuickItem> m_content; // the page's child; holds the grid
    QPointer<PlayerPhotos> m_grid;
};
