#pragma once

#include "screens/content/ContentScreen.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include "gadgets/SportsLevelsGadget.h"
#include "renderers/ExtendedListModel.h"

class ExtendedListRenderer;

// The Roster tab: the athletes of the sport, level and season in view, one
// roster row each, drawn from a cached answer at once and again from the
// fresh one. A tap loads the athlete with "getStudent", keeps the answer in
// STUDENT_DATA and asks the shell for the pro or the basic profile.
class RosterHomeContentView : public ContentScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ExtendedListModel *rows READ rows CONSTANT)
    Q_PROPERTY(double listTop READ listTop NOTIFY layoutChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool tapsEnabled READ tapsEnabled NOTIFY tapsEnabledChanged)
    Q_PROPERTY(int positionTruncateCount READ positionTruncateCount CONSTANT)
    Q_PROPERTY(int positionScaleDownCount READ positionScaleDownCount CONSTANT)
    Q_PROPERTY(double positionScaleDownSize READ positionScaleDownSize CONSTANT)
    // Whether the athlete's answer is awaited.
    Q_PROPERTY(bool loadingStudent READ isLoadingStudent)

public:
    static constexpr int POSITION_TRUNCATE_COUNT = 31;
    static constexpr int POSITION_SCALE_DOWN_COUNT = 8;
    static constexpr double POSITION_SCALE_DOWN_SIZE = 35; // design units
    static constexpr quint32 LINE_COLOR = 0x5E5E5E;

    explicit RosterHomeContentView(QQuickItem *parent = nullptr);
    ~RosterHomeContentView() override;

    // The row item of one student of the answer.
    static QVariantMap rowItem(const QVariantMap &student);
    // Height, and the weight with " lbs" when there is one.
    static QString detailLine(const QVariant &height, const QVariant &weight);
    // Gives a row the page's two position limits.
    static void configureRow(ExtendedListRenderer *row);

    ExtendedListModel *rows() const { return m_rows; }
    double listTop() const { return m_listTop; }
    double listHeight() const { return m_listHeight; }
    bool tapsEnabled() const { return m_tapsEnabled; }
    int positionTruncateCount() const { return POSITION_TRUNCATE_COUNT; }
    int positionScaleDownCount() const { return POSITION_SCALE_DOWN_COUNT; }
    double positionScaleDownSize() const;
    SportsLevelsGadget *levelSelector() const { return m_selector; }

    void dispose() override;
    // Scrolls are ignored while an athlete loads.
    Q_INVOKABLE void onListScroll(double scrollY) override;

signals:
    void layoutChanged();
    void tapsEnabledChanged();

protected:
    QueryBuilder requestParams() const override;
    void setupPage() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;

private:
    bool isLoadingStudent() const { return m_studentPending; }
    void layout();
    void drawRows();
    void onLevelPick();
    void onRowSelected();
    void onStudentDelivery(const StageEvent &event);
    void onStudentFailure(const StageEvent &event);
    void stopStudentRequest();
    void setTapsEnabled(bool enabled);

    ExtendedListModel *m_rows = nullptr; // child object
    // The selector or the line stands at the top; both are the page's children.
    QPointer<SportsLevelsGadget> m_selector;
    QPointer<QQuickItem> m_line;
    // Owner of the athlete request's stage listeners.
    QObject m_studentListener;
    QueryBuilder m_studentParams;
    bool m_studentPending = false;
    bool m_tapsEnabled = true;
    double m_listTop = 0;
    double m_listHeight = 0;
};
