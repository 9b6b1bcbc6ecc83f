#pragma once

#include <QByteArray>
#include <QString>

// Base64 text of bytes: the standard alphabet with "=" padding, no line breaks.
class Base64
{
public:
    Base64() = delete;
    static QString encodeByteArray(const QByteArray &bytes);
};
