/*
 * Keeps the level list of the current sport and resolves which level is selected. setRawData
 * replaces the list and applies a waiting id, and the setters record a choice. Reads through
 * lastSelectedIndex, lastSelectedLevel or lastSelectedLevelID first run refreshSelection, which
 * brings record, index and id back into line with the list. dataIsNew compares the list with the
 * one held before the last accepted load.
 */
#include "models/SportsLevelsModel.h"

#include "tulk/toolbelt/Toolbelt.h"

#include <QVariantList>
#include <QVariantMap>

namespace {

// Qt's == treats a null and an empty string as equal, so nullness is compared separately: a null
// name does not match an empty one.
bool sameName(const QString &a, const QString &b)
{
    return a.isNull() == b.isNull() && a == b;
}

} // namespace

SportsLevelsModel &SportsLevelsModel::getInstance()
{
    static SportsLevelsModel instance;
    return instance;
}

void SportsLevelsModel::resetInstance()
{
    getInstance() = SportsLevelsModel();
}

bool SportsLevelsModel::setRawData(const QVariant &levels, QString *error)
{
    // Checked before anything changes, so a bad answer leaves the shown levels alone.
    if (!Toolbelt::hasValue(levels) || !Toolbelt::isList(levels)) {
        if (error)
            *error = QStringLiteral("No valid sports levels were provided. At least one sport level is "
                                    "necessary. Sport levels: %1")
                         .arg(Toolbelt::textForm(levels));
        return false;
    }

    m_previousLevels = m_levels;
    m_levels.clear();
    for (const QVariant &entry : levels.toList()) {
        if (!Toolbelt::isObject(entry))
            continue;
        const QVariantMap level = entry.toMap();
        m_levels.append(std::make_shared<SportLevelVO>(0, Toolbelt::toId(level.value(QStringLiteral("level_id"))),
                                                       level.value(QStringLiteral("level_name"))));
    }

    // Applied only now because the id is looked up in the fresh list. It is used once, even when
    // no level has it.
    if (m_pendingLevelId != ToolbeltConstants::INTEGER_INVALID_VALUE) {
        setLastSelectedLevelID(m_pendingLevelId);
        m_pendingLevelId = ToolbeltConstants::INTEGER_INVALID_VALUE;
    }
    return true;
}

bool SportsLevelsModel::dataIsNew() const
{
    // Before the first load there is nothing to compare and the answer is true. After a first load
    // the earlier list is empty, so three levels count as new but an empty answer does not.
    if (!m_previousLevels || m_previousLevels->size() != m_levels.size())
        return true;
    for (qsizetype i = 0; i < m_levels.size(); ++i) {
        if (m_previousLevels->at(i)->toString() != m_levels.at(i)->toString())
            return true;
    }
    return false;
}

void SportsLevelsModel::refreshSelection()
{
    SportLevelVOPtr found;
    int index = 0;
    // The selected record may belong to a replaced list. If JV was at index 1 and the reload puts
    // it third, the index becomes 2 and the id is taken from the new JV record.
    if (m_selectedLevel) {
        for (qsizetype i = 0; i < m_levels.size(); ++i) {
            if (sameName(m_levels.at(i)->levelName(), m_selectedLevel->levelName())) {
                found = m_levels.at(i);
                index = int(i);
                break;
            }
        }
    }
    // No selection, or its name is gone from a reloaded list: the first level.
    if (!found && !m_levels.isEmpty())
        found = m_levels.first();
    m_selectedLevel = found;
    m_selectedIndex = index;
    m_selectedId = found ? found->levelId() : ToolbeltConstants::INTEGER_INVALID_VALUE;
}

int SportsLevelsModel::lastSelectedIndex()
{
    refreshSelection();
    return m_selectedIndex;
}

void SportsLevelsModel::setLastSelectedIndex(int index)
{
    if (index < 0 || index >= m_levels.size())
        return;
    // The id is left alone here; lastSelectedLevelID derives it from this record at the next read.
    m_selectedIndex = index;
    m_selectedLevel = m_levels.at(index);
}

SportLevelVOPtr SportsLevelsModel::lastSelectedLevel()
{
    refreshSelection();
    return m_selectedLevel;
}

qint32 SportsLevelsModel::lastSelectedLevelID()
{
    refreshSelection();
    return m_selectedId;
}

void SportsLevelsModel::setLastSelectedLevelID(qint32 id)
{
    m_selectedLevel.reset();
    m_selectedIndex = 0;
    for (qsizetype i = 0; i < m_levels.size(); ++i) {
        if (m_levels.at(i)->levelId() == id) {
            m_selectedLevel = m_levels.at(i);
            m_selectedIndex = int(i);
            break;
        }
    }
    m_selectedId = id;
}

void SportsLevelsModel::clear()
{
    // The earlier list and a waiting id survive, so a level asked for before this call is still
    // applied by the next load.
    m_levels.clear();
    m_selectedLevel.reset();
    m_selectedIndex = ToolbeltConstants::INTEGER_INVALID_VALUE;
    m_selectedId = ToolbeltConstants::INTEGER_INVALID_VALUE;
}
