#include "core/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

namespace Json {

namespace {

QVariant toVariant(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QVariant::fromValue(nullptr);
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        // Whole numbers stay integers, so ids compare and print as ints; one
        // written as an integer keeps every digit, beyond 2^53 too.
        const QVariant exact = value.toVariant();
        const double d = value.toDouble();
        const bool whole = exact.typeId() == QMetaType::LongLong || exact.typeId() == QMetaType::ULongLong
                           || (d == std::trunc(d) && std::fabs(d) <= 9007199254740992.0);
        if (whole) {
            const qint64 i = exact.typeId() == QMetaType::LongLong ? value.toInteger() : static_cast<qint64>(d);
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                return int(i);
            return QVariant::fromValue<qlonglong>(i);
        }
        return d;
    }
    case QJsonValue::String: {
        // An empty JSON text is a value: keep it distinct from the null QString of "none".
        const QString s = value.toString();
        return s.isNull() ? QStringLiteral("") : s;
    }
    case QJsonValue::Array: {
        QVariantList list;
        const QJsonArray array = value.toArray();
        list.reserve(array.size());
        for (const QJsonValue &element : array)
            list.append(toVariant(element));
        return list;
    }
    case QJsonValue::Object: {
        QVariantMap map;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), toVariant(it.value()));
        return map;
    }
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

} // namespace

Result parse(const QByteArray &text)
{
    // QJsonDocument only takes an object or array at the root: wrap the text in an
    // array so bare numbers, texts, booleans and null parse too, and insist on
    // exactly one element so "1,2" is not taken for JSON.
    // A UTF-8 byte order mark (some editors and servers write one) would land
    // inside the wrapper, where the parser no longer skips it.
    const QByteArray body = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    QByteArray wrapped;
    wrapped.reserve(body.size() + 3);
    wrapped.append('[').append(body).append("\n]");
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return {QVariant(), false, error.errorString()};
    const QJsonArray root = doc.array();
    if (root.size() != 1)
        return {QVariant(), false,
                root.isEmpty() ? QStringLiteral("empty text") : QStringLiteral("more than one value")};
    return {toVariant(root.first()), true, QString()};
}

QByteArray stringify(const QVariant &v)
{
    QJsonArray holder;
    holder.append(v.isValid() ? QJsonValue::fromVariant(v) : QJsonValue(QJsonValue::Null));
    QByteArray out = QJsonDocument(holder).toJson(QJsonDocument::Compact);
    return out.mid(1, out.size() - 2);
}

} // namespace Json
