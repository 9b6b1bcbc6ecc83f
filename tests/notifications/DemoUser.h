#pragma once

#include "constants/Constants.h"
#include "models/NotificationsModel.h"
#include "screens_sponsors/PageFixture.h"
#include "utils/Shared_Object.h"
#include "utils/WebTransfer.h"

#include <QJsonObject>

// The demo school's app data and a user's notification settings, as the
// start-up would have loaded them from the sample web service.
struct DemoUser
{
    // userId: an account of the demo (9002 has two favourites); 0 registers a new device user.
    static QString load(PageFixture &fx, qint64 userId = 0)
    {
        Constants::APP_DATA = fx.server.getAction(QStringLiteral("getAppData"))
                                  .json()
                                  .toObject()
                                  .value(QStringLiteral("appData"))
                                  .toVariant()
                                  .toMap();
        const QString id =
            userId != 0
                ? QString::number(userId)
                : QString::number(
                    fx.server.getAction(QStringLiteral("deviceRegister"), QStringLiteral("device_id=test-device"))
                        .json()
                        .toVariant()
                        .toLongLong());
        Shared_Object::updateOther(QStringLiteral("userId"), id);
        // An account's requests carry its session, as after a sign-in.
        const QByteArray token = fx.server.demoSession(userId);
        Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, token.isEmpty() ? QVariant() : QVariant(token));
        fx.server.bearer = token;
        const QVariantMap list =
            fx.server.getAction(QStringLiteral("getList"), QStringLiteral("notification_groups=true&user_id=") + id)
                .json()
                .toObject()
                .toVariantMap();
        fx.server.bearer.clear();
        NotificationsModel::resetInstance();
        NotificationsModel::getInstance().setNotificationSettingsList(list.value(QStringLiteral("notification_list")));
        return id;
    }
};
