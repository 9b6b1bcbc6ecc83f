#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// Stands in for the outer frame as Constants::APP_ENTRY_EXTERNAL_INSTANCE and
// records the services screens call on it.
class RecordingFrame : public QObject
{
    Q_OBJECT

public:
    struct Mesg
    {
        QString heading;
        QString mesg;
        QString btnName;
    };
    QList<Mesg> mesgs;
    QVariantList mediaPopups;

    Q_INVOKABLE void showMesg(const QString &heading, const QString &mesg, const QString &btnName = QStringLiteral("OK"))
    {
        mesgs.append({heading, mesg, btnName});
    }
    Q_INVOKABLE void displayMediaPopup(const QVariant &source = {}) { mediaPopups.append(source); }
};
