/*
 * Shows a schedule item's free text below an optional row with its dismissal and departure times.
 * recordFrom takes the texts from the item, create makes a block that holds them, and build later
 * turns them into child items, reading them just that once. layout stacks the children for the
 * current width and sets the block's own height from the result. expand swaps the cut text for the
 * whole one and lays out again.
 */
#include "screens/scheduledetail/DescriptionField.h"

#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "core/UncaughtErrors.h"
#include "screens/roster/ProfileScroller.h"
#include "tulk/toolbelt/Toolbelt.h"

#include <QRegularExpression>

namespace {
const QString DISMISSAL = QStringLiteral("Dismissal");
const QString DEPARTURE = QStringLiteral("Departure");

// A record field counts only as a non-empty text.
QString present(const QVariantMap &record, const QString &field)
{
    // The type is tested exactly, so a number stored in the record counts as absent. recordFrom
    // therefore stores text forms.
    const QVariant value = record.value(field);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// Footer entries and the description start from this same format and differ only in alignment and
// in what the caller changes afterwards.
TextRenderer blockFormat(const QString &alignment)
{
    TextRenderer format = CommonFunctions().GenerateTextFieldTextRenderer(
        FontNames::OPEN_SANS_REGULAR, units(DescriptionField::FONT_SIZE), Constants::CONFIG_SPINNER_COLOR, alignment);
    return format;
}
} // namespace

DescriptionFieldFooter::DescriptionFieldFooter(const QString &title, const QString &time, const QString &alignment,
                                               QQuickItem *parent)
    : QQuickItem(parent)
    , m_title(title)
    , m_time(time)
    , m_alignment(alignment)
    , m_text(QStringLiteral("<b><font color=\"#FFFFFF\">") + title + QStringLiteral(":</font></b> ") + time)
{
    m_label = ViewFactory::create<AppLabel>(QStringLiteral("common/AppLabelView.qml"), nullptr);
    m_label->setObjectName(QStringLiteral("footerLabel"));
    m_label->setRenderer(blockFormat(alignment));
    m_label->setText(m_text);
    m_label->setWordWrap(true);
    adopt(m_label.data(), static_cast<QQuickItem *>(this));
    // The label wraps, so its height depends on the width it is given, and the entry has to
    // measure again at each width change.
    connect(this, &QQuickItem::widthChanged, this, &DescriptionFieldFooter::layout);
    layout();
}

void DescriptionFieldFooter::layout()
{
    // The width is set before the height is read, otherwise the entry would take the height of the
    // previous wrapping.
    m_label->setWidth(width());
    setImplicitHeight(m_label->height());
    setHeight(m_label->height());
}

DescriptionField::DescriptionField(const QVariantMap &record, QQuickItem *parent)
    : BuiltOnDisplay(parent)
    , m_descriptionText(present(record, QStringLiteral("description")))
    , m_dissmisalTime(present(record, QStringLiteral("dissmisalTime")))
    , m_departureTime(present(record, QStringLiteral("departureTime")))
{
    m_descriptionTextFormat = blockFormat(QStringLiteral("left"));
    // Only the description's own copy of the format gets this leading; the footer entries keep
    // theirs.
    m_descriptionTextFormat.leading = units(-10);
    // A width set before the block is built has no children to place yet; build ends with a layout
    // of its own that uses it.
    connect(this, &QQuickItem::widthChanged, this, [this] {
        if (isBuilt())
            layout();
    });
}

DescriptionField *DescriptionField::create(QObject *owner, const QVariantMap &record)
{
    // Without an engine no view can be loaded, so the object is made directly and gets its record
    // through the constructor. In the other branch the view creates it with an empty record, and
    // the three texts must be filled in before build runs.
    if (!ViewFactory::engine()) {
        auto *bare = new DescriptionField(record);
        bare->setParent(owner);
        return bare;
    }
    auto *field = ViewFactory::create<DescriptionField>(
        QStringLiteral("screens/scheduledetail/DescriptionFieldView.qml"), nullptr);
    field->setParent(owner);
    // The view made it bare: hand it the record now.
    field->m_descriptionText = present(record, QStringLiteral("description"));
    field->m_dissmisalTime = present(record, QStringLiteral("dissmisalTime"));
    field->m_departureTime = present(record, QStringLiteral("departureTime"));
    return field;
}

QVariantMap DescriptionField::recordFrom(const QVariantMap &item)
{
    QVariantMap record;
    // Values become text on the way, because the block accepts nothing else. The target keys must
    // keep their exact spelling, "dissmisalTime" included, as the constructor and create look them
    // up by it.
    const auto copy = [&](const QString &from, const QString &to) {
        const QVariant value = item.value(from);
        if (Toolbelt::hasValue(value, true))
            record.insert(to, Toolbelt::textForm(value));
    };
    copy(QStringLiteral("description"), QStringLiteral("description"));
    copy(QStringLiteral("dismissal"), QStringLiteral("dissmisalTime"));
    copy(QStringLiteral("departure"), QStringLiteral("departureTime"));
    return record;
}

int DescriptionField::cutPosition(const QString &text)
{
    // A text shorter than CUT_LENGTH is cut at its own end, which keeps the searches below inside
    // the text.
    int cut = qMin<int>(CUT_LENGTH, text.size());
    // A tag opened before the cut and closed at or after it.
    const int tagStart = text.lastIndexOf(QLatin1Char('<'), cut - 1);
    // With the cut at 151, a "<b>" starting at 149 has its ">" at 151 and would be split, so the
    // cut moves back to 149. A "<" that is never closed gives -1 here and leaves the cut alone.
    if (tagStart >= 0 && text.indexOf(QLatin1Char('>'), tagStart) >= cut)
        return tagStart;
    // An entity such as "&amp;" or "&#38;" that the cut would split.
    static const QRegularExpression entity(QStringLiteral("&#?[A-Za-z0-9]{1,10};"));
    const int ampersand = text.lastIndexOf(QLatin1Char('&'), cut - 1);
    if (ampersand >= 0) {
        // The match is anchored at the ampersand, so an entity further on cannot be taken for this
        // one. For a cut at 151, "&amp;" starting at 148 ends at 153 and moves the cut to 148;
        // starting at 146 it ends at 151 and stays whole.
        const QRegularExpressionMatch match = entity.match(text, ampersand, QRegularExpression::NormalMatch,
                                                           QRegularExpression::AnchorAtOffsetMatchOption);
        if (match.hasMatch() && match.capturedEnd() > cut)
            return ampersand;
    }
    return cut;
}

QString DescriptionField::cutText(const QString &text, const QString &schoolColour)
{
    return text.left(cutPosition(text)) + QStringLiteral("...<b><font color=\"") + schoolColour
           + QStringLiteral("\"> more</font></b>");
}

QQuickItem *DescriptionField::descriptionLabelItem() const
{
    return m_description;
}

void DescriptionField::setBackgroundColor(const QColor &colour)
{
    m_background = colour;
    emit backgroundChanged();
}

void DescriptionField::build()
{
    // Two entries are aligned to the outer edges, while a single one is centred. The alignment is
    // fixed here and not revisited by layout.
    const bool both = !m_dissmisalTime.isEmpty() && !m_departureTime.isEmpty();
    if (!m_dissmisalTime.isEmpty() || !m_departureTime.isEmpty()) {
        m_footer = new QQuickItem;
        m_footer->setObjectName(QStringLiteral("footer"));
        adopt(m_footer.data(), static_cast<QQuickItem *>(this));
        if (!m_dissmisalTime.isEmpty()) {
            m_dissmisal = new DescriptionFieldFooter(DISMISSAL, m_dissmisalTime,
                                                     both ? QStringLiteral("left") : QStringLiteral("center"));
            m_dissmisal->setObjectName(QStringLiteral("dismissal"));
            adopt(m_dissmisal.data(), m_footer.data());
        }
        if (!m_departureTime.isEmpty()) {
            m_departure = new DescriptionFieldFooter(DEPARTURE, m_departureTime,
                                                     both ? QStringLiteral("right") : QStringLiteral("center"));
            m_departure->setObjectName(QStringLiteral("departure"));
            adopt(m_departure.data(), m_footer.data());
        }
    }
    if (!m_descriptionText.isEmpty()) {
        m_description = ViewFactory::create<AppLabel>(QStringLiteral("common/AppLabelView.qml"), nullptr);
        m_description->setObjectName(QStringLiteral("description"));
        m_description->setRenderer(m_descriptionTextFormat);
        m_description->setWordWrap(true);
        m_description->setPadding(QMarginsF(units(PADDING_H), units(PADDING_V), units(PADDING_H), units(PADDING_V)));
        // At the threshold of 162 a cut at 151 hides 11 characters, more than the 8 visible ones
        // of "... more" that replace them.
        if (m_descriptionText.size() >= CUT_THRESHOLD) {
            const QString colour = Toolbelt::textForm(Constants::APP_DATA.value(QStringLiteral("school_color")));
            m_descriptionTextCurrent = cutText(m_descriptionText, colour);
            // The flag starts out true, so a text short enough to show whole never becomes
            // tappable.
            m_descriptionExpanded = false;
        } else {
            m_descriptionTextCurrent = m_descriptionText;
        }
        m_description->setText(m_descriptionTextCurrent);
        adopt(m_description.data(), static_cast<QQuickItem *>(this));
    }
    // Layout comes after all children exist, and the signal last, so that bindings on the label
    // and on tappable read the finished state.
    layout();
    emit descriptionChanged();
}

void DescriptionField::layout()
{
    const double w = width();
    double y = 0;
    if (m_footer) {
        // The clamp keeps the inner width from going negative while the block is still narrower
        // than its two side paddings.
        const double inner = qMax(0.0, w - 2 * units(PADDING_H));
        const bool both = m_dissmisal && m_departure;
        double rowHeight = 0;
        double x = units(PADDING_H);
        for (DescriptionFieldFooter *entry : {m_dissmisal.data(), m_departure.data()}) {
            if (!entry)
                continue;
            // With an inner width of 800, two entries get 400 each and the second starts 400 to
            // the right of the first. Setting the width makes the entry measure itself again, so
            // its height is current when it is read below.
            entry->setWidth(both ? inner / 2 : inner);
            entry->setPosition({x, units(PADDING_V)});
            x += entry->width();
            rowHeight = qMax(rowHeight, entry->height());
        }
        m_footer->setSize({w, rowHeight + 2 * units(PADDING_V)});
        y += m_footer->height();
    }
    if (m_description) {
        m_description->setPosition({0, y});
        m_description->setWidth(w);
        // The implicit height is read after the width is set, since the wrapping decides it; a
        // short text still gets the minimum height.
        m_description->setHeight(qMax(units(MIN_LABEL_HEIGHT), m_description->implicitHeight()));
        y += m_description->height();
    }
    // Only width changes trigger a layout, so setting the height here does not call it again.
    setImplicitHeight(y);
    setHeight(y);
}

void DescriptionField::expand()
{
    UncaughtErrors::guard(QStringLiteral("DescriptionField::expand"), [this] {
        // Later taps, and taps on a block without a description, do nothing.
        if (!m_description || m_descriptionExpanded)
            return;
        // The flag changes before the signal goes out, because isTappable reads it when the
        // bindings update.
        m_descriptionExpanded = true;
        m_descriptionTextCurrent = m_descriptionText;
        m_description->setText(m_descriptionTextCurrent);
        // The whole text is taller than the cut one, so the block must grow; its height change is
        // what tells the page to move the items below.
        layout();
        emit descriptionChanged();
    });
}
