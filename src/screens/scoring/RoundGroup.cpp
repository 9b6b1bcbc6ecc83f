/*
 * Holds what one round's group shows and turns the view's taps into signals for the sheet. The
 * three optional buttons are the stored state, and buttons() builds the view's list from them anew
 * on each read, so each change to them ends in buttonsChanged. The highlight box and Submit share
 * closeChanged instead. Calls from the view run inside UncaughtErrors::guard, and a tap is checked
 * against the stored state before it is passed on.
 */
#include "screens/scoring/RoundGroup.h"

#include "constants/Constants.h"
#include "core/UncaughtErrors.h"

RoundGroup::RoundGroup(QQuickItem *parent)
    : QQuickItem(parent)
{}

void RoundGroup::setBar(QQuickItem *bar)
{
    m_bar = bar;
    // setParent() hands over ownership, setParentItem() puts the row in the scene; neither does
    // the other's work. `bar` must not be null.
    bar->setParent(this);
    bar->setParentItem(this);
    emit barChanged();
}

void RoundGroup::setDeleteButton(const std::optional<Button> &b)
{
    m_delete = b;
    emit buttonsChanged();
}
void RoundGroup::setAddButton(const std::optional<Button> &b)
{
    m_add = b;
    emit buttonsChanged();
}
void RoundGroup::setEndButton(const std::optional<Button> &b)
{
    m_end = b;
    emit buttonsChanged();
}

void RoundGroup::clearButtons()
{
    m_delete.reset();
    m_add.reset();
    m_end.reset();
    emit buttonsChanged();
}

QVariantList RoundGroup::buttons() const
{
    QVariantList out;
    for (const std::optional<Button> *b : {&m_delete, &m_add, &m_end}) {
        if (!*b)
            continue;
        // The address of the member tells which button this is, so the delete look does not depend
        // on the button's name.
        const bool isDelete = b == &m_delete;
        // On a notched screen the unit shrinks to 0.75 and fontUnits grows to make up for it: 80 x
        // 0.75 is 60, as elsewhere, and 55 x 0.75 is 41.25 against 40. The const_cast is needed
        // because this getter is const while a delegate calls back into the group.
        out << QVariantMap{{QStringLiteral("name"), (*b)->name},
                           {QStringLiteral("label"), (*b)->label},
                           {QStringLiteral("texture"), isDelete      ? QStringLiteral("btn-delete-round")
                                                       : (*b)->small ? QStringLiteral("endQuarter-sm")
                                                                     : QStringLiteral("endQuarter")},
                           {QStringLiteral("small"), (*b)->small},
                           {QStringLiteral("active"), (*b)->active},
                           {QStringLiteral("isDelete"), isDelete},
                           {QStringLiteral("round"), (*b)->round},
                           // A delegate sees no outer ids: it gets its sizes and its group here.
                           {QStringLiteral("unit"), unit() * (notched() ? 0.75 : 1)},
                           {QStringLiteral("fontUnits"), isDelete ? (notched() ? 55 : 40) : (notched() ? 80 : 60)},
                           {QStringLiteral("group"), QVariant::fromValue(const_cast<RoundGroup *>(this))}};
    }
    return out;
}

QStringList RoundGroup::buttonNames() const
{
    QStringList out;
    for (const QVariant &b : buttons())
        out << b.toMap().value(QStringLiteral("name")).toString();
    return out;
}

void RoundGroup::showHighlight(const QString &prompt)
{
    m_highlight = true;
    m_prompt = prompt;
    // Each showing starts with an empty box, even if one was already open.
    m_highlightText.clear();
    emit closeChanged();
}

void RoundGroup::removeHighlight()
{
    m_highlight = false;
    m_highlightText.clear();
    emit closeChanged();
}

void RoundGroup::setHighlightText(const QString &text)
{
    // A text of 260 characters loses its last 10. The signal goes out even if the stored text
    // stays the same, so the view can drop what was typed past the limit.
    m_highlightText = text.left(HIGHLIGHT_MAX);
    emit closeChanged();
}

void RoundGroup::showSubmit(bool shown, bool active)
{
    m_submit = shown;
    m_submitActive = active;
    emit closeChanged();
}

bool RoundGroup::notched() const
{
    return Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR;
}

void RoundGroup::buttonPressed(const QString &name)
{
    UncaughtErrors::guard(QStringLiteral("RoundGroup::buttonPressed"), [&] {
        for (const std::optional<Button> *b : {&m_delete, &m_add, &m_end}) {
            if (*b && (*b)->name == name) {
                // The first button with the name ends the search, so an inactive one swallows its
                // tap.
                if ((*b)->active)
                    emit buttonTapped(this, name, (*b)->round);
                return;
            }
        }
    });
}

void RoundGroup::highlightEdited(const QString &text)
{
    UncaughtErrors::guard(QStringLiteral("RoundGroup::highlightEdited"), [&] {
        // Only typing emits highlightChanged, with the text as cut; a text the sheet sets itself
        // is not echoed back to it.
        setHighlightText(text);
        emit highlightChanged(m_highlightText);
    });
}

void RoundGroup::highlightFocus(bool focused)
{
    UncaughtErrors::guard(QStringLiteral("RoundGroup::highlightFocus"), [&] { emit highlightFocused(focused); });
}

void RoundGroup::submitPressed()
{
    UncaughtErrors::guard(QStringLiteral("RoundGroup::submitPressed"), [&] {
        if (m_submit && m_submitActive)
            emit submitTapped();
    });
}

double RoundGroup::unit()
{
    return Constants::SCALE_FACTOR;
}
