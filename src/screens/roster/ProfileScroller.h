#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>

// Makes `item` the child of `parent`, which then owns and draws it.
template <class T>
T *adopt(T *item, QQuickItem *parent)
{
    item->setParent(parent);
    item->setParentItem(parent);
    return item;
}

// The vertical scroll container of the athlete pages and their media views:
// a column of items stacked from the top and centred across, with a gap
// before each item but the first. Its view puts the column into a Flickable
// (scrollHost) that scrolls even when the column is short, and reports every
// position through reportScroll(); without a view the column stays this
// item's child. The container owns the items it is given.
class ProfileScroller : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY contentChanged)
    Q_PROPERTY(QQuickItem *scrollHost READ scrollHost WRITE setScrollHost NOTIFY hostChanged)

public:
    explicit ProfileScroller(QQuickItem *parent = nullptr);
    // With its view when an engine is set; `parent` owns it as object and as item.
    static ProfileScroller *create(QQuickItem *parent);

    QQuickItem *column() const { return m_column; }
    QQuickItem *scrollHost() const { return m_host; }
    void setScrollHost(QQuickItem *host);
    double contentHeight() const { return m_contentHeight; }

    // gapBefore: stage units above the item (none for the first).
    void addItem(QQuickItem *item, double gapBefore = 0);
    QList<QQuickItem *> items() const;
    // Deletes the items.
    void clear();
    // Stacks the items again (after one changed its size); the content is
    // at least minHeight tall.
    void layout();
    void setMinContentHeight(double height);

    // The view's scroll position (a Flickable's contentY).
    Q_INVOKABLE void reportScroll(double scrollY);

signals:
    void scrolled(double scrollY);
    void contentChanged();
    void hostChanged();

private:
    QQuickItem *m_column = nullptr; // child of this item, drawn by the host
    QPointer<QQuickItem> m_host;
    QList<QPointer<QQuickItem>> m_items;
    QHash<QQuickItem *, double> m_gaps;
    double m_contentHeight = 0;
    double m_minHeight = 0;
};
