/*
 * Collects name and value pairs in a list and joins them into query text, encoding both sides only
 * when toString() runs. Repeated names are all kept.
 */
#include "core/QueryBuilder.h"

#include "tulk/toolbelt/Toolbelt.h"

#include <QUrl>

QueryBuilder::QueryBuilder(std::initializer_list<QPair<QString, QVariant>> pairs)
    : m_pairs(pairs)
{}

QueryBuilder &QueryBuilder::add(const QString &name, const QVariant &value)
{
    m_pairs.append({name, value});
    return *this;
}

QString QueryBuilder::toString() const
{
    QString out;
    for (const auto &[name, value] : m_pairs) {
        // Each pair writes at least "=", so an empty text reliably means the first pair.
        if (!out.isEmpty())
            out += QLatin1Char('&');
        out += encode(name) + QLatin1Char('=') + encode(value);
    }
    return out;
}

QString QueryBuilder::fromMap(const QVariantMap &fields)
{
    QueryBuilder builder;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        builder.add(it.key(), it.value());
    return builder.toString();
}

QString QueryBuilder::encode(const QVariant &value)
{
    QString text;
    // Tested first, because an invalid value is null too.
    if (!value.isValid())
        text = QStringLiteral("undefined");
    else if (value.isNull())
        text = QStringLiteral("null");
    else
        text = Toolbelt::textForm(value);
    // "a&b=1" becomes "a%26b%3D1". The encoded bytes are plain ASCII, so Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
