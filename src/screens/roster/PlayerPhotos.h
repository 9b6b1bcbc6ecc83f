#pragma once

#include "screens/roster/PlayerMediaView.h"

#include "gadgets/gallery/GalleryGadget.h"

// A grid of photos, four a row; a tap opens the photo viewer on the whole
// list at that photo. Shown by the pro athlete's media tabs and by a game's
// album page: make it with the photo records ({photo_id, photo_thumb,
// photo_large}; null shows nothing) and the hosting screen, which offers the
// refresh contract (RefreshParent); then size it and call initialize().
class PlayerPhotos : public PlayerMediaView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with its photos and host")

public:
    static inline const QString PAGE_ID = QStringLiteral("player-photos");
    // Design units.
    static constexpr double TILE = 270;
    static constexpr double ROW_HEIGHT = 278;

    PlayerPhotos(const QVariant &photos, QObject *host, QQuickItem *parent = nullptr);

    GalleryGadget *grid() const { return m_grid; }
    // ceil(count / 4) rows of 278 units.
    static double gridHeight(int count);

protected:
    void build() override;

private:
    QPointer<GalleryGadget> m_grid; // the scroller's item
};
