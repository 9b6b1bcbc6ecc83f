/*
 * Draws one list row by filling it with child cells for a game, practice, event, roster or staff
 * item. New data, a new owner and the item's completion all lead to commitData(), which waits
 * until the item is complete and has both data and an owner, then picks the layout. Each layout
 * first calls the removal methods of the other kinds, because rows are recycled. Schedule layouts
 * rebuild their cells for each item, while the roster keeps its blocks and refreshes them. Taps go
 * to the owning model, whose selection signal comes back as selectedChanged().
 */
#include "renderers/ExtendedListRenderer.h"

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "core/UncaughtErrors.h"
#include "gadgets/TextGadget.h"
#include "gadgets/rows/ListRowCells.h"
#include "images/CacheableImageLoader.h"
#include "renderers/ExtendedListModel.h"
#include "renderers/RowText.h"
#include "tulk/toolbelt/Toolbelt.h"

#include <cmath>

namespace {

constexpr int TITLE_MAX = 32;

// Neither missing nor null (a null text counts as null).
bool present(const QVariant &v)
{
    // In Qt 6 a variant holding a null QString is not null itself, so texts need the extra test.
    // An empty text that is not null counts as present.
    return v.isValid() && !v.isNull() && !(v.typeId() == QMetaType::QString && v.toString().isNull());
}

// Has a value, empty texts counting as none.
bool filled(const QVariant &v)
{
    return Toolbelt::hasValue(v, true);
}

QString textOf(const QVariant &v)
{
    return present(v) ? v.toString() : QString();
}

// Font sizes written into the schedule rows' texts are whole numbers after scaling.
QString tag(const QString &text, const QString &font, double designSize, quint32 color)
{
    return TextGadget::getTextWrappedInFontTag(text, font, std::round(units(designSize)), color);
}

template <class T>
void dispose(QPointer<T> &cell)
{
    if (!cell)
        return;
    // Detached now so that it leaves the picture at once, but deleted later, because this may run
    // while a signal of the cell is still being handled. Clearing the pointer makes the slot read
    // as empty before the deletion happens.
    cell->setParentItem(nullptr);
    cell->deleteLater();
    cell = nullptr;
}

} // namespace

ExtendedListRenderer::ExtendedListRenderer(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_backgroundColor = QColor::fromRgb(Constants::CONFIG_LIST_BG_COLOR);
    // A row without a size of its own is at least as high as the default background.
    setSize({Constants::STAGE_WIDTH, units(ROW_HEIGHT)});
    // The skin is sized by hand to match the row, so width and height changes both have to pass
    // the new size on.
    connect(this, &QQuickItem::widthChanged, this, [this] {
        if (m_skin)
            m_skin->setSize(size());
    });
    connect(this, &QQuickItem::heightChanged, this, [this] {
        if (m_skin)
            m_skin->setSize(size());
    });
}

ExtendedListRenderer *ExtendedListRenderer::create(QQuickItem *backgroundSkin, const QString &listType)
{
    auto *row =
        ViewFactory::create<ExtendedListRenderer>(QStringLiteral("renderers/ExtendedListRendererView.qml"), nullptr);
    row->setBackgroundSkin(backgroundSkin);
    // Set on the field directly, so no listTypeChanged() is emitted here.
    row->m_listType = listType;
    return row;
}

void ExtendedListRenderer::componentComplete()
{
    QQuickItem::componentComplete();
    // Properties set while the view is being built arrive before completion, when commitData()
    // returns early; this call catches up on them.
    commitData();
}

void ExtendedListRenderer::setData(const QVariantMap &data)
{
    m_data = data;
    emit dataChanged();
    commitData();
}

void ExtendedListRenderer::setOwner(ExtendedListModel *owner)
{
    if (owner == m_owner)
        return;
    // A row moved to another list must stop reacting to the former list's selection; this drops
    // all connections from the old owner to the row.
    if (m_owner)
        disconnect(m_owner, nullptr, this, nullptr);
    m_owner = owner;
    if (owner)
        connect(owner, &ExtendedListModel::selectionChanged, this, &ExtendedListRenderer::selectedChanged);
    emit ownerChanged();
    emit selectedChanged();
    commitData();
}

void ExtendedListRenderer::setRowIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    // The index has no signal of its own here and is announced through ownerChanged(). The cells
    // do not depend on it, so nothing is laid out again.
    emit ownerChanged();
    emit selectedChanged();
}

bool ExtendedListRenderer::isSelected() const
{
    // The model uses -1 for "nothing selected". Without the test on m_index, a row with index -1
    // would then show as selected.
    return m_owner && m_index >= 0 && m_owner->selectedIndex() == m_index;
}

void ExtendedListRenderer::setListType(const QString &listType)
{
    if (listType == m_listType)
        return;
    m_listType = listType;
    emit listTypeChanged();
}

void ExtendedListRenderer::setBackgroundSkin(QQuickItem *skin)
{
    // Must come before the disposal below, which would otherwise delete the very skin being set
    // again.
    if (skin == m_skin)
        return;
    dispose(m_skin);
    m_skin = skin;
    if (skin) {
        // The row takes the skin over: the QObject parent ties its lifetime to the row, the parent
        // item makes it part of the drawing.
        skin->setParent(this);
        skin->setParentItem(this);
        // A negative z puts it behind the row's own content and the cells, which are added later.
        skin->setZ(-1);
        skin->setPosition({0, 0});
        skin->setSize(size());
    }
    emit committed();
}

void ExtendedListRenderer::setListBg2Skin(bool on)
{
    if (on == m_listBg2)
        return;
    m_listBg2 = on;
    setBackgroundSkin(on ? CommonFunctions().GetListBg2() : nullptr);
}

void ExtendedListRenderer::scaleDownPlayerPositionOnCharacterCount(int maxCount, double scale)
{
    m_posCanScaleDown = true;
    m_scaleDownCount = maxCount;
    // Used as the font size itself, in place of units(45), and not as a factor on it; callers pass
    // a size that is already scaled.
    m_scaleDownSize = scale;
    commitData();
}

void ExtendedListRenderer::truncatePlayerPositionOnCharacterCount(int maxCount)
{
    m_posCanTruncate = true;
    m_truncateCount = maxCount;
    commitData();
}

QString ExtendedListRenderer::positionText(const QVariant &position) const
{
    const QString text = textOf(position);
    return m_posCanTruncate ? Toolbelt::stringTruncate(m_truncateCount, text) : text;
}

double ExtendedListRenderer::positionFontSize(const QString &text) const
{
    // The limit itself still fits: with a count of 10, a text of 10 characters keeps units(45) and
    // one of 11 gets the smaller size.
    return m_posCanScaleDown && text.size() > m_scaleDownCount ? m_scaleDownSize : units(45);
}

QString ExtendedListRenderer::gameDateTimeText(const QVariant &day, const QVariant &time)
{
    const quint32 colour = Constants::CONFIG_DATE_BOX_FONT_COLOR;
    // A time without a day gives an empty text, and commitGame() then makes no date cell.
    if (!filled(day))
        return {};
    // The comma belongs to the light day part and appears just when a time follows: "Sat" and "7
    // PM" give a light "Sat, " and a semibold "7 PM".
    QString text =
        tag(day.toString() + (filled(time) ? QStringLiteral(", ") : QString()), FontNames::OPEN_SANS_LIGHT, 55, colour);
    if (filled(time))
        text += tag(time.toString(), FontNames::OPEN_SANS_SEMIBOLD, 55, colour);
    return text;
}

QList<QQuickItem *> ExtendedListRenderer::cells() const
{
    QList<QQuickItem *> out;
    const QList<QQuickItem *> all{m_day,           m_team,         m_result, m_score,     m_dateLocation,
                                  m_practiceLabel, m_dateSchedule, m_sNo,    m_thumbnail, m_pName,
                                  m_pos,           m_lev,          m_arrow};
    // Slots the current layout does not use are null and are left out. Cells with the same x keep
    // the order of the list above, as the sort is stable.
    for (QQuickItem *cell : all) {
        if (cell)
            out.append(cell);
    }
    // Horizontal rows read left to right; the staff row's name lies over the thumbnail's slot.
    std::stable_sort(out.begin(), out.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
    return out;
}

void ExtendedListRenderer::tap()
{
    UncaughtErrors::guard(QStringLiteral("ExtendedListRenderer.tap"), [this] {
        // select() emits selectionChanged() before it returns, so a directly connected handler of
        // the screen runs inside the guard as well.
        if (m_owner && m_index >= 0)
            m_owner->select(m_index);
    });
}

void ExtendedListRenderer::commitData()
{
    // An early return leaves the existing cells as they are; an empty map therefore does not blank
    // a row that was already filled.
    if (!isComponentComplete() || m_data.isEmpty() || !m_owner)
        return;
    const QString scheduleType = textOf(m_data.value(QStringLiteral("scheduleType")));
    const QString type = textOf(m_data.value(QStringLiteral("type")));
    // A schedule type wins over type. An unknown value of either leaves the row unchanged and
    // emits no committed().
    if (!scheduleType.isEmpty()) {
        if (scheduleType == Constants::SCHEDULE_TYPE_GAME)
            commitGame();
        else if (scheduleType == Constants::SCHEDULE_TYPE_PRACTICE)
            commitPracticeEvent(true);
        else if (scheduleType == Constants::SCHEDULE_TYPE_EVENT)
            commitPracticeEvent(false);
        else
            return;
    } else if (type == LIST_TYPE_ROSTER_LIST) {
        commitRoster();
    } else if (type == LIST_TYPE_STAFF_LIST) {
        commitStaff();
    } else {
        return;
    }
    emit committed();
}

template <class Cell>
Cell *ExtendedListRenderer::place(Cell *cell, double &x)
{
    cell->setParent(this);
    cell->setParentItem(this);
    // The cell goes where the last one ended, and x moves on by its width. The width must thus be
    // final before the call, and a cell that is not made leaves no gap.
    cell->setPosition({x, 0});
    x += cell->width();
    return cell;
}

void ExtendedListRenderer::setRowSize(double designHeight)
{
    // The size change also reaches the skin, through the handlers connected in the constructor.
    setSize({Constants::STAGE_WIDTH, units(designHeight)});
}

void ExtendedListRenderer::removeGameCells()
{
    dispose(m_day);
    dispose(m_team);
    dispose(m_result);
    dispose(m_score);
    dispose(m_dateLocation);
}

void ExtendedListRenderer::removePracticeEventCells()
{
    dispose(m_practiceLabel);
    dispose(m_dateSchedule);
    // Both schedule layouts keep their day cell in m_day, so both removal methods drop it; the
    // second call finds it null and does nothing.
    dispose(m_day);
}

void ExtendedListRenderer::removeRosterCells()
{
    // The thumbnail is not among these, since staff rows use the same slot. The schedule layouts,
    // which have no picture, dispose it themselves.
    dispose(m_sNo);
    dispose(m_pName);
    dispose(m_pos);
    dispose(m_lev);
}

void ExtendedListRenderer::removeStaffCells()
{
    dispose(m_arrow);
}

void ExtendedListRenderer::commitGame()
{
    // Lists do not mix schedule rows with roster or staff rows; a recycled row still drops them.
    removeRosterCells();
    removeStaffCells();
    dispose(m_thumbnail);
    removePracticeEventCells();
    // The row's own cells go too: which of them exist and where they start depends on the item, so
    // they are built again from x = 0.
    removeGameCells();
    m_kind = KIND_GAME;
    const QVariantMap &d = m_data;
    double x = 0;

    const QVariant label = d.value(QStringLiteral("label"));
    const QVariant sublabel = d.value(QStringLiteral("sublabel"));
    // Empty texts that are not null still make the day cell. The logo and name below are tested
    // with filled(), where empty counts as missing.
    if (present(label) && present(sublabel)) {
        m_day = place(DayGadget::create(QStringLiteral("arrow")), x);
        m_day->setObjectName(QStringLiteral("day"));
        m_day->setText(label.toString(), sublabel.toString());
    }

    const QVariant logo = d.value(QStringLiteral("teamLogo"));
    const QVariant name = d.value(QStringLiteral("teamName"));
    // One of the two is enough for the cell, so a team without a logo still shows its name.
    if (filled(logo) || filled(name)) {
        m_team = place(new TeamLogoNameGadget, x);
        m_team->setObjectName(QStringLiteral("team"));
        m_team->setFields(logo, textOf(name));
    }

    const bool scoring = d.value(QStringLiteral("isScoringEnabled")).toBool();
    const QVariant status = d.value(QStringLiteral("status"));
    if (scoring && present(status)) {
        const QVariant record = d.value(QStringLiteral("score"));
        // Decided before the cell is made, because create() is told whether there will be a record
        // beside the status.
        const bool withScore = present(record) && !record.toString().isEmpty();
        m_result = place(ResultGadget::create(withScore), x);
        m_result->setObjectName(QStringLiteral("result"));
        m_result->setText(status.toString(), withScore ? record.toString() : QString());
    }

    const QVariant finalScore = d.value(QStringLiteral("finalScore"));
    const QVariant finalSubScore = d.value(QStringLiteral("finalSubScore"));
    if (scoring && present(finalScore) && present(finalSubScore)) {
        auto *cell = new ScoreGadget;
        // The score takes what the cells before it leave: on a stage 1000 wide with 700 used it
        // gets 300. The lower bound keeps the width from going negative when they already fill the
        // stage. It is set before place(), which reads it.
        cell->setWidth(qMax(0.0, Constants::STAGE_WIDTH - x));
        m_score = place(cell, x);
        m_score->setObjectName(QStringLiteral("score"));
        m_score->setText(finalScore.toString(), finalSubScore.toString());
    }

    const QString dateTime = gameDateTimeText(d.value(QStringLiteral("day")), d.value(QStringLiteral("time")));
    if (!dateTime.isEmpty()) {
        m_dateLocation = place(DateLocationGadget::create(textOf(d.value(QStringLiteral("rendererOwner")))), x);
        m_dateLocation->setObjectName(QStringLiteral("dateLocation"));
        m_dateLocation->setText(dateTime);
    }

    setRowSize(ROW_HEIGHT);
    // With a skin in place the skin is the background, so the colour is left alone.
    if (!m_skin)
        m_backgroundColor = QColor::fromRgb(Constants::CONFIG_LIST_BG_COLOR);
}

void ExtendedListRenderer::commitPracticeEvent(bool isPractice)
{
    removeRosterCells();
    removeStaffCells();
    dispose(m_thumbnail);
    removeGameCells();
    removePracticeEventCells();
    m_kind = isPractice ? KIND_PRACTICE : KIND_EVENT;
    const QVariantMap &d = m_data;
    const quint32 colour = Constants::CONFIG_SCHEDULE_PRACTICE_FONT_COLOR;
    const double h = units(PRACTICE_EVENT_ROW_HEIGHT);
    double x = 0;

    // Unlike a game row, this layout makes its three cells even when fields are missing; the
    // missing ones hold empty text, so the columns keep their places.
    auto *day = DayGadget::create();
    // These rows have a height constant of their own, so the height is handed to each cell.
    day->setHeight(h);
    m_day = place(day, x);
    m_day->setObjectName(QStringLiteral("day"));
    m_day->setText(tag(textOf(d.value(QStringLiteral("label"))), FontNames::OPEN_SANS_LIGHT, 44, colour),
                   tag(textOf(d.value(QStringLiteral("sublabel"))), FontNames::OPEN_SANS_SEMIBOLD, 85, colour));

    auto *title = SchedulePracticeEventLabelGadget::create(isPractice ? QStringLiteral("practice_icon")
                                                                      : QStringLiteral("event_icon"));
    title->setHeight(h);
    m_practiceLabel = place(title, x);
    m_practiceLabel->setObjectName(QStringLiteral("title"));
    // Cut to 32 characters before the font tag goes round it; otherwise the markup would count
    // towards the limit and could itself be cut.
    m_practiceLabel->setFields(tag(Toolbelt::stringTruncate(TITLE_MAX, textOf(d.value(QStringLiteral("title")))),
                                   FontNames::OPEN_SANS_SEMIBOLD, 45, colour));

    auto *when = new DateScheduleGadget;
    when->setHeight(h);
    m_dateSchedule = place(when, x);
    m_dateSchedule->setObjectName(QStringLiteral("when"));
    m_dateSchedule->setText(tag(textOf(d.value(QStringLiteral("day"))), FontNames::OPEN_SANS_LIGHT, 45, colour),
                            tag(textOf(d.value(QStringLiteral("time"))), FontNames::OPEN_SANS_SEMIBOLD, 45, colour));

    setRowSize(PRACTICE_EVENT_ROW_HEIGHT);
    if (!m_skin) {
        m_backgroundColor = QColor::fromRgb(isPractice ? Constants::CONFIG_LIST_SCHEDULE_PRACTICE_BG_COLOR
                                                       : Constants::CONFIG_LIST_SCHEDULE_EVENT_BG_COLOR);
    }
}

void ExtendedListRenderer::showThumbnail(const QVariant &photo, double cellWidth)
{
    if (!present(photo)) {
        dispose(m_thumbnail);
        return;
    }
    // The roster asks for 200 units and the staff list for 274, so a picture built for the other
    // list is replaced. The small tolerance absorbs rounding in the scaled widths.
    if (m_thumbnail && std::abs(m_thumbnail->width() - units(cellWidth)) > 0.01)
        dispose(m_thumbnail);
    if (!m_thumbnail) {
        // Both lists stretch the photo to 144 by 164 units.
        m_thumbnail = ThumbnailGadget::create(cellWidth, 164, 144);
        m_thumbnail->setObjectName(QStringLiteral("thumbnail"));
        m_thumbnail->setParent(this);
        m_thumbnail->setParentItem(this);
    } else {
        // A reused picture lets go of the last item's photo first.
        m_thumbnail->setFields(QVariant());
    }
    m_thumbnail->setFields(photo);
}

void ExtendedListRenderer::commitRoster()
{
    removeGameCells();
    removePracticeEventCells();
    removeStaffCells();
    m_kind = KIND_ROSTER;
    const QVariantMap &d = m_data;
    const quint32 content = Constants::CONFIG_CONTENT_COLOR;
    const double h = units(ROW_HEIGHT);
    constexpr double SERIAL_WIDTH = 150, SERIAL_LEFT = 66, NAME_LEFT = 25;

    // Side by side from the left, always in this order; the text blocks share
    // the width the fixed blocks leave (56, 25 and 15 %), each cut to its share.
    const QVariant serial = d.value(QStringLiteral("serial"));
    showThumbnail(d.value(QStringLiteral("tn")), 200);
    // The thumbnail is settled first because its width counts here. Taking units() as 1, a serial
    // of 150 and a photo of 200 fix 350; on a stage of 1350 that leaves 1000, giving 560, 250 and
    // 150 for the texts and 40 unused at the right. Without a photo the texts share 1200.
    const double fixed = (present(serial) ? units(SERIAL_WIDTH) : 0) + (m_thumbnail ? m_thumbnail->width() : 0);
    const double rest = qMax(0.0, Constants::STAGE_WIDTH - fixed);
    const double nameWidth = rest * 0.56, positionWidth = rest * 0.25, levelWidth = rest * 0.15;
    // Makes the block on first need, then sets its size on every call, because the shares change
    // when a serial or a photo appears or goes. The name and the parents are set just once.
    const auto cell = [this, h](QPointer<TextGadget> &block, const QString &name, double width, auto make) {
        if (!block) {
            block = make();
            block->setObjectName(name);
            block->setParent(this);
            block->setParentItem(this);
            // The gadget is as tall as its text; its layout group is the cell.
            block->textLayoutGroup()->setClip(true);
        }
        block->updateWidth(width);
        block->setHeight(h);
    };

    // Blocks stay from item to item; a block whose field is null goes, and comes back with it.
    if (!present(serial)) {
        dispose(m_sNo);
    } else {
        cell(m_sNo, QStringLiteral("serial"), units(SERIAL_WIDTH), [&] {
            TextGadget *made = TextGadget::create({}, units(SERIAL_WIDTH), h, FontNames::OPEN_SANS_SEMIBOLD, units(45),
                                                  content, 0, QStringLiteral("left"), QStringLiteral("left"),
                                                  QStringLiteral("middle"), 0, 0, 0, units(SERIAL_LEFT));
            // Wrapping is turned off so that a long serial stays on one line.
            made->labelText()->setWordWrap(false);
            return made;
        });
        // The left inset of 66 units leaves 150 - 66 = 84 units for the text itself.
        m_sNo->setText(RowText::fitted(RowText::plain(serial), FontNames::OPEN_SANS_SEMIBOLD, units(45),
                                       units(SERIAL_WIDTH - SERIAL_LEFT)));
    }

    const QVariant name = d.value(QStringLiteral("pName"));
    if (!present(name)) {
        dispose(m_pName);
    } else {
        // The text must fit the block less its left inset, not the whole share.
        const double lineWidth = nameWidth - units(NAME_LEFT);
        // Both lines are fitted as plain text, each in its own font and size, and wrapped in tags
        // afterwards, so the fitting never meets markup.
        const QString text =
            TextGadget::getTextWrappedInFontTag(
                RowText::fitted(RowText::plain(name), FontNames::OPEN_SANS_SEMIBOLD, units(45), lineWidth),
                FontNames::OPEN_SANS_SEMIBOLD, units(45), 0xFFFFFF)
            + QStringLiteral("<br/>")
            + TextGadget::getTextWrappedInFontTag(RowText::fitted(RowText::plain(d.value(QStringLiteral("pDetail"))),
                                                                  FontNames::OPEN_SANS_LIGHT, units(40), lineWidth),
                                                  FontNames::OPEN_SANS_LIGHT, units(40), 0xB0B5B8);
        cell(m_pName, QStringLiteral("name"), nameWidth, [&] {
            return TextGadget::create({}, nameWidth, h, FontNames::OPEN_SANS_SEMIBOLD, units(45), 0xFFFFFF, -2,
                                      QStringLiteral("left"), QStringLiteral("left"), QStringLiteral("middle"), 0,
                                      units(20), 0, units(NAME_LEFT));
        });
        m_pName->setText(text);
    }

    const QVariant position = d.value(QStringLiteral("pPosition"));
    if (!present(position)) {
        dispose(m_pos);
    } else {
        // Two limits apply in turn: this one counts characters, if truncation was asked for, and
        // fitted() below works with the width.
        const QString text = positionText(RowText::plain(position));
        cell(m_pos, QStringLiteral("position"), positionWidth, [&] {
            return TextGadget::create({}, positionWidth, h, FontNames::OPEN_SANS_SEMIBOLD, units(45), content, 0,
                                      QStringLiteral("left"), QStringLiteral("left"), QStringLiteral("middle"));
        });
        // Judged on the text after truncation. The block and the fitting must use this same size,
        // or the text would be measured in one size and drawn in another. It is set for each item,
        // since a kept block still has the size of the last one.
        const double size = positionFontSize(text);
        m_pos->changeFontSize(size);
        m_pos->setText(RowText::fitted(text, FontNames::OPEN_SANS_SEMIBOLD, size, positionWidth));
    }

    const QVariant level = d.value(QStringLiteral("pLevel"));
    if (!present(level)) {
        dispose(m_lev);
    } else {
        cell(m_lev, QStringLiteral("level"), levelWidth, [&] {
            return TextGadget::create({}, levelWidth, h, FontNames::OPEN_SANS_SEMIBOLD, units(45), content, 0,
                                      QStringLiteral("right"), QStringLiteral("right"), QStringLiteral("middle"));
        });
        m_lev->setText(RowText::fitted(RowText::plain(level), FontNames::OPEN_SANS_SEMIBOLD, units(45), levelWidth));
    }

    // Positions are given in a second pass because blocks outlive items: when the serial or the
    // photo goes, the blocks after it move left, and they move back when it returns.
    double x = 0;
    for (QQuickItem *block :
         {static_cast<QQuickItem *>(m_sNo), static_cast<QQuickItem *>(m_thumbnail), static_cast<QQuickItem *>(m_pName),
          static_cast<QQuickItem *>(m_pos), static_cast<QQuickItem *>(m_lev)}) {
        if (!block)
            continue;
        block->setPosition({x, 0});
        x += block->width();
    }
    setRowSize(ROW_HEIGHT);
    if (!m_skin)
        m_backgroundColor = QColor::fromRgb(Constants::CONFIG_LIST_BG_COLOR);
}

void ExtendedListRenderer::commitStaff()
{
    removeGameCells();
    removePracticeEventCells();
    removeRosterCells();
    m_kind = KIND_STAFF;
    const QVariantMap &d = m_data;
    const double h = units(ROW_HEIGHT);

    showThumbnail(d.value(QStringLiteral("tn")), 274);
    if (m_thumbnail)
        m_thumbnail->setPosition({0, 0});

    // The name block is made anew for every item.
    dispose(m_pName);
    const QVariant name = d.value(QStringLiteral("pName"));
    if (present(name)) {
        // The width is the stage less the arrow button (155) and the photo (274), whether or not
        // there is a photo.
        const double w = Constants::STAGE_WIDTH - units(155) - units(274);
        const QString text =
            TextGadget::getTextWrappedInFontTag(
                RowText::fitted(RowText::plain(name), FontNames::OPEN_SANS_SEMIBOLD, units(50), w),
                FontNames::OPEN_SANS_SEMIBOLD, units(50), Constants::CONFIG_CONTENT_COLOR)
            + QStringLiteral("<br/>")
            + TextGadget::getTextWrappedInFontTag(RowText::fitted(RowText::plain(d.value(QStringLiteral("pDetail"))),
                                                                  FontNames::OPEN_SANS_LIGHT, units(45), w),
                                                  FontNames::OPEN_SANS_LIGHT, units(45), 0xB0B5B8);
        m_pName =
            TextGadget::create(text, w, h, FontNames::OPEN_SANS_SEMIBOLD, units(50), Constants::CONFIG_CONTENT_COLOR,
                               units(-6), QStringLiteral("center"), QStringLiteral("center"), QStringLiteral("middle"));
        m_pName->setObjectName(QStringLiteral("name"));
        m_pName->setParent(this);
        m_pName->setParentItem(this);
        m_pName->textLayoutGroup()->setClip(true);
        m_pName->validate();
        // Centred on the whole row, not between photo and arrow. The block starts at (155 + 274) /
        // 2 = 214.5 units, so it covers the last 59.5 units of the photo's slot and ends 59.5
        // units before the arrow.
        m_pName->setPosition({(Constants::STAGE_WIDTH - w) / 2, 0});
    }

    // The arrow is kept from item to item. Its tap is connected in here and so just once;
    // connecting on each commit would make one touch call tap() several times.
    if (!m_arrow) {
        m_arrow = ViewFactory::create<AppButton>(QStringLiteral("common/AppButtonView.qml"), this);
        m_arrow->setObjectName(QStringLiteral("arrow"));
        m_arrow->setIconTexture(QStringLiteral("arrowBtn"));
        m_arrow->setSize({units(155), h});
        // No action of its own: a tap on it is a tap on the row.
        connect(m_arrow, &AppButton::triggered, this, &ExtendedListRenderer::tap);
    }
    // Placed from the stage's right edge on each commit, independently of the name and the photo.
    m_arrow->setPosition({Constants::STAGE_WIDTH - m_arrow->width(), 0});

    setRowSize(ROW_HEIGHT);
    if (!m_skin)
        m_backgroundColor = QColor::fromRgb(Constants::CONFIG_LIST_BG_COLOR);
}
