#pragma once

#include "common/MediaHolder.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

// Stands in for the application frame's media viewers: set it as
// Constants::APP_ENTRY_EXTERNAL_INSTANCE and read what the widgets asked for.
// Like the frame, a tapped picture is looked up in its MediaHolder, which is
// told to open at the picture's name (0 for an unnamed one).
class MediaPopupRecorder : public QObject
{
    Q_OBJECT
public:
    struct Call
    {
        QString operation;
        QPointer<QObject> picture;
        QPointer<QObject> holder;
        // What the holder offered at the moment of the call.
        QVariantList holderData;
        QString holderDataType;
        QVariant showFirstItemId;
        // displayMediaPopupFromList's arguments.
        QVariantList list;
        int index = -1;
    };

    Q_INVOKABLE void displayMediaPopup(const QVariant &source)
    {
        Call call{QStringLiteral("displayMediaPopup"), source.value<QObject *>(), nullptr, {}, {}, {}, {}, -1};
        auto *item = qobject_cast<QQuickItem *>(call.picture.data());
        MediaHolder *media = nullptr;
        for (QQuickItem *up = item ? item->parentItem() : nullptr; up && !media; up = up->parentItem()) {
            if ((media = qobject_cast<MediaHolder *>(up)))
                call.holder = up;
        }
        if (media) {
            const QString name = item->objectName();
            media->setShowFirstItemId(name.isEmpty() ? QVariant(0) : QVariant(name));
            call.holderData = media->holderData();
            call.holderDataType = media->holderDataType();
            call.showFirstItemId = media->showFirstItemId();
        }
        calls.append(call);
    }

    Q_INVOKABLE void displayMediaPopupFromList(const QVariantList &list, int index)
    {
        calls.append(Call{QStringLiteral("displayMediaPopupFromList"), nullptr, nullptr, {}, {}, {}, list, index});
    }

    QList<Call> calls;
};
