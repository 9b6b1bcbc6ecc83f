/*
 * Serves the drawer's rows to QML as a flat list model. setRows() replaces the whole list at once,
 * and data() finds the row through at() and turns the requested role into a value. The view gets
 * only the drawing roles; a row's id, object and record stay on the C++ side, reached through at()
 * or rows().
 */
#include "screens/drawer/MenuDrawerRows.h"

#include "common/Units.h"
#include "images/AssetManager.h"

MenuDrawerRows::MenuDrawerRows(QObject *parent)
    : QAbstractListModel(parent)
{}

int MenuDrawerRows::rowCount(const QModelIndex &parent) const
{
    // A list has no nested rows, so a valid parent reports none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QString MenuDrawerRows::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Strip:
        return QStringLiteral("strip");
    case Kind::Button:
        return QStringLiteral("button");
    case Kind::Header:
        return QStringLiteral("header");
    case Kind::Item:
        return QStringLiteral("item");
    }
    return {};
}

QVariant MenuDrawerRows::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, for which at() returns null.
    const Row *row = at(index.row());
    if (!index.isValid() || !row)
        return {};
    switch (role) {
    case KindRole:
        return kindName(row->kind);
    case LabelRole:
        return row->label;
    case IconSourceRole:
        return row->iconTexture.isEmpty() ? QUrl() : AssetManager::instance().providerUrl(row->iconTexture);
    case IconAddressRole:
        return row->iconAddress;
    case IconWidthRole:
        // Converted on reading; the row itself keeps design units.
        return units(row->iconWidth);
    case NameRole:
        return row->btnName;
    default:
        return {};
    }
}

QHash<int, QByteArray> MenuDrawerRows::roleNames() const
{
    return {{KindRole, "kind"},
            {LabelRole, "label"},
            {IconSourceRole, "iconSource"},
            {IconAddressRole, "iconAddress"},
            {IconWidthRole, "iconWidth"},
            {NameRole, "name"}};
}

void MenuDrawerRows::setRows(QList<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

const MenuDrawerRows::Row *MenuDrawerRows::at(int index) const
{
    // The pointer leads into m_rows and is no longer valid after the next setRows().
    return index >= 0 && index < m_rows.size() ? &m_rows.at(index) : nullptr;
}

QStringList MenuDrawerRows::labels() const
{
    QStringList out;
    for (const Row &row : m_rows)
        out << row.label;
    return out;
}
