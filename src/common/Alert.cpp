/*
 * Messages and dialogs go through one replaceable presenter, and by default become an AlertBox on
 * the pop-up layer. The free functions forward to that presenter; the desktop one passes its
 * values to the view as properties, then hands back a function that closes the box. Taps come back
 * from QML into the box, which closes once and, for a dialog, passes on the chosen index.
 */
#include "common/Alert.h"

#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "core/PopUpManager.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"
#include "core/Logger.h"

#include <utility>

namespace {
const Logger logger("Alert");
// Not owned: whoever installs a presenter must keep it alive, or set null before it goes.
AlertPresenter *installed = nullptr;
} // namespace

AlertCloser showAlert(const QString &title, const QString &message)
{
    return alertPresenter().show(title, message);
}

void setAlertPresenter(AlertPresenter *presenter)
{
    installed = presenter;
}

AlertPresenter &alertPresenter()
{
    static DesktopAlertPresenter desktop;
    return installed ? *installed : desktop;
}

AlertCloser showDialog(const QString &title, const QList<DialogOption> &options, DialogChoice choice)
{
    return alertPresenter().showDialog(title, options, std::move(choice));
}

namespace {
// The keys must match the property names of AlertBox. Scale and stage size are read once, when the
// box is made.
QVariantMap boxProperties(const QString &title, const QString &message)
{
    return {{QStringLiteral("title"), title},
            {QStringLiteral("message"), message},
            {QStringLiteral("scaleFactor"), Constants::SCALE_FACTOR},
            {QStringLiteral("notchedPhone"), Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR},
            {QStringLiteral("maxWidth"), Constants::STAGE_WIDTH},
            {QStringLiteral("maxHeight"), Constants::STAGE_HEIGHT}};
}

AlertCloser closerOf(AlertBox *box)
{
    // The guarded pointer makes a late call harmless once the box has been deleted, and close()
    // ignores a second call.
    return [guarded = QPointer<AlertBox>(box)] {
        if (guarded)
            guarded->close();
    };
}

AlertBox *createBox(const QVariantMap &properties)
{
    // Null when no item was made or when it is not an AlertBox; callers then return an empty
    // closer.
    auto *box =
        qobject_cast<AlertBox *>(PopUpManager::instance().createOnLayer(DesktopAlertPresenter::VIEW, properties));
    if (!box)
        logger.error(QStringLiteral("Could not show the alert \"{0}\""), properties.value(QStringLiteral("title")));
    return box;
}
} // namespace

AlertCloser DesktopAlertPresenter::show(const QString &title, const QString &message)
{
    // Two failures of one kind in a row (a client's notice and its caller's) show one box.
    if (QQuickItem *layer = PopUpManager::instance().layer()) {
        // Only open alerts with the same title and message count; dialogs are told apart by their
        // options. Both callers then hold closers for the same box, so either one closes it for
        // both.
        for (AlertBox *open : layer->findChildren<AlertBox *>(Qt::FindDirectChildrenOnly)) {
            if (!open->isClosed() && open->property("options").toStringList().isEmpty()
                && open->property("title").toString() == title && open->property("message").toString() == message)
                return closerOf(open);
        }
    }
    AlertBox *box = createBox(boxProperties(title, message));
    return box ? closerOf(box) : AlertCloser();
}

AlertCloser DesktopAlertPresenter::showDialog(const QString &title, const QList<DialogOption> &options,
                                              DialogChoice choice)
{
    // The two lists run in step: position i in each belongs to option i, the index the choice
    // later receives.
    QStringList labels;
    QVariantList styles;
    for (const DialogOption &option : options) {
        labels.append(option.label);
        styles.append(option.style);
    }
    // The box draws one text: a dialog's is its title.
    QVariantMap properties = boxProperties(title, title);
    properties.insert(QStringLiteral("options"), labels);
    properties.insert(QStringLiteral("optionStyles"), styles);
    AlertBox *box = createBox(properties);
    if (!box)
        return {};
    // A std::function cannot travel in the property map, so it is set once the box exists. If no
    // box could be made, the choice is dropped without being called.
    box->setChoice(std::move(choice));
    return closerOf(box);
}

AlertBox::AlertBox(QQuickItem *parent)
    : QQuickItem(parent)
{}

void AlertBox::okTapped()
{
    // Called from QML: nothing may escape into the engine.
    UncaughtErrors::guard(QStringLiteral("alert OK"), [this] {
        Stage::instance().dispatchEvent(Commands::BUTTON_CLICKED,
                                        QVariantMap{{QStringLiteral("btnName"), QString(QLatin1String(""))}});
        close();
    });
}

void AlertBox::optionTapped(int index)
{
    UncaughtErrors::guard(QStringLiteral("dialog option"), [this, index] {
        // Ignores a second tap on a closing box and an index outside the options.
        if (m_closed || index < 0 || index >= m_options.size())
            return;
        // Closed first: the choice may open the next dialog.
        DialogChoice choice = std::exchange(m_choice, {});
        // The choice now lives in a local variable, so it can still be called even if closing
        // leads to the box being deleted.
        close();
        if (choice)
            choice(index);
    });
}

// Closes without calling the choice. The flag is set before the box leaves the layer, so a nested
// call returns at once and closed() is emitted a single time.
void AlertBox::close()
{
    if (m_closed)
        return;
    m_closed = true;
    PopUpManager::instance().removePopUp(this);
    emit closed();
}
