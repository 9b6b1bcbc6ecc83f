#pragma once

#include "images/ImageLoader.h"
#include "utils/TextureCache.h"
#include "constants/Constants.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

// One row of the school pickers: a state heading, or a school with its logo,
// name, mascot and city. The pickers' list is flat (each state followed by
// its schools) and made by entries(); a row is handed one entry as `item`.
// A tap on a school opens the store page of the school's own app for the
// running platform, else sends "SchoolIDSelected" with the school.
class SchoolListItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool isState READ isState NOTIFY itemChanged)
    Q_PROPERTY(QString stateLabel READ stateLabel NOTIFY itemChanged)
    Q_PROPERTY(QString schoolName READ schoolName NOTIFY itemChanged)
    Q_PROPERTY(QString secondLine READ secondLine NOTIFY itemChanged)
    Q_PROPERTY(QString backgroundTexture READ backgroundTexture NOTIFY itemChanged)
    Q_PROPERTY(QUrl backgroundSource READ backgroundSource NOTIFY itemChanged)
    Q_PROPERTY(QVariantMap look READ look CONSTANT)

public:
    static inline const QString SCHOOL_ID_SELECTED = QStringLiteral("SchoolIDSelected");

    explicit SchoolListItemRenderer(QQuickItem *parent = nullptr);

    // Every state of the list data followed by its schools, in order.
    static QVariantList entries(const OptionalStateList &states);
    // What a tap on this entry does (the row's tap, without a row).
    static void pick(const QVariantMap &entry);
    // The store page to open for this school on the running platform; empty
    // when the school is to be chosen in the app.
    static QUrl storePage(const QVariantMap &school);
    // The logos of every row of both pickers, kept for the whole run.
    static TextureCache *logoCache();
    // Row height in stage units.
    static double rowHeight();

    QVariantMap item() const { return m_item; }
    void setItem(const QVariantMap &item);
    bool isState() const;
    QString stateLabel() const;
    QString schoolName() const;
    QString secondLine() const;
    QString backgroundTexture() const;
    QUrl backgroundSource() const;
    QVariantMap look() const;
    ImageLoader *logo() const { return m_logo; }

    Q_INVOKABLE void tap();

signals:
    void itemChanged();

private:
    void placeLogo();

    QVariantMap m_item;
    // The logo is the row's child.
    QPointer<ImageLoader> m_logo;
};
