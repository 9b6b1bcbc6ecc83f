#pragma once

#include "support/RecordingFrame.h"

#include <QQuickItem>

// The outer frame as the sport pages call it: besides what RecordingFrame
// records, the drawer opening, texture folder releases and article openings.
class RecordingSportFrame : public RecordingFrame
{
    Q_OBJECT

public:
    QList<bool> drawerOpenings;
    QStringList removedTextures;
    QVariantList newsOpened;

    Q_INVOKABLE void CallOpenLeftDrawer(bool withAnimation = false) { drawerOpenings.append(withAnimation); }
    Q_INVOKABLE void removeTexture(const QString &folderName) { removedTextures.append(folderName); }
    Q_INVOKABLE void displayNewsDetail(const QVariant &id) { newsOpened.append(id); }

    void clear()
    {
        mesgs.clear();
        mediaPopups.clear();
        drawerOpenings.clear();
        removedTextures.clear();
        newsOpened.clear();
    }
};

// The menu drawer as Constants::MENU_DRAWER_VIEW: counts the rebuilds of its rows.
class RecordingDrawer : public QQuickItem
{
    Q_OBJECT

public:
    int resets = 0;
    Q_INVOKABLE void resetList() { ++resets; }
};
