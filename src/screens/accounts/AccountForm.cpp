/*
 * Builds the common frame of the account forms and ties each web answer to the request that asked
 * for it. initialize makes the header, calls setupForm for the derived page's own items, then
 * emits formBuilt. expect records one action name, adds two stage listeners and sends; the first
 * answer or failure with that name ends the wait before the page's handler runs. The static
 * helpers judge answers and reach the shared loading screen and the app frame, doing nothing when
 * those are missing.
 */
#include "screens/accounts/AccountForm.h"

#include "common/AppButton.h"
#include "common/AppButtonFactory.h"
#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/HtmlSubset.h"
#include "common/LoadingScreen.h"
#include "common/Refusal.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "core/UncaughtErrors.h"
#include "gadgets/BroltExternalHeader.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "utils/Webservice.h"
#include "views/AppEntry.h"

namespace {
// Qt keeps two parents: the QObject parent deletes the item with its owner, the item parent puts
// it into the scene. An item given only the first would not be drawn.
void adopt(QQuickItem *item, QQuickItem *parent)
{
    item->setParent(parent);
    item->setParentItem(parent);
}
} // namespace

AccountForm::AccountForm(double headerDesignHeight, const QString &title, LeftItem left, QQuickItem *parent)
    : NavigatorScreen(parent)
    , m_headerDesignHeight(headerDesignHeight)
    , m_title(title)
    , m_left(left)
{}

QString AccountForm::styledErrorText() const
{
    return HtmlSubset::drawnForm(m_errorText);
}

double AccountForm::u() const
{
    return Constants::SCALE_FACTOR;
}

double AccountForm::stripHeight() const
{
    return Constants::STATUS_BAR_HEIGHT > 0 ? Constants::STATUS_BAR_HEIGHT : 0;
}

double AccountForm::headerHeight() const
{
    // Before initialize, and once the header is deleted and the QPointer turns null, the design
    // height stands in, so a view binding still gets a usable value.
    return m_header ? m_header->height() : units(m_headerDesignHeight);
}

bool AccountForm::notched() const
{
    return Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR;
}

void AccountForm::initialize()
{
    NavigatorScreen::initialize();
    setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    QQuickItem *leftItem = nullptr;
    if (m_left == LeftItem::MenuButton)
        leftItem = AppButtonFactory::getInstance().generateMainMenuButton(true);
    else if (m_left == LeftItem::BackButton)
        leftItem = AppButtonFactory::getInstance().generateMainMenuBackButton({}, Commands::BACK_EXTERNAL, true);
    AppLabel *title = CommonFunctions().GenerateLabel(m_title, QStringLiteral("OpenSansSemibold"), units(80), 0xFFFFFF,
                                                      QStringLiteral("center"));
    title->setObjectName(QStringLiteral("headerTitle"));
    // The banner slot stays empty: the account pages ask for no banner.
    m_header = BroltExternalHeader::create(this, 0, units(m_headerDesignHeight), HEADER_COLOUR, false, {}, leftItem,
                                           title, nullptr, units(175), units(98), units(56));
    adopt(m_header, this);
    m_header->setY(stripHeight());
    connect(m_header, &QQuickItem::heightChanged, this, &AccountForm::headerChanged);
    // The header got its first height before the connection above existed, so the bindings have to
    // be told by hand.
    emit headerChanged();
    // Called from here and not from the constructor, where a virtual call would not reach the
    // derived page's override.
    setupForm();
    emit formBuilt();
}

void AccountForm::dispose()
{
    // The wait ends before anything is torn down, so a late answer no longer reaches the handlers
    // of a page being disposed.
    stopExpecting();
    if (m_header)
        m_header->dispose();
    NavigatorScreen::dispose();
}

void AccountForm::setField(QString &field, const QString &text)
{
    // An unchanged text emits nothing, which keeps a field and the property bound to it from
    // notifying each other in a loop.
    if (field != text) {
        field = text;
        emit fieldsChanged();
    }
}

void AccountForm::showError(const QString &message)
{
    if (m_errorText == message)
        return;
    m_errorText = message;
    emit errorTextChanged();
}

// Both listeners are in place before send() runs, so an answer that arrives during the call is
// caught too. A new call replaces the old wait: the earlier handlers are dropped without being
// run.
void AccountForm::expect(const QString &action, AnswerHandler onAnswer, std::function<void()> onFailure,
                         const std::function<void()> &send)
{
    stopExpecting();
    m_expected = action;
    const auto mine = [this](const StageEvent &event) {
        // The client is shared, so answers to other requests pass here as well; the action name is
        // the only thing that tells them apart. Two requests with the same action cannot be
        // distinguished.
        return !m_expected.isEmpty() && event.detail.value(QStringLiteral("action")).toString() == m_expected;
    };
    listen(Webservice::RESPONSE_EVENT, [this, mine, onAnswer](const StageEvent &event) {
        if (!mine(event))
            return;
        // Ending the wait must come before the handler: a handler may call expect() for a
        // follow-up request, and clearing afterwards would wipe that new wait.
        stopExpecting();
        entry("AccountForm::OnWebServiceResponse", [&] { onAnswer(event.data, event.detail); });
    });
    listen(Webservice::FAILURE_EVENT, [this, mine, onFailure](const StageEvent &event) {
        if (!mine(event))
            return;
        stopExpecting();
        entry("AccountForm::onFailure", [&] { onFailure(); });
    });
    send();
}

void AccountForm::stopExpecting()
{
    m_expected.clear();
    unlisten(Webservice::RESPONSE_EVENT);
    unlisten(Webservice::FAILURE_EVENT);
}

bool AccountForm::isAccepted(const QVariant &answer)
{
    if (answer.typeId() != QMetaType::QVariantMap)
        return false;
    const QVariantMap map = answer.toMap();
    const QVariant status = map.value(QStringLiteral("status"));
    // Only a zero or missing status refuses here: status 2 with a user_id of 7 is accepted, since
    // statusOf gives -1 for it, while status 1 without a user_id is not.
    if (!Toolbelt::hasValue(status, true) || statusOf(answer) == 0)
        return false;
    return Toolbelt::hasValue(map.value(QStringLiteral("user_id")), true);
}

int AccountForm::statusOf(const QVariant &answer)
{
    const QVariant status = answer.toMap().value(QStringLiteral("status"));
    if (!Toolbelt::hasValue(status, true))
        return 0;
    bool isNumber = false;
    // Going through text treats numbers and strings alike: 1, "1" and "1.0" give 1, "0" gives 0,
    // and 2 or "ok" give -1.
    const double value = status.toString().toDouble(&isNumber);
    if (!isNumber)
        return -1;
    return value == 0 ? 0 : value == 1 ? 1 : -1;
}

QString AccountForm::firstError(const QVariant &answer)
{
    return Refusal::firstError(answer);
}

bool AccountForm::isValidEmail(const QString &text)
{
    return CommonFunctions().isValidEmail(text);
}

void AccountForm::putUpLoader(QQuickItem *fallback)
{
    // takeDownLoader picks its target in the same way, so a page should hand both calls the same
    // fallback.
    auto *navigator = qobject_cast<QQuickItem *>(Constants::EXTERNAL_NAVIGATOR.data());
    if (LoadingScreen *loading = AppEntry::loadingScreen())
        loading->AddLoader(navigator ? navigator : fallback);
}

void AccountForm::takeDownLoader(QQuickItem *fallback)
{
    auto *navigator = qobject_cast<QQuickItem *>(Constants::EXTERNAL_NAVIGATOR.data());
    if (LoadingScreen *loading = AppEntry::loadingScreen())
        loading->RemoveLoader(navigator ? navigator : fallback);
}

void AccountForm::alert(const QString &message)
{
    // The frame is called by method name, so the compiler does not check it: a renamed slot or
    // changed argument types would fail only at run time.
    if (QObject *frame = Constants::APP_ENTRY_EXTERNAL_INSTANCE)
        QMetaObject::invokeMethod(frame, "showErrorMesg", Q_ARG(QString, ALERT_HEADING), Q_ARG(QString, message),
                                  Q_ARG(QString, QStringLiteral("OK")));
}

AppButton *AccountForm::makeButton(const QString &skin, double width, double height, const QString &label,
                                   double labelSize, const QString &font)
{
    AssetImage *picture = CommonFunctions().GetIconAsImage(skin);
    picture->setStretch(true);
    picture->setSize({units(width), units(height)});
    AppButton *button = CommonFunctions().GenerateBtn({}, 1, picture, 0, label, QStringLiteral("left"), font,
                                                      units(labelSize), 0xFFFFFF, QStringLiteral("center"));
    // This sets the owner only, so the page deletes the button; its place in the scene is left to
    // the view.
    button->setParent(this);
    return button;
}

AppButton *AccountForm::makeMainButton(const QString &label)
{
    // On notched phones the skin shrinks from 900 x 150 to 675 x 112.5 design units, but the label
    // hardly changes: 85 x 0.75 is 63.75, close to the 63 used elsewhere.
    AppButton *button = makeButton(QStringLiteral("loginBtn"), 900, 150, label, notched() ? 85 : 63);
    if (notched())
        button->setScale(0.75);
    return button;
}

AppButton *AccountForm::makeTextButton(const QString &label, const QString &font, double size, quint32 colour)
{
    AppButton *button = CommonFunctions().GenerateBtn({}, 1, nullptr, 0, label, QStringLiteral("left"), font,
                                                      units(size), colour, QStringLiteral("center"));
    button->setParent(this);
    return button;
}

void AccountForm::entry(const char *where, const std::function<void()> &fn)
{
    // Qt does not support exceptions passing through its event loop, so handlers run inside this
    // guard, and the given name tells where one was thrown.
    UncaughtErrors::guard(QString::fromLatin1(where), fn);
}
