#pragma once

#include "renderers/ExtendedListModel.h"
#include "utils/TextureCache.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

#include <functional>

class MediaCardSlot;
class MediaComponentGadget;

// A long column of media cards (news, videos) that only makes the cards in
// view: its view is a ListView over the records whose reused slots
// (MediaCardSlot) each hold the card of their row, built by the owner's
// factory. The cards of one list share their web pictures, one decoded
// picture per address at the card's size. Scroll positions go out by
// scrolled(); the owner can ask for one with scrollTo().
class MediaCardList : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ExtendedListModel *records READ records CONSTANT)
    Q_PROPERTY(double cardHeight READ cardHeight NOTIFY layoutChanged)
    Q_PROPERTY(double spacing READ spacing NOTIFY layoutChanged)
    // The cards the view holds, shown or kept for reuse.
    Q_PROPERTY(int cardsMade READ cardsMade)

public:
    // A new card for a record at a row; the caller takes it.
    using Factory = std::function<MediaComponentGadget *(const QVariantMap &record, int row)>;

    explicit MediaCardList(QQuickItem *parent = nullptr);
    ~MediaCardList() override;
    // With its view when an engine is set; stage units. `parent` owns it as
    // object and as item.
    static MediaCardList *create(Factory factory, double cardHeight, double spacing, QQuickItem *parent);

    void setFactory(Factory factory) { m_factory = std::move(factory); }
    void setCardGeometry(double cardHeight, double spacing);
    double cardHeight() const { return m_cardHeight; }
    double spacing() const { return m_spacing; }

    ExtendedListModel *records() const { return m_records; }
    void setRecords(const QVariantList &records);
    int count() const { return m_records->count(); }
    // The card a row shows, new (the caller takes it); none outside the list.
    MediaComponentGadget *makeCard(int row);
    // The cards standing in the view now, top row first.
    QList<MediaComponentGadget *> shownCards() const;
    // The pictures the cards share.
    TextureCache *pictures() { return &m_pictures; }

    Q_INVOKABLE void reportScroll(double scrollY);
    // The view jumps to this position (within its content), without animation.
    void scrollTo(double scrollY);
    // The height of all the cards and the gaps between them.
    double contentHeight() const;

signals:
    void scrolled(double scrollY);
    void scrollRequested(double scrollY);
    void layoutChanged();

private:
    int cardsMade() const;
    QList<MediaCardSlot *> cardSlots() const;

    Factory m_factory;
    double m_cardHeight = 0;
    double m_spacing = 0;
    ExtendedListModel *m_records; // child object
    TextureCache m_pictures;
};

// One reused slot of a MediaCardList's view: holds the card of its row and
// makes it anew when the view gives it another row.
class MediaCardSlot : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MediaCardList *list READ list WRITE setList NOTIFY slotChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY slotChanged)

public:
    explicit MediaCardSlot(QQuickItem *parent = nullptr);

    MediaCardList *list() const { return m_list; }
    void setList(MediaCardList *list);
    int row() const { return m_row; }
    void setRow(int row);
    MediaComponentGadget *card() const;

signals:
    void slotChanged();

private:
    void refill();

    QPointer<MediaCardList> m_list;
    int m_row = -1;
    QPointer<QQuickItem> m_card; // this slot's child
};
