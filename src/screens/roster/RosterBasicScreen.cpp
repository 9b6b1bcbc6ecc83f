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
    : ContentScreen({.id = QStringLiteral("roster-main"),
                     .action = StudentData::ACTION,
                     .ownFields = {QStringLiteral("0")},
                     .answers = Answers::FirstOnly,
                     .loadsOnOpen = false},
                    parent)
{
}

QVariantMap RosterBasicScreen::profileItem(const QVariant &answer)
{
    const QVariantMap s = StudentData::record(answer);
    const QVariant number = s.value(QStringLiteral("student_number"));
    const QVariant position = s.value(QStringLiteral("student_position"));
    const QString jersey = Toolbelt::textForm(CommonFunctions().nullValidation(number));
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

QString RosterBasicScreen::requestParams() const
{
    return StudentData::reloadParams();
}

void RosterBasicScreen::setupPage()
{
    m_scroller = ProfileScroller::create();
    m_scroller->setObjectName(QStringLiteral("scroller"));
    m_scroller->setParent(this);
    m_scroller->setParentItem(this);
    connect(m_scroller, &ProfileScroller::scrolled, this, &ContentScreen::onListScroll);
    if (PullToRefreshLayout *loader = pullToRefreshLoader())
        connect(loader, &PullToRefreshLayout::stateChanged, this, &RosterBasicScreen::layout);
    layout();
    buildProfile();
}

void RosterBasicScreen::layout()
{
    const double pageHeight = Constants::STAGE_HEIGHT - Constants::INTERNAL_HEADER_HEIGHT;
    const double top = stackTop(nullptr, nullptr) + loaderRoom();
    setHeight(pageHeight);
    m_scroller->setPosition({0, top});
    m_scroller->setSize({Constants::STAGE_WIDTH, pageHeight});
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
    const double pageHeight = m_scroller->height();
    m_panel = new ExtendedAboutRenderer(pageHeight, fields);
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->setData(item);
    m_scroller->setMinContentHeight(pageHeight + units(CUSTOM_FIELD_EXTRA) * fields.size());
    m_scroller->addItem(m_panel);
}

void RosterBasicScreen::handleAnswer(const QVariant &answer, const Delivery &)
{
    // The reload replaces the whole panel; without a record the page stays empty.
    m_scroller->clear();
    if (!StudentData::hasRecord(answer))
        return;
    Constants::STUDENT_DATA = answer;
    buildProfile();
}
