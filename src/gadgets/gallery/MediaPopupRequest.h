#pragma once

#include <QVariantList>

class QObject;

// Opens the frame's photo and video viewers (the application frame reached
// through APP_ENTRY_EXTERNAL_INSTANCE); widgets never make a viewer themselves.
// Both return false, after a warning, when there is no frame to ask.
namespace MediaPopupRequest {

// The viewer for a tapped picture inside a MediaHolder: the frame takes the
// holder's records and opens them at the picture's name ("0", "1", ...; an
// unnamed picture opens the first).
bool open(QObject *tappedPicture);
// The photo viewer over `photos`, at `index`.
bool openFromList(const QVariantList &photos, int index);

} // namespace MediaPopupRequest
