/*
 * Encodes bytes as Base64 text; the result is ASCII, so Latin-1 loses nothing.
 */
#include "views/photo/Base64.h"

QString Base64::encodeByteArray(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64Encoding));
}
