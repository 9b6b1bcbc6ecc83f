/*
 * Builds a block of centred text lines from the custom fields in Constants::STUDENT_DATA.
 * initialize() clears the earlier content, sizes the block by the number of entries, adds a
 * background and the usable lines, and then spreads the lines around the middle. dispose() empties
 * the block again, so initialize() can be repeated when the data changes.
 */
#include "screens/roster/DetailSectionProRoster.h"

#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/ItemRelease.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/TextGadget.h"
#include "tulk/toolbelt/Toolbelt.h"

#include <cmath>
#include <utility>

DetailSectionProRoster::DetailSectionProRoster(QQuickItem *parent)
    : QQuickItem(parent)
{}

QString DetailSectionProRoster::lineText(const QVariant &label, const QVariant &data)
{
    // Rounded so that the font tags get a whole number as their size.
    const double size = std::round(units(45));
    const quint32 colour = Constants::CONFIG_CONTENT_COLOR;
    return TextGadget::getTextWrappedInFontTag(Toolbelt::textForm(label) + QStringLiteral(": "),
                                               FontNames::OPEN_SANS_LIGHT, size, colour)
           + TextGadget::getTextWrappedInFontTag(Toolbelt::textForm(data), FontNames::OPEN_SANS_SEMIBOLD, size, colour);
}

void DetailSectionProRoster::initialize()
{
    // Without this, a second call would stack new lines on top of the old ones.
    dispose();
    const QVariant fields = Constants::STUDENT_DATA.toMap().value(QStringLiteral("custom_fields"));
    // Anything other than a list counts as no fields, which gives a block of height 0.
    const QVariantList entries = Toolbelt::isList(fields) ? fields.toList() : QVariantList();
    const double w = Constants::STAGE_WIDTH;
    // The height comes from the raw entry count, before any are skipped: three entries give 213
    // units even if only two become lines.
    const double h = units(ENTRY_HEIGHT) * entries.size();
    setSize({w, h});
    setImplicitSize(w, h);

    m_background = CommonFunctions().GetListBg2();
    m_background->setParent(this);
    m_background->setParentItem(this);
    m_background->setStretch(true);
    m_background->setSize({w, h});

    for (const QVariant &entry : entries) {
        const QVariantMap field = entry.toMap();
        const QVariant label = field.value(QStringLiteral("custom_label"));
        const QVariant data = field.value(QStringLiteral("custom_data"));
        // A line needs both parts; a field lacking either one leaves no gap between its
        // neighbours.
        if (!Toolbelt::hasValue(label, true) || !Toolbelt::hasValue(data, true))
            continue;
        AppLabel *line = CommonFunctions().GenerateLabel(lineText(label, data), FontNames::OPEN_SANS_LIGHT, units(45),
                                                         Constants::CONFIG_CONTENT_COLOR, QStringLiteral("center"));
        line->setParent(this);
        line->setParentItem(this);
        line->setWidth(w);
        // Measured after the width is set, so the height belongs to the text as laid out at that
        // width.
        line->setHeight(line->measure().height());
        m_lines.append(line);
    }
    // Centred both ways, 5 units apart.
    double total = 0;
    for (AppLabel *line : lines())
        total += line->height();
    // There is one gap fewer than there are lines; qMax keeps the count at 0 when no line was
    // made.
    total += units(LINE_GAP) * qMax(0, int(m_lines.size()) - 1);
    // With one unit as one pixel, a block of 213 and two lines of 40: total is 85, so the lines
    // start at 64 and 109.
    double y = (h - total) / 2;
    for (AppLabel *line : lines()) {
        line->setPosition({0, y});
        y += line->height() + units(LINE_GAP);
    }
}

void DetailSectionProRoster::dispose()
{
    // The list is emptied before its labels are released, so lines() no longer returns them and a
    // repeated dispose() does not release them twice.
    for (const QPointer<AppLabel> &line : std::exchange(m_lines, {}))
        releaseLater(line);
    releaseLater(std::exchange(m_background, nullptr));
}

QList<AppLabel *> DetailSectionProRoster::lines() const
{
    QList<AppLabel *> out;
    for (const QPointer<AppLabel> &line : m_lines)
        out.append(line);
    return out;
}
