#pragma once

#include "gadgets/BannerHeader.h"

#include <QVariantMap>

#include <limits>

// The configurable header of stand-alone screens: a banner slot (hidden until
// a banner comes) over a container with a colour or picture background and a
// row of up to three items.
class BroltExternalHeader : public BannerHeader
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *centerItem READ centerItem CONSTANT)
    Q_PROPERTY(QVariantMap itemGroupLayoutData READ itemGroupLayoutData WRITE setItemGroupLayoutData)

public:
    static constexpr double NO_COLOUR = std::numeric_limits<double>::quiet_NaN();
    static constexpr quint32 BACKDROP_COLOUR = 0x21252B;

    explicit BroltExternalHeader(QQuickItem *parent = nullptr);
    // bgColor NaN: no colour background. `owner` owns it as an object only: the
    // header lays itself out at once while off the scene, so callers put it on
    // the scene when it is built.
    static BroltExternalHeader *create(QObject *owner, double bgWidth = 0, double bgHeight = 0,
                                       double bgColor = 0xFFFFFF, bool isBgImage = false, const QString &bgImage = {},
                                       QQuickItem *leftItem = nullptr, QQuickItem *centerItem = nullptr,
                                       QQuickItem *rightItem = nullptr, double itemsGroupHeight = 0,
                                       double itemsGroupTopPadding = 0, double leftItemPadding = 0,
                                       double centerItemPadding = 0, double rightItemPadding = 0);

    QQuickItem *headerContainer() const { return m_container; }
    QQuickItem *itemsGroup() const { return m_itemsGroup; }
    QQuickItem *background() const { return m_background; }
    QQuickItem *backdrop() const { return m_backdrop; }
    QQuickItem *leftItem() const { return m_left; }
    QQuickItem *centerItem() const { return m_center; }
    QQuickItem *rightItem() const { return m_right; }
    // {top, bottom}: the row's distances in the container; callers may change it.
    QVariantMap itemGroupLayoutData() const { return m_rowLayout; }
    void setItemGroupLayoutData(const QVariantMap &data);

    void validate() override;

private:
    void adopt(QPointer<QQuickItem> &slot, QQuickItem *item);

    QQuickItem *m_container = nullptr;
    QQuickItem *m_itemsGroup = nullptr;
    QQuickItem *m_backdrop = nullptr;
    QPointer<QQuickItem> m_background;
    QPointer<QQuickItem> m_left;
    QPointer<QQuickItem> m_center;
    QPointer<QQuickItem> m_right;
    QVariantMap m_rowLayout;
    double m_rowHeight = 0;
    double m_bgHeight = 0;
    double m_leftPadding = 0;
    double m_rightPadding = 0;
};
