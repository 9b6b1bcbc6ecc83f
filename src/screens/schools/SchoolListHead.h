#pragma once

#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "gadgets/BroltBackground.h"
#include <QColor>
#include <QPointer>
#include <QQuickItem>

// The head box of both school pickers: the pickers' picture over "Select
// Your School or Club", centred both ways in a full-width box 411 units high,
// on a background of its own or none.
class SchoolListHead : public QQuickItem
{
    Q_OBJECT

public:
    // An invalid colour: no background.
    explicit SchoolListHead(double width, const QColor &background = {}, QQuickItem *parent = nullptr);

    // The stage-wide strip over the status bar, in the header colour; none
    // when the status bar has no height. The caller owns it.
    static BroltBackground *makeStatusStrip();

    AssetImage *picture() const { return m_picture; }
    AppLabel *label() const { return m_label; }

private:
    void layout();

    // All are the head's children.
    QPointer<BroltBackground> m_background;
    QPointer<AssetImage> m_picture;
    QPointer<AppLabel> m_label;
};
