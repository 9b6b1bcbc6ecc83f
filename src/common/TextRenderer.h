#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The text format of a label or button: its normal format and the format it
// takes while its owner is a selected toggle. Sizes are stage units.
struct TextRenderer
{
    Q_GADGET
    QML_VALUE_TYPE(textRenderer)
    Q_PROPERTY(QString font MEMBER font)
    Q_PROPERTY(double fontSize MEMBER fontSize)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QString alignment MEMBER alignment)
    Q_PROPERTY(double leading MEMBER leading)
    Q_PROPERTY(QString selectedFont MEMBER selectedFont)
    Q_PROPERTY(QColor selectedColor MEMBER selectedColor)
    Q_PROPERTY(int horizontalAlignment READ horizontalAlignment)
    Q_PROPERTY(QString family READ family)

public:
    QString font;
    double fontSize = 24.048;
    QColor color = QColor::fromRgb(0xFFFFFF);
    QString alignment = QStringLiteral("left");
    double leading = 0;
    QString selectedFont;
    QColor selectedColor = QColor::fromRgb(0xFF0000);

    // Qt::AlignLeft / AlignHCenter / AlignRight for the view's Text.
    int horizontalAlignment() const;
    // The family to draw in: `font`, or the app's body face when none is named.
    QString family() const;

    bool operator==(const TextRenderer &other) const = default;
};
