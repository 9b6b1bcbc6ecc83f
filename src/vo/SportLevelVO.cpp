/*
 * Writes a level as a map for storage and as a text for comparison.
 */
#include "vo/SportLevelVO.h"

QVariantMap SportLevelVO::toObject() const
{
    return {
        {QStringLiteral("level_id"), m_levelId},
        {QStringLiteral("level_name"), m_levelName.isNull() ? QVariant::fromValue(nullptr) : QVariant(m_levelName)},
        {QStringLiteral("is_favorite"), m_isFavorite ? 1 : 0},
    };
}

QString SportLevelVO::toString() const
{
    // The last two values share one arg() call, so a level name containing %4 is not itself filled
    // in.
    return QStringLiteral("[SportLevelVO]sportId:%1levelId:%2levelName:%3isFavorite:%4")
        .arg(m_sportId)
        .arg(m_levelId)
        .arg(m_levelName.isNull() ? QStringLiteral("null") : m_levelName,
             m_isFavorite ? QStringLiteral("true") : QStringLiteral("false"));
}
