#pragma once

#include "screens/content/ContentScreen.h"
#include "vo/NotificationCenterItemVO.h"
#include "vo/NotificationDateGroupVO.h"

#include <QList>
#include <QPointer>
#include <QVariantList>

#include "gadgets/BroltExternalHeader.h"

// The user's notifications under their date headings, in the server's order
// ("getUserMessages"); drawn from a stored answer at once and again from the
// fresh one. An entry with a route opens the screen it names (its renderer
// sends the selection). The page is the drawer's: a menu button, no back.
class NotificationsCenter : public ContentScreen
{
    Q_OBJECT
    QML_ELEMENT
    // One record per list row in order: {kind: "header", groupIndex, record:
    // NotificationDateGroupVO} or {kind: "item", groupIndex, record: NotificationCenterItemVO}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(double listTop READ listTop NOTIFY layoutChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY layoutChanged)

public:
    static inline const QString PAGE_ID = QStringLiteral("notifications-center");

    struct Group
    {
        NotificationDateGroupVO heading;
        QList<NotificationCenterItemVO> entries;
    };

    explicit NotificationsCenter(QQuickItem *parent = nullptr);

    QVariantList rows() const { return m_rows; }
    QList<Group> groups() const { return m_groups; }
    double listTop() const { return m_listTop; }
    double listHeight() const { return m_listHeight; }
    BroltExternalHeader *header() const { return m_header; }

    // The groups of an answer; anything but a list gives none.
    static QList<Group> groupsFrom(const QVariant &answer);
    static QVariantList rowsFrom(const QList<Group> &groups);

signals:
    void rowsChanged();
    void layoutChanged();

protected:
    QueryBuilder requestParams() const override;
    void setupPage() override;
    bool isOwnAnswer(const QVariant &answer) const override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;

private:
    void layout();

    // Background, strip and header are the page's children.
    QPointer<QQuickItem> m_background;
    QPointer<QQuickItem> m_strip;
    QPointer<BroltExternalHeader> m_header;
    QList<Group> m_groups;
    QVariantList m_rows;
    double m_listTop = 0;
    double m_listHeight = 0;
};
