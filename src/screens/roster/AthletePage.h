#pragma once

#include "screens/content/ContentScreen.h"
#include "screens/roster/ProfileScroller.h"

#include <QPointer>

// The pages of one athlete (basic and pro profiles, the pro media tabs): drawn
// from STUDENT_DATA when they open, and reloading that athlete with
// "getStudent" only when pulled.
class AthletePage : public ContentScreen
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    ProfileScroller *scroller() const { return m_scroller; }

protected:
    explicit AthletePage(const QString &pageId, QQuickItem *parent = nullptr);
    QueryBuilder requestParams() const override;
    // The page's scroll container (its child), whose pulls reload the page;
    // relayout runs again whenever the indicator shows or goes.
    ProfileScroller *makeScroller(const std::function<void()> &relayout);

private:
    QPointer<ProfileScroller> m_scroller;
};
