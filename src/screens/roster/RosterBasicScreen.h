#pragma once

#include "screens/roster/AthletePage.h"

#include <QPointer>
#include <QVariantMap>

#include "screens/roster/ExtendedAboutRenderer.h"
#include "screens/roster/ProfileScroller.h"

// The profile of an athlete without a pro profile, drawn from STUDENT_DATA
// when it opens; a pull reloads the athlete and replaces the whole panel.
class RosterBasicScreen : public AthletePage
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double CUSTOM_FIELD_EXTRA = 40; // design units per custom field

    explicit RosterBasicScreen(QQuickItem *parent = nullptr);

    // The panel's item from a "getStudent" answer.
    static QVariantMap profileItem(const QVariant &answer);

    ExtendedAboutRenderer *panel() const { return m_panel; }

protected:
    void setupPage() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;

private:
    void buildProfile();
    void layout();

    QPointer<ExtendedAboutRenderer> m_panel; // the scroller's item
};
