/*
 * Removes the tags from a copy, leaving the caller's text untouched.
 */
#include "utils/stripBreakTag.h"

#include "tulk/toolbelt/Toolbelt.h"

QString stripBreakTag(const QString &str)
{
    if (!Toolbelt::hasValue(str))
        return str;
    return QString(str).remove(QStringLiteral("<br>"));
}
