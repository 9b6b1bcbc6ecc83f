#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The one log target: formats each statement, writes it to the debug output
// and keeps it in a small buffer shared by all instances, which the
// diagnostics report reads out as one block. The buffer holds up to
// BUFFER_SIZE statements; the statement that finds it full empties it instead
// of being kept.
class EmailableTraceTarget
{
public:
    enum class Level { Debug, Info, Warn, Error, Fatal };

    static inline const QString DEFAULT_FORMAT =
        QStringLiteral("{time} {logLevel} - {shortName}{atPerson} - {message}");
    static constexpr int BUFFER_SIZE = 20;

    explicit EmailableTraceTarget(const QString &format = {});

    QString format() const { return m_format; }
    void setFormat(const QString &format);

    // One statement: `message` has "{n}" placeholders for `parameters`.
    void log(const QString &name, const QString &shortName, Level level, const QDateTime &timeStamp,
             const QString &message, const QVariantList &parameters = {}, const QString &person = {});
    // The statement as it is written and kept.
    QString formatStatement(const QString &shortName, Level level, const QDateTime &timeStamp, const QString &message,
                            const QString &person = {}) const;

    static QString getLogOutput();
    static void clearLogOutput();

    static QString levelName(Level level);
    // The part of a logger name after its package ("a.b.Webservice" -> "Webservice").
    static QString shortNameOf(const QString &name);

    // Makes a target with the default format the Qt message handler: every
    // Logger statement and every qInfo/qWarning/qCritical reaches it; debug
    // output is dropped.
    static void install();

private:
    QString m_format;
};
