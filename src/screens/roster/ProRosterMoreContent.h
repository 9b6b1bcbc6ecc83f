#pragma once

#include "screens/roster/AthletePage.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include "gadgets/BroltTabBar.h"
#include "screens/roster/PlayerMediaView.h"

// All the photos, articles and videos of one pro sport of the athlete in
// STUDENT_DATA, one kind at a time under the tabs "Photos", "News" and
// "Videos" (a tab only for a list that is present). Drawn from that answer
// when it opens; a pull inside a tab's view reloads the athlete and redraws
// the view shown. Each view sets its own page id.
class ProRosterMoreContent : public AthletePage
{
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString PHOTOS = QStringLiteral("Photos");
    static inline const QString NEWS = QStringLiteral("News");
    static inline const QString VIDEOS = QStringLiteral("Videos");
    static constexpr quint32 LINE_COLOR = 0x596065;

    explicit ProRosterMoreContent(QQuickItem *parent = nullptr);

    // The tab labels of a pro sport's entry, in order.
    static QStringList tabLabels(const QVariantMap &proSport);
    // The entry of pro_sports at ROSTER_SELECTED_SPORT; empty when there is none.
    static QVariantMap shownProSport();

    QStringList tabs() const { return m_tabs; }
    BroltTabBar *tabBar() const { return m_tabBar; }
    // The view shown; none when its list is missing.
    PlayerMediaView *view() const { return m_view; }
    QString shownLabel() const { return m_shownLabel; }

    void dispose() override;

protected:
    void setupPage() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;

private:
    void layout();
    void onTabChanged(const QVariantMap &data);
    void showView(const QString &label);
    void removeView();

    QStringList m_tabs;
    QString m_shownLabel;
    // Tab bar, line and content container are the page's children; the view the container's.
    QPointer<BroltTabBar> m_tabBar;
    QPointer<QQuickItem> m_line;
    QPointer<QQuickItem> m_content;
    QPointer<PlayerMediaView> m_view;
};
