#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <functional>

#include "gadgets/media/MediaCardList.h"
#include "screens/roster/ProfileScroller.h"

class MediaComponentGadget;
class RefreshParent;

// What the three media views of a pro athlete share (PlayerPhotos,
// PlayerNews, PlayerVideos): a view that scrolls by itself, made with its
// server list and the screen that hosts it. The host offers the refresh
// contract (RefreshParent); a pull inside the view reaches it. The host sets
// the view's size. Each view has its own page id, set when it is made, and
// hands the pictures recorded under it back when it is disposed.
class PlayerMediaView : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    ~PlayerMediaView() override;

    QString pageId() const { return m_pageId; }
    QVariant list() const { return m_list; }
    ProfileScroller *scroller() const { return m_scroller; }
    // The card column of a view made of media cards; none otherwise.
    RefreshParent *host() const;

    // Builds the content; once.
    void initialize();
    // Stops listening and releases the view's pictures; once.
    void dispose();
    bool isDisposed() const { return m_disposed; }

    // A scroll of the view's own content (its scroller reports it).
    void onScroll(double scrollY);

protected:
    // A view whose content scrolls by itself (withScroller false) has no scroller
    // and reports its own positions through onScroll().
    PlayerMediaView(const QString &pageId, const QVariant &list, QObject *host, QQuickItem *parent = nullptr,
                    bool withScroller = true);
    virtual void build() = 0;
    // For a view of media cards (made without a scroller): the list that
    // shows `records`, one card each from `factory`, sized with the view.
    MediaCardList *addCardList(const QVariantList &records,
                               std::function<MediaComponentGadget *(const QVariantMap &, int)> factory,
                               double cardHeight, double gap);

private:
    void fit();

    QString m_pageId;
    QVariant m_list;
    QPointer<QObject> m_host;
    QPointer<ProfileScroller> m_scroller; // this view's child
    QPointer<MediaCardList> m_cards;      // this view's child
    bool m_initialized = false;
    bool m_disposed = false;
};
