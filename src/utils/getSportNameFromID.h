#pragma once

#include <QString>

#include <optional>

// The name of the school's sport with this id, from `sport_list` of APP_DATA, or
// "unknown sport, ID:" and the id. Without a sport list there is no answer:
// nullopt, with the reason in *error.
std::optional<QString> getSportNameFromID(qint32 id, QString *error = nullptr);
