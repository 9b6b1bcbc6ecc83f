/*
 * Lays a message and a retry button out around the middle of the item's height. initialize()
 * stores the message and makes the button; after that, a change in the size of the item or of the
 * button runs layout(), which places the button and emits layoutChanged so that messageBottom is
 * read again. A tap leaves the class only as retryRequested, so the listener decides what runs
 * next.
 */
#include "views/StartRetry.h"

#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/layout/LayoutPlacement.h"
#include "tulk/toolbelt/Toolbelt.h"

namespace {
constexpr double kGap = 60; // between the message and the button
constexpr double kButtonFontSize = 70;
} // namespace

StartRetry::StartRetry(QQuickItem *parent)
    : QQuickItem(parent)
{}

void StartRetry::initialize(const QString &message)
{
    // A second call returns before the message is stored, so the first message stays.
    if (m_button)
        return;
    m_message = message;
    emit messageChanged();
    const CommonFunctions functions;
    // A plain button: its tap belongs to this screen, not to the command bus.
    m_button = ViewFactory::create<AppButton>(QStringLiteral("common/AppButtonView.qml"), nullptr);
    m_button->setName(RETRY_BUTTON);
    m_button->setObjectName(RETRY_BUTTON);
    AssetImage *skin = functions.GetIconAsImage(QStringLiteral("getStartButtonWelcome"));
    // The school's colour when its app data came; the configured button colour otherwise.
    const QVariant schoolColour = Constants::APP_DATA.value(QStringLiteral("school_color"));
    const quint32 tint = Toolbelt::hasValue(schoolColour, true) ? functions.ParseColorValue(schoolColour)
                                                                : Constants::CONFIG_ABOUT_INNER_BUTTON_COLOR;
    // The mask keeps the red, green and blue bits: 0xFF336699 becomes 0x336699.
    skin->setTint(QColor::fromRgb(tint & 0xFFFFFF));
    m_button->setSkin(skin);
    m_button->setLabelRenderer(functions.GenerateTextFieldTextRenderer(
        FontNames::OPEN_SANS_REGULAR, units(kButtonFontSize), 0xFFFFFF, QStringLiteral("center")));
    m_button->setLabel(QStringLiteral("TRY AGAIN"));
    m_button->setScaleWhenDown(0.9);
    connect(m_button, &AppButton::triggered, this, [this] { emit retryRequested(); });
    adopt(m_button, this);
    // The button is centred by its own width, so a later change of its size must place it again.
    connect(m_button, &QQuickItem::widthChanged, this, &StartRetry::layout);
    connect(m_button, &QQuickItem::heightChanged, this, &StartRetry::layout);
    layout();
}

double StartRetry::messageBottom() const
{
    return height() / 2 - units(kGap) / 2;
}

double StartRetry::messageFontSize() const
{
    return units(55);
}

void StartRetry::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        layout();
}

void StartRetry::layout()
{
    // Half the gap lies on each side of the middle: with a height of 1000 and units(kGap) at 60,
    // the message ends at 470 and the button starts at 530.
    if (m_button)
        m_button->setPosition({(width() - m_button->width()) / 2, height() / 2 + units(kGap) / 2});
    emit layoutChanged();
}
