#pragma once

#include <QColor>
#include <QQuickItem>
#include <QUrl>

// A picture of the shared asset manager, by texture name, optionally tinted.
// A name the asset manager does not hold shows nothing and reports nothing.
class AssetImage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textureName READ textureName WRITE setTextureName NOTIFY textureNameChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY textureNameChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY textureNameChanged)
    Q_PROPERTY(bool tinted READ isTinted NOTIFY tintChanged)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch NOTIFY tintChanged)

public:
    explicit AssetImage(QQuickItem *parent = nullptr);

    QString textureName() const { return m_textureName; }
    void setTextureName(const QString &name);
    QUrl source() const;
    QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);
    bool hasPicture() const;
    bool isTinted() const { return m_tint.isValid(); }
    // Fill the item's size instead of keeping the picture's proportions.
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch)
    {
        m_stretch = stretch;
        emit tintChanged();
    }

    // Width given, height following the picture's proportions.
    void setWidthKeepingAspect(double width);

signals:
    void textureNameChanged();
    void tintChanged();

private:
    void pictureChanged();

    QString m_textureName;
    QColor m_tint;
    bool m_stretch = false;
};
