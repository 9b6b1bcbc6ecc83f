#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>

#include "common/AppLabel.h"
#include "gadgets/BroltBackground.h"
#include "images/CacheableImageLoader.h"

// The basic profile's panel: a framed photo over the title line of number,
// name and class year, then one line each for position, height, weight and
// every custom field. Made with the height it may use and the custom field
// list, which fixes its lines; setData() fills it from the profile item.
class ExtendedAboutRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool photoTappable READ photoTappable)

public:
    // Design units.
    static constexpr double TOP_HEIGHT = 775;
    static constexpr double FRAME_WIDTH = 460;
    static constexpr double FRAME_HEIGHT = 528;
    static constexpr double FRAME_PADDING = 5;
    static constexpr double BLOCK_GAP = 10;
    static constexpr double LINE_HEIGHT = 90;
    static constexpr double LINES_TOP = 25;
    static constexpr quint32 TOP_COLOR = 0x1F252B;
    static constexpr quint32 INFO_COLOR = 0x191E22;
    static inline const QString PLACEHOLDER = QStringLiteral("user4");
    static inline const QString MISSING = QStringLiteral("N/A");

    explicit ExtendedAboutRenderer(double availableHeight, const QVariantList &customFields,
                                   QQuickItem *parent = nullptr);

    void setData(const QVariantMap &item);
    QVariantMap data() const { return m_item; }

    // "#7 - First Last - Sr", without "#" when there is no number.
    static QString titleText(const QVariantMap &item);
    // One line's HTML: the caption and the value in their font tags.
    static QString lineText(const QString &caption, const QString &value);

    AppLabel *title() const { return m_title; }
    CacheableImageLoader *photo() const { return m_photo; }
    // The lines in order: position, height, weight, then the custom fields.
    QList<AppLabel *> lines() const;
    // A tap on the photo (the loader's own tap comes here too).
    void tapPhoto();

private:
    bool photoTappable() const { return m_photoTappable; }
    void addLine(const QString &caption);
    void setLine(int index, const QString &caption, const QString &value);
    void layout();

    double m_availableHeight = 0;
    QVariantList m_customFields;
    QVariantMap m_item;
    bool m_photoTappable = false;
    QStringList m_captions;
    // Children of this panel.
    QPointer<BroltBackground> m_top;
    QPointer<BroltBackground> m_frame;
    QPointer<CacheableImageLoader> m_photo;
    QPointer<AppLabel> m_title;
    QPointer<BroltBackground> m_info;
    QList<QPointer<AppLabel>> m_lines;
};
