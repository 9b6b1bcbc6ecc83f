/*
 * Shows a texture of AssetManager by name: the item keeps the name and tint, asks the manager for
 * size and address, and signals the view when either may have changed.
 */
#include "common/AssetImage.h"

#include "images/AssetManager.h"

AssetImage::AssetImage(QQuickItem *parent)
    : QQuickItem(parent)
{
    // A replaced or removed picture is drawn anew.
    connect(&AssetManager::instance(), &AssetManager::textureChanged, this, [this](const QString &name) {
        if (!m_textureName.isEmpty() && name == m_textureName)
            pictureChanged();
    });
}

void AssetImage::setTextureName(const QString &name)
{
    if (name == m_textureName)
        return;
    m_textureName = name;
    pictureChanged();
}

// Also runs when the name is the same but its picture changed, because source and hasPicture are
// notified by textureNameChanged too.
void AssetImage::pictureChanged()
{
    // Only the size is needed here; drawing the picture is left to the view.
    const QSizeF own = m_textureName.isEmpty() ? QSizeF(0, 0) : AssetManager::instance().textureSize(m_textureName);
    setImplicitSize(own.width(), own.height());
    emit textureNameChanged();
}

QUrl AssetImage::source() const
{
    if (m_textureName.isEmpty())
        return {};
    return AssetManager::instance().providerUrl(m_textureName);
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
    // A 200 by 100 picture set to width 80 becomes 40 high. With no known width the ratio is 1,
    // which gives a square.
    const double ratio = implicitWidth() > 0 ? implicitHeight() / implicitWidth() : 1.0;
    setSize(QSizeF(width, width * ratio));
}
