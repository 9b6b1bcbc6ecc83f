/*
 * Holds the pager's records as a list model and exchanges them with row removals, updates and
 * insertions instead of a model reset, which would make the view drop its pages.
 */
#include "screens/staff/StaffPagesModel.h"

namespace {
constexpr int RecordRole = Qt::UserRole;
}

StaffPagesModel::StaffPagesModel(QObject *parent)
    : QAbstractListModel(parent)
{}

void StaffPagesModel::replaceItems(const QVariantList &items)
{
    const int before = count();
    const int after = int(items.size());
    // Going from 5 items to 3 removes rows 3 and 4; the three that stay are overwritten below.
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_items.resize(after);
        endRemoveRows();
    }
    const int kept = std::min(before, after);
    for (int i = 0; i < kept; ++i)
        m_items[i] = items.at(i);
    // With nothing kept, index(kept - 1) would be invalid, so no change is signalled.
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1), {RecordRole});
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_items.append(items.mid(before));
        endInsertRows();
    }
    if (after != before)
        emit countChanged();
}

QVariantMap StaffPagesModel::itemAt(int i) const
{
    // A position out of range gives an empty map.
    return i >= 0 && i < count() ? m_items.at(i).toMap() : QVariantMap();
}

int StaffPagesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant StaffPagesModel::data(const QModelIndex &i, int role) const
{
    if (!i.isValid() || i.row() >= count() || role != RecordRole)
        return {};
    return m_items.at(i.row());
}

QHash<int, QByteArray> StaffPagesModel::roleNames() const
{
    return {{RecordRole, QByteArrayLiteral("record")}};
}
