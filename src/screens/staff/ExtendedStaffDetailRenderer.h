#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include "core/Stage.h"
#include "screens/staff/StaffDetails.h"

class AppButton;
class AppLabel;
class BroltBackground;
class CacheableImageLoader;
class PullToRefreshLayout;

// One page of the staff profile pager: the member's photo, name, title,
// biography, e-mail address and telephone number in a vertical scroll area.
// The pager reuses pages for other members, so every commit sets every field.
// A pull reloads the staff list; when it answers, the page stores it in
// STAFF_LIST and tells its pager (dataUpdated) which member it shows.
//
// The view puts the content into a Flickable through scrollHost, reports its
// scroll position to onContentScroll() and goes back to the top on
// scrollToTopRequested.
class ExtendedStaffDetailRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap record READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(StaffDetails *pager READ pager WRITE setPager NOTIFY pagerChanged)
    Q_PROPERTY(double headerHeight READ headerHeight WRITE setHeaderHeight NOTIFY layoutChanged)
    Q_PROPERTY(double scrollHeight READ scrollHeight NOTIFY layoutChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY layoutChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QQuickItem *scrollHost READ scrollHost WRITE setScrollHost NOTIFY layoutChanged)
    // A pull's reload is on its way.
    Q_PROPERTY(bool reloading READ isReloading)

public:
    // Design units.
    static constexpr double GAP = 10;
    static constexpr double TOP_BLOCK_HEIGHT = 850;
    static constexpr double CONTACT_BLOCK_HEIGHT = 438;
    static constexpr quint32 DIVIDER_COLOUR = 0x596065;

    explicit ExtendedStaffDetailRenderer(QQuickItem *parent = nullptr);
    ~ExtendedStaffDetailRenderer() override;

    QVariantMap data() const { return m_data; }
    void setData(const QVariantMap &data);
    StaffDetails *pager() const { return m_pager; }
    void setPager(StaffDetails *pager);
    double headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(double height);
    double scrollHeight() const;
    double contentHeight() const { return m_contentHeight; }
    QColor backgroundColor() const;
    QQuickItem *scrollHost() const { return m_host; }
    void setScrollHost(QQuickItem *host);

    // Fills the page from its item.
    void commitData();

    CacheableImageLoader *photo() const { return m_photo; }
    PullToRefreshLayout *loader() const { return m_loader; }
    // The content's blocks, top to bottom.
    QList<QQuickItem *> blocks() const;

    // The page's vertical scroll position (stage units).
    Q_INVOKABLE void onContentScroll(double scrollY);
    Q_INVOKABLE void tapPhoto();
    Q_INVOKABLE void tapEmail();
    Q_INVOKABLE void tapPhone();

signals:
    void dataChanged();
    void pagerChanged();
    void layoutChanged();
    void scrollToTopRequested();
    // The reload stored a new STAFF_LIST; staffId: the member shown now.
    void dataUpdated(const QVariant &staffId);

private:
    bool isReloading() const { return m_reloading; }
    void build();
    void layout();
    void reload();
    void onResponse(const StageEvent &event);
    void onFailure(const StageEvent &event);
    void endReload();
    AppButton *contactButton(const QString &name, QPointer<AppLabel> *text);
    static QString textOf(const QVariant &value);

    QVariantMap m_data;
    QPointer<StaffDetails> m_pager;
    double m_headerHeight = 0;
    double m_contentHeight = 0;
    bool m_reloading = false;
    QPointer<QQuickItem> m_host;

    // The content and everything in it are the page's children (the content
    // is drawn inside the scroll host while a view shows it).
    QPointer<QQuickItem> m_content;
    QPointer<QQuickItem> m_loaderRow;
    QPointer<PullToRefreshLayout> m_loader;
    QPointer<BroltBackground> m_topBlock;
    QPointer<CacheableImageLoader> m_photo;
    QPointer<AppLabel> m_name;
    QPointer<AppLabel> m_title;
    QPointer<AppLabel> m_bio;
    QPointer<BroltBackground> m_contactBlock;
    QPointer<AppButton> m_email;
    QPointer<AppLabel> m_emailText;
    QPointer<BroltBackground> m_divider;
    QPointer<AppButton> m_phone;
    QPointer<AppLabel> m_phoneText;
    QString m_photoAddress;
};
