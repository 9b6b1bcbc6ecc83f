/*
 * Builds and places the parts of the list row cells, in design units that units() turns into stage
 * sizes. Where a cell has a create function, it stores the options on an object without a parent,
 * because build() reads them and runs just once, on the first parent item or the first setter
 * call. The setters then change texts or pictures and place the parts again from their current
 * sizes. Cells with a pair of texts share stack() for this; those with a logo, an icon or a photo
 * do their own arithmetic.
 */
#include "gadgets/rows/ListRowCells.h"

#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/FontNames.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "images/CacheableImageLoader.h"

namespace {

const QString LABEL_VIEW = QStringLiteral("common/AppLabelView.qml");

// The size the content asks for, whatever size the item has been given so far.
QSizeF ownSize(const QQuickItem *item)
{
    return {item->implicitWidth(), item->implicitHeight()};
}

// Two lines stacked in a box, the second drawn `overlap` into the first; each
// line placed across by `hAlign` ("center" or "right") and the pair by `vAlign`
// ("middle" or "bottom"). A missing second line leaves the first alone.
void stack(AppLabel *first, AppLabel *second, const QRectF &box, double overlap, const QString &hAlign,
           const QString &vAlign)
{
    const QSizeF a = ownSize(first);
    const QSizeF b = second ? ownSize(second) : QSizeF();
    const double total = second ? a.height() + b.height() - overlap : a.height();
    const double top =
        vAlign == QLatin1String("bottom") ? box.bottom() - total : box.top() + (box.height() - total) / 2;
    // Any value but "right" centres, just as any vAlign but "bottom" means the middle. A line
    // wider than the box keeps its own width and overhangs.
    auto across = [&](const QSizeF &s) {
        return hAlign == QLatin1String("right") ? box.right() - s.width() : box.left() + (box.width() - s.width()) / 2;
    };
    first->setPosition({across(a), top});
    first->setSize(a);
    if (second) {
        second->setPosition({across(b), top + a.height() - overlap});
        second->setSize(b);
    }
}

} // namespace

// --------------------------------------------------------------------- base

ListRowCell::ListRowCell(QQuickItem *parent)
    : QQuickItem(parent)
{}

// The setters call this too, so a cell can be filled before it stands in a row. The flag goes up
// before build() runs, so nothing that build() sets off can start a second build.
void ListRowCell::ensureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    build();
}

// Losing the parent reports a null item and builds nothing. A parent passed to the constructor
// does not arrive here, since a virtual call made during base construction stays in the base
// class; such a cell is built by its first setter or its next parent.
void ListRowCell::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemParentHasChanged && value.item)
        ensureBuilt();
    QQuickItem::itemChange(change, value);
}

AppLabel *ListRowCell::makeLabel(const QString &font, double designSize, quint32 color, const QString &align)
{
    auto *label = ViewFactory::create<AppLabel>(LABEL_VIEW, this);
    label->setRenderer(CommonFunctions().GenerateTextFieldTextRenderer(font, units(designSize), color, align));
    return label;
}

// --------------------------------------------------------------------- DayGadget

DayGadget::DayGadget(QQuickItem *parent)
    : ListRowCell(parent)
{
    setWidth(units(311));
}

// The height is fixed here just for a cell with a skin. Without one it is left to the code that
// places the cell, and the texts follow it through heightChanged.
DayGadget *DayGadget::create(const QString &backgroundSkin)
{
    auto *cell = new DayGadget;
    cell->m_skinName = backgroundSkin;
    if (!backgroundSkin.isEmpty())
        cell->setHeight(units(214));
    return cell;
}

void DayGadget::build()
{
    if (!m_skinName.isEmpty()) {
        m_skin = CommonFunctions().GetIconAsImage(m_skinName);
        m_skin->setParent(this);
        m_skin->setParentItem(this);
        const QSizeF own = ownSize(m_skin);
        const double h = units(214);
        // Scales the skin to the full 214 units and keeps its proportions: a picture of 100 by 107
        // becomes 200 wide. One without a height of its own gets width 0, which avoids a division
        // by zero.
        m_skin->setSize({own.height() > 0 ? h * own.width() / own.height() : 0, h});
        setHeight(h);
    }
    m_label = makeLabel(FontNames::OPEN_SANS_LIGHT, 44, 0xFFFFFF);
    m_sublabel = makeLabel(FontNames::OPEN_SANS_REGULAR, 85, 0xFFFFFF);
    connect(this, &QQuickItem::heightChanged, this, &DayGadget::layout);
    layout();
}

void DayGadget::setText(const QString &dayText, const QString &dateText)
{
    ensureBuilt();
    m_label->setText(dayText);
    m_sublabel->setText(dateText);
    layout();
}

void DayGadget::layout()
{
    if (!m_label)
        return;
    // The box runs from the margin to the cell's right edge, so the texts are centred on (54 +
    // 311) / 2 = 182.5 units, to the right of the cell's middle.
    const double margin = units(54);
    stack(m_label, m_sublabel, QRectF(margin, 0, width() - margin, height()), units(30), QStringLiteral("center"),
          QStringLiteral("middle"));
}

// --------------------------------------------------------------------- TeamLogoNameGadget

TeamLogoNameGadget::TeamLogoNameGadget(QQuickItem *parent)
    : ListRowCell(parent)
{
    setSize({units(436), units(214)});
}

void TeamLogoNameGadget::build()
{
    m_name = makeLabel(FontNames::OPEN_SANS_LIGHT, 45, 0xFFFFFF);
    m_logo = new CacheableImageLoader;
    m_logo->setParent(this);
    m_logo->setParentItem(this);
    m_logo->setFillMode(ImageLoader::PreserveAspectFit);
    m_logo->setSmooth(true);
    // The box never takes the picture's own size.
    connect(m_logo, &ImageLoader::complete, this, &TeamLogoNameGadget::layout);
    layout();
}

// A source that fails the hasValue test loads nothing: the picture of an earlier call stays while
// the name still changes.
void TeamLogoNameGadget::setFields(const QVariant &imgSource, const QString &teamText)
{
    ensureBuilt();
    if (Toolbelt::hasValue(imgSource, true))
        m_logo->loadSource(imgSource);
    m_name->setText(teamText);
    layout();
}

void TeamLogoNameGadget::layout()
{
    if (!m_name)
        return;
    const QSizeF name = ownSize(m_name);
    // The logo's box is reserved whether or not a picture has arrived, so the name does not jump
    // when it does. With a name 50 high the group is 50 + 17 + 120 = 187; in the 214 high cell the
    // name starts at 13.5 and the logo at 80.5.
    const QSizeF logo(units(300), units(120));
    const double spacer = units(17);
    const double top = (height() - (name.height() + spacer + logo.height())) / 2;
    m_name->setPosition({(width() - name.width()) / 2, top});
    m_name->setSize(name);
    m_logo->setPosition({(width() - logo.width()) / 2, top + name.height() + spacer});
    m_logo->setSize(logo);
}

// --------------------------------------------------------------------- ResultGadget

ResultGadget::ResultGadget(QQuickItem *parent)
    : ListRowCell(parent)
{
    setSize({units(210), units(214)});
}

ResultGadget *ResultGadget::create(bool withScore)
{
    // The option is stored while the cell has no parent, because build() reads it to choose the
    // labels and the box.
    auto *cell = new ResultGadget;
    cell->m_withScore = withScore;
    return cell;
}

quint32 ResultGadget::colorFor(const QString &resultStatus)
{
    if (resultStatus == QLatin1String("W"))
        return WIN_COLOR;
    if (resultStatus == QLatin1String("T"))
        return TIE_COLOR;
    return LOSS_COLOR;
}

void ResultGadget::build()
{
    m_result = makeLabel(FontNames::HELVETICA_NEUE_77_BOLD_CONDENSED, 80, m_color);
    m_result->setObjectName(QStringLiteral("resultLetter"));
    // Without a record the letter stands alone, centred; no empty line under it.
    if (m_withScore) {
        m_score = makeLabel(FontNames::OPEN_SANS_LIGHT, 32, 0xFFFFFF);
        m_score->setObjectName(QStringLiteral("resultRecord"));
    }
    // With a record, the pair stands on a line at 185, 29 units above the cell's lower edge. A
    // letter 90 high over a record 30 high, overlapping by 16, takes 104 and starts at 81.
    m_box = m_withScore ? QRectF(0, 0, width(), units(185)) : QRectF(0, 0, width(), units(214));
    layout();
}

void ResultGadget::setText(const QString &resultStatus, const QString &scoreText)
{
    ensureBuilt();
    m_color = colorFor(resultStatus);
    // The colour belongs to the label's text format, so the format is copied, changed in that one
    // field and set again; the font and size from build() survive. fromRgb ignores the top byte
    // and gives an opaque colour.
    TextRenderer style = m_result->renderer();
    style.color = QColor::fromRgb(m_color);
    m_result->setRenderer(style);
    m_result->setText(resultStatus);
    // Null in a cell made without a record: the score text is dropped, and stack() places the
    // letter alone.
    if (m_score)
        m_score->setText(scoreText);
    layout();
}

void ResultGadget::layout()
{
    if (!m_result)
        return;
    stack(m_result, m_score, m_box, units(16), QStringLiteral("center"),
          m_withScore ? QStringLiteral("bottom") : QStringLiteral("middle"));
}

// --------------------------------------------------------------------- ScoreGadget

ScoreGadget::ScoreGadget(QQuickItem *parent)
    : ListRowCell(parent)
{
    setHeight(units(214));
}

void ScoreGadget::build()
{
    m_score = makeLabel(FontNames::OPEN_SANS_REGULAR, 60, 0xFFFFFF, QStringLiteral("right"));
    m_score->setObjectName(QStringLiteral("finalScore"));
    m_sub = makeLabel(FontNames::OPEN_SANS_LIGHT, 30, 0xFFFFFF, QStringLiteral("right"));
    // The constructor fixes no width. The texts hang from the right edge, so each new width has to
    // place them again.
    connect(this, &QQuickItem::widthChanged, this, &ScoreGadget::layout);
    layout();
}

void ScoreGadget::setText(const QString &finalScoreText, const QString &finalSubScoreText)
{
    ensureBuilt();
    m_score->setText(finalScoreText);
    m_sub->setText(finalSubScoreText);
    layout();
}

void ScoreGadget::layout()
{
    if (!m_score)
        return;
    // Both lines end 63 units inside the right edge: at 237 in a cell 300 wide.
    stack(m_score, m_sub, QRectF(0, 0, width() - units(63), units(214)), units(8), QStringLiteral("right"),
          QStringLiteral("middle"));
}

// --------------------------------------------------------------------- DateLocationGadget

DateLocationGadget::DateLocationGadget(QQuickItem *parent)
    : ListRowCell(parent)
{
    setSize({units(385), units(214)});
}

DateLocationGadget *DateLocationGadget::create(const QString &owner)
{
    auto *cell = new DateLocationGadget;
    // textRightEdgeUnits() compares with "sportsHome" alone, so this default gets the same edge as
    // any other name.
    cell->m_owner = owner.isEmpty() ? QStringLiteral("scheduleHome") : owner;
    return cell;
}

// Gives 430 for "sportsHome" and 434 for any other owner, including an unset one.
double DateLocationGadget::textRightEdgeUnits() const
{
    // The group is 465 wide from the cell's left edge, so it reaches past the cell.
    return 465 - (m_owner == QLatin1String("sportsHome") ? 35 : 31);
}

void DateLocationGadget::build()
{
    m_label = makeLabel(FontNames::OPEN_SANS_REGULAR, 50, 0xFFFFFF, QStringLiteral("right"));
    m_label->setWidth(units(385));
    // Keeps the label centred when its height changes outside setText(). The setter repeats the
    // steps, because this signal stays silent when the new text is as high as the old.
    connect(m_label, &QQuickItem::implicitHeightChanged, this, [this] {
        m_label->setHeight(m_label->implicitHeight());
        m_label->setY((height() - m_label->height()) / 2);
    });
    // The label is always 385 wide with its text at the right, so moving it by the difference puts
    // the text's end on the edge: x is 45 for "sportsHome" and 49 otherwise.
    m_label->setX(units(textRightEdgeUnits() - 385));
}

void DateLocationGadget::setText(const QString &dateText)
{
    ensureBuilt();
    m_label->setText(dateText);
    m_label->setHeight(m_label->implicitHeight());
    m_label->setY((height() - m_label->height()) / 2);
}

// --------------------------------------------------------------------- DateScheduleGadget

DateScheduleGadget::DateScheduleGadget(QQuickItem *parent)
    : ListRowCell(parent)
{
    setWidth(units(465));
}

void DateScheduleGadget::build()
{
    m_title = makeLabel(FontNames::OPEN_SANS_REGULAR, 45, 0xFFFFFF, QStringLiteral("right"));
    m_subTitle = makeLabel(FontNames::OPEN_SANS_LIGHT, 45, 0xFFFFFF, QStringLiteral("right"));
    connect(this, &QQuickItem::heightChanged, this, &DateScheduleGadget::layout);
    layout();
}

void DateScheduleGadget::setText(const QString &weekday, const QString &dateText)
{
    ensureBuilt();
    m_title->setText(weekday);
    m_subTitle->setText(dateText);
    layout();
}

void DateScheduleGadget::layout()
{
    if (!m_title)
        return;
    // The lines end at 465 - 67 = 398 units. stack() sets absolute positions, so the lift below
    // must follow it, and repeated layouts do not add it up.
    stack(m_title, m_subTitle, QRectF(0, 0, width() - units(67), height()), units(12), QStringLiteral("right"),
          QStringLiteral("middle"));
    // The weekday sits a little higher than its place in the pair.
    m_title->setY(m_title->y() - units(5));
}

// --------------------------------------------------------------------- SchedulePracticeEventLabelGadget

SchedulePracticeEventLabelGadget::SchedulePracticeEventLabelGadget(QQuickItem *parent)
    : ListRowCell(parent)
{
    setWidth(units(466));
}

SchedulePracticeEventLabelGadget *SchedulePracticeEventLabelGadget::create(const QString &iconName)
{
    auto *cell = new SchedulePracticeEventLabelGadget;
    cell->m_iconName = iconName;
    return cell;
}

void SchedulePracticeEventLabelGadget::build()
{
    m_icon = CommonFunctions().GetIconAsImage(m_iconName);
    m_icon->setParent(this);
    m_icon->setParentItem(this);
    m_text = makeLabel(FontNames::OPEN_SANS_REGULAR, 45, 0xFFFFFF);
    connect(this, &QQuickItem::heightChanged, this, &SchedulePracticeEventLabelGadget::layout);
    layout();
}

void SchedulePracticeEventLabelGadget::setFields(const QString &text)
{
    ensureBuilt();
    // Wrapping left on by an earlier title would spoil the width test below. With an icon 100 wide
    // the room is 466 - 100 - 10 = 356: a title of 300 stays on one line, one of 400 wraps.
    m_text->setWordWrap(false);
    m_text->setText(text);
    const double room = width() - m_icon->width() - units(10);
    // Measured unwrapped first: a title wider than the room beside the icon wraps within it.
    m_wraps = m_text->implicitWidth() > room;
    if (m_wraps) {
        m_text->setWidth(room);
        m_text->setWordWrap(true);
    }
    layout();
}

void SchedulePracticeEventLabelGadget::layout()
{
    if (!m_text)
        return;
    const double gap = units(10);
    // A wrapped title keeps the width given in setFields() and takes its height from the text. An
    // icon of 100 and a one-line title of 200 make a group of 310, so the icon starts at 78 and
    // the title at 188; a wrapped title fills the room and the icon starts at 0.
    const QSizeF text = m_wraps ? QSizeF(m_text->width(), m_text->implicitHeight()) : ownSize(m_text);
    const double groupWidth = m_icon->width() + gap + text.width();
    const double left = (width() - groupWidth) / 2;
    m_icon->setPosition({left, (height() - m_icon->height()) / 2});
    m_text->setPosition({left + m_icon->width() + gap, (height() - text.height()) / 2});
    m_text->setSize(text);
}

// --------------------------------------------------------------------- ThumbnailGadget

ThumbnailGadget::ThumbnailGadget(QQuickItem *parent)
    : ListRowCell(parent)
{
    // Member defaults are set before this body runs, so m_w is already 200.
    setSize({units(m_w), units(214)});
}

// The width sizes the cell; the height and imageWidth size the picture alone, and the cell stays
// 214 high. Zero counts as a given value.
ThumbnailGadget *ThumbnailGadget::create(double width, double height, double imageWidth)
{
    auto *cell = new ThumbnailGadget;
    if (width >= 0)
        cell->m_w = width;
    if (height >= 0)
        cell->m_h = height;
    if (imageWidth >= 0)
        cell->m_imageWidth = imageWidth;
    // Needed again because the constructor sized the cell with the default width.
    cell->setSize({units(cell->m_w), units(214)});
    return cell;
}

void ThumbnailGadget::build()
{
    m_picture = new CacheableImageLoader;
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setParent(this);
    m_picture->setParentItem(this);
    m_picture->setFillMode(ImageLoader::Stretch);
    connect(m_picture, &ImageLoader::complete, this, &ThumbnailGadget::layout);
    layout();
}

void ThumbnailGadget::setFields(const QVariant &imgSource)
{
    ensureBuilt();
    m_picture->loadSource(imgSource);
    layout();
}

void ThumbnailGadget::layout()
{
    if (!m_picture)
        return;
    // create(240, 135) gives a picture of 200 by 135, placed 20 across and 39.5 down.
    const QSizeF box(units(m_imageWidth), units(m_h));
    m_picture->setPosition({(width() - box.width()) / 2, (height() - box.height()) / 2});
    m_picture->setSize(box);
}
