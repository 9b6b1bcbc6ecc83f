#pragma once

#include "gadgets/BannerHeader.h"

// The sport section's header: banner slot over a row with a left, a centre
// and a right slot, on the header colour.
class BroltInternalHeader : public BannerHeader
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *itemsGroup READ itemsGroup CONSTANT)

public:
    explicit BroltInternalHeader(QQuickItem *parent = nullptr);
    // Built from its view, owned by `parent` as object and as item.
    static BroltInternalHeader *create(QQuickItem *parent);

    QQuickItem *itemsGroup() const { return m_itemsGroup; }
    QQuickItem *leftItem() const { return m_left; }
    QQuickItem *centerItem() const { return m_center; }
    QQuickItem *rightItem() const { return m_right; }

    Q_INVOKABLE void UpdateLeftItem(QQuickItem *item);
    Q_INVOKABLE void UpdateCenterItem(QQuickItem *item);
    Q_INVOKABLE void UpdateRightItem(QQuickItem *item);
    Q_INVOKABLE void removeLeftItems();
    Q_INVOKABLE void removeCenterItems();
    Q_INVOKABLE void removeRightItems();
    Q_INVOKABLE QString getCenterItemText() const;

    void validate() override;

    static double minimumRowHeight();
    static double sideInset();
    // Least distance between the title and a side item.
    static double centreGap();

private:
    void place(QPointer<QQuickItem> &slot, QQuickItem *item);
    void takeOut(QPointer<QQuickItem> &slot);
    void fitCentre(double rowWidth, double rowHeight);

    QQuickItem *m_itemsGroup = nullptr;
    QPointer<QQuickItem> m_left;
    QPointer<QQuickItem> m_center;
    QPointer<QQuickItem> m_right;
    bool m_centreCut = false;  // the centre item's size and clip are the header's
    double m_naturalWidth = 0; // the centre item's whole width
    QString m_cutLabel;        // the title it was cut for
};
