#pragma once

#include "screens/game/GameHeader.h"
#include "screens/scheduledetail/ScheduleItemPage.h"

// The page of a final game: the game header with "Final" and the winner's
// arrow, "EDIT GAME" for the game's administrator, the date and place box and
// the game's albums, news and videos.
class PostGame : public ScheduleItemPage
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    static inline const QString PAGE_ID = QStringLiteral("post-game");

    explicit PostGame(const QVariantMap &data, QQuickItem *parent = nullptr);

    void reportScreenView() override;

    GameHeader *header() const { return m_header; }
    Q_INVOKABLE void editGameHandler();

protected:
    void build() override;

private:
    // Children of the page (through its scroll container).
    QPointer<GameHeader> m_header;
    QPointer<AppButton> m_editGame;
};
