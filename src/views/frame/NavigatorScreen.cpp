/*
 * Ties a screen's stage listeners and outgoing events to its time in the navigator: after
 * dispose() it neither subscribes nor emits screenEvent.
 */
#include "views/frame/NavigatorScreen.h"

NavigatorScreen::NavigatorScreen(QQuickItem *parent)
    : QQuickItem(parent)
{}

NavigatorScreen::~NavigatorScreen() = default;

void NavigatorScreen::setScreenID(const QString &id)
{
    if (id == m_screenID)
        return;
    m_screenID = id;
    emit screenIDChanged();
}

void NavigatorScreen::initialize() {}

void NavigatorScreen::dispose()
{
    // Set first, so that listen() refuses new subscriptions from here on. A repeated call finds
    // the list empty and removes nothing.
    m_disposed = true;
    for (const QString &type : std::as_const(m_listened))
        Stage::instance().removeEventListener(type, this);
    m_listened.clear();
}

void NavigatorScreen::listen(const QString &type, Stage::Handler handler, int priority)
{
    if (m_disposed)
        return;
    // A type is noted once however many handlers it gets, as removal goes by type and owner.
    if (!m_listened.contains(type))
        m_listened.append(type);
    Stage::instance().addEventListener(type, this, std::move(handler), priority);
}

void NavigatorScreen::unlisten(const QString &type)
{
    m_listened.removeAll(type);
    Stage::instance().removeEventListener(type, this);
}

void NavigatorScreen::dispatchScreenEvent(const QString &type, const QVariantMap &data)
{
    if (!m_disposed)
        emit screenEvent(type, data);
}
