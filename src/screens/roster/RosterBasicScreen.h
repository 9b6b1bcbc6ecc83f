#pragma once

#include "screens/content/ContentScreen.h"

#include <QPointer>
#include <QVariantMap>

#include "screens/roster/ExtendedAboutRenderer.h"
#include "screens/roster/ProfileScroller.h"

// The profile of an athlete without a pro profile, drawn from STUDENT_DATA
// when it opens; a pull reloads the athlete and replaces the whole panel.
class RosterBasicScreen : public ContentScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfileScroller *scroller READ scroller CONSTANT)

public:
    static constexpr double CUSTOM_FIELD_EXTRA = 40; // design units per custom field

    explicit RosterBasicScreen(QQuickItem *parent = nullptr);

    // The panel's item from a "getStudent" answer.
    static QVariantMap profileItem(const QVariant &answer);

    ProfileScroller *scroller() const { return m_scroller; }
    ExtendedAboutRenderer *panel() const { return m_panel; }

protected:
    QString requestParams() const override;
    void setupPage() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;

private:
    void buildProfile();
    void layout();

    QPointer<ProfileScroller> m_scroller; // the page's child
    QPointer<ExtendedAboutRenderer> m_panel; // the scroller's item
};
