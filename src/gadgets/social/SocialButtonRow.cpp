/*
 * Turns an answer's address fields into button descriptions and lays those out as a row. buttons()
 * filters and colours the networks it is given, such as those from networks(), and the constructor
 * makes one button for each resulting entry, from left to right. A tap leaves the row as
 * buttonTriggered with the button's name, not its address.
 */
#include "gadgets/social/SocialButtonRow.h"

#include "common/AppButton.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"

// The suffix goes only on the field: with "_url" the first is read from "facebook_url" and still
// named "facebookBtn".
QList<SocialButtonRow::Network> SocialButtonRow::networks(const QString &fieldSuffix)
{
    return {{QStringLiteral("facebook") + fieldSuffix, QStringLiteral("facebookBtn"), QStringLiteral("FACEBOOK")},
            {QStringLiteral("twitter") + fieldSuffix, QStringLiteral("twitterBtn"), QStringLiteral("TWITTER")},
            {QStringLiteral("instagram") + fieldSuffix, QStringLiteral("instagramBtn"), QStringLiteral("INSTAGRAM")}};
}

bool SocialButtonRow::present(const QVariantMap &details, const QString &field)
{
    const auto it = details.constFind(field);
    return it != details.constEnd() && it->isValid() && !it->isNull();
}

QVariantList SocialButtonRow::buttons(const QVariantMap &details, const QList<Network> &order,
                                      const std::function<bool(const QVariant &)> &accepts)
{
    QVariantList out;
    for (const Network &network : order) {
        // An empty `accepts` lets each present field through; calling it unchecked would throw.
        if (!present(details, network.field) || (accepts && !accepts(details.value(network.field))))
            continue;
        // The size before appending is the button's place: without Facebook, Twitter takes
        // 0x3A5A98 and Instagram 0x55ADEF. The remainder starts the colours over from a fourth
        // button on.
        out.append(QVariantMap{{QStringLiteral("name"), network.name},
                               {QStringLiteral("label"), network.label},
                               {QStringLiteral("address"), details.value(network.field)},
                               {QStringLiteral("colour"), COLOURS.at(out.size() % COLOURS.size())}});
    }
    return out;
}

SocialButtonRow::SocialButtonRow(const QVariantList &buttons, bool stageWide, double bottomPadding, QQuickItem *parent)
    : QQuickItem(parent)
{
    setObjectName(QStringLiteral("socialRow"));
    // An empty stage-wide row takes the fixed width, which avoids dividing by zero.
    const double buttonWidth =
        stageWide && !buttons.isEmpty() ? Constants::STAGE_WIDTH / buttons.size() : units(BUTTON_WIDTH_UNITS);
    const CommonFunctions common;
    double x = 0;
    for (const QVariant &entry : buttons) {
        const QVariantMap social = entry.toMap();
        const QString name = social.value(QStringLiteral("name")).toString();
        BroltBackground *skin = BroltBackground::plain(
            buttonWidth, units(BUTTON_HEIGHT_UNITS), QColor::fromRgb(social.value(QStringLiteral("colour")).toUInt()));
        AppButton *button = common.GenerateBtn(
            name, 1, skin, units(25), social.value(QStringLiteral("label")).toString(), QStringLiteral("left"),
            QStringLiteral("OpenSansBold"), units(43), 0xFFFFFF, QStringLiteral("left"), 1, 0, name);
        button->setObjectName(name);
        button->icon()->setWidthKeepingAspect(units(60));
        // The name is captured by value, as the loop's variable is gone when the tap comes.
        connect(button, &AppButton::triggered, this, [this, name] { emit buttonTriggered(name); });
        button->setParent(this);
        button->setParentItem(this);
        button->setPosition({x, 0});
        x += buttonWidth;
    }
    // x is now the sum of the button widths; the padding is empty space below them.
    setSize({stageWide ? Constants::STAGE_WIDTH : x, units(BUTTON_HEIGHT_UNITS) + bottomPadding});
    setImplicitSize(width(), height());
}
