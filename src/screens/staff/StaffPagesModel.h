#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The page items of the staff profile pager. Items are replaced in place, so
// that the pager keeps its position (and its pages) across a reload.
class StaffPagesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the pager's pages")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit StaffPagesModel(QObject *parent = nullptr);

    // Item i becomes items[i]; items beyond the new end go, new ones are added at the end.
    void replaceItems(const QVariantList &items);
    QVariantList items() const { return m_items; }
    QVariantMap itemAt(int index) const;
    int count() const { return int(m_items.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QVariantList m_items;
};
