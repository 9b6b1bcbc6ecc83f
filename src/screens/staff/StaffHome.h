#pragma once

#include "views/frame/NavigatorScreen.h"

#include <QHash>
#include <QPointer>

class BroltInternalHeader;
class ScreenNavigator;

// The staff directory, an outer screen of its own: a status-bar strip, its
// own header (the shared INTERNAL_HEADER while it is shown) and a small
// navigator with the staff list and the profile pager. It handles the
// commands "staffDetail" and "staffList" itself.
class StaffHome : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit StaffHome(QQuickItem *parent = nullptr);
    ~StaffHome() override;

    void initialize() override;
    void dispose() override;

    BroltInternalHeader *header() const { return m_header; }
    ScreenNavigator *navigator() const { return m_navigator; }

    // What the directory does for one of its commands: (directory, event data).
    using Command = void (*)(StaffHome &, const QVariantMap &);
    // The commands the directory routes itself, by name.
    static const QHash<QString, Command> &commands();

private:
    void OnClickBtn(const StageEvent &event);
    void showMenuButton();
    void layout();
    static void hideOverlay();

    // Strip, header and navigator are the directory's children.
    QPointer<QQuickItem> m_strip;
    QPointer<BroltInternalHeader> m_header;
    QPointer<ScreenNavigator> m_navigator;
};
