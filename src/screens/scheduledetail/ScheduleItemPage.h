#pragma once

#include "gadgets/PullToRefreshLayout.h"
#include "screens/content/RefreshParent.h"
#include "screens/roster/ProfileScroller.h"
#include "images/CacheableImageLoader.h"
#include "views/frame/NavigatorScreen.h"

#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include "common/AppButton.h"

// The base of the pages the schedule detail shows under its date selector
// (pre-game, post-game, practice and event). A page is made with the data of
// the item's "getEvent" answer, which it keeps in Constants::GAME_DATA, and is
// built once when the detail adds it and calls initialize(). It scrolls in
// one container under its own pull-to-refresh indicator; a pull asks the
// detail (Constants::scheduleDetail_ref) to reload the item, and the detail
// answers with removeLoadingIcon() and a new page. The detail reports the
// page's screen view; the page never does by itself.
class ScheduleItemPage : public NavigatorScreen, public RefreshParent
{
    Q_OBJECT
    Q_INTERFACES(RefreshParent)
    QML_ANONYMOUS
    Q_PROPERTY(bool isLoadingAdded READ isLoadingAdded NOTIFY loadingAddedChanged)
    // The last directions address opened.
    Q_PROPERTY(QUrl targetURL READ targetURL)

public:
    // Design units shared by the pages.
    static constexpr double MAP_ROW_HEIGHT = 580;
    static constexpr double MAP_HEIGHT = 510;
    static constexpr double BUTTON_ROW_HEIGHT = 240;
    static constexpr double BUTTON_FONT_SIZE = 56;
    static constexpr double ALBUM_ROW_HEIGHT = 160;
    static constexpr double STRIP_HEIGHT = 350;
    static constexpr double STRIP_BACKGROUND_HEIGHT = 380;
    static constexpr double NEWS_ROW_HEIGHT = 135;
    static constexpr double NEWS_CARD_HEIGHT = 580;
    static constexpr double VIDEO_CARD_HEIGHT = 570;
    static constexpr double HEADING_FONT_SIZE = 40;
    static inline const QString DIRECTIONS_LABEL = QStringLiteral("GET DIRECTIONS");

    // The page for an item of this kind (SELECTED_SCHEDULE_TYPE) and answer;
    // none for a kind without a page.
    static ScheduleItemPage *create(const QString &scheduleType, const QVariantMap &data, QQuickItem *parent = nullptr);
    // A record's text as shown: empty for no value.
    static QString shown(const QVariant &value);
    // A game whose gameFlag is 2 (number or text) is final.
    static bool isFinalGame(const QVariantMap &data);

    ~ScheduleItemPage() override;

    QString pageId() const { return m_pageId; }
    QVariantMap gameData() const { return m_data; }

    void initialize() override;
    void dispose() override;
    bool isBuilt() const { return m_built; }

    // The analytics screen path of the page.
    virtual void reportScreenView() = 0;
    // Hides the indicator of a pull; the reload's answer arrived.
    void removeLoadingIcon();

    // RefreshParent
    bool isLoadingAdded() const override { return m_isLoadingAdded; }
    PullToRefreshLayout *pullToRefreshLoader() const override { return m_loader; }
    Q_INVOKABLE void onListScroll(double scrollY) override;

    ProfileScroller *scrollContainer() const { return m_scroller; }
    // The date selector's height, 0 while the detail has none.
    static double spinnerHeight();

    // The directions section, when shown.
    QString destination() const { return m_destination; }
    Q_INVOKABLE void openDirections();

    // A label of the page's action buttons ("GET DIRECTIONS" and the like)
    // on a button picture; notchedSizes applies the notched phones' sizes.
    static AppButton *actionButton(const QString &label, const QString &texture, bool notchedSizes);

signals:
    void loadingAddedChanged();

protected:
    ScheduleItemPage(const QString &pageId, const QVariantMap &data, QQuickItem *parent = nullptr);

    // Fills the scroll container; once.
    virtual void build() = 0;

    // "<prefix>/sports/<sport>/Schedule/<level>/<page id>/<date>/".
    QString screenViewPath(const QVariant &date) const;
    void trackScreenView(const QVariant &date) const;

    // The map picture and "GET DIRECTIONS" when the address has content.
    void addDirections(const QVariant &address, const QVariant &image, bool notchedSizes);
    // Albums, news and videos, each section only for a non-empty list.
    void addMedia(const QVariant &albums, const QVariant &news, const QVariant &videos);
    void addGap(double designUnits);
    void addItem(QQuickItem *item);

private:
    QUrl targetURL() const { return m_targetURL; }
    void layout();
    void addAlbum(const QVariantMap &album);
    void addNews(const QVariantMap &news);
    void addVideo(const QVariantMap &video);

    QString m_pageId;
    QVariantMap m_data;
    bool m_built = false;
    bool m_isLoadingAdded = false;
    QString m_destination;
    QUrl m_targetURL;
    // Children of the page (indicator, container) or of the container's column.
    QPointer<PullToRefreshLayout> m_loader;
    QPointer<ProfileScroller> m_scroller;
    QPointer<CacheableImageLoader> m_mapImage;
    QPointer<AppButton> m_directions;
};
