#pragma once

#include "core/Stage.h"
#include "gadgets/PullToRefreshLayout.h"
#include "screens/content/RefreshParent.h"
#include "core/QueryBuilder.h"
#include "views/frame/NavigatorScreen.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class BannerHeader;

// The base of a content page: a screen that loads its content with one
// web-service action and draws it. How a page uses it:
//
// - Derive, and hand the constructor the page's Page record:
//     SponsorHomeContentView(QQuickItem *parent)
//         : ContentScreen({.id = "sponsor-home", .action = "getSponsorList",
//                          .ownFields = {"sponsor_list"}, .keepsScrollPosition = true}, parent) {}
//   Override requestParams() when the action takes parameters.
// - initialize() (keep the base's; override setupPage() instead) sets
//   currentScreenName to the page id and empties the texture-name list, makes
//   the pull-to-refresh indicator (a child of the page; place it with
//   pullToRefreshLoader()), runs setupPage() to build what stands before any
//   answer, and then loads (unless loadsOnOpen is false: the page is drawn
//   from an answer in Constants and loads only on a pull).
// - load() listens for "WebServiceResponse" and "WebServiceFailure" and only
//   then calls the web service, since a cached answer is delivered inside the
//   call. A delivery is the page's own when it names the page's action and
//   parameters and isOwnAnswer() accepts it (by default: null, the empty
//   answer, or an object holding one of ownFields); every other delivery is
//   ignored. With Answers::CachedThenFresh the page keeps listening after a
//   cached delivery and draws again from the fresh one; with Answers::FirstOnly
//   it stops at the first delivery, cached or fresh. A fresh answer equal to
//   the cached one the page has just drawn comes with Delivery::unchanged;
//   a page whose fresh build would only repeat the cached one (no screen
//   view, position or selection of its own) sets redrawsUnchanged false and
//   is not handed it at all.
// - handleAnswer() gets each own answer (null included) after the refresh mark
//   and the indicator have been cleared; `endedRefresh` says it answered a
//   pull. What it throws is reported and the page keeps what it shows.
// - A failed request of the page's own ("WebServiceFailure") only takes the
//   indicator down; the client has already told the user. An answer with an
//   HTTP status other than 2xx is never handed on: the indicator goes down,
//   the page keeps what it shows, and the user is told in the service's words.
// - The page's scrolling view calls onListScroll() with its vertical position
//   (a QML Flickable: onContentYChanged). Below -50, with no reload running
//   and the indicator idle, it starts a reload past the cache. With
//   keepsScrollPosition every positive position is stored in
//   lastScrollPosition; restoreScrollPosition() then asks the view, by
//   scrollRequested(), to jump back to it. Child views that scroll by
//   themselves reach the same through RefreshParent.
// - trackScreen() reports the analytics path; showBanner() asks a header for
//   the banner named by the page id.
// - Sport-section pages set levelSelector: showsLevelSelector() says whether
//   the selector stands, and the selector's pick calls onLevelPicked().
// - dispose() drops the listeners and releases the pictures recorded under the
//   page id. Override it to cancel the page's own timers, and call the base.
class ContentScreen : public NavigatorScreen, public RefreshParent
{
    Q_OBJECT
    Q_INTERFACES(RefreshParent)
    QML_ANONYMOUS
    Q_PROPERTY(bool isLoadingAdded READ isLoadingAdded NOTIFY loadingAddedChanged)
    Q_PROPERTY(PullToRefreshLayout *pullToRefreshLoader READ pullToRefreshLoader NOTIFY pullToRefreshLoaderChanged)
    // Whether the page waits for an answer of its own.
    Q_PROPERTY(bool listening READ isListening)

public:
    enum class Answers { CachedThenFresh, FirstOnly };

    struct Page
    {
        QString id;
        QString action;
        QStringList ownFields = {};
        Answers answers = Answers::CachedThenFresh;
        bool keepsScrollPosition = false;
        bool levelSelector = false;
        // Pages drawn from an answer another page took load only on a pull.
        bool loadsOnOpen = true;
        // Pages shown over another page's pictures (an album, a game's album)
        // keep currentScreenName, and the pictures stay the other page's to release.
        bool ownsScreenName = true;
        bool redrawsUnchanged = true;
    };

    struct Delivery
    {
        bool fromCache = false;
        bool endedRefresh = false;
        // A fresh answer equal to the cached one this load has drawn.
        bool unchanged = false;
    };

    explicit ContentScreen(Page page, QQuickItem *parent = nullptr);
    ~ContentScreen() override;

    const Page &page() const { return m_page; }

    void initialize() override;
    void dispose() override;

    // RefreshParent
    bool isLoadingAdded() const override { return m_isLoadingAdded; }
    PullToRefreshLayout *pullToRefreshLoader() const override { return m_loader; }
    Q_INVOKABLE void onListScroll(double scrollY) override;

    bool showsLevelSelector() const;
    // Whether a stage delivery or failure names this action and parameter
    // string (one that names no action is judged by its fields instead).
    static bool deliveryNames(const StageEvent &event, const QString &action, const QueryBuilder &params);
    Q_INVOKABLE void onLevelPicked(int index);

signals:
    void loadingAddedChanged();
    void pullToRefreshLoaderChanged();
    // The page's list should jump, without animation, to this position.
    void scrollRequested(double scrollY);

protected:
    virtual QueryBuilder requestParams() const { return {}; }
    virtual void setupPage() {}
    virtual bool isOwnAnswer(const QVariant &answer) const;
    // The first request, at the end of initialize(); pages that decide
    // whether to load at all override it.
    virtual void startLoading() { load(); }
    // At dispose(): the pictures recorded under the page id.
    virtual void releasePictures();
    virtual void handleAnswer(const QVariant &answer, const Delivery &delivery) = 0;
    // After a refused answer, which is not handed on: put back what the
    // request cleared.
    virtual void answerRefused() {}

    void load(bool bypassCache = false);
    void stopListening();
    void restoreScrollPosition();
    // Sizes the page to the stage and stacks the strip and the header (either
    // may be null) from its top, with the indicator below them; returns where
    // the content starts.
    double stackTop(QQuickItem *strip, QQuickItem *header);
    // The room the indicator takes below them while shown (0 while hidden);
    // it changes with the indicator's stateChanged.
    double loaderRoom() const;
    void trackScreen(const QString &path) const;
    void showBanner(BannerHeader *header) const;

private:
    bool isListening() const { return m_listening; }
    bool isOwnDelivery(const StageEvent &event) const;
    void onResponse(const StageEvent &event);
    void onFailure(const StageEvent &event);
    void startRefresh();
    // Takes the indicator down; true when a pull's reload was running.
    bool endRefresh();

    Page m_page;
    // The indicator is the page's child.
    QPointer<PullToRefreshLayout> m_loader;
    bool m_isLoadingAdded = false;
    bool m_listening = false;
    // This load's cached answer was handed to handleAnswer.
    bool m_drewCached = false;
};
