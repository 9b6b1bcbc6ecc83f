#pragma once

#include <QAbstractListModel>
#include <QtQmlIntegration>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

// The rows of the drawer's scrolling column, top to bottom: the strip, the
// buttons (fixed rows and favourites) and the grouped list (its headers and
// items). The drawer fills it; the view draws one delegate per row.
class MenuDrawerRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu drawer")

public:
    enum class Kind { Strip, Button, Header, Item };
    Q_ENUM(Kind)

    struct Row
    {
        Kind kind = Kind::Button;
        QString label;
        // A picture of the asset manager (a packaged or a cached texture) ...
        QString iconTexture;
        // ... or one fetched from this address as it is.
        QString iconAddress;
        double iconWidth = 0; // design units (the view gets stage units)
        // What a tap sends (buttons, and the rows of the school's pages).
        QString btnName;
        QVariant btnId;
        QVariant obj;
        // List items: the group (0 sports, 1 the school's pages) and the record.
        int group = -1;
        QVariantMap record;
    };

    enum Role {
        KindRole = Qt::UserRole + 1,
        LabelRole,
        IconSourceRole,
        IconAddressRole,
        IconWidthRole,
        NameRole,
    };

    explicit MenuDrawerRows(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(QList<Row> rows);
    const QList<Row> &rows() const { return m_rows; }
    const Row *at(int index) const;
    // The labels in order ("" for the strip), for a look at the whole column.
    QStringList labels() const;

    static QString kindName(Kind kind);

private:
    QList<Row> m_rows;
};
