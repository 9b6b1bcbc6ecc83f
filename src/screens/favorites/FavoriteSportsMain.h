#pragma once

#include "screens/favorites/FavoritesList.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "views/frame/NavigatorScreen.h"

#include <QList>
#include <QPointer>
#include <QVariantMap>

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "gadgets/BroltExternalHeader.h"
#include "images/CacheableImageLoader.h"
class FavoritesDrawerChannel;
class FavoritesDrawerItemRenderer;
class PushNotificationService;

// The favourite sport levels: a Favorite group of the starred levels (with
// "Edit" for their notification options) over All Sports, whose rows open a
// drawer of the sport's levels to star. Stars change NotificationsModel at
// once; "Save" posts them all with "updateFavouriteList". In prompt mode (the
// first run) leaving goes on to the sport section, otherwise it opens the
// menu drawer beside the page.
class FavoriteSportsMain : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isPrompt READ isPrompt WRITE setIsPrompt NOTIFY isPromptChanged)
    Q_PROPERTY(double listTop READ listTop NOTIFY layoutChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY layoutChanged)
    Q_PROPERTY(double listContentHeight READ listContentHeight NOTIFY layoutChanged)
    Q_PROPERTY(QQuickItem *listColumn READ listColumn CONSTANT)
    // The favourites are on their way to the service.
    Q_PROPERTY(bool saving READ isSaving)

public:
    static inline const QString SAVE_ACTION = QStringLiteral("updateFavouriteList");
    static inline const QString SCHOOL_ACTION = QStringLiteral("getSchool");
    static constexpr quint32 LIST_BACKGROUND = 0x40454A;

    explicit FavoriteSportsMain(QQuickItem *parent = nullptr);
    ~FavoriteSportsMain() override;

    bool isPrompt() const { return m_isPrompt; }
    void setIsPrompt(bool prompt);

    void initialize() override;
    void dispose() override;

    // The push client whose token a star change checks; the app's one unless set (tests).
    void setPushService(PushNotificationService *service) { m_push = service; }

    double listTop() const { return m_listTop; }
    double listHeight() const { return m_listHeight; }
    double listContentHeight() const { return m_listContentHeight; }
    QQuickItem *listColumn() const { return m_listColumn; }
    BroltExternalHeader *header() const { return m_header; }
    AppButton *saveButton() const { return m_save; }
    CacheableImageLoader *logo() const { return m_logo; }
    QList<FavoriteGroup> groups() const { return m_groups; }
    QList<FavoritesDrawerItemRenderer *> rows() const;
    qint32 lastExpandedSportId() const { return m_lastExpandedSportId; }
    // Save's answer is awaited.

    Q_INVOKABLE void save();
    // Skip (prompt mode) or Cancel.
    Q_INVOKABLE void skip();

signals:
    void isPromptChanged();
    void layoutChanged();

private:
    bool isSaving() const { return m_saving; }
    void buildFrame();
    void loadLogo();
    void buildList();
    void clearList();
    void layout();
    void layoutList();
    void onChange(const QVariantMap &data);
    void onSaveAnswer(const StageEvent &event, bool failed);
    void leave();
    PushNotificationService &push() const;

    bool m_isPrompt = false;
    qint32 m_lastExpandedSportId = ToolbeltConstants::INTEGER_INVALID_VALUE;
    QList<FavoriteGroup> m_groups;
    // The channel and every part below are the page's (the list items the column's).
    FavoritesDrawerChannel *m_channel = nullptr;
    QQuickItem *m_listColumn = nullptr;
    QPointer<QQuickItem> m_background;
    QPointer<BroltExternalHeader> m_header;
    QPointer<AppButton> m_left;
    QPointer<AppButton> m_save;
    QPointer<CacheableImageLoader> m_logo;
    QPointer<AppLabel> m_title;
    QList<QPointer<QQuickItem>> m_listItems;
    double m_listTop = 0;
    double m_listHeight = 0;
    double m_listContentHeight = 0;
    bool m_saving = false;
    bool m_loaderUp = false;
    PushNotificationService *m_push = nullptr;
};
