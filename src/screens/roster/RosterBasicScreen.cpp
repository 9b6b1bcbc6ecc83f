/*
 * Draws one athlete's profile as a panel inside a scroller. Setup sizes the scroller and builds
 * the panel from the answer already held in Constants::STUDENT_DATA; a later answer clears the
 * scroller, takes the place of the stored one and goes through the same build. The stored answer
 * is therefore the single source of the panel and has to be set before buildProfile() runs.
 */
#include "screens/roster/RosterBasicScreen.h"

#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "screens/roster/ExtendedAboutRenderer.h"
#include "screens/roster/ProfileScroller.h"
#include "screens/roster/StudentData.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "utils/stripBreakTag.h"

RosterBasicScreen::RosterBasicScreen(QQuickItem *parent)
    : AthletePage(QStringLiteral("roster-main"), parent)
{}

QVariantMap RosterBasicScreen::profileItem(const QVariant &answer)
{
    const QVariantMap s = StudentData::record(answer);
    const QVariant number = s.value(QStringLiteral("student_number"));
    const QVariant position = s.value(QStringLiteral("student_position"));
    const QString jersey = Toolbelt::textForm(CommonFunctions().nullValidation(number));
    // The custom fields come from the top level of the answer, beside the student list, and not
    // from the student record. A position that is not text skips the tag stripping and passes
    // unchanged.
    return {{QStringLiteral("playerName"), StudentData::fullName(s)},
            {QStringLiteral("jersey"), jersey},
            {QStringLiteral("years"), s.value(QStringLiteral("student_year"))},
            {QStringLiteral("playerImage"), s.value(QStringLiteral("student_photo"))},
            {QStringLiteral("playerLargeImage"), s.value(QStringLiteral("pro_head_photo"))},
            {QStringLiteral("playerPosition"),
             Toolbelt::isText(position) ? QVariant(stripBreakTag(position.toString())) : position},
            {QStringLiteral("playerHeight"), s.value(QStringLiteral("student_height"))},
            {QStringLiteral("playerWeight"), s.value(QStringLiteral("student_weight"))},
            {QStringLiteral("custom_label_data"), answer.toMap().value(QStringLiteral("custom_fields")).toList()}};
}

void RosterBasicScreen::setupPage()
{
    makeScroller([this] { layout(); });
    // The scroller needs its size first, because buildProfile() takes the panel's height from it.
    layout();
    buildProfile();
}

void RosterBasicScreen::layout()
{
    const double pageHeight = Constants::STAGE_HEIGHT - Constants::INTERNAL_HEADER_HEIGHT;
    const double top = stackTop(nullptr, nullptr) + loaderRoom();
    setHeight(pageHeight);
    scroller()->setPosition({0, top});
    scroller()->setSize({Constants::STAGE_WIDTH, pageHeight});
}

void RosterBasicScreen::buildProfile()
{
    const QVariantMap student = StudentData::record(Constants::STUDENT_DATA);
    if (student.isEmpty())
        return;
    trackScreen(StudentData::athletePath(student));
    StudentData::showBanner(Constants::SELECTED_SPORT + QLatin1Char('/') + Constants::currentScreenName);
    const QVariantMap item = profileItem(Constants::STUDENT_DATA);
    const QVariantList fields = item.value(QStringLiteral("custom_label_data")).toList();
    const double pageHeight = scroller()->height();
    m_panel = new ExtendedAboutRenderer(pageHeight, fields);
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->setData(item);
    // With three custom fields the content is at least the page height plus three times units(40)
    // tall.
    scroller()->setMinContentHeight(pageHeight + units(CUSTOM_FIELD_EXTRA) * fields.size());
    scroller()->addItem(m_panel);
}

void RosterBasicScreen::handleAnswer(const QVariant &answer, const Delivery &)
{
    // The reload replaces the whole panel; without a record the page stays empty.
    scroller()->clear();
    if (!StudentData::hasRecord(answer))
        return;
    // Stored before the build, which reads it from there. An answer without a record has already
    // returned, so the former one stays and reloadParams() can still take the student id from it.
    Constants::STUDENT_DATA = answer;
    buildProfile();
}
