#pragma once

#include "support/MediaPopupRecorder.h"

// The media recorder that also keeps the articles asked for.
class NewsFrameRecorder : public MediaPopupRecorder
{
    Q_OBJECT
public:
    Q_INVOKABLE void displayNewsDetail(const QVariant &id) { newsIds.append(id); }
    QVariantList newsIds;
};
