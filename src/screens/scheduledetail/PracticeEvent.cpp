/*
 * Fills the detail page of a single practice or event. build adds the sections in the order they
 * appear: the coloured text area, the description block if the item has one, the directions, then
 * photos, news and video. makeTextArea stacks icon, title, divider, date and place from top to
 * bottom with a running position. Both kinds share this code and differ by the page id, which is
 * taken from the selected schedule type on construction.
 */
#include "screens/scheduledetail/PracticeEvent.h"

#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/BroltBackground.h"
#include "screens/scheduledetail/DescriptionField.h"
#include "tulk/toolbelt/Toolbelt.h"

#include <cmath>

namespace {
// Design units of the title area.
constexpr double SIDE_PADDING = 20;
constexpr double TOP_PADDING = 30;
constexpr double BOTTOM_PADDING = 40;
constexpr double TITLE_SIZE = 60;
constexpr double TITLE_BELOW = 35;
constexpr double DIVIDER_THICKNESS = 4;
// A fraction of the stage width, not design units like the sizes around it.
constexpr double DIVIDER_SHARE = 0.4;
constexpr double DATE_SIZE = 45;
constexpr double DATE_ABOVE = 30;
constexpr double DATE_BELOW = 17;
constexpr double PLACE_SIZE = 42;
constexpr double ADDRESS_BELOW = 17;

QString pageIdFor(const QString &scheduleType)
{
    // Any type other than practice, an empty one included, is treated as an event.
    return scheduleType == Constants::SCHEDULE_TYPE_PRACTICE ? PracticeEvent::PRACTICE : PracticeEvent::EVENT;
}
} // namespace

// The type is read from shared state, not from the data, so it must be set before the page is
// created.
PracticeEvent::PracticeEvent(const QVariantMap &data, QQuickItem *parent)
    : ScheduleItemPage(pageIdFor(Constants::SELECTED_SCHEDULE_TYPE), data, parent)
{}

QString PracticeEvent::dateLine(const QVariantMap &data)
{
    // A date "May 4" with a time "3:00 PM" reads "May 4, 3:00 PM".
    return shown(data.value(QStringLiteral("date"))) + QStringLiteral(", ") + shown(data.value(QStringLiteral("time")));
}

void PracticeEvent::reportScreenView()
{
    trackScreenView(gameData().value(QStringLiteral("date")));
}

void PracticeEvent::build()
{
    const QVariantMap data = gameData();
    addItem(makeTextArea());
    const QVariantMap record = DescriptionField::recordFrom(data);
    if (!record.isEmpty()) {
        m_description = DescriptionField::create(scrollContainer(), record);
        m_description->setObjectName(QStringLiteral("descriptionField"));
        m_description->setBackgroundColor(QColor::fromRgb(Constants::CONFIG_SCHEDULE_EVENT_PRACTICE_BOTTOM_COLOR));
        // The width goes in before validate, so that text laid out there wraps at the stage width.
        m_description->setWidth(Constants::STAGE_WIDTH);
        m_description->validate();
        // A tap that expands the description makes the block taller; without this connection the
        // sections below would keep their old places.
        connect(m_description, &QQuickItem::heightChanged, scrollContainer(), &ProfileScroller::layout);
        addItem(m_description);
    }
    addDirections(data.value(QStringLiteral("location_address")), data.value(QStringLiteral("location_image")), false);
    addMedia(data.value(QStringLiteral("photos")), data.value(QStringLiteral("news")),
             data.value(QStringLiteral("video")));
}

QQuickItem *PracticeEvent::makeTextArea()
{
    const CommonFunctions cf;
    const QVariantMap data = gameData();
    const double w = Constants::STAGE_WIDTH;
    const QColor top = QColor::fromRgb(Constants::CONFIG_SCHEDULE_EVENT_PRACTICE_TOP_COLOR);
    const quint32 ink = Constants::CONFIG_SCHEDULE_EVENT_PRACTICE_TEXT_FONT_COLOR;

    // The height starts at 0 and is set at the end, once the stacked items have shown how much
    // room they need.
    BroltBackground *area = BroltBackground::plain(w, 0, top);
    area->setObjectName(QStringLiteral("textArea"));
    m_textArea = area;
    AssetImage *back = adopt(cf.GetIconAsImage(QStringLiteral("resultBoxBack")), static_cast<QQuickItem *>(area));
    back->setObjectName(QStringLiteral("resultBoxBack"));
    back->setTint(top);
    // The picture is stretched to the full width in proportion: 300 by 60 on a width of 600
    // becomes 600 by 120. The test avoids a division by zero when the image has no width.
    if (back->width() > 0)
        back->setSize({w, back->height() * w / back->width()});

    double y = units(TOP_PADDING);
    const double inner = w - 2 * units(SIDE_PADDING);
    // Centres an item and moves y past it, so the order of the calls is the order on the page. The
    // item's size must be settled beforehand, as a later change would not shift what follows.
    const auto place = [&](QQuickItem *item, double above, double below) {
        adopt(item, static_cast<QQuickItem *>(area));
        y += units(above);
        item->setPosition({(w - item->width()) / 2, y});
        y += item->height() + units(below);
    };
    const auto label = [&](const QString &text, const QString &font, double size, const QString &name) {
        AppLabel *made = cf.GenerateLabel(text, font, std::round(units(size)), ink, QStringLiteral("center"));
        made->setObjectName(name);
        made->setWordWrap(true);
        // The width is set here, before place reads the height, so that a title running over
        // several lines pushes the rest down.
        made->setWidth(inner);
        return made;
    };

    const bool practice = pageId() == PRACTICE;
    m_icon = cf.GetIconAsImage(practice ? QStringLiteral("practice_icon_big") : QStringLiteral("event_icon_big"));
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setTint(QColor::fromRgb(ink));
    place(m_icon, 0, 0);
    m_title = label(shown(data.value(QStringLiteral("title"))), FontNames::OPEN_SANS_BOLD, TITLE_SIZE,
                    QStringLiteral("title"));
    place(m_title, 0, TITLE_BELOW);
    // At 0.4 of the width the line leaves 0.3 free on either side.
    BroltBackground *divider =
        BroltBackground::plain(w * DIVIDER_SHARE, units(DIVIDER_THICKNESS), QColor::fromRgb(ink));
    divider->setObjectName(QStringLiteral("divider"));
    place(divider, 0, 0);
    m_date = label(dateLine(data), FontNames::OPEN_SANS_BOLD, DATE_SIZE, QStringLiteral("dateLine"));
    place(m_date, DATE_ABOVE, DATE_BELOW);
    m_locationName = label(shown(data.value(QStringLiteral("location_name"))), FontNames::OPEN_SANS_REGULAR, PLACE_SIZE,
                           QStringLiteral("locationName"));
    place(m_locationName, 0, 0);
    m_locationAddress = label(shown(data.value(QStringLiteral("location_address"))), FontNames::OPEN_SANS_REGULAR,
                              PLACE_SIZE, QStringLiteral("locationAddress"));
    place(m_locationAddress, 0, ADDRESS_BELOW);
    // y already includes the 17 units below the address, so 57 units remain under the last line.
    area->setHeight(y + units(BOTTOM_PADDING));
    return area;
}
