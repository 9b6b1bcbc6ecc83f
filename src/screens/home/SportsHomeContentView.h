#pragma once

#include "common/AppButton.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "gadgets/selectors/SportsLevelsGadget.h"

#include "renderers/ExtendedListModel.h"
#include "screens/content/ContentScreen.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <functional>

class SlicedBuild;

// A sport's front page, the root of every sport section: the level selector
// (several levels only), the sport card with the favourite star and the
// notification gear, the last and next game, the latest video, news and
// photos. Its "getSport" answer is the sport data of the whole section
// (SPORT_HOME_DATA, SEASON_ID, the level model). The content scrolls in a
// column that the view's Flickable hosts through scrollHost.
class SportsHomeContentView : public ContentScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool maintainLastLevelSelection READ maintainLastLevelSelection WRITE setMaintainLastLevelSelection
                   NOTIFY maintainLastLevelSelectionChanged)
    Q_PROPERTY(double contentTop READ contentTop NOTIFY layoutChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY layoutChanged)
    Q_PROPERTY(double columnHeight READ columnHeight NOTIFY layoutChanged)
    Q_PROPERTY(QQuickItem *scrollHost READ scrollHost WRITE setScrollHost NOTIFY layoutChanged)
    // The sport is among the user's favourites.
    Q_PROPERTY(bool favState READ favState)

public:
    static inline const QString PAGE_ID = QStringLiteral("sports-home");
    static inline const QString ACTION = QStringLiteral("getSport");
    static inline const QString FAV_BUTTON_REFRESH = QStringLiteral("favButtonRefresh");
    static inline const QString STAR_OFF = QStringLiteral("addFavoriteEmptyBig");
    static inline const QString STAR_ON = QStringLiteral("addFavoriteYellowBig");
    static inline const QString FIRST_TIME_KEY = QStringLiteral("isFirstTime");
    // Design units.
    static constexpr double SPORT_CARD_HEIGHT = 540;
    static constexpr double MEDIA_CARD_HEIGHT = 580;
    static constexpr double GAME_HEADING_HEIGHT = 70;
    static constexpr double MEDIA_HEADING_HEIGHT = 100;
    static constexpr double STRIP_HEIGHT = 20;
    static constexpr double THUMBNAIL_SIZE = 350;
    // The later parts come after this long even when no frame is drawn.
    static constexpr int PARTS_FALLBACK_MS = 100;

    explicit SportsHomeContentView(QQuickItem *parent = nullptr);
    ~SportsHomeContentView() override;

    bool maintainLastLevelSelection() const { return m_maintainLastLevelSelection; }
    void setMaintainLastLevelSelection(bool on);

    void initialize() override;
    void dispose() override;

    // Scrolls the content to the top over 0.2 s (the view animates it).
    Q_INVOKABLE void scrollTop();
    Q_INVOKABLE void favButtonHandler();
    Q_INVOKABLE void favButtonRefresh();
    Q_INVOKABLE void onListScroll(double scrollY) override;

    double contentTop() const { return m_contentTop; }
    double contentHeight() const { return m_contentHeight; }
    double columnHeight() const { return m_columnHeight; }
    QQuickItem *scrollHost() const { return m_host; }
    void setScrollHost(QQuickItem *host);

    // The page's parts (none until built, or when the answer lacks them).
    bool levelGadgetShown() const;
    QQuickItem *column() const { return m_column; }
    MediaComponentGadget *videoComp() const { return m_videoComp; }
    GalleryGadget *photos() const { return m_photos; }
    // Parts below the visible area still to come after the first frame;
    // partsBuilt follows the last.
    bool isBuildingParts() const;
    // The parameters of the last "getSport" sent.
    QString sentParams() const { return m_requestParams.toString(); }

    // The row item of a last (isLast) or next game record.
    static QVariantMap gameRowItem(const QVariantMap &game, bool isLast, bool scoring, const QString &sportName);

signals:
    void maintainLastLevelSelectionChanged();
    void layoutChanged();
    void scrollToTopRequested();
    void partsBuilt();

protected:
    QueryBuilder requestParams() const override { return m_requestParams; }
    void setupPage() override;
    void startLoading() override;
    bool isOwnAnswer(const QVariant &) const override { return true; }
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;
    void answerRefused() override;
    void releasePictures() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    bool favState() const { return m_favState; }
    void callGetSportAPI(bool bypassCache = false);
    // Chooses the level and makes the parameters of the next "getSport".
    void prepareRequest();
    void setupScreen();
    // Builds parts in order while the column ends within the visible area,
    // the rest after the window's next frame.
    void buildParts(QList<std::function<void()>> parts);
    void cancelParts();
    double visibleBottom() const;
    void reportSportTime();
    void clearColumn();
    void put(QQuickItem *item, const QString &name);
    void layout();
    void addGame(const QVariant &game, bool isLast, bool scoring);
    void addVideo(const QVariantMap &video);
    void addNews(const QVariantMap &news);
    void addPhotos(const QVariantList &photos);
    QQuickItem *mediaHeading(const QString &label);
    void onGameSelected(ExtendedListModel *list, bool isLast);
    void onLevelsGadgetChange();
    void setFavState(bool on);
    void onFavouriteAnswer(const StageEvent &event, const QString &action, const QString &params, bool previous,
                           qint32 levelId);
    qint32 levelInViewId() const;

    bool m_maintainLastLevelSelection = false;
    int m_maintainedLastLevel = 0;
    qint32 m_maintainedLastLevelID = 0;
    QueryBuilder m_requestParams;
    // The sport data the page was last built from; a refused reload puts it back.
    QVariant m_shownSportData;
    bool m_built = false;
    bool m_favState = false;

    // Everything below is the page's child (the column's items the column's).
    QPointer<SportsLevelsGadget> m_levelGadget;
    QPointer<QQuickItem> m_column;
    QPointer<QQuickItem> m_host;
    QList<QPointer<QQuickItem>> m_blocks;
    QPointer<AppButton> m_addFavBtn;
    QPointer<AppButton> m_settingsBtn;
    QPointer<ExtendedListModel> m_lastGame;
    QPointer<ExtendedListModel> m_nextGame;
    QPointer<MediaComponentGadget> m_mediaComp;
    QPointer<MediaComponentGadget> m_videoComp;
    QPointer<MediaComponentGadget> m_newsComp;
    QPointer<GalleryGadget> m_photos;
    double m_contentTop = 0;
    double m_contentHeight = 0;
    double m_columnHeight = 0;
    SlicedBuild *m_rest = nullptr;
    QList<std::function<void()>> m_laterParts;
    QMetaObject::Connection m_afterFrame;
    QTimer m_fallback;
};
