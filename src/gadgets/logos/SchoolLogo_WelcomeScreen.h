#pragma once

#include "common/AppLabel.h"
#include "images/CacheableImageLoader.h"
#include <QPointer>
#include <QQuickItem>

// The welcome screen's identity: the app's name, sized by its length, over
// the school logo. Built once, from the app data of the moment it is first
// given a parent.
class SchoolLogo_WelcomeScreen : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SchoolLogo_WelcomeScreen(QQuickItem *parent = nullptr);

    // The name's size in design units: 145 up to 7 characters, 100 up to 12, else 70.
    static double nameFontSize(const QString &name);
    // The app's name; the school's name when the app data has none.
    static QString appName();

    bool isBuilt() const { return m_built; }
    CacheableImageLoader *logo() const { return m_logo; }

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void build();
    void placeLogo();

    bool m_built = false;
    // Both are the panel's children.
    QPointer<AppLabel> m_name;
    QPointer<CacheableImageLoader> m_logo;
};
