/*
 * Holds one notification switch together with the sport and level it belongs to. Values come in as
 * QVariant and are converted once, in the constructor or a setter, so the getters only hand back
 * what is stored. The shared pointer type at the end lets several holders use one option: a flag
 * set through one pointer is seen through the others.
 */
#pragma once

#include "tulk/toolbelt/Toolbelt.h"

#include <QString>
#include <QVariant>

#include <memory>

// One kind of push notification the user switches on or off for a sport and level.
class NotificationOptionVO
{
public:
    // Ids left out start from INTEGER_INVALID_VALUE instead of 0, while the flag starts from 0, so
    // an option made without arguments is switched off.
    explicit NotificationOptionVO(const QVariant &sportId = ToolbeltConstants::INTEGER_INVALID_VALUE,
                                  const QVariant &levelId = ToolbeltConstants::INTEGER_INVALID_VALUE,
                                  const QVariant &levelName = QStringLiteral(""),
                                  const QVariant &id = ToolbeltConstants::INTEGER_INVALID_VALUE,
                                  const QVariant &uid = QStringLiteral(""), const QVariant &title = QStringLiteral(""),
                                  const QVariant &flag = 0, const QVariant &group = QStringLiteral(""))
        : m_sportId(Toolbelt::toInt(sportId))
        , m_levelId(Toolbelt::toInt(levelId))
        , m_levelName(Toolbelt::toText(levelName))
        , m_id(Toolbelt::toInt(id))
        , m_uid(Toolbelt::toText(uid))
        , m_title(Toolbelt::toText(title))
        , m_flag(Toolbelt::toInt(flag))
        , m_group(Toolbelt::toText(group))
    {}

    qint32 sportId() const { return m_sportId; }
    void setSportId(const QVariant &v) { m_sportId = Toolbelt::toInt(v); }
    qint32 levelId() const { return m_levelId; }
    void setLevelId(const QVariant &v) { m_levelId = Toolbelt::toInt(v); }
    QString levelName() const { return m_levelName; }
    void setLevelName(const QVariant &v) { m_levelName = Toolbelt::toText(v); }
    qint32 id() const { return m_id; }
    void setId(const QVariant &v) { m_id = Toolbelt::toInt(v); }
    QString uid() const { return m_uid; }
    void setUid(const QVariant &v) { m_uid = Toolbelt::toText(v); }
    QString title() const { return m_title; }
    void setTitle(const QVariant &v) { m_title = Toolbelt::toText(v); }
    // 1 when the user gets these notifications, 0 when not.
    qint32 flag() const { return m_flag; }
    // The converted number is stored as it is, not limited to 0 and 1; the caller keeps to those
    // two.
    void setFlag(const QVariant &v) { m_flag = Toolbelt::toInt(v); }
    QString group() const { return m_group; }
    void setGroup(const QVariant &v) { m_group = Toolbelt::toText(v); }

private:
    qint32 m_sportId;
    qint32 m_levelId;
    QString m_levelName;
    qint32 m_id;
    QString m_uid;
    QString m_title;
    qint32 m_flag;
    QString m_group;
};

using NotificationOptionVOPtr = std::shared_ptr<NotificationOptionVO>;
