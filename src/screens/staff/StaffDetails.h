#pragma once

#include "screens/staff/StaffPagesModel.h"
#include "views/frame/NavigatorScreen.h"

#include <QPointer>
#include <QVariantMap>

class AppButton;

// The staff profile pager, the directory's second page: one page per member
// of STAFF_LIST, opened at the member whose row was tapped, moved by swipes
// and by two arrows. It sends no request of its own; a page's reload replaces
// STAFF_LIST and the pager rebuilds its pages from it.
//
// The view is a horizontally paged list over `pages`: it scrolls to a page on
// pageRequested (animated or at once) and calls onScrollComplete() with the
// page in view whenever an animated scroll or a swipe comes to rest. A jump
// without animation completes here, at once.
class StaffDetails : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap staffDetail READ staffDetail WRITE setStaffDetail NOTIFY staffDetailChanged)
    Q_PROPERTY(StaffPagesModel *pages READ pages CONSTANT)
    Q_PROPERTY(int pageInView READ pageInView NOTIFY pageInViewChanged)
    Q_PROPERTY(double containerHeight READ containerHeight NOTIFY layoutChanged)
    Q_PROPERTY(double headerHeight READ headerHeight NOTIFY layoutChanged)

public:
    static inline const QString PAGE_ID = QStringLiteral("staff-details");

    explicit StaffDetails(QQuickItem *parent = nullptr);

    QVariantMap staffDetail() const { return m_staffDetail; }
    // Opens the pager once built; the same data again changes nothing.
    void setStaffDetail(const QVariantMap &detail);

    StaffPagesModel *pages() const { return m_pages; }
    int pageInView() const { return m_pageInView; }
    int startPage() const { return m_startPage; }
    double containerHeight() const { return m_containerHeight; }
    // The directory header's height when the pager opened; its pages size by it.
    double headerHeight() const { return m_headerHeight; }

    // A page item for a staff record.
    static QVariantMap pageItem(const QVariantMap &record);
    // The position of the last record with this staff id; 0 when none has it.
    static int positionOf(const QVariantList &records, const QVariant &staffId);
    // The analytics path of a member's page, the name as a JSON string literal.
    static QString analyticsPath(const QVariant &staffName);

    void initialize() override;
    void dispose() override;

    Q_INVOKABLE void onScrollComplete(int page);
    Q_INVOKABLE void tapLeftArrow();
    Q_INVOKABLE void tapRightArrow();
    // A page's reload stored a new STAFF_LIST; staffId: the member that page shows.
    void onDataUpdated(const QVariant &staffId);

signals:
    void staffDetailChanged();
    void pageInViewChanged();
    void layoutChanged();
    // The view scrolls the pager to this page.
    void pageRequested(int page, bool animated);
    // A scroll of the pager came to rest; every page goes back to its top.
    void scrollCompleted();

private:
    void open();
    void buildArrows();
    void layoutArrows();
    void updateArrows();
    static QVariantList staffRecords();
    QVariantList pageItems(const QVariantList &records) const;

    QVariantMap m_staffDetail;
    bool m_initialized = false;
    // The model is the page's child object; the arrows are its child items.
    QPointer<StaffPagesModel> m_pages;
    QPointer<AppButton> m_left;
    QPointer<AppButton> m_right;
    int m_pageInView = 0;
    int m_startPage = 0;
    double m_containerHeight = 0;
    double m_headerHeight = 0;
};
