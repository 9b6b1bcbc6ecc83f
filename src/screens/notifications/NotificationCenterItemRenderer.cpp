/*
 * Fills a list row with three stacked texts on the left and a "View" label on the right, and
 * reports a tap on it to the stage. Setting a record keeps the variant, unpacks it into a typed
 * entry, refills the labels and lays the row out again. Both the tap and the visibility of "View"
 * depend on the typed entry, not on the variant. The width comes from outside, while the height is
 * worked out here and published as the implicit height, so a new width means a new layout.
 */
#include "screens/notifications/NotificationCenterItemRenderer.h"

#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/FontNames.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"

namespace {
AppLabel *makeLabel(QQuickItem *parent, const QString &name, const QString &font, double size)
{
    // Both parents are needed: the QObject parent deletes the label with the row, the item parent
    // makes it part of the drawn row.
    AppLabel *label = CommonFunctions().GenerateLabel(QStringLiteral(" "), font, units(size), 0xFFFFFF);
    label->setObjectName(name);
    label->setParent(parent);
    label->setParentItem(parent);
    return label;
}
} // namespace

NotificationCenterItemRenderer::NotificationCenterItemRenderer(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_time = makeLabel(this, QStringLiteral("time"), FontNames::OPEN_SANS_SEMIBOLD, 35);
    m_sport = makeLabel(this, QStringLiteral("sport"), FontNames::OPEN_SANS_SEMIBOLD, 52);
    m_sport->setWordWrap(true);
    m_message = makeLabel(this, QStringLiteral("message"), FontNames::OPEN_SANS_LIGHT, 52);
    m_message->setWordWrap(true);
    m_view = makeLabel(this, QStringLiteral("view"), FontNames::OPEN_SANS_SEMIBOLD, 35);
    m_view->setText(QStringLiteral("View"));
    m_view->setVisible(false);
    layout();
}

// Walks the text once and cuts only on meeting a further visible character after `count` have been
// counted. With count 2, "abc" becomes "ab...", while "ab" followed by nothing but closing tags
// comes back whole.
QString NotificationCenterItemRenderer::truncateVisible(const QString &html, int count)
{
    int visible = 0;
    qsizetype i = 0;
    const qsizetype n = html.size();
    // An unclosed tag runs to the end of the text, which ends the loop below instead of letting it
    // hang.
    const auto skipTag = [&](qsizetype from) {
        const qsizetype close = html.indexOf(QLatin1Char('>'), from);
        return close < 0 ? n : close + 1;
    };
    // One visible character starting at `from`: its end.
    const auto nextVisible = [&](qsizetype from) -> qsizetype {
        if (html.at(from) == QLatin1Char('&')) {
            const qsizetype semi = html.indexOf(QLatin1Char(';'), from);
            // A real entity is short and holds no blank; a lone "&" is one character.
            if (semi > from + 1 && semi - from <= 32 && !html.mid(from, semi - from).contains(QLatin1Char(' ')))
                return semi + 1;
        }
        // A surrogate pair counts as one character, so the cut cannot leave half of it behind.
        if (html.at(from).isHighSurrogate() && from + 1 < n && html.at(from + 1).isLowSurrogate())
            return from + 2;
        return from + 1;
    };
    // Where the last counted character ended: a longer text is cut there.
    qsizetype end = 0;
    while (i < n) {
        if (html.at(i) == QLatin1Char('<')) {
            i = skipTag(i);
            continue;
        }
        // Cutting at `end` rather than at `i` drops the tags that stand between the last counted
        // character and this one.
        if (visible == count)
            return html.left(end) + QStringLiteral("...");
        i = nextVisible(i);
        end = i;
        ++visible;
    }
    return html;
}

QString NotificationCenterItemRenderer::messageText(const NotificationCenterItemVO &entry)
{
    QString prefix;
    if (!entry.category().isEmpty())
        prefix = QStringLiteral("<i>") + entry.category() + QStringLiteral("</i>: ");
    // The category is put in front after the cut, so its length takes nothing from the message's
    // allowance.
    return prefix + truncateVisible(entry.message(), MESSAGE_MAX);
}

void NotificationCenterItemRenderer::setRecord(const QVariant &record)
{
    m_record = record;
    // The exact type is checked because value() would turn a foreign variant into a default entry,
    // which would then pass for a real one.
    if (record.metaType() == QMetaType::fromType<NotificationCenterItemVO>())
        m_entry = record.value<NotificationCenterItemVO>();
    else
        m_entry.reset();
    if (m_entry) {
        m_time->setText(m_entry->timeLabel());
        m_sport->setText(m_entry->sportLabel());
        m_message->setText(messageText(*m_entry));
    } else {
        for (AppLabel *label : {m_time.data(), m_sport.data(), m_message.data()})
            label->setText(QStringLiteral(" "));
    }
    m_view->setVisible(viewShown());
    emit recordChanged();
    layout();
}

void NotificationCenterItemRenderer::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        layout();
}

void NotificationCenterItemRenderer::layout()
{
    // The flag stops a width change set off by the layout from starting a second one inside the
    // first; the label check covers calls without labels.
    if (m_laying || !m_time)
        return;
    m_laying = true;
    const double padLeft = units(25), padRight = units(25), padTop = units(15), padBottom = units(20);
    const QSizeF viewSize = m_view->measure();
    // Room for "View" is kept even while it is hidden, so the texts wrap at the same width with
    // and without a route.
    const double columnWidth = qMax(0.0, width() - padLeft - padRight - viewSize.width() - units(15));
    double columnHeight = 0;
    for (AppLabel *label : {m_time.data(), m_sport.data(), m_message.data()}) {
        // The width goes first, because the height of a wrapped text depends on it.
        label->setWidth(columnWidth);
        const double h = label->measure().height();
        label->setHeight(h);
        columnHeight += h + (label == m_time ? units(15) : 0);
    }
    // The taller side sets the line height and the other is centred in it: texts 200 high beside a
    // "View" 50 high start at the top padding, and "View" sits 75 lower.
    const double lineHeight = qMax(columnHeight, viewSize.height());
    double y = padTop + (lineHeight - columnHeight) / 2;
    for (AppLabel *label : {m_time.data(), m_sport.data(), m_message.data()}) {
        label->setPosition({padLeft, y});
        y += label->height() + (label == m_time ? units(15) : 0);
    }
    m_view->setSize(viewSize);
    m_view->setPosition({width() - padRight - viewSize.width(), padTop + (lineHeight - viewSize.height()) / 2});
    setImplicitHeight(padTop + lineHeight + padBottom);
    m_laying = false;
}

void NotificationCenterItemRenderer::tap()
{
    UncaughtErrors::guard(QStringLiteral("NotificationCenterItemRenderer::tap"), [this] {
        if (!m_entry || !m_entry->route())
            return;
        // The start-up object takes the entry itself and makes its route the pending one.
        Stage::instance().dispatchEvent(SELECTED_EVENT, QVariant::fromValue(*m_entry));
    });
}
