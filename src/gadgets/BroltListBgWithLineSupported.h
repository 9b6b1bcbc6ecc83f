#pragma once

#include <QPointer>
#include <QQuickItem>

class BroltBackground;

// A row background with an optional separator line under it.
class BroltListBgWithLineSupported : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BroltListBgWithLineSupported(QQuickItem *parent = nullptr);

    // `parent` owns it as object and as item.
    static BroltListBgWithLineSupported *create(QQuickItem *parent, double bgWidth = 0, double bgHeight = 0,
                                                quint32 bgColor = 0x262D32, double lineWidth = 0, double lineHeight = 0,
                                                quint32 lineColor = 0x51585B);

    BroltBackground *background() const { return m_background; }
    BroltBackground *line() const { return m_line; }

private:
    QPointer<BroltBackground> m_background;
    QPointer<BroltBackground> m_line;
};
