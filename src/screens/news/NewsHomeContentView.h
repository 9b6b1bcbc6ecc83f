#pragma once

#include "screens/news/SportContentPage.h"

#include "gadgets/media/MediaCardList.h"

class MediaComponentGadget;

// The News tab: one picture card with a date badge per article of the sport,
// level and season; a tap asks the frame for the article.
class NewsHomeContentView : public SportContentPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double CARD_HEIGHT = 580; // design units
    static constexpr double CARD_GAP = 30;

    explicit NewsHomeContentView(QQuickItem *parent = nullptr);

    // One card per article, made for the rows in view.
    // The cards standing in the view now.
    QList<MediaComponentGadget *> cards() const;
    // The card of an article's row, as the list makes it (the caller takes it).
    MediaComponentGadget *makeCard(const QVariantMap &article);
    // A card's tap, with the card's id.
    void onCardTapped(const QVariant &id);

protected:
    QueryBuilder requestParams() const override;
    void setupPage() override;
    bool isOwnAnswer(const QVariant &answer) const override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;
    void levelPicked(int index) override;

private:
    void layout();
    void draw(const QVariantMap &root);

    QPointer<MediaCardList> m_cards; // the page's child
};
