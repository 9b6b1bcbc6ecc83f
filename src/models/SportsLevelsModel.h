#pragma once

#include "vo/SportLevelVO.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The levels of the sport in view and the one the user looks at. The selection is
// a level record found again by name at every read, so a reloaded list keeps the
// user's level; an id not in the list means the first level.
class SportsLevelsModel
{
public:
    static SportsLevelsModel &getInstance();
    // Back to the state of a fresh start (tests).
    static void resetInstance();

    // Replaces the level list with the entries of a list of level objects. A value
    // that is no list is refused before anything changes: returns false with the
    // message in *error.
    bool setRawData(const QVariant &levels, QString *error = nullptr);

    QList<SportLevelVOPtr> data() const { return m_levels; }
    bool hasMoreThanOneLevel() const { return m_levels.size() > 1; }
    bool dataIsNew() const;

    int lastSelectedIndex();
    void setLastSelectedIndex(int index);
    SportLevelVOPtr lastSelectedLevel();
    qint32 lastSelectedLevelID();
    void setLastSelectedLevelID(qint32 id);
    qint32 pendingLevelID() const { return m_pendingLevelId; }
    void setPendingLevelID(qint32 id) { m_pendingLevelId = id; }

    void clear();

private:
    SportsLevelsModel() = default;
    void refreshSelection();

    QList<SportLevelVOPtr> m_levels;
    std::optional<QList<SportLevelVOPtr>> m_previousLevels;
    SportLevelVOPtr m_selectedLevel;
    int m_selectedIndex = ToolbeltConstants::INTEGER_INVALID_VALUE;
    qint32 m_selectedId = ToolbeltConstants::INTEGER_INVALID_VALUE;
    qint32 m_pendingLevelId = ToolbeltConstants::INTEGER_INVALID_VALUE;
};
