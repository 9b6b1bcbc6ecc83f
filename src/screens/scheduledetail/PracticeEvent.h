#pragma once

#include "screens/scheduledetail/ScheduleItemPage.h"

#include <QPointer>

#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "screens/scheduledetail/DescriptionField.h"

// The page of a practice or an event: its title, date, time and place on a
// title area, its description, the directions to the place, and its albums,
// news and videos. One class serves both kinds; the page id ("practice" or
// "event") follows SELECTED_SCHEDULE_TYPE when the page is made.
class PracticeEvent : public ScheduleItemPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the schedule detail with the item's answer")

public:
    static inline const QString PRACTICE = QStringLiteral("practice");
    static inline const QString EVENT = QStringLiteral("event");

    explicit PracticeEvent(const QVariantMap &data, QQuickItem *parent = nullptr);

    // The date line: date, ", " and time.
    static QString dateLine(const QVariantMap &data);

    void reportScreenView() override;

    QQuickItem *textArea() const { return m_textArea; }
    AssetImage *icon() const { return m_icon; }
    AppLabel *dateLabel() const { return m_date; }

protected:
    void build() override;

private:
    QQuickItem *makeTextArea();

    // Items of the scroll container.
    QPointer<QQuickItem> m_textArea;
    QPointer<AssetImage> m_icon;
    QPointer<AppLabel> m_title;
    QPointer<AppLabel> m_date;
    QPointer<AppLabel> m_locationName;
    QPointer<AppLabel> m_locationAddress;
    QPointer<DescriptionField> m_description;
};
