#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class AppButton;

// A row of social-network buttons, icon left of the label on a coloured
// skin. The colour goes by the button's place in the row, not by its
// network, so a row without Facebook starts in Facebook's blue.
class SocialButtonRow : public QQuickItem
{
    Q_OBJECT

public:
    struct Network
    {
        QString field; // the answer's field holding the address
        QString name;  // button and icon texture name
        QString label;
    };

    static inline const QList<quint32> COLOURS = {0x3A5A98, 0x55ADEF, 0x4C565E};
    static constexpr double BUTTON_WIDTH_UNITS = 414;
    static constexpr double BUTTON_HEIGHT_UNITS = 150;

    // The networks in their row order, reading `fieldSuffix` after the
    // network's name ("facebook" + "_url").
    static QList<Network> networks(const QString &fieldSuffix = {});

    // The buttons `details` gives, in `order`: {name, label, address, colour}.
    // `accepts` decides whether a field's value stands for a page.
    static QVariantList buttons(const QVariantMap &details, const QList<Network> &order,
                                const std::function<bool(const QVariant &)> &accepts);
    // The field exists and is not null (an empty text counts).
    static bool present(const QVariantMap &details, const QString &field);

    // Stage-wide rows share the stage width; others give each button 414 units.
    SocialButtonRow(const QVariantList &buttons, bool stageWide, double bottomPadding = 0,
                    QQuickItem *parent = nullptr);

signals:
    // A button's tap, with its name.
    void buttonTriggered(const QString &name);
};
