#pragma once

#include "common/TextRenderer.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include "common/AppLabel.h"

class SpinnerList;

// One item of the spinner's strip: an inactive and an active label of the
// item's `label`, one shown at a time. It is highlighted when its item is
// the strip's selection (by id), when its item says `isSelected`, and when tapped.
class SpinnerGadgetItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY highlightChanged)

public:
    explicit SpinnerGadgetItemRenderer(QQuickItem *parent = nullptr);

    void setActiveLabelFormat(const TextRenderer &format);
    void setInactiveLabelFormat(const TextRenderer &format);

    QVariantMap item() const { return m_item; }
    // Given no item, both labels are emptied.
    void setItem(const QVariantMap &item);

    // Listens to the list's selection and scroll completions (once).
    void attach(SpinnerList *list);
    void detach();

    bool isHighlighted() const { return m_highlighted; }
    void highlight();
    void removeHighlight();

    // The labels ("inactiveLabel" and "activeLabel") are made when the item
    // first comes near the strip's view: most items of a long strip are never seen.
    void realise();

signals:
    void highlightChanged();

private:
    void checkHighlight();
    void layoutLabels();
    void setHighlighted(bool on);

    void showHighlight();

    QVariantMap m_item;
    TextRenderer m_activeFormat;
    TextRenderer m_inactiveFormat;
    bool m_highlighted = false;
    QPointer<SpinnerList> m_list;
    QPointer<AppLabel> m_activeLabel;
    QPointer<AppLabel> m_inactiveLabel;
    bool m_layingOut = false;
    // Pixels: the smallest a long name is drawn to fit the strip.
    static constexpr double MIN_FONT_SIZE = 9;
};
