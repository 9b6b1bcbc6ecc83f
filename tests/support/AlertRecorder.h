/*
 * Records alerts and dialogs in one list, in call order, so a test can read them back. The
 * returned closers and choose() mark an entry closed but leave it in the list, which keeps earlier
 * indexes valid.
 */
#pragma once

#include "common/Alert.h"

#include <QList>
#include <QString>
#include <QStringList>

// Keeps what would have been shown.
class RecordingAlertPresenter : public AlertPresenter
{
public:
    struct Alert
    {
        QString title;
        QString message;
        bool closed = false;
        QStringList options; // dialogs only
        DialogChoice choice;
    };
    QList<Alert> alerts;

    AlertCloser show(const QString &title, const QString &message) override
    {
        Alert alert;
        alert.title = title;
        alert.message = message;
        alerts.append(alert);
        // The closer holds an index because a later append may move the entries; the recorder must
        // outlive it.
        const qsizetype index = alerts.size() - 1;
        return [this, index] { alerts[index].closed = true; };
    }
    AlertCloser showDialog(const QString &title, const QList<DialogOption> &options, DialogChoice choice) override
    {
        Alert alert;
        alert.title = title;
        for (const DialogOption &option : options)
            alert.options.append(option.label);
        alert.choice = std::move(choice);
        alerts.append(alert);
        const qsizetype index = alerts.size() - 1;
        return [this, index] { alerts[index].closed = true; };
    }
    // Closes a dialog on one of its options, as a tap would.
    void choose(qsizetype index, int option)
    {
        Alert &alert = alerts[index];
        // A dialog already closed ignores the tap, so `choice` runs at most once.
        if (alert.closed)
            return;
        alert.closed = true;
        if (alert.choice)
            alert.choice(option);
    }
};
