#pragma once

#include "screens/content/ContentScreen.h"

#include <QPointer>

#include "gadgets/BroltBackground.h"
#include "gadgets/layout/BroltButtonLayoutGroup.h"
#include "screens/media/GalleryGroupList.h"

// One album of the sport ("getAlbum" with the album id in BUTTON_ID): its
// title over a grid of four thumbnails a row; a thumbnail opens the photo
// viewer over the whole album at that photo. Drawn from the cached answer and
// again from the fresh one; a pull on the grid loads it past the cache. It
// keeps the page id and the banner of the Media page it was opened from.
class MediaAlbumGalleryDetailView : public ContentScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant shownAnswer READ shownAnswer)

public:
    static constexpr double TITLE_HEIGHT = 130; // design units
    static constexpr double TITLE_BOTTOM = 25;
    static constexpr double TITLE_FONT_SIZE = 45;

    explicit MediaAlbumGalleryDetailView(QQuickItem *parent = nullptr);

    GalleryGroupList *grid() const { return m_grid; }
    // The grid's height: the sport content less the shared tab bar.
    static double gridHeight();

protected:
    QueryBuilder requestParams() const override;
    void setupPage() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;

private:
    QVariant shownAnswer() const { return m_answer; }
    void draw(const QVariantMap &root);
    void layout();
    void clear();

    QVariant m_answer;
    // Title row and grid are the page's children.
    QPointer<BroltButtonLayoutGroup> m_title;
    QPointer<GalleryGroupList> m_grid;
};
