#pragma once

#include "common/Alert.h"

#include <QList>
#include <QString>

// Keeps what would have been shown.
class RecordingAlertPresenter : public AlertPresenter
{
public:
    struct Alert
    {
        QString title;
        QString message;
        bool closed = false;
    };
    QList<Alert> alerts;

    AlertCloser show(const QString &title, const QString &message) override
    {
        alerts.append({title, message});
        const qsizetype index = alerts.size() - 1;
        return [this, index] { alerts[index].closed = true; };
    }
};
