#include "gadgets/layout/BuiltOnDisplay.h"

#include "core/UncaughtErrors.h"

BuiltOnDisplay::BuiltOnDisplay(QQuickItem *parent)
    : QQuickItem(parent)
{}

void BuiltOnDisplay::validate()
{
    if (m_built)
        return;
    m_built = true;
    build();
}

void BuiltOnDisplay::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Qt calls in here: a failed build is reported, not thrown through the scene graph.
    if (change == ItemSceneChange && value.window)
        UncaughtErrors::guard(QString::fromLatin1(metaObject()->className()) + QStringLiteral(" build"),
                              [this] { validate(); });
    QQuickItem::itemChange(change, value);
}
