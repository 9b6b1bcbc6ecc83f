#pragma once

#include "common/MediaHolder.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

// Stands in for the application frame's media viewers: set it as
// Constants::APP_ENTRY_EXTERNAL_INSTANCE and read what the widgets asked for.
class MediaPopupRecorder : public QObject
{
    Q_OBJECT
public:
    struct Call
    {
        QString operation;
        QPointer<QObject> holder;
        // What the holder offered at the moment of the call.
        QVariantList holderData;
        QString holderDataType;
        QVariant showFirstItemId;
        // displayMediaPopupFromList's arguments.
        QVariantList list;
        int index = -1;
    };

    Q_INVOKABLE void displayMediaPopup(QObject *holder)
    {
        Call call{QStringLiteral("displayMediaPopup"), holder, {}, {}, {}, {}, -1};
        if (auto *media = qobject_cast<MediaHolder *>(holder)) {
            call.holderData = media->holderData();
            call.holderDataType = media->holderDataType();
            call.showFirstItemId = media->showFirstItemId();
        }
        calls.append(call);
    }

    Q_INVOKABLE void displayMediaPopupFromList(const QVariantList &list, int index)
    {
        calls.append(Call{QStringLiteral("displayMediaPopupFromList"), nullptr, {}, {}, {}, list, index});
    }

    QList<Call> calls;
};
