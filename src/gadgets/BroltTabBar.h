#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

class TabBarControl;

// The app's row of tabs. Every change of selection becomes one "TabChanged"
// {tabId, tabItem}, unless the caller suppresses it or the loading screen is up.
// Tab items are maps with `label` and optionally the texture names
// `defaultIcon` and `selectedIcon`; other keys travel along in `tabItem`.
class BroltTabBar : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *layoutGroup READ layoutGroup CONSTANT)
    Q_PROPERTY(QQuickItem *activeTabBar READ activeTabBar CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    // The footer's shadow, which the score sheet hides with the bar while a field is typed in.
    Q_PROPERTY(QQuickItem *shadowRef READ shadowItem CONSTANT)
    // The data of the last "TabChanged" (kept while the loading screen is up).
    Q_PROPERTY(QVariantMap eventData READ eventData)

public:
    static inline const QString TAB_CHANGED = QStringLiteral("TabChanged");
    // The app's loading screen (its "isLoadingScreenActive" is read at each change).
    static inline QPointer<QObject> loadingScreen;

    explicit BroltTabBar(QQuickItem *parent = nullptr);

    static BroltTabBar *
    create(const QVariantList &listData, int selectedIndex = 0, double bgWidth = 0, double bgHeight = 0,
           quint32 bgColor = 0xFFFFFF, double gapBetweenTabs = 0, double paddingLeft = 0, double paddingRight = 0,
           double paddingTop = 0, double paddingBottom = 0, const QString &bnIconPosition = QStringLiteral("top"),
           const QString &btnLabelFontName = {}, double btnLabelFontSize = 56, quint32 btnLabelFontColor = 0xB0B5B8,
           const QString &btnLabelAlignment = QStringLiteral("right"), double btnScaleWhenDown = 0.99,
           quint32 selectStateColor = 0x095F9C, const QString &selectedStateFont = {}, bool isBgImage = false,
           bool isBg = false, const QString &bgImage = {});

    QQuickItem *layoutGroup() const { return m_layoutGroup; }
    QQuickItem *activeTabBar() const;
    TabBarControl *tabBar() const { return m_tabBar; }
    QQuickItem *background() const { return m_background; }
    int selectedIndex() const;

    QPointer<QQuickItem> shadowRef;
    QQuickItem *shadowItem() const { return shadowRef; }

    Q_INVOKABLE void updatedata(const QVariantList &data);
    Q_INVOKABLE void selectDefaultIndex(int index, bool supressEvents = false);
    Q_INVOKABLE void dispose();

signals:
    void TabChanged(const QVariantMap &data);
    void selectionChanged();

private:
    QVariantMap eventData() const { return m_eventData; }
    void onSelectionChanged();
    void buildTabs(const QVariantList &items);

    QQuickItem *m_layoutGroup = nullptr;
    TabBarControl *m_tabBar = nullptr;
    QPointer<QQuickItem> m_background;
    bool m_supressEvents = false;
    QVariantMap m_eventData;
    // what each tab is made with
    QString m_iconPosition;
    QString m_font;
    double m_fontSize = 0;
    quint32 m_fontColor = 0;
    QString m_alignment;
    double m_scaleWhenDown = 1;
    quint32 m_selectColor = 0;
    QString m_selectedFont;
    double m_gap = 0;
};
