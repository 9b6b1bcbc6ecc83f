#pragma once

#include "tulk/toolbelt/Toolbelt.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

// One level (squad) of a sport. Models share these records between their lists.
class SportLevelVO
{
public:
    explicit SportLevelVO(const QVariant &sportId = ToolbeltConstants::INTEGER_INVALID_VALUE,
                          const QVariant &levelId = ToolbeltConstants::INTEGER_INVALID_VALUE,
                          const QVariant &levelName = QStringLiteral(""), bool isFavorite = false)
        : m_sportId(Toolbelt::toInt(sportId))
        , m_levelId(Toolbelt::toInt(levelId))
        , m_levelName(Toolbelt::toText(levelName))
        , m_isFavorite(isFavorite)
    {}

    qint32 sportId() const { return m_sportId; }
    void setSportId(const QVariant &v) { m_sportId = Toolbelt::toInt(v); }
    qint32 levelId() const { return m_levelId; }
    void setLevelId(const QVariant &v) { m_levelId = Toolbelt::toInt(v); }
    QString levelName() const { return m_levelName; }
    void setLevelName(const QVariant &v) { m_levelName = Toolbelt::toText(v); }
    bool isFavorite() const { return m_isFavorite; }
    void setIsFavorite(bool v) { m_isFavorite = v; }

    // The level entry of the favourites text: is_favorite is 1 or 0, never a boolean;
    // a level without a name is written as null.
    QVariantMap toObject() const;

    // Two levels are the same exactly when these texts are equal.
    QString toString() const;

private:
    qint32 m_sportId;
    qint32 m_levelId;
    QString m_levelName;
    bool m_isFavorite;
};

using SportLevelVOPtr = std::shared_ptr<SportLevelVO>;
