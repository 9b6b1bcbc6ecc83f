/*
 * Carries a navigation target as plain values. Text and ids are converted through Toolbelt both in
 * the constructor and in the setters, so a reader gets the same types whichever way a value came
 * in. The extra data alone stays an unconverted QVariant.
 */
#pragma once

#include "tulk/toolbelt/Toolbelt.h"

#include <QString>
#include <QVariant>

// One navigation request: from a tapped push notification, a notification-centre
// entry or a control inside the app.
class RouteVO
{
public:
    // The school id and the tab flag are no parameters: they start as a null text and false until
    // their setters are called. An omitted season reads as the text NotUsed, so a test for an
    // empty season does not find it.
    explicit RouteVO(const QVariant &screenName = {}, const QVariant &screenLabel = {},
                     const QVariant &sportId = ToolbeltConstants::INTEGER_INVALID_VALUE,
                     const QVariant &levelId = ToolbeltConstants::INTEGER_INVALID_VALUE,
                     const QVariant &seasonId = QStringLiteral("NotUsed"), const QVariant &data = {})
        : m_screenName(Toolbelt::toText(screenName))
        , m_screenLabel(Toolbelt::toText(screenLabel))
        , m_sportId(Toolbelt::toInt(sportId))
        , m_levelId(Toolbelt::toInt(levelId))
        , m_seasonId(Toolbelt::toText(seasonId))
        , m_data(data)
    {}

    QString screenName() const { return m_screenName; }
    void setScreenName(const QVariant &v) { m_screenName = Toolbelt::toText(v); }
    QString screenLabel() const { return m_screenLabel; }
    void setScreenLabel(const QVariant &v) { m_screenLabel = Toolbelt::toText(v); }
    qint32 sportId() const { return m_sportId; }
    void setSportId(const QVariant &v) { m_sportId = Toolbelt::toInt(v); }
    qint32 levelId() const { return m_levelId; }
    void setLevelId(const QVariant &v) { m_levelId = Toolbelt::toInt(v); }
    QString seasonId() const { return m_seasonId; }
    void setSeasonId(const QVariant &v) { m_seasonId = Toolbelt::toText(v); }
    QString schoolId() const { return m_schoolId; }
    void setSchoolId(const QVariant &v) { m_schoolId = Toolbelt::toText(v); }
    // Every other key of the route (eventId, newsId, albumId, ...); invalid when none.
    QVariant data() const { return m_data; }
    // Kept as given, without the conversion the other QVariant setters apply, so the reader has to
    // check what type it holds.
    void setData(const QVariant &v) { m_data = v; }
    bool supressTabEvent() const { return m_supressTabEvent; }
    void setSupressTabEvent(bool v) { m_supressTabEvent = v; }

private:
    QString m_screenName;
    QString m_screenLabel;
    qint32 m_sportId;
    qint32 m_levelId;
    QString m_seasonId;
    QString m_schoolId;
    QVariant m_data;
    bool m_supressTabEvent = false;
};
