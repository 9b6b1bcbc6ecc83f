/*
 * Connects a record model with the slots of a QML view. A slot that gets a list or a row asks that
 * list's makeCard for a card, which comes from the factory and shares the list's picture cache,
 * and drops the card it held. A reset of the model refills the slots in place. Scrolling passes
 * through as signals in both directions.
 */
#include "gadgets/media/MediaCardList.h"

#include "common/ItemRelease.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "core/UncaughtErrors.h"
#include "gadgets/media/MediaComponentGadget.h"

#include <QGuiApplication>

MediaCardList::MediaCardList(QQuickItem *parent)
    : QQuickItem(parent)
    , m_records(new ExtendedListModel(this))
{
    setFlag(ItemIsFocusScope, false);
}

MediaCardList::~MediaCardList() = default;

MediaCardList *MediaCardList::create(Factory factory, double cardHeight, double spacing, QQuickItem *parent)
{
    auto *list = ViewFactory::create<MediaCardList>(QStringLiteral("gadgets/media/MediaCardListView.qml"), parent);
    list->setFactory(std::move(factory));
    list->setCardGeometry(cardHeight, spacing);
    return list;
}

void MediaCardList::setCardGeometry(double cardHeight, double spacing)
{
    m_cardHeight = cardHeight;
    m_spacing = spacing;
    // Pictures are decoded for the card's box in pixels, never larger.
    const double ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // At a pixel ratio of 2, a card 300 high is decoded for a box 600 pixels high.
    m_pictures.setDecodeBox(QSizeF(Constants::STAGE_WIDTH * ratio, cardHeight * ratio).toSize());
    emit layoutChanged();
}

void MediaCardList::setRecords(const QVariantList &records)
{
    m_records->setItems(records);
}

MediaComponentGadget *MediaCardList::makeCard(int row)
{
    if (!m_factory || row < 0 || row >= count())
        return nullptr;
    MediaComponentGadget *card = m_factory(m_records->itemAt(row), row);
    // A card not yet in a window has the cache before its build, so its cover loads through the
    // cache from the start.
    if (card)
        card->setPictureCache(&m_pictures);
    return card;
}

QList<MediaCardSlot *> MediaCardList::cardSlots() const
{
    // The view's slots are its items, not necessarily its QObject children.
    QList<MediaCardSlot *> found;
    QList<QQuickItem *> todo = childItems();
    while (!todo.isEmpty()) {
        QQuickItem *item = todo.takeLast();
        if (auto *slot = qobject_cast<MediaCardSlot *>(item)) {
            if (slot->list() == this)
                found.append(slot);
            // A slot's own subtree is not searched, so items inside cards are never visited.
            continue;
        }
        todo += item->childItems();
    }
    return found;
}

int MediaCardList::cardsMade() const
{
    int made = 0;
    for (MediaCardSlot *slot : cardSlots())
        made += slot->card() ? 1 : 0;
    return made;
}

QList<MediaComponentGadget *> MediaCardList::shownCards() const
{
    QList<QPair<int, MediaComponentGadget *>> rows;
    for (MediaCardSlot *slot : cardSlots()) {
        // Slots kept for reuse may still hold a card, so hidden ones are left out.
        if (slot->isVisible() && slot->card())
            rows.append({slot->row(), slot->card()});
    }
    // The tree walk gives no row order.
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<MediaComponentGadget *> out;
    for (const auto &row : rows)
        out.append(row.second);
    return out;
}

double MediaCardList::contentHeight() const
{
    // Three cards of 400 with spacing 20 give 3 * 420 - 20 = 1240; an empty list must not give
    // minus one spacing.
    return count() == 0 ? 0 : count() * (m_cardHeight + m_spacing) - m_spacing;
}

void MediaCardList::scrollTo(double scrollY)
{
    // Content shorter than the view makes the upper limit 0, so the view stays at the top.
    emit scrollRequested(qBound(0.0, scrollY, qMax(0.0, contentHeight() - height())));
}

void MediaCardList::reportScroll(double scrollY)
{
    UncaughtErrors::guard(QStringLiteral("MediaCardList::reportScroll"), [&] { emit scrolled(scrollY); });
}

MediaCardSlot::MediaCardSlot(QQuickItem *parent)
    : QQuickItem(parent)
{}

void MediaCardSlot::setList(MediaCardList *list)
{
    if (list == m_list)
        return;
    // Otherwise a reset of the former list's records would still refill this slot.
    if (m_list)
        disconnect(m_list->records(), nullptr, this, nullptr);
    m_list = list;
    // New records under the same rows: the slot keeps its row but not its card.
    if (m_list)
        connect(m_list->records(), &QAbstractItemModel::modelReset, this, &MediaCardSlot::refill);
    refill();
    emit slotChanged();
}

void MediaCardSlot::setRow(int row)
{
    if (row == m_row)
        return;
    m_row = row;
    refill();
    emit slotChanged();
}

MediaComponentGadget *MediaCardSlot::card() const
{
    return qobject_cast<MediaComponentGadget *>(m_card.data());
}

void MediaCardSlot::refill()
{
    // The old card may be the one whose tap is being delivered.
    releaseLater(m_card);
    m_card = nullptr;
    if (!m_list)
        return;
    // A row outside the list, such as the initial -1, yields no card and leaves the slot empty.
    if (MediaComponentGadget *card = m_list->makeCard(m_row)) {
        card->setParent(this);
        card->setParentItem(this);
        m_card = card;
    }
}
