/*
 * Builds a date badge from a panel picture and two centred labels, month above day. create() only
 * stores the texts; build() sizes the panel first, takes the badge's size from it, centres a group
 * inside and then fills the group's two rows. Notched phones change the panel's scale and both
 * font sizes.
 */
#include "gadgets/layout/DateBox.h"

#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/layout/LayoutPlacement.h"

DateBox::DateBox(QQuickItem *parent)
    : BuiltOnDisplay(parent)
{}

DateBox *DateBox::create(const QString &day, const QString &month)
{
    auto *box = new DateBox;
    box->m_day = day;
    box->m_month = month;
    return box;
}

bool DateBox::isNotched()
{
    return Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR;
}

void DateBox::build()
{
    const bool notched = isNotched();
    CommonFunctions cf;

    m_panel = cf.GetIconAsImage(QStringLiteral("leftPanel"));
    adopt(m_panel, this);
    const double scale = notched ? NOTCHED_SCALE : 1.0;
    // Scaled from the picture's implicit size: 200 wide becomes 148 on a notched phone.
    m_panel->setSize({m_panel->implicitWidth() * scale, m_panel->implicitHeight() * scale});
    // Must come before the group is positioned, because the centring below reads the badge's width
    // and height.
    setSize(m_panel->size());

    m_group = new QQuickItem(this);
    m_group->setSize({units(ROW_WIDTH), units(GROUP_HEIGHT)});
    m_group->setPosition({(width() - m_group->width()) / 2, (height() - m_group->height()) / 2});
    m_monthRow = new QQuickItem(m_group);
    m_monthRow->setSize({units(ROW_WIDTH), units(MONTH_ROW_HEIGHT)});
    m_dayRow = new QQuickItem(m_group);
    m_dayRow->setObjectName(QStringLiteral("dayRow"));
    m_dayRow->setSize({units(ROW_WIDTH), units(DAY_ROW_HEIGHT)});
    // In design units the day row starts at 40 - 12 = 28 and ends at 78, well inside the group's
    // 120; the rows therefore sit in its upper part.
    m_dayRow->setY(m_monthRow->height() - units(DAY_ROW_OVERLAP));

    const quint32 colour = Constants::CONFIG_DATE_BOX_FONT_COLOR;
    const TextRenderer monthFormat = cf.GenerateTextFieldTextRenderer(
        FontNames::OPEN_SANS_LIGHT, units(notched ? 37 : 38), colour, QStringLiteral("center"));
    TextRenderer dayFormat = cf.GenerateTextFieldTextRenderer(FontNames::OPEN_SANS_REGULAR, units(notched ? 69 : 68),
                                                              colour, QStringLiteral("center"));
    // Changed on the day's format alone; the month keeps the leading it was generated with.
    dayFormat.leading = 0;

    const auto label = [&](QQuickItem *row, const QString &name, const QString &text, const TextRenderer &renderer) {
        AppLabel *made = cf.GenerateLabel(text, renderer.font, renderer.fontSize, colour, renderer.alignment);
        made->setObjectName(name);
        // GenerateLabel() receives only font, size, colour and alignment, so the whole renderer is
        // handed over here to bring the leading along.
        made->setRenderer(renderer);
        adopt(made, row);
        // At its row's top: the rows overlap so that the two lines of type sit close.
        made->setWidth(units(ROW_WIDTH));
        return made;
    };
    label(m_monthRow, QStringLiteral("month"), m_month, monthFormat);
    label(m_dayRow, QStringLiteral("day"), m_day, dayFormat);
}
