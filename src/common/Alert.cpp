#include "common/Alert.h"

#include "constants/Constants.h"
#include "core/PopUpManager.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"
#include "utils/Logger.h"

namespace {
const Logger logger("Alert");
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

AlertCloser DesktopAlertPresenter::show(const QString &title, const QString &message)
{
    QPointer<QQuickItem> box = PopUpManager::instance().createOnLayer(
        VIEW, {{QStringLiteral("title"), title},
               {QStringLiteral("message"), message},
               {QStringLiteral("scaleFactor"), Constants::SCALE_FACTOR},
               {QStringLiteral("notchedPhone"), Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR},
               {QStringLiteral("maxWidth"), Constants::STAGE_WIDTH},
               {QStringLiteral("maxHeight"), Constants::STAGE_HEIGHT}});
    if (!box) {
        logger.error(QStringLiteral("Could not show the alert \"{0}\""), title);
        return {};
    }
    return [box] {
        if (auto *alert = qobject_cast<AlertBox *>(box.data()))
            alert->close();
    };
}

AlertBox::AlertBox(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void AlertBox::okTapped()
{
    // Called from QML: nothing may escape into the engine.
    UncaughtErrors::guard(QStringLiteral("alert OK"), [this] {
        Stage::instance().dispatchEvent(QStringLiteral("buttonClicked"),
                                        QVariantMap{{QStringLiteral("btnName"), QString(QLatin1String(""))}});
        close();
    });
}

void AlertBox::close()
{
    if (m_closed)
        return;
    m_closed = true;
    PopUpManager::instance().removePopUp(this);
    emit closed();
}
