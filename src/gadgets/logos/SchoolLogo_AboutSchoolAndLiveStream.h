#pragma once

#include "common/AppLabel.h"
#include "gadgets/logos/LogoStack.h"
#include "images/CacheableImageLoader.h"
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

// The centre of the tall headers of the about-school and live-stream pages:
// the school logo (when there is one) over the school name (when not ""),
// stage-wide and `h` high, the two `gap` apart. The last two arguments are
// accepted and not used.
class SchoolLogo_AboutSchoolAndLiveStream : public QQuickItem
{
    Q_OBJECT

public:
    explicit SchoolLogo_AboutSchoolAndLiveStream(const QVariant &logoImgName = {}, double h = 0,
                                                 double gapBetweenLogoAndText = 0, const QString &schoolName = {},
                                                 double logoWidth = 0, double logoHeight = 0,
                                                 QQuickItem *parent = nullptr);

    CacheableImageLoader *logo() const { return m_logo; }

private:
    void placeLogo();

    // All are the panel's children.
    QPointer<LogoStack> m_stack;
    QPointer<CacheableImageLoader> m_logo;
    QPointer<AppLabel> m_name;
};
