#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QVariant>

#include <type_traits>

// A named logger: one `static const Logger` per class, named after it.
// Statements take "{0}", "{1}" ... placeholders. DEBUG statements are dropped;
// FATAL is a level like the others and never aborts.
class Logger
{
public:
    explicit Logger(const char *className);
    Logger(const Logger &) = delete;
    Logger &operator=(const Logger &) = delete;

    template <class... A>
    void debug(const QString &, const A &...) const
    {}
    template <class... A>
    void info(const QString &fmt, const A &...args) const
    {
        write(QtInfoMsg, fmt, {toArg(args)...});
    }
    template <class... A>
    void warn(const QString &fmt, const A &...args) const
    {
        write(QtWarningMsg, fmt, {toArg(args)...});
    }
    template <class... A>
    void error(const QString &fmt, const A &...args) const
    {
        write(QtCriticalMsg, fmt, {toArg(args)...});
    }
    template <class... A>
    void fatal(const QString &fmt, const A &...args) const
    {
        writeFatal(fmt, {toArg(args)...});
    }

    const QLoggingCategory &category() const { return m_category; }

    // Fills "{n}" with the text of args[n] in one pass: inserted texts are not
    // scanned again; a placeholder without an argument stays as it is.
    static QString format(const QString &fmt, const QVariantList &args);
    // The text form of one argument, at most MAX_ARG_LENGTH characters and a
    // mark: a statement stays cheap whatever answer it is handed.
    static QString argText(const QVariant &value);
    static constexpr qsizetype MAX_ARG_LENGTH = 2000;
    // The text with every e-mail address in it replaced by "<e-mail>", for
    // statements that show what a user was told.
    static QString withoutEmailAddresses(QString text);

    // True while a FATAL statement is on its way to the message handler.
    static bool isWritingFatal();

private:
    template <class T>
    static QVariant toArg(const T &value)
    {
        if constexpr (std::is_same_v<T, QVariant>)
            return value;
        else if constexpr (std::is_convertible_v<const T &, QString>)
            return QVariant(QString(value));
        else
            return QVariant::fromValue(value);
    }

    void write(QtMsgType type, const QString &fmt, const QVariantList &args) const;
    void writeFatal(const QString &fmt, const QVariantList &args) const;

    QLoggingCategory m_category;
};
