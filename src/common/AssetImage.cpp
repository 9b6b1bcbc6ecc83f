#include "common/AssetImage.h"

#include "managers/AssetManager.h"

AssetImage::AssetImage(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void AssetImage::setTextureName(const QString &name)
{
    if (name == m_textureName)
        return;
    m_textureName = name;
    // Only the size is needed here; drawing the picture is left to the view.
    const QSizeF own = name.isEmpty() ? QSizeF(0, 0) : AssetManager::instance().textureSize(name);
    setImplicitSize(own.width(), own.height());
    emit textureNameChanged();
}

QUrl AssetImage::source() const
{
    if (m_textureName.isEmpty())
        return {};
    QUrl url(QStringLiteral("image://assets/"));
    url.setPath(QLatin1Char('/') + m_textureName);
    return url;
}

void AssetImage::setTint(const QColor &tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    emit tintChanged();
}

bool AssetImage::hasPicture() const
{
    return !m_textureName.isEmpty() && AssetManager::instance().hasTexture(m_textureName);
}

void AssetImage::setWidthKeepingAspect(double width)
{
    const double ratio = implicitWidth() > 0 ? implicitHeight() / implicitWidth() : 1.0;
    setSize(QSizeF(width, width * ratio));
}
