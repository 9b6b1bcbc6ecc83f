#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// A widget whose pictures open full screen when tapped (the media card, the
// photo gallery, the cover header). The frame's media popup reads the tapped
// holder only through this, and names the picture to open first.
class MediaHolder
{
public:
    virtual ~MediaHolder() = default;

    // The records shown: photo records ({photo_large, photo_id | id}) or one video record.
    virtual QVariantList holderData() const = 0;
    // "photo", "video" or "null" (a tap opens nothing).
    virtual QString holderDataType() const = 0;
    // The picture to open first: a tapped picture's name ("0", "1", ...), or none.
    virtual QVariant showFirstItemId() const = 0;
    virtual void setShowFirstItemId(const QVariant &id) = 0;
};

#define MediaHolder_iid "athletics.MediaHolder"
Q_DECLARE_INTERFACE(MediaHolder, MediaHolder_iid)
