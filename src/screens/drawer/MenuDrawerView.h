#pragma once

#include "common/AppLabel.h"
#include "gadgets/BroltBackground.h"
#include "screens/drawer/SchoolLogoSignInPanel.h"
#include "core/FrameClock.h"
#include "screens/drawer/MenuDrawerRows.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>

// The outer frame's left drawer, 0.8 of the stage wide: the school panel, a
// title with the school's name, and a scrolling column of rows (notifications,
// sponsors, live stream, the favourite levels, the favourites editor, and the
// grouped list of the school's sports and pages). It opens nothing itself:
// every row puts "buttonClicked" on the stage and the outer router acts. It is
// Constants::MENU_DRAWER_VIEW while it exists.
//
// The panel and the title are C++ children; the row column is drawn by
// MenuDrawerRowColumn.qml over `rows`, and hands taps to pickRow().
class MenuDrawerView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MenuDrawerRows *rows READ rows CONSTANT)
    Q_PROPERTY(double drawerWidth READ drawerWidth CONSTANT)
    Q_PROPERTY(double rowColumnTop READ rowColumnTop NOTIFY layoutChanged)
    Q_PROPERTY(double rowColumnHeight READ rowColumnHeight NOTIFY layoutChanged)
    Q_PROPERTY(QVariantMap look READ look CONSTANT)

public:
    static inline const QString ROW_COLUMN_VIEW = QStringLiteral("screens/drawer/MenuDrawerRowColumn.qml");

    explicit MenuDrawerView(QQuickItem *parent = nullptr);
    ~MenuDrawerView() override;

    // Builds the panel, the title and the rows from the app data, the
    // settings and the favourites of this moment; once.
    void initialize();
    // Stops hearing the app's activation.
    void dispose();

    // Builds the rows again (the panel and title stay).
    Q_INVOKABLE void resetList();
    // Scrolls the row column to its top in 0.3 s.
    Q_INVOKABLE void ResetScrollPositionToTop();
    // A tap on row `index` of `rows`; -1 (no row) is ignored.
    Q_INVOKABLE void pickRow(int index);
    // The row column's view reports where it scrolled to.
    Q_INVOKABLE void onRowsScrolled(double scrollY);

    MenuDrawerRows *rows() const { return m_rows; }
    SchoolLogoSignInPanel *panel() const { return m_panel; }
    AppLabel *title() const { return m_title; }
    double drawerWidth() const;
    double rowColumnTop() const;
    double rowColumnHeight() const;
    double scrollY() const { return m_scrollY; }
    // Sizes, colours and faces of the rows, for the view.
    QVariantMap look() const;

    // Whether app data's has_livestream asks for the "Live Stream" row.
    static bool hasLiveStream(const QVariant &flag);

signals:
    void layoutChanged();
    // The view moves its column to this position (the reset's animation).
    void scrollRequested(double scrollY);
    // The view stops a scroll or flick under way.
    void stopScrollingRequested();

private:
    QList<MenuDrawerRows::Row> buttonRows() const;
    QList<MenuDrawerRows::Row> listRows() const;
    void sendButton(const MenuDrawerRows::Row &row);
    void pickListItem(const MenuDrawerRows::Row &row);
    void onActivated();
    void stopScrollReset();

    // The model, panel, title and its background are the drawer's children.
    QPointer<MenuDrawerRows> m_rows;
    QPointer<SchoolLogoSignInPanel> m_panel;
    QPointer<BroltBackground> m_titleBackground;
    QPointer<AppLabel> m_title;
    QPointer<BroltBackground> m_background;
    bool m_built = false;
    double m_scrollY = 0;
    FrameClock::Id m_scrollReset = 0;
};
