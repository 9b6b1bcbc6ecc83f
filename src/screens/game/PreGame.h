#pragma once

#include "screens/game/FollowGame.h"
#include "screens/game/GameHeader.h"
#include "screens/scheduledetail/DescriptionField.h"
#include "screens/scheduledetail/ScheduleItemPage.h"

class DescriptionField;
class PushNotificationService;

// The page of a game not yet final: the game header, the date line, the
// description, the follow and "SCORE GAME" buttons, the place with its
// directions and the game's albums, news and videos.
class PreGame : public ScheduleItemPage
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    static inline const QString PAGE_ID = QStringLiteral("pre-game");
    // Design units.
    static constexpr double STACKED_ROW_HEIGHT = 500;
    static constexpr double BUTTON_GAP = 50;

    explicit PreGame(const QVariantMap &data, QQuickItem *parent = nullptr);

    void reportScreenView() override;
    void dispose() override;

    // The push client of the follow button; the app's one unless set (tests).
    void setPushService(PushNotificationService *service);

    GameHeader *header() const { return m_header; }
    FollowGame *follow() const { return m_follow; }
    QQuickItem *buttonRow() const { return m_buttonRow; }

    // The button handlers (the buttons call them; tests too).
    Q_INVOKABLE void followBtnHandler();
    Q_INVOKABLE void scoreGameBtnHandler();

protected:
    void build() override;

private:
    void addButtonRow();
    void showFollowState();

    PushNotificationService *m_push = nullptr;
    // Children of the page (through its scroll container).
    QPointer<GameHeader> m_header;
    QPointer<DescriptionField> m_description;
    QPointer<FollowGame> m_follow;
    QPointer<AppButton> m_followBtn;
    QPointer<AppButton> m_scoreGameBtn;
    QPointer<QQuickItem> m_buttonRow;
};
