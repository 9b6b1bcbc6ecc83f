#pragma once

#include <QQuickItem>

// The dark cover over a score sheet whose game has not started, with
// "START GAME"; shown on the pop-up layer below the header.
class GameStartOverlay : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Stage units per design unit.
    Q_PROPERTY(double unit READ unit CONSTANT)
    Q_PROPERTY(bool notched READ notched CONSTANT)
public:
    static double unit();
    explicit GameStartOverlay(QQuickItem *parent = nullptr)
        : QQuickItem(parent)
    {}
    bool notched() const;
    Q_INVOKABLE void startPressed();
signals:
    void startTapped();
};
