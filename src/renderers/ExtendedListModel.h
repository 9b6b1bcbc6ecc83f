#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The items of a list drawn with ExtendedListRenderer rows, and the list's one
// selected row. Roles are the record fields the rows read, plus `record`
// (the whole item, screen fields included). A row's tap selects it; the
// screen that owns the list acts on selectionChanged.
class ExtendedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QVariantMap selectedItem READ selectedItem NOTIFY selectionChanged)

public:
    static const QStringList &fieldNames();

    explicit ExtendedListModel(QObject *parent = nullptr);

    // Replaces the items; the selection goes (-1).
    void setItems(const QVariantList &items);
    QVariantList items() const { return m_items; }
    QVariantMap itemAt(int index) const;
    int count() const { return int(m_items.size()); }

    int selectedIndex() const { return m_selected; }
    QVariantMap selectedItem() const { return itemAt(m_selected); }
    // Selecting the selected row again, or a row that is not there, changes nothing.
    Q_INVOKABLE void select(int index);
    // No row selected, so that a tap on the same row selects it again.
    Q_INVOKABLE void clearSelection();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void selectionChanged();

private:
    QVariantList m_items;
    int m_selected = -1;
};
