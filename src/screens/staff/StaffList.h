#pragma once

#include "renderers/ExtendedListModel.h"
#include "screens/content/ContentScreen.h"

#include <QPointer>

// The staff list page of the staff directory: one staff row per member of the
// "getStaffList" answer, drawn from a cached answer at once and again from the
// fresh one; a tap asks the directory for that member's profile.
class StaffList : public ContentScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ExtendedListModel *rows READ rows CONSTANT)
    Q_PROPERTY(double listTop READ listTop NOTIFY layoutChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY layoutChanged)

public:
    static inline const QString PAGE_ID = QStringLiteral("staff-home");
    static inline const QString ACTION = QStringLiteral("getStaffList");
    static constexpr double LOADER_GAP = 2; // design units

    explicit StaffList(QQuickItem *parent = nullptr);

    ExtendedListModel *rows() const { return m_rows; }
    // Below the pull indicator while it shows, with 2 units between them.
    double listTop() const { return m_listTop; }
    double listHeight() const { return m_listHeight; }

    // A row item for a staff record.
    static QVariantMap rowItem(const QVariantMap &record);

    void dispose() override;

signals:
    void layoutChanged();

protected:
    void setupPage() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void onSelectionChanged();
    void layout();

    // The list's items; the page's child object.
    QPointer<ExtendedListModel> m_rows;
    double m_listTop = 0;
    double m_listHeight = 0;
};
