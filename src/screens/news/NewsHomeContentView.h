#pragma once

#include "screens/news/SportContentPage.h"

class MediaComponentGadget;

// The News tab: one picture card with a date badge per article of the sport,
// level and season; a tap asks the frame for the article.
class NewsHomeContentView : public SportContentPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NewsHomeContentView(QQuickItem *parent = nullptr);

    QList<MediaComponentGadget *> cards() const;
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
};
