/*
 * Asks for the user's messages, turns the answer into dated groups and flattens these into one
 * list of heading and entry rows. A new answer replaces groups and rows as a whole and is
 * announced by a single signal. The page itself is a background, an optional strip behind the
 * status bar and a header; the space below them is offered to the list as a top and a height,
 * worked out again whenever the header's height changes.
 */
#include "screens/notifications/NotificationsCenter.h"

#include "common/AppButton.h"
#include "common/AppButtonFactory.h"
#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltExternalHeader.h"
#include "services/PushNotificationService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/QueryBuilder.h"
#include "utils/Shared_Object.h"

namespace {
QString textOf(const QVariant &value)
{
    // A missing value becomes an empty string, so a field left out of the answer reads as empty
    // text.
    return Toolbelt::hasValue(value) ? Toolbelt::toText(value) : QString();
}
} // namespace

NotificationsCenter::NotificationsCenter(QQuickItem *parent)
    : ContentScreen({PAGE_ID, QStringLiteral("getUserMessages")}, parent)
{}

QueryBuilder NotificationsCenter::requestParams() const
{
    // The user id is read at each call and not kept, so a request carries the one stored at that
    // moment.
    return QueryBuilder{{QStringLiteral("user_id"), Shared_Object::getFromOther(QStringLiteral("userId"))}};
}

// Reads the answer leniently: whatever is not a list gives no groups, and an element that is not a
// map still gives a group with an empty date and no entries. Groups therefore stay in step with
// the positions in the answer.
QList<NotificationsCenter::Group> NotificationsCenter::groupsFrom(const QVariant &answer)
{
    QList<Group> groups;
    if (!Toolbelt::isList(answer))
        return groups;
    for (const QVariant &element : answer.toList()) {
        const QVariantMap raw = element.toMap();
        Group group{NotificationDateGroupVO(textOf(raw.value(QStringLiteral("date")))), {}};
        const QVariant entries = raw.value(QStringLiteral("notifications"));
        // Entries that are not a list count as none; the group and its heading remain.
        for (const QVariant &entryValue : Toolbelt::isList(entries) ? entries.toList() : QVariantList()) {
            const QVariantMap entry = entryValue.toMap();
            NotificationCenterItemVO vo;
            vo.setTimeLabel(textOf(entry.value(QStringLiteral("time"))));
            vo.setSportLabel(textOf(entry.value(QStringLiteral("sport"))));
            vo.setCategory(textOf(entry.value(QStringLiteral("category"))));
            vo.setMessage(textOf(entry.value(QStringLiteral("message"))));
            const QVariant route = entry.value(QStringLiteral("route"));
            // The route is set only from an object. An entry without one shows no "View" in its
            // row, and a tap on it sends nothing.
            if (Toolbelt::isObject(route))
                vo.setRoute(parseRawRouteData(route));
            group.entries.append(vo);
        }
        groups.append(group);
    }
    return groups;
}

// Puts each heading directly before its entries. Two groups with two and one entries give five
// rows: header 0, item 0, item 0, header 1, item 1, the number being the group index. The records
// keep their value types, which the item renderer checks for before it draws an entry.
QVariantList NotificationsCenter::rowsFrom(const QList<Group> &groups)
{
    QVariantList rows;
    for (int g = 0; g < groups.size(); ++g) {
        rows.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("header")},
                                {QStringLiteral("groupIndex"), g},
                                {QStringLiteral("record"), QVariant::fromValue(groups.at(g).heading)}});
        for (const NotificationCenterItemVO &entry : groups.at(g).entries)
            rows.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("item")},
                                    {QStringLiteral("groupIndex"), g},
                                    {QStringLiteral("record"), QVariant::fromValue(entry)}});
    }
    return rows;
}

void NotificationsCenter::setupPage()
{
    const CommonFunctions common;
    auto *background = ViewFactory::create<AssetImage>(QStringLiteral("common/AssetImageView.qml"), this);
    background->setTextureName(QStringLiteral("notificationCenterBg"));
    background->setStretch(true);
    background->setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    background->setZ(-1);
    m_background = background;

    // Without a status bar no strip is made and m_strip stays null, which layout() passes on as it
    // is.
    if (Constants::STATUS_BAR_HEIGHT > 0) {
        m_strip = BroltBackground::plain(Constants::STAGE_WIDTH, Constants::STATUS_BAR_HEIGHT,
                                         QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR));
        m_strip->setParent(this);
        m_strip->setParentItem(this);
    }

    auto *titleBlock = new QQuickItem;
    titleBlock->setObjectName(QStringLiteral("titleBlock"));
    AppLabel *title = common.GenerateLabel(QStringLiteral("Notification Center"), FontNames::OPEN_SANS_LIGHT, units(59),
                                           0xFFFFFF, QStringLiteral("center"));
    title->setObjectName(QStringLiteral("title"));
    title->setWidth(Constants::STAGE_WIDTH);
    const double titleHeight = title->measure().height();
    title->setHeight(titleHeight);
    title->setY(5);
    title->setParent(titleBlock);
    title->setParentItem(titleBlock);
    // The block includes the 5 by which the title is moved down: a title 80 high makes a block 85
    // high.
    titleBlock->setSize({Constants::STAGE_WIDTH, 5 + titleHeight});
    titleBlock->setImplicitWidth(Constants::STAGE_WIDTH);
    titleBlock->setImplicitHeight(5 + titleHeight);

    m_header = BroltExternalHeader::create(this, Constants::STAGE_WIDTH, units(311), BroltExternalHeader::NO_COLOUR,
                                           false, {}, AppButtonFactory::getInstance().generateMainMenuButton(),
                                           titleBlock, nullptr, units(311), 0, units(47), 0, units(56));
    m_header->setParentItem(this);
    // Connected before showBanner(), so that a height change during that call already reaches
    // layout(). The direct call below sets the list area even if the height never changes.
    connect(m_header, &QQuickItem::heightChanged, this, &NotificationsCenter::layout);
    showBanner(m_header);
    layout();
}

void NotificationsCenter::layout()
{
    m_listTop = stackTop(m_strip, m_header);
    // The list gets what the two bars and the header leave: with a stage of 2000, bars of 40 and
    // 150 and a header of 311 that is 1499. If they take more than the stage, the height is 0 and
    // not negative.
    m_listHeight = qMax(0.0, Constants::STAGE_HEIGHT - Constants::STATUS_BAR_HEIGHT - Constants::BOTTOM_BAR_HEIGHT
                                 - (m_header ? m_header->height() : 0));
    emit layoutChanged();
}

bool NotificationsCenter::isOwnAnswer(const QVariant &answer) const
{
    // The answer is a bare list; one that is not counts as an empty list,
    // except a refusal (an ended session): what is shown stays.
    return answer.typeId() != QMetaType::QVariantMap || !answer.toMap().contains(QStringLiteral("status"));
}

void NotificationsCenter::handleAnswer(const QVariant &answer, const Delivery &)
{
    m_groups = groupsFrom(answer);
    m_rows = rowsFrom(m_groups);
    // Sent last, so a listener that reads the rows gets those of the new answer.
    emit rowsChanged();
}
