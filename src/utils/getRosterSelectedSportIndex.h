#pragma once

#include <QVariant>

// The position of the first entry of a student's `pro_sports` whose `sport_id`
// equals sportId (a numeric text equals its number); 0 when there is none.
int getRosterSelectedSportIndex(const QVariant &studentDataProSports, double sportId);
