/*
 * Forwards viewer requests to the application frame by method name, so callers need no knowledge
 * of the frame's type. Both calls look the frame up afresh and stop if it is null.
 */
#include "gadgets/gallery/MediaPopupRequest.h"

#include "constants/Constants.h"
#include "core/Logger.h"

#include <QMetaObject>

namespace {
const Logger logger("MediaPopupRequest");

QObject *frame(const char *operation)
{
    QObject *entry = Constants::APP_ENTRY_EXTERNAL_INSTANCE.data();
    if (!entry)
        logger.warn("No application frame to ask for {0}", QString::fromLatin1(operation));
    return entry;
}
} // namespace

bool MediaPopupRequest::open(QObject *tappedPicture)
{
    QObject *entry = frame("displayMediaPopup");
    // True means the method was found and invoked, not that a viewer appeared; the argument types
    // must match the frame's method.
    return entry
           && QMetaObject::invokeMethod(entry, "displayMediaPopup",
                                        Q_ARG(QVariant, QVariant::fromValue(tappedPicture)));
}

bool MediaPopupRequest::openFromList(const QVariantList &photos, int index)
{
    QObject *entry = frame("displayMediaPopupFromList");
    return entry
           && QMetaObject::invokeMethod(entry, "displayMediaPopupFromList", Q_ARG(QVariantList, photos),
                                        Q_ARG(int, index));
}
