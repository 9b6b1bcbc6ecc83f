/*
 * Holds one selectable schedule type, identified by an integer id from which the constructor
 * derives the icon name. A new filter starts selected, so nothing is filtered out by default.
 */
#pragma once

#include "tulk/toolbelt/Toolbelt.h"

#include <QList>
#include <QString>

#include <memory>

// One schedule type filter (games, practices or events).
class ScheduleFilterVO
{
public:
    static constexpr qint32 TYPE_GAMES = 1;
    static constexpr qint32 TYPE_PRACTICES = 2;
    static constexpr qint32 TYPE_EVENTS = 3;

    explicit ScheduleFilterVO(const QVariant &id)
        : m_id(Toolbelt::toInt(id))
        , m_icon(iconFor(m_id))
    {}

    qint32 id() const { return m_id; }
    // Changes the id alone: the icon derived at construction stays until setIcon() is called.
    void setId(const QVariant &v) { m_id = Toolbelt::toInt(v); }
    // Texture name of the filter button's icon; none for an unknown id.
    QString icon() const { return m_icon; }
    void setIcon(const QVariant &v) { m_icon = Toolbelt::toText(v); }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool v) { m_isSelected = v; }

private:
    static QString iconFor(qint32 id)
    {
        switch (id) {
        case TYPE_GAMES:
            return QStringLiteral("filter_game_icon");
        case TYPE_PRACTICES:
            return QStringLiteral("filter_practice_icon");
        case TYPE_EVENTS:
            return QStringLiteral("filter_event_icon");
        default:
            return QString();
        }
    }

    // Must stay declared before m_icon: members are initialised in declaration order, and the icon
    // is worked out from this id.
    qint32 m_id;
    QString m_icon;
    bool m_isSelected = true;
};

using ScheduleFilterVOPtr = std::shared_ptr<ScheduleFilterVO>;
