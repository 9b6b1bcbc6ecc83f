#pragma once

#include "vo/NotificationCenterItemVO.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QVariantMap>

#include "common/AppLabel.h"

// One entry of the notification centre: time, sport and the message (with
// its category in italics), and "View" when the entry has a route. A tap on
// such an entry sends the stage event "NotificationCenterItemIsSelected"
// with the entry (a NotificationCenterItemVO) as its data.
// Reused while the list scrolls: every new record redraws it.
class NotificationCenterItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // A NotificationCenterItemVO; anything else draws an empty row.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(bool viewShown READ viewShown NOTIFY recordChanged)

public:
    static inline const QString SELECTED_EVENT = QStringLiteral("NotificationCenterItemIsSelected");
    // Longest message shown whole, in visible characters.
    static constexpr int MESSAGE_MAX = 74;

    explicit NotificationCenterItemRenderer(QQuickItem *parent = nullptr);

    QVariant record() const { return m_record; }
    void setRecord(const QVariant &record);
    bool viewShown() const { return m_entry && m_entry->route().has_value(); }

    AppLabel *timeLabel() const { return m_time; }
    AppLabel *sportLabel() const { return m_sport; }

    // The whole row was tapped.
    Q_INVOKABLE void tap();

    // The message label's text: "<i>category</i>: " when there is a category,
    // then the message cut to MESSAGE_MAX visible characters and "...".
    static QString messageText(const NotificationCenterItemVO &entry);
    // The first `count` visible characters of an HTML text followed by
    // "...", when it has more; tags cost nothing, an entity counts as one,
    // and the cut never falls inside either.
    static QString truncateVisible(const QString &html, int count);

signals:
    void recordChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void layout();

    QVariant m_record;
    std::optional<NotificationCenterItemVO> m_entry;
    // The labels are the row's children.
    QPointer<AppLabel> m_time;
    QPointer<AppLabel> m_sport;
    QPointer<AppLabel> m_message;
    QPointer<AppLabel> m_view;
    bool m_laying = false;
};
