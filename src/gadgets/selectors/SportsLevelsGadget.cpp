/*
 * Builds a spinner for a sport's levels, turns level objects into the spinner's items and passes
 * its picks on. The spinner is made once, on entering a window or on the first setData(),
 * whichever comes first. Data then goes from setData() through itemsFor() into the spinner, while
 * a pick comes back as this gadget's own signal.
 */
#include "gadgets/selectors/SportsLevelsGadget.h"

#include "common/CommonFunctions.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/selectors/CustomSpinnerList.h"
#include "gadgets/selectors/SpinnerGadget.h"
#include "core/Logger.h"

namespace {
const Logger logger("SportsLevelsGadget");
}

SportsLevelsGadget::SportsLevelsGadget(QQuickItem *parent)
    : QQuickItem(parent)
{}

SpinnerGadget *SportsLevelsGadget::spinnerGadget() const
{
    return m_spinner;
}

void SportsLevelsGadget::itemChange(ItemChange change, const ItemChangeData &value)
{
    // The same change is reported with a null window when the item leaves its scene.
    if (change == ItemSceneChange && value.window)
        initialize();
    QQuickItem::itemChange(change, value);
}

void SportsLevelsGadget::initialize()
{
    if (m_spinner)
        return;
    const CommonFunctions cf;
    TextRenderer inactive = cf.GenerateTextFieldTextRenderer(FontNames::OPEN_SANS_REGULAR, units(55),
                                                             Constants::CONFIG_SPINNER_COLOR, QStringLiteral("center"));
    inactive.leading = units(-5);
    TextRenderer active = inactive;
    active.font = FontNames::OPEN_SANS_SEMIBOLD;
    active.color = cf.schoolColor();

    setSize({Constants::STAGE_WIDTH, HEIGHT()});
    m_spinner =
        SpinnerGadget::create(BACKGROUND_COLOR, m_data, HEIGHT(), Constants::STAGE_WIDTH / 4, 2, inactive, active);
    m_spinner->setParent(this);
    m_spinner->setParentItem(this);
    // Builds the spinner even when the gadget is in no window yet; the strip used below exists
    // only after that.
    m_spinner->initialize();
    m_spinner->setSize(size());
    connect(this, &QQuickItem::widthChanged, m_spinner, [this] { m_spinner->setWidth(width()); });
    connect(this, &QQuickItem::heightChanged, m_spinner, [this] { m_spinner->setHeight(height()); });
    // Items lying in the strip's paddings at either end are drawn too.
    m_spinner->listNormal()->setClipContent(false);
    connect(m_spinner, &SpinnerGadget::SPINNER_GADGET_PICK, this, &SportsLevelsGadget::SPINNER_GADGET_PICK);
}

// Null levels are passed over. With named levels 7, 9 and 12 and selectedId 9, three items come
// back and only the second is marked `isSelected`.
QVariantList SportsLevelsGadget::itemsFor(const QList<SportLevelVOPtr> &levels, qint32 selectedId)
{
    QVariantList items;
    for (const SportLevelVOPtr &level : levels) {
        if (!level)
            continue;
        const qint32 id = level->levelId();
        const QString name = level->levelName();
        // An empty name is a name; null, "null" and "undefined" are not.
        if (Toolbelt::hasValue(name) && Toolbelt::integerHasValue(id)) {
            items.append(QVariantMap{{QStringLiteral("id"), id},
                                     {QStringLiteral("label"), name},
                                     {QStringLiteral("isSelected"), id == selectedId}});
        } else {
            logger.debug(QStringLiteral("Skipping a level without a name or id: {0} {1}"), id, name);
        }
    }
    return items;
}

void SportsLevelsGadget::setData(const QList<SportLevelVOPtr> &levels, qint32 selectedId)
{
    // Must come first, since m_spinner is null until then.
    initialize();
    m_data = itemsFor(levels, selectedId);
    m_spinner->updateListNormal(m_data, true);
    // The list goes in before the selection, because an index counts only against the new items;
    // with none, no selection is made.
    if (!m_data.isEmpty())
        m_spinner->setSelectedIndex(m_spinner->getIndexFromID(selectedId));
}
