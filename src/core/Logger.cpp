/*
 * Turns a statement's format and arguments into one line and passes it to Qt's logging under the
 * logger's category. The level methods in the header pack their arguments into QVariants and call
 * write(), which checks the category, then lets format() fill the placeholders through argText().
 * Large maps and lists are pruned before they become JSON, so the cost follows the length limit
 * and not the size of the data. A fatal statement travels as critical, with a per-thread flag
 * telling the message handler the difference.
 */
#include "core/Logger.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QMessageLogger>
#include <QRegularExpression>

namespace {
// Per thread, so a fatal statement on one thread does not make another thread's ordinary statement
// look fatal.
thread_local bool writingFatal = false;

const QString kCut = QStringLiteral("\u2026");

// A copy of the tree with at most `budget` values in it, texts shortened:
// enough for MAX_ARG_LENGTH characters, whatever the size of the whole.
QVariant pruned(const QVariant &value, qsizetype &budget)
{
    // The budget is shared by reference through the whole recursion: containers and leaves each
    // take one, wherever they sit in the tree.
    --budget;
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        const QVariantMap map = value.toMap();
        QVariantMap out;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (budget <= 0) {
                out.insert(kCut, kCut);
                break;
            }
            out.insert(it.key().left(Logger::MAX_ARG_LENGTH), pruned(it.value(), budget));
        }
        return out;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const QVariantList list = value.toList();
        QVariantList out;
        for (const QVariant &element : list) {
            if (budget <= 0) {
                out.append(kCut);
                break;
            }
            out.append(pruned(element, budget));
        }
        return out;
    }
    case QMetaType::QString:
        // One character over the limit is kept, so that capped() still sees a text that is too
        // long and adds its mark.
        return value.toString().left(Logger::MAX_ARG_LENGTH + 1);
    default:
        return value;
    }
}

QString capped(QString text)
{
    if (text.size() <= Logger::MAX_ARG_LENGTH)
        return text;
    text.truncate(Logger::MAX_ARG_LENGTH);
    return text + kCut;
}
} // namespace

Logger::Logger(const char *className)
    : m_category(className)
{}

// Copies the format character by character and replaces only a complete "{digits}". With the
// single argument 3, "{0} of {1}" becomes "3 of {1}"; "{}" and a number too large for int stay as
// written.
QString Logger::format(const QString &fmt, const QVariantList &args)
{
    QString out;
    out.reserve(fmt.size());
    qsizetype i = 0;
    while (i < fmt.size()) {
        if (fmt.at(i) == QLatin1Char('{')) {
            qsizetype j = i + 1;
            while (j < fmt.size() && fmt.at(j).isDigit())
                ++j;
            if (j > i + 1 && j < fmt.size() && fmt.at(j) == QLatin1Char('}')) {
                bool ok = false;
                const int n = QStringView(fmt).mid(i + 1, j - i - 1).toInt(&ok);
                if (ok && n < args.size()) {
                    out += argText(args.at(n));
                    i = j + 1;
                    continue;
                }
            }
        }
        out += fmt.at(i);
        ++i;
    }
    return out;
}

QString Logger::argText(const QVariant &value)
{
    // Must come before the null test, since an invalid QVariant is null as well.
    if (!value.isValid())
        return QStringLiteral("undefined");
    // Strings are left out, so an empty text prints as empty and not as "null". A null QObject
    // pointer ends here, before metaObject() is called on it below.
    if (value.isNull() && value.typeId() != QMetaType::QString)
        return QStringLiteral("null");
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        // With the limit of 2000 the budget is 1000. A list of 5000 single digits keeps 999 of
        // them, the list itself having taken one, and its JSON still passes 2000 characters, so
        // capped() marks it.
        qsizetype budget = Logger::MAX_ARG_LENGTH / 2; // each value takes two characters at least
        return capped(
            QString::fromUtf8(QJsonDocument::fromVariant(pruned(value, budget)).toJson(QJsonDocument::Compact)));
    }
    case QMetaType::QObjectStar:
        return QStringLiteral("[object %1]").arg(QLatin1String(value.value<QObject *>()->metaObject()->className()));
    default:
        break;
    }
    if (value.canConvert<QString>())
        return capped(value.toString());
    return QStringLiteral("[%1]").arg(QLatin1String(value.typeName()));
}

bool Logger::isWritingFatal()
{
    return writingFatal;
}

// The category is asked before format() runs, so a disabled level costs no text building. Any type
// other than info and warning goes out as critical.
void Logger::write(QtMsgType type, const QString &fmt, const QVariantList &args) const
{
    const QMessageLogger logger(nullptr, 0, nullptr);
    switch (type) {
    case QtInfoMsg:
        if (m_category.isInfoEnabled())
            logger.info(m_category).noquote() << format(fmt, args);
        break;
    case QtWarningMsg:
        if (m_category.isWarningEnabled())
            logger.warning(m_category).noquote() << format(fmt, args);
        break;
    default:
        if (m_category.isCriticalEnabled())
            logger.critical(m_category).noquote() << format(fmt, args);
        break;
    }
}

void Logger::writeFatal(const QString &fmt, const QVariantList &args) const
{
    // Qt's own fatal level aborts; this one travels as critical, marked.
    writingFatal = true;
    // The flag covers only this synchronous call, so a handler has to ask isWritingFatal() while
    // it is being called.
    write(QtCriticalMsg, fmt, args);
    writingFatal = false;
}

QString Logger::withoutEmailAddresses(QString text)
{
    // Any run of permitted characters on both sides of the "@" counts, with or without a dot in
    // the domain. Brackets, quotes, commas, colons and semicolons end a match and stay in the
    // text.
    static const QRegularExpression address(QStringLiteral("[^\\s@<>()\\[\\],;:\"]+@[^\\s@<>()\\[\\],;:\"]+"));
    return text.replace(address, QStringLiteral("<e-mail>"));
}
