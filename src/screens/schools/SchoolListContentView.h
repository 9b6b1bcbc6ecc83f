#pragma once

#include "gadgets/BroltBackground.h"
#include "gadgets/BroltExternalHeader.h"
#include "views/frame/NavigatorScreen.h"

#include <QPointer>
#include <QVariantList>

// The outer screen "schoolsList", opened from the drawer's "Switch Schools":
// a header with the main menu button and the pickers' head box, a line, and
// the list of schools grouped by state (drawn by its view over `schools`).
class SchoolListContentView : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList schools READ schools NOTIFY schoolsChanged)
    Q_PROPERTY(double listTop READ listTop NOTIFY layoutChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY layoutChanged)

public:
    static inline const QString PAGE_ID = QStringLiteral("school-list");
    static inline const QString PAGE_NAME = QStringLiteral("SchoolListContentView");
    static constexpr quint32 HEADER_COLOUR = 0x131B1E;
    static constexpr quint32 LINE_COLOUR = 0x5E5E5E;

    explicit SchoolListContentView(QQuickItem *parent = nullptr);

    void initialize() override;
    void dispose() override;

    QVariantList schools() const { return m_schools; }
    double listTop() const;
    double listHeight() const;
    BroltExternalHeader *header() const { return m_header; }
    QQuickItem *line() const { return m_line.data(); }

signals:
    void schoolsChanged();
    void layoutChanged();

private:
    void layout();

    QVariantList m_schools;
    bool m_released = false;
    // All are the screen's children.
    QPointer<BroltBackground> m_background;
    QPointer<BroltBackground> m_strip;
    QPointer<BroltExternalHeader> m_header;
    QPointer<BroltBackground> m_line;
};
