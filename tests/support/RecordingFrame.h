/*
 * Appends the arguments of each invokable call to a public list and does nothing else, so a test
 * can check what was asked for and in which order. Q_INVOKABLE lets callers reach the methods by
 * name through the meta-object, without knowing this type. Lists only grow here.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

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

    Q_INVOKABLE void showMesg(const QString &heading, const QString &mesg,
                              const QString &btnName = QStringLiteral("OK"))
    {
        mesgs.append({heading, mesg, btnName});
    }
    // A call without a source still appends an invalid QVariant, so the list's size equals the
    // number of calls.
    Q_INVOKABLE void displayMediaPopup(const QVariant &source = {}) { mediaPopups.append(source); }

    // displayMediaPopupFromList's calls as {list, index}.
    QVariantList mediaLists;
    // The article ids asked for, each as {id, fromRoster}.
    QVariantList newsDetails;
    Q_INVOKABLE void displayMediaPopupFromList(const QVariantList &photos, int showItemIndex)
    {
        mediaLists.append(QVariantMap{{QStringLiteral("list"), photos}, {QStringLiteral("index"), showItemIndex}});
    }
    Q_INVOKABLE void displayNewsDetail(const QVariant &id)
    {
        newsDetails.append(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("fromRoster"), false}});
    }
    // Shares newsDetails with displayNewsDetail to keep the order between both kinds of call; id 7
    // arrives here as {id: 7, fromRoster: true}.
    Q_INVOKABLE void displayNewsDetailFromRoster(const QVariant &id)
    {
        newsDetails.append(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("fromRoster"), true}});
    }
    // openVideoViewer's calls as {url, videoType}.
    QList<QStringList> videoViewers;
    Q_INVOKABLE void openVideoViewer(const QString &url, const QString &videoType)
    {
        videoViewers.append({url, videoType});
    }
    // Kept apart from mesgs, so a test can tell an error from a plain message with the same texts.
    QList<Mesg> errorMesgs;
    Q_INVOKABLE void showErrorMesg(const QString &heading, const QString &mesg,
                                   const QString &btnName = QStringLiteral("OK"))
    {
        errorMesgs.append({heading, mesg, btnName});
    }
};
