#pragma once

#include "constants/NavigationNames.h"
#include "views/frame/NavigatorScreen.h"
#include "vo/NotificationSportSettingsVO.h"

#include <QList>
#include <QPointer>
#include <QVariant>

#include "gadgets/BroltExternalHeader.h"
#include "gadgets/CustomToggleSwitch.h"

// The notification options of one sport level, one switch each; a flip is
// written into NotificationsModel and sent with "notification" at once.
// Registered twice: opened from a favourite ("external") it has a header of
// its own with the back button "notificationsBackButton"; inside the sport
// section ("internal") the section's header serves. The whole page scrolls.
class NotificationScreen : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentLevel READ currentLevel WRITE setCurrentLevel NOTIFY currentLevelChanged)
    // A NotificationSportSettingsVOPtr; anything else counts as a sport without settings.
    Q_PROPERTY(QVariant currentSettings READ currentSettings WRITE setCurrentSettings NOTIFY currentSettingsChanged)
    Q_PROPERTY(QQuickItem *column READ column CONSTANT)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY contentHeightChanged)

public:
    static inline const QString &BUTTON_NAME_NOTIFICATIONS_BACK = Commands::NOTIFICATIONS_BACK;
    static inline const QString ACTION = QStringLiteral("notification");
    static inline const QString INSTRUCTION =
        QStringLiteral("Select which activities you\u2019d like to <br> be notified for this sport.");
    static inline const QString SCHEDULE_GROUP = QStringLiteral("schedule");

    explicit NotificationScreen(QQuickItem *parent = nullptr);
    ~NotificationScreen() override;

    int currentLevel() const { return m_currentLevel; }
    void setCurrentLevel(int level);
    QVariant currentSettings() const;
    void setCurrentSettings(const QVariant &settings);
    NotificationSportSettingsVOPtr settings() const { return m_settings; }

    void initialize() override;
    void dispose() override;

    // Holds the header (outer registration only), the instruction and the rows.
    QQuickItem *column() const { return m_column; }
    double contentHeight() const { return m_contentHeight; }
    BroltExternalHeader *header() const { return m_header; }
    // A flip's request is on its way.
    bool isWaiting() const { return m_waiting; }

    // The options of a level as the page lists them: other groups first, then "schedule".
    static QList<NotificationOptionVOPtr> optionsOfLevel(const NotificationSportSettingsVO &settings, int levelId);

signals:
    void currentLevelChanged();
    void currentSettingsChanged();
    void contentHeightChanged();

private:
    void build();
    void clear();
    void addRow(const NotificationOptionVOPtr &option, bool last);
    void place(QQuickItem *item, double topPadding, double bottomPadding);
    void switchFlipped(const QString &uid, int flag);
    void modelUpdated();
    void pauseBanners();

    int m_currentLevel = 0;
    NotificationSportSettingsVOPtr m_settings;
    // The column is the page's child; everything built lies in it.
    QQuickItem *m_column = nullptr;
    QPointer<BroltExternalHeader> m_header;
    QList<NotificationOptionVOPtr> m_shown;
    QList<QPointer<CustomToggleSwitch>> m_switches;
    double m_contentHeight = 0;
    bool m_waiting = false;
    QMetaObject::Connection m_modelConnection;
    QMetaObject::Connection m_adConnection;
};
