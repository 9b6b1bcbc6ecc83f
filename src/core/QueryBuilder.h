#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <initializer_list>

// The one place where request parameters become text. Every value is
// percent-encoded as a URI component (letters, digits, "-", "_", "." and "~"
// stay as they are), so a value that came from outside, such as a push route
// or a server id, can never add or override a parameter.
class QueryBuilder
{
public:
    QueryBuilder() = default;
    QueryBuilder(std::initializer_list<QPair<QString, QVariant>> pairs);

    QueryBuilder &add(const QString &name, const QVariant &value);
    bool isEmpty() const { return m_pairs.isEmpty(); }

    // "name=value&name=value", in the order added.
    QString toString() const;

    // The form of a POST body, every field of the map in its order.
    static QString fromMap(const QVariantMap &fields);

    // One value, encoded; null gives "null" and a missing value "undefined",
    // as the web service has always received them.
    static QString encode(const QVariant &value);

private:
    QList<QPair<QString, QVariant>> m_pairs;
};
