/*
 * Owns one filter object per schedule type, made at construction, so none of the pointers it hands
 * out is null. The pointers are shared, not copies.
 */
#pragma once

#include "vo/ScheduleFilterVO.h"

// The three schedule type filters, in the order games, practices, events.
class ScheduleFiltersVO
{
public:
    ScheduleFiltersVO()
        : m_games(std::make_shared<ScheduleFilterVO>(ScheduleFilterVO::TYPE_GAMES))
        , m_practices(std::make_shared<ScheduleFilterVO>(ScheduleFilterVO::TYPE_PRACTICES))
        , m_events(std::make_shared<ScheduleFilterVO>(ScheduleFilterVO::TYPE_EVENTS))
    {}

    ScheduleFilterVOPtr filterGames() const { return m_games; }
    ScheduleFilterVOPtr filterPractices() const { return m_practices; }
    ScheduleFilterVOPtr filterEvents() const { return m_events; }
    // Builds a new list per call around the same objects: deselecting the first entry also shows
    // in filterGames().
    QList<ScheduleFilterVOPtr> filters() const { return {m_games, m_practices, m_events}; }

private:
    ScheduleFilterVOPtr m_games;
    ScheduleFilterVOPtr m_practices;
    ScheduleFilterVOPtr m_events;
};

using ScheduleFiltersVOPtr = std::shared_ptr<ScheduleFiltersVO>;
