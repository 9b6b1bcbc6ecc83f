/*
 * Serves a list of variant maps to QML, each item whole under one role and its known fields under
 * roles of their own. Field role numbers come from positions in fieldNames(), which data() and
 * roleNames() both use, so the two stay in step. Replacing the items resets the model and drops
 * the selection, since an old row index says nothing about the new list.
 */
#include "renderers/ExtendedListModel.h"

namespace {
constexpr int RecordRole = Qt::UserRole;
constexpr int FirstFieldRole = Qt::UserRole + 1;
} // namespace

const QStringList &ExtendedListModel::fieldNames()
{
    // The order sets the role numbers. A field not listed here can be read just through the whole
    // record.
    static const QStringList names{
        // schedule items
        QStringLiteral("scheduleType"), QStringLiteral("label"), QStringLiteral("sublabel"), QStringLiteral("teamLogo"),
        QStringLiteral("teamName"), QStringLiteral("isScoringEnabled"), QStringLiteral("status"),
        QStringLiteral("score"), QStringLiteral("finalScore"), QStringLiteral("finalSubScore"), QStringLiteral("day"),
        QStringLiteral("time"), QStringLiteral("rendererOwner"), QStringLiteral("title"),
        // roster and staff items
        QStringLiteral("type"), QStringLiteral("serial"), QStringLiteral("tn"), QStringLiteral("pName"),
        QStringLiteral("pDetail"), QStringLiteral("pPosition"), QStringLiteral("pLevel")};
    return names;
}

ExtendedListModel::ExtendedListModel(QObject *parent)
    : QAbstractListModel(parent)
{}

void ExtendedListModel::setItems(const QVariantList &items)
{
    beginResetModel();
    m_items = items;
    const bool hadSelection = m_selected != -1;
    m_selected = -1;
    endResetModel();
    emit countChanged();
    // Announced after the reset has ended, so that a handler reading selectedItem() finds the new
    // items and no selection.
    if (hadSelection)
        emit selectionChanged();
}

QVariantMap ExtendedListModel::itemAt(int index) const
{
    if (index < 0 || index >= m_items.size())
        return {};
    return m_items.at(index).toMap();
}

void ExtendedListModel::select(int index)
{
    if (index < 0 || index >= m_items.size() || index == m_selected)
        return;
    m_selected = index;
    emit selectionChanged();
}

void ExtendedListModel::clearSelection()
{
    if (m_selected < 0)
        return;
    m_selected = -1;
    emit selectionChanged();
}

int ExtendedListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ExtendedListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const QVariantMap item = m_items.at(index.row()).toMap();
    if (role == RecordRole)
        return item;
    // With Qt::UserRole at 256, role 258 gives field 1, "label". Built-in roles such as
    // DisplayRole give a negative number and end as an invalid value.
    const int field = role - FirstFieldRole;
    if (field >= 0 && field < fieldNames().size())
        return item.value(fieldNames().at(field));
    return {};
}

QHash<int, QByteArray> ExtendedListModel::roleNames() const
{
    QHash<int, QByteArray> roles{{RecordRole, QByteArrayLiteral("record")}};
    for (int i = 0; i < fieldNames().size(); ++i)
        roles.insert(FirstFieldRole + i, fieldNames().at(i).toUtf8());
    return roles;
}
