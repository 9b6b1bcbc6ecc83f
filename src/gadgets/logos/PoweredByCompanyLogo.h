#pragma once

#include "common/AppLabel.h"
#include "gadgets/logos/LogoStack.h"
#include "images/CacheableImageLoader.h"
#include <QPointer>
#include <QQuickItem>

// The "Powered by" line over the product logo, centred in the panel's width.
// The moment a touch begins anywhere on the panel it sends `touched` (the
// welcome screen opens the maker's site on it), also when the finger then
// slides away.
class PoweredByCompanyLogo : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString LOGO_TEXTURE = QStringLiteral("Zarv-white-600");

    explicit PoweredByCompanyLogo(QQuickItem *parent = nullptr);

    // 0.75 on notched phones, else 1.
    static double logoScale();

    AppLabel *label() const { return m_label; }
    CacheableImageLoader *logo() const { return m_logo; }
    QQuickItem *container() const { return m_container; }

signals:
    void touched();

private:
    void fitContainer();

    // All are the panel's children (the label and logo through the container).
    QPointer<QQuickItem> m_container;
    QPointer<AppLabel> m_label;
    QPointer<CacheableImageLoader> m_logo;
    QPointer<LogoStack> m_stack;
};
