#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// The one JSON reader and writer. Objects become QVariantMap, arrays QVariantList,
// JSON null a null-but-valid QVariant (QVariant::fromValue(nullptr)); an absent
// member stays an invalid QVariant when looked up. Any root is accepted.
namespace Json {

struct Result
{
    QVariant value;
    bool ok = false;
    QString error;
};

Result parse(const QByteArray &text);

// Compact JSON of any value; an invalid QVariant is written as null.
QByteArray stringify(const QVariant &v);

} // namespace Json
