/*
 * Keeps a list of labelled callbacks that a QML face shows and runs. Subclasses append actions,
 * initialize() builds the face and hands it this screen, and a tap comes back as trigger() with a
 * position in that list. Sends end as an event on the Stage, news cards as a call on the outer
 * frame. Changes to the actions or the shown properties emit contentChanged, so bindings read them
 * again.
 */
#include "screens/placeholders/PlaceholderScreen.h"

#include "common/CommonFunctions.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"
#include "views/frame/OuterFrame.h"

PlaceholderScreen::PlaceholderScreen(const QString &title, QQuickItem *parent)
    : NavigatorScreen(parent)
    , m_title(title)
{
}

OuterFrame *PlaceholderScreen::frame()
{
    // Null when no instance is set or it is of another type; addNewsCard() then ignores the tap.
    return qobject_cast<OuterFrame *>(Constants::APP_ENTRY_EXTERNAL_INSTANCE.data());
}

QString PlaceholderScreen::details() const
{
    QStringList lines;
    for (const QString &name : m_shownProperties)
        lines << name + QStringLiteral(": ") + property(name.toUtf8().constData()).toString();
    return lines.join(QLatin1Char('\n'));
}

QStringList PlaceholderScreen::actionLabels() const
{
    QStringList labels;
    for (const Action &action : m_actions)
        labels << action.label;
    return labels;
}

void PlaceholderScreen::initialize()
{
    // A repeated call keeps the face already built instead of stacking a second one.
    if (m_face)
        return;
    if (QObject *made = ViewFactory::createView(FACE_VIEW)) {
        m_face = qobject_cast<QQuickItem *>(made);
        if (!m_face) {
            // The created object is no visual item and has no owner here, so it is freed and the
            // screen stays without a face.
            delete made;
            return;
        }
        m_face->setParent(this);
        m_face->setProperty("screen", QVariant::fromValue(this));
        m_face->setParentItem(this);
    }
}

void PlaceholderScreen::trigger(int index)
{
    UncaughtErrors::guard(QStringLiteral("PlaceholderScreen::trigger"), [&] {
        // The range is checked while the index is still signed, since -1 cast to size_t would
        // become a huge position. Taps after disposal are dropped.
        if (index < 0 || index >= int(m_actions.size()) || isDisposed())
            return;
        // The action may replace this screen: run a copy.
        const std::function<void()> run = m_actions[size_t(index)].run;
        if (run)
            run();
    });
}

void PlaceholderScreen::addAction(const QString &label, std::function<void()> run)
{
    m_actions.push_back({label, std::move(run)});
    emit contentChanged();
}

void PlaceholderScreen::addSend(const QString &label, const QString &btnName, const QVariantMap &extra)
{
    addAction(label, [btnName, extra] { send(btnName, extra); });
}

void PlaceholderScreen::send(const QString &btnName, const QVariantMap &extra)
{
    QVariantMap data = extra;
    // Inserted last, so the argument wins over a btnName already in the extra data.
    data.insert(QStringLiteral("btnName"), btnName);
    Stage::instance().dispatchEvent(CommonFunctions::BUTTON_CLICKED, data);
}

void PlaceholderScreen::addNewsCard(const QString &label, bool fromRoster)
{
    addAction(label, [fromRoster] {
        // Looked up at the tap, so the card can be added before the frame exists.
        OuterFrame *f = frame();
        if (!f)
            return;
        if (fromRoster)
            f->displayNewsDetailFromRoster(1);
        else
            f->displayNewsDetail(1);
    });
}

void PlaceholderScreen::clearActions()
{
    m_actions.clear();
    emit contentChanged();
}

void PlaceholderScreen::showProperties(const QStringList &names)
{
    m_shownProperties = names;
    emit contentChanged();
}
