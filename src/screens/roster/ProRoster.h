#pragma once

#include "screens/roster/AthletePage.h"

#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "gadgets/layout/BroltCropAndBlurHeader.h"
#include "screens/roster/DetailSectionProRoster.h"
#include "screens/roster/ProfileScroller.h"
#include "images/CacheableImageLoader.h"

// The profile of a pro athlete, drawn from STUDENT_DATA when it opens (no
// request): the cover with the athlete's photo, name and measurements, the
// school's own fields, and for the sport in view the athlete's photos, first
// article and first video under buttons that open the media tabs. A pull
// reloads the athlete and rebuilds the page 300 ms after the answer.
class ProRoster : public AthletePage
{
    Q_OBJECT
    QML_ELEMENT
    // A pull's answer is in; the page is rebuilt after the delay.
    Q_PROPERTY(bool rebuildPending READ rebuildPending)

public:
    static constexpr int REBUILD_DELAY_MS = 300;
    static inline const QString PHOTO_PLACEHOLDER = QStringLiteral("testUser");

    explicit ProRoster(QQuickItem *parent = nullptr);

    // "7 First Last", or "First Last" without a number.
    static QString nameLine(const QVariantMap &record);
    // "6-2 185 lbs Sr - Forward", without the weight when there is none.
    static QString measurementsLine(const QVariantMap &record);
    // The index in pro_sports of the first entry of the sport in view; -1: none.
    static int proSportIndex(const QVariant &answer);

    BroltCropAndBlurHeader *cover() const { return m_cover; }
    CacheableImageLoader *photo() const { return m_photo; }

    void dispose() override;
    // A tap on the athlete's photo.
    Q_INVOKABLE void tapPhoto();

protected:
    void setupPage() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;

private:
    bool rebuildPending() const { return m_rebuild.isActive(); }
    void build();
    void layout();
    QQuickItem *makeCover(const QVariantMap &record);
    QQuickItem *makeMediaBlock(const QVariantMap &proSport);
    void addSection(QQuickItem *block, double &y, const QString &label, double fontSize, const QString &buttonName,
                    QQuickItem *content);

    // Parts of the scroller's items.
    QPointer<BroltCropAndBlurHeader> m_cover;
    QPointer<CacheableImageLoader> m_photo;
    QPointer<AppLabel> m_name;
    QPointer<AppLabel> m_measurements;
    QPointer<DetailSectionProRoster> m_details;
    QPointer<QQuickItem> m_media;
    QPointer<GalleryGadget> m_strip;
    QTimer m_rebuild;
};
