#pragma once

#include <QObject>

class PullToRefreshLayout;

// What a page whose content scrolls in child views offers those views, so
// that a pull inside any of them reloads the page. A view that finds its own
// scroll position below -50 while the parent's isLoadingAdded() is false and
// the loader's canRefreshFlag is true calls onListScroll() with that position;
// the parent shows the loader, marks the reload and loads again past the
// cache, and takes the loader away when the answer (or a failure) arrives.
// Views find the parent with qobject_cast<RefreshParent *> on an ancestor.
class RefreshParent
{
public:
    virtual ~RefreshParent() = default;

    // A reload started by a pull is running.
    virtual bool isLoadingAdded() const = 0;
    virtual PullToRefreshLayout *pullToRefreshLoader() const = 0;
    // A scroll of the page's list or of a child view, in stage units.
    virtual void onListScroll(double scrollY) = 0;
};

#define RefreshParent_iid "athletics.RefreshParent"
Q_DECLARE_INTERFACE(RefreshParent, RefreshParent_iid)
