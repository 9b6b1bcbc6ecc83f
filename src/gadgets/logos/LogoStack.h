#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>

// A vertical stack of a panel's children, each centred in the panel's width,
// `gap` apart, laid out again whenever one of them changes size (labels
// measure again when their fonts arrive, loaders when a picture comes).
// With `centreVertically` the stack is centred in the panel's height.
class LogoStack : public QObject
{
    Q_OBJECT
public:
    LogoStack(QQuickItem *panel, double gap, bool centreVertically);

    void append(QQuickItem *item);
    // The stack's own height: the items and the gaps between them.
    double contentHeight() const;
    void layout();

private:
    QPointer<QQuickItem> m_panel;
    QList<QPointer<QQuickItem>> m_items;
    double m_gap;
    bool m_centre;
};
