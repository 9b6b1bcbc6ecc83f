/*
 * Receives Qt's log messages, makes one line of each, prints it to stderr and keeps it in a
 * bounded list for a report. After install(), a message runs from messageHandler() through log()
 * and formatStatement() on a single static target. The list belongs to the process and not to an
 * instance, and one mutex covers both it and the output. Formatting is done before that mutex is
 * taken.
 */
#include "utils/EmailableTraceTarget.h"

#include "core/Logger.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

namespace {
// Qt's own threads (image decoding, QML loading, the render loop) log through
// the message handler too, so the buffer and the output are taken in turn.
QMutex &bufferLock()
{
    // Built on first use, so a message logged while other statics are still being constructed
    // finds it ready.
    static QMutex lock;
    return lock;
}

QStringList &buffer()
{
    static QStringList statements;
    return statements;
}

EmailableTraceTarget &installedTarget()
{
    static EmailableTraceTarget target;
    return target;
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    using Level = EmailableTraceTarget::Level;
    Level level = Level::Info;
    switch (type) {
    case QtDebugMsg:
        return;
    case QtInfoMsg:
        level = Level::Info;
        break;
    case QtWarningMsg:
        level = Level::Warn;
        break;
    case QtCriticalMsg:
        // Qt ends the program after a QtFatalMsg, so this is how a statement can carry the fatal
        // level while the program goes on.
        level = Logger::isWritingFatal() ? Level::Fatal : Level::Error;
        break;
    case QtFatalMsg:
        level = Level::Fatal;
        break;
    }
    const QString name = QString::fromUtf8(context.category ? context.category : "default");
    // No parameters are passed, so log() leaves braces in the message as they are.
    installedTarget().log(name, EmailableTraceTarget::shortNameOf(name), level, QDateTime::currentDateTime(), message);
}
} // namespace

EmailableTraceTarget::EmailableTraceTarget(const QString &format)
{
    setFormat(format);
}

void EmailableTraceTarget::setFormat(const QString &format)
{
    m_format = format.isEmpty() ? DEFAULT_FORMAT : format;
}

QString EmailableTraceTarget::levelName(Level level)
{
    switch (level) {
    case Level::Debug:
        return QStringLiteral("DEBUG");
    case Level::Info:
        return QStringLiteral("INFO");
    case Level::Warn:
        return QStringLiteral("WARN");
    case Level::Error:
        return QStringLiteral("ERROR");
    case Level::Fatal:
        return QStringLiteral("FATAL");
    }
    return {};
}

QString EmailableTraceTarget::shortNameOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    // The later of the two separators wins: in "a.b::C" the dot gives 2 and the colons give 5,
    // leaving "C". Without a separator both sides are 0 and the whole name is kept.
    const qsizetype cut = std::max(dot + 1, colons < 0 ? qsizetype(0) : colons + 2);
    return name.mid(cut);
}

QString EmailableTraceTarget::formatStatement(const QString &shortName, Level level, const QDateTime &timeStamp,
                                              const QString &message, const QString &person) const
{
    // atPerson carries its own "@", so a statement without a person shows no stray sign.
    const QHash<QString, QString> fields{
        {QStringLiteral("time"), timeStamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))},
        {QStringLiteral("logLevel"), levelName(level)},
        {QStringLiteral("shortName"), shortName},
        {QStringLiteral("atPerson"), person.isEmpty() ? QString() : QLatin1Char('@') + person},
        {QStringLiteral("message"), message},
    };
    // One pass, so that braces inside the message are left alone.
    QString out;
    qsizetype i = 0;
    while (i < m_format.size()) {
        // A brace that starts no known field is copied as plain text and the scan goes on with the
        // next character, so "{foo} {time}" keeps "{foo}" and still fills in the time.
        if (m_format.at(i) == QLatin1Char('{')) {
            const qsizetype close = m_format.indexOf(QLatin1Char('}'), i + 1);
            if (close > i) {
                const auto field = fields.constFind(m_format.mid(i + 1, close - i - 1));
                if (field != fields.constEnd()) {
                    out += *field;
                    i = close + 1;
                    continue;
                }
            }
        }
        out += m_format.at(i);
        ++i;
    }
    return out;
}

void EmailableTraceTarget::log(const QString &name, const QString &shortName, Level level, const QDateTime &timeStamp,
                               const QString &message, const QVariantList &parameters, const QString &person)
{
    // messageHandler() drops debug messages already; this covers direct calls.
    if (level == Level::Debug)
        return;
    const QString text = parameters.isEmpty() ? message : Logger::format(message, parameters);
    const QString statement =
        formatStatement(shortName.isEmpty() ? shortNameOf(name) : shortName, level, timeStamp, text, person);
    // Nothing below may log through Qt: the handler would come back here and wait for a mutex this
    // thread already holds. The same goes for the two functions that read and clear the list.
    const QMutexLocker locker(&bufferLock());
    std::fprintf(stderr, "%s\n", statement.toUtf8().constData());
    // Flushed at once, so the line is out before a fatal message ends the program.
    std::fflush(stderr);

    QStringList &kept = buffer();
    // With a size of 20, the 21st statement empties the list and is itself only printed; the 22nd
    // becomes the first of the new list.
    if (kept.size() < BUFFER_SIZE)
        kept.append(statement);
    else
        kept.clear();
}

QString EmailableTraceTarget::getLogOutput()
{
    QString out = QStringLiteral("LOG BLOCK START -------------------\n\n");
    const QMutexLocker locker(&bufferLock());
    for (const QString &statement : std::as_const(buffer()))
        out += statement + QLatin1Char('\n');
    out += QStringLiteral("LOG BLOCK END ----------------\n\n");
    return out;
}

void EmailableTraceTarget::clearLogOutput()
{
    const QMutexLocker locker(&bufferLock());
    buffer().clear();
}

void EmailableTraceTarget::install()
{
    // Builds the target before the handler is in place, so it exists when the first message
    // arrives.
    installedTarget();
    qInstallMessageHandler(messageHandler);
}
