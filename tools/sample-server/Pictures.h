#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Draws the pictures the demo names ("img:KIND/NAME" in the fixtures):
// coloured shapes with the name's initials or words, so nothing is ever
// fetched from elsewhere or read from disk by a requested name.
class Pictures
{
public:
    struct Image
    {
        QByteArray bytes;
        QByteArray mimeType;
    };

    // Empty bytes for an unknown kind or a name outside [a-z0-9-].
    Image render(const QString &kind, const QString &name);
    // The file suffix a kind is served with ("png" or "jpg"); empty when unknown.
    static QString suffix(const QString &kind);
    static bool isValidName(const QString &name);

private:
    QHash<QString, Image> m_cache;
};
