#pragma once

#include "screens/content/ContentScreen.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include "gadgets/selectors/SportsLevelsGadget.h"

// A content page of the sport section: the level selector at the top when
// the sport has several levels, the pull-to-refresh indicator below it and
// a scroll area holding the page's column of items. The view puts the column
// into a Flickable (InfoScroller.qml) through scrollHost; without a view the
// column stays the page's child.
class SportContentPage : public ContentScreen
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double scrollTop READ scrollTop NOTIFY scrollAreaChanged)
    Q_PROPERTY(double scrollHeight READ scrollHeight NOTIFY scrollAreaChanged)
    Q_PROPERTY(double scrollContentHeight READ scrollContentHeight NOTIFY scrollAreaChanged)
    Q_PROPERTY(bool scrollShown READ scrollShown NOTIFY scrollAreaChanged)
    Q_PROPERTY(QQuickItem *scrollHost READ scrollHost WRITE setScrollHost NOTIFY scrollAreaChanged)

public:
    double scrollTop() const { return m_scrollTop; }
    double scrollHeight() const { return m_scrollHeight; }
    double scrollContentHeight() const { return m_contentHeight; }
    bool scrollShown() const { return m_scrollShown; }
    QQuickItem *scrollHost() const { return m_host; }
    void setScrollHost(QQuickItem *host);

    SportsLevelsGadget *levelSelector() const { return m_selector; }
    QQuickItem *column() const { return m_column; }
    // The column's items, top to bottom.
    QList<QQuickItem *> columnItems() const;

    // The name of the level in view; "" without one.
    static QString levelName();
    // The name of the level with the model's last selected id, or
    // "unknown levelID, ID:" and the id when the model has none such.
    static QString levelNameById();
    // Calls an operation of the frame (APP_ENTRY_EXTERNAL_INSTANCE); false without one.
    static bool callFrame(const char *operation, QGenericArgument a = {}, QGenericArgument b = {});

signals:
    void scrollAreaChanged();

protected:
    SportContentPage(Page page, QQuickItem *parent = nullptr);

    // Adds the selector when the sport has several levels; a pick calls levelPicked().
    void addLevelSelector();
    // Selects the model's level in the selector without a pick.
    void syncLevelSelector();
    virtual void levelPicked(int index);
    // Empties the column (its items are deleted).
    void clearColumn();
    // Stacks `items` in the column, `gap` stage units apart, and shows the area.
    void fillColumn(const QList<QQuickItem *> &items, double gap);
    // Places selector, indicator and scroll area; `areaHeight` is the area's height.
    void layoutPage(double areaHeight, double extraTop = 0);
    void setScrollShown(bool shown);

private:
    // Children of the page.
    QPointer<SportsLevelsGadget> m_selector;
    QPointer<QQuickItem> m_column;
    QPointer<QQuickItem> m_host;
    double m_scrollTop = 0;
    double m_scrollHeight = 0;
    double m_contentHeight = 0;
    bool m_scrollShown = false;
};
