#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include "common/AppButton.h"
#include "gadgets/TextGadget.h"
#include "gadgets/rows/ListRowCells.h"
#include "renderers/ExtendedListModel.h"

// The one row of the schedule, "Last Game"/"Next Game", roster and staff lists.
// Each commit brings the whole row in line with its item: which cells show,
// their texts, the row's height and its background colour. The row calls no
// service and sends nothing; a tap selects it in its list (`owner`).
//
// The item record is `record` in QML (an item's `data` is its child list there).
class ExtendedListRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap record READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(ExtendedListModel *owner READ owner WRITE setOwner NOTIFY ownerChanged)
    Q_PROPERTY(int rowIndex READ rowIndex WRITE setRowIndex NOTIFY ownerChanged)
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY selectedChanged)
    Q_PROPERTY(QString listType READ listType WRITE setListType NOTIFY listTypeChanged)
    Q_PROPERTY(QString kind READ kind NOTIFY committed)
    Q_PROPERTY(bool hasDefaultBackground READ hasDefaultBackground NOTIFY committed)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY committed)
    // The sports home's rows lie on the "listBg_2" picture instead of the plain colour.
    Q_PROPERTY(bool listBg2Skin READ listBg2Skin WRITE setListBg2Skin NOTIFY committed)

public:
    static inline const QString LIST_TYPE_SCHEDULE_LIST_WITH_SCORE_RESULT =
        QStringLiteral("LIST_TYPE_SCHEDULE_LIST_WITH_SCORE_RESULT");
    static inline const QString LIST_TYPE_SCHEDULE_LIST_WITH_DATE = QStringLiteral("LIST_TYPE_SCHEDULE_LIST_WITH_DATE");
    static inline const QString LIST_TYPE_ROSTER_LIST = QStringLiteral("LIST_TYPE_ROSTER_LIST");
    static inline const QString LIST_TYPE_STAFF_LIST = QStringLiteral("LIST_TYPE_STAFF_LIST");
    static inline const QString OWNER_SPORTS_HOME = QStringLiteral("sportsHome");
    static inline const QString OWNER_SCHEDULE_HOME = QStringLiteral("scheduleHome");

    // Row kinds, as `kind` reads.
    static inline const QString KIND_GAME = QStringLiteral("game");
    static inline const QString KIND_PRACTICE = QStringLiteral("practice");
    static inline const QString KIND_EVENT = QStringLiteral("event");
    static inline const QString KIND_ROSTER = QStringLiteral("roster");
    static inline const QString KIND_STAFF = QStringLiteral("staff");

    static constexpr double ROW_HEIGHT = 214;
    static constexpr double PRACTICE_EVENT_ROW_HEIGHT = 145;
    static constexpr quint32 DIVIDER_COLOR = 0x5E5E5E;

    explicit ExtendedListRenderer(QQuickItem *parent = nullptr);
    // backgroundSkin: any item stretched over the row (the row owns it); none: the plain background.
    static ExtendedListRenderer *create(QQuickItem *backgroundSkin = nullptr, const QString &listType = {});

    QVariantMap data() const { return m_data; }
    void setData(const QVariantMap &data);
    ExtendedListModel *owner() const { return m_owner; }
    void setOwner(ExtendedListModel *owner);
    int rowIndex() const { return m_index; }
    void setRowIndex(int index);
    bool isSelected() const;
    QString listType() const { return m_listType; }
    void setListType(const QString &listType);
    void setBackgroundSkin(QQuickItem *skin);
    QQuickItem *backgroundSkin() const { return m_skin; }
    bool listBg2Skin() const { return m_listBg2; }
    void setListBg2Skin(bool on);

    // Set once right after construction; `scale` is a font size in stage units.
    Q_INVOKABLE void scaleDownPlayerPositionOnCharacterCount(int maxCount, double scale);
    Q_INVOKABLE void truncatePlayerPositionOnCharacterCount(int maxCount);

    // Brings the row in line with its item; nothing without an item or a list.
    void commitData();

    QString kind() const { return m_kind; }
    bool hasDefaultBackground() const { return !m_skin; }
    QColor backgroundColor() const { return m_backgroundColor; }

    // A roster row's position text and its font size (stage units).
    QString positionText(const QVariant &position) const;
    double positionFontSize(const QString &text) const;
    // The date-and-time text of a game row ("" for no block).
    static QString gameDateTimeText(const QVariant &day, const QVariant &time);

    // The cells now shown (null when the item does not call for them).
    DateScheduleGadget *dateScheduleGadget() const { return m_dateSchedule; }
    TextGadget *pos() const { return m_pos; }
    // The cells in the row's order, left to right.
    QList<QQuickItem *> cells() const;

    // A tap on the row (the view calls it; so does the arrow of a staff row).
    Q_INVOKABLE void tap();

signals:
    void dataChanged();
    void ownerChanged();
    void selectedChanged();
    void listTypeChanged();
    void committed();

protected:
    void componentComplete() override;

private:
    void commitGame();
    void commitPracticeEvent(bool isPractice);
    void commitRoster();
    void commitStaff();
    void removeGameCells();
    void removePracticeEventCells();
    void removeRosterCells();
    void removeStaffCells();
    void showThumbnail(const QVariant &photo, double cellWidth);
    template <class Cell>
    Cell *place(Cell *cell, double &x);
    void setRowSize(double designHeight);

    QVariantMap m_data;
    QPointer<ExtendedListModel> m_owner;
    int m_index = -1;
    QString m_listType;
    QString m_kind;
    QColor m_backgroundColor;
    QPointer<QQuickItem> m_skin; // owned by the row
    bool m_listBg2 = false;

    bool m_posCanTruncate = false;
    int m_truncateCount = 0;
    bool m_posCanScaleDown = false;
    int m_scaleDownCount = 0;
    double m_scaleDownSize = 0;

    // Cells, children of the row.
    QPointer<DayGadget> m_day;
    QPointer<TeamLogoNameGadget> m_team;
    QPointer<ResultGadget> m_result;
    QPointer<ScoreGadget> m_score;
    QPointer<DateLocationGadget> m_dateLocation;
    QPointer<SchedulePracticeEventLabelGadget> m_practiceLabel;
    QPointer<DateScheduleGadget> m_dateSchedule;
    QPointer<ThumbnailGadget> m_thumbnail;
    QPointer<TextGadget> m_sNo;
    QPointer<TextGadget> m_pName;
    QPointer<TextGadget> m_pos;
    QPointer<TextGadget> m_lev;
    QPointer<AppButton> m_arrow;
};
