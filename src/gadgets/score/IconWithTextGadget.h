#pragma once

#include "images/CacheableImageLoader.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include <array>
#include <optional>

// A team block of the result box: the team's logo, drawn at exactly 300 by
// 120 units 20 units below the top of its area, and up to four texts that the
// page makes, placed against the logo (left and right 1 unit beside it, top
// and bottom 20 units from it). The block owns the geometry; the page owns the
// texts, and may move one later through its set...TextLayout.
class IconWithTextGadget : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Slot { LeftText, RightText, TopText, BottomText };

    explicit IconWithTextGadget(QQuickItem *parent = nullptr);

    // Heights in stage units, the width in design units; the texts become the block's.
    static IconWithTextGadget *create(const QVariant &iconSource, QQuickItem *leftText = nullptr,
                                      QQuickItem *rightText = nullptr, QQuickItem *topText = nullptr,
                                      QQuickItem *bottomText = nullptr, double resultBoxHeight = 0,
                                      const QString &gameScreen = {}, double resultBoxWidth = 400);

    // Builds the block once; it ends with "Initialized".
    void initialize();
    bool isBuilt() const { return m_built; }

    // One anchor distance of a text, in stage units: "top", "bottom", "left",
    // "right", "horizontalCenter" or "verticalCenter". A text that was not
    // given is left alone.
    void setTopTextLayout(const QString &property, double value);
    void setBottomTextLayout(const QString &property, double value);
    void setLeftTextLayout(const QString &property, double value);
    void setRightTextLayout(const QString &property, double value);

    QQuickItem *text(Slot slot) const { return m_texts[slot]; }
    CacheableImageLoader *logo() const { return m_logo; }
    // The logo's area (the picture and the padding above it), in block coordinates.
    QRectF logoArea() const;

signals:
    void Initialized();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    struct Placement
    {
        std::optional<double> top, bottom, left, right, horizontalCenter, verticalCenter;
    };

    void setLayout(Slot slot, const QString &property, double value);
    void fitLogo();
    void layout();

    QVariant m_iconSource;
    double m_height = 0;
    double m_widthUnits = 400;
    bool m_built = false;
    std::array<QPointer<QQuickItem>, 4> m_texts;
    std::array<Placement, 4> m_placements;
    QPointer<QQuickItem> m_logoArea;       // child of the block
    QPointer<CacheableImageLoader> m_logo; // child of the logo area
};
