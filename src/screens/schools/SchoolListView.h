#pragma once

#include "gadgets/BroltBackground.h"
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

#include "screens/schools/SchoolListHead.h"

// The full-screen school picker shown before any other screen, while no
// school is chosen: the head box over the list of schools grouped by state.
// Reads the list data once, when built; the list is drawn by its view over
// `schools`.
class SchoolListView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList schools READ schools CONSTANT)
    Q_PROPERTY(double listTop READ listTop NOTIFY layoutChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY layoutChanged)

public:
    static inline const QString VIEW = QStringLiteral("screens/schools/SchoolListViewView.qml");
    static constexpr quint32 BACKGROUND = 0x1F252B;
    static constexpr quint32 HEAD_BACKGROUND = 0x151A1E;

    explicit SchoolListView(QQuickItem *parent = nullptr);

    QVariantList schools() const { return m_schools; }
    double listTop() const;
    double listHeight() const;
    SchoolListHead *head() const { return m_head; }

signals:
    void layoutChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void layout();

    QVariantList m_schools;
    // All are the picker's children.
    QPointer<BroltBackground> m_background;
    QPointer<SchoolListHead> m_head;
    QPointer<BroltBackground> m_strip;
};
