#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

#include "common/AppLabel.h"
#include "common/AssetImage.h"

// The pro profile's block of the school's own fields of the athlete, one
// "label: value" line per custom field that has both, on the "listBg_2"
// picture; 71 units high for every entry of the list, skipped ones included.
class DetailSectionProRoster : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double ENTRY_HEIGHT = 71; // design units
    static constexpr double LINE_GAP = 5;

    explicit DetailSectionProRoster(QQuickItem *parent = nullptr);

    // Reads Constants::STUDENT_DATA's custom fields.
    void initialize();
    void dispose();
    QList<AppLabel *> lines() const;
    AssetImage *background() const { return m_background; }

    // The HTML of one field's line.
    static QString lineText(const QVariant &label, const QVariant &data);

private:
    // Children of this block.
    QPointer<AssetImage> m_background;
    QList<QPointer<AppLabel>> m_lines;
};
