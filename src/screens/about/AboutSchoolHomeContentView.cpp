/*
 * Shows a school's details from a web answer on a page in the school's colour. setupPage paints
 * the status strip before there is an answer; handleAnswer then keeps the answer in the shared
 * constants and in the page's details, and both builders read it back through details(), so
 * setDetails must run before them. The header is built once, while the column of rows is emptied
 * and filled again for each usable answer. The rows come from helpers of InformationPage and are
 * placed together by layoutColumn at the end.
 */
#include "screens/about/AboutSchoolHomeContentView.h"

#include "common/AppButtonFactory.h"
#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "gadgets/BroltExternalHeader.h"
#include "gadgets/TextGadget.h"

AboutSchoolHomeContentView::AboutSchoolHomeContentView(QQuickItem *parent)
    : InformationPage({QStringLiteral("about-school-home"), QStringLiteral("getSchool")},
                      {QStringLiteral("school_url"), QStringLiteral("school_email"), QStringLiteral("school_phone"),
                       QStringLiteral("school_address")},
                      parent)
{}

quint32 AboutSchoolHomeContentView::schoolColour()
{
    return CommonFunctions().ParseColorValue(Constants::APP_DATA.value(QStringLiteral("school_color2")));
}

QString AboutSchoolHomeContentView::cityLine(const QVariantMap &details)
{
    // A missing field reads as an empty text, but the separators stay: "Salem", "OR" and "97301"
    // give "Salem , OR 97301", while a missing zip leaves "Salem , OR " with its trailing space.
    const auto text = [&details](const char *field) { return details.value(QLatin1String(field)).toString(); };
    return text("city") + QStringLiteral(" , ") + text("state") + QLatin1Char(' ') + text("zip");
}

void AboutSchoolHomeContentView::setupPage()
{
    setStatusStrip(schoolColour());
    showScrollArea(false);
}

void AboutSchoolHomeContentView::handleAnswer(const QVariant &answer, const Delivery &)
{
    // An empty answer changes nothing, so contents built from an earlier answer stay on screen.
    if (!answer.isValid() || answer.isNull())
        return;
    Constants::SCHOOL_DATA = answer;
    setDetails(answer.toMap());
    trackScreen(Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/aboutSchool/"));
    if (!header())
        buildHeader();
    buildContents();
}

void AboutSchoolHomeContentView::buildHeader()
{
    const QVariantMap d = details();
    auto *group = logoGroup(d.value(QStringLiteral("school_logo")), Constants::STAGE_WIDTH, units(380), 0, false);
    const QString name = d.value(QStringLiteral("school_name")).toString();
    double height = units(380);
    if (!name.isEmpty()) {
        AppLabel *label = CommonFunctions().GenerateLabel(name, QStringLiteral("OpenSansBold"), units(70), 0xFFFFFF,
                                                          QStringLiteral("center"));
        label->setObjectName(QStringLiteral("schoolName"));
        label->setWordWrap(true);
        // The width must be set before the height is read below: a long name wraps at this width,
        // and its line count decides how tall the group gets.
        label->setWidth(Constants::STAGE_WIDTH);
        label->setParent(group);
        label->setParentItem(group);
        label->setPosition({0, units(380) + units(1)});
        // In design units the label starts at 381: one 90 high makes the group 471 high, one 15
        // high would end at 396 and is raised to 400. Without a name the height stays 380.
        height = qMax(units(400), label->y() + label->height());
    }
    group->setSize({Constants::STAGE_WIDTH, height});
    group->setImplicitWidth(Constants::STAGE_WIDTH);
    group->setImplicitHeight(height);
    setHeader(BroltExternalHeader::create(this, 0, units(632), schoolColour(), false, {},
                                          AppButtonFactory::getInstance().generateMainMenuButton(), group, nullptr,
                                          units(610), 0, units(47)));
}

void AboutSchoolHomeContentView::buildContents()
{
    const QVariantMap d = details();
    const auto text = [&d](const char *field) { return d.value(QLatin1String(field)).toString(); };
    // Rows of the previous answer go first, otherwise a second answer would add its rows to them.
    clearColumn();
    showScrollArea(true);
    const double side = units(60);
    if (present(d, QStringLiteral("school_tagline")))
        addText(QStringLiteral("captionLabel"), text("school_tagline"), QStringLiteral("OpenSansBold"), units(70),
                0xD8880C, QStringLiteral("center"), {side, units(60), side, 0});
    if (present(d, QStringLiteral("school_bio")))
        addText(QStringLiteral("detailLabel"),
                TextGadget::getTextWrappedInFontTag(text("school_bio"), QStringLiteral("OpenSansLight"), units(48),
                                                    0xFFFFFF),
                QStringLiteral("OpenSansLight"), units(50), 0xFFFFFF, QStringLiteral("left"), {side, 0, side, 0});
    // The extra test keeps a field that is there but holds an empty text from adding a card
    // without a picture.
    if (present(d, QStringLiteral("school_photo")) && !text("school_photo").isEmpty())
        addPhotoCard(text("school_photo"));
    // Only school_video decides on the card; a missing cover or type is passed on as an empty
    // text.
    if (present(d, QStringLiteral("school_video")))
        addVideoCard(text("video_cover"), text("school_video"), text("video_type"));
    addText(
        QStringLiteral("addressLabel"),
        TextGadget::getTextWrappedInFontTag(text("school_name"), QStringLiteral("OpenSansBold"), units(50), 0xFFFFFF),
        QStringLiteral("OpenSansLight"), units(50), 0xFFFFFF, QStringLiteral("center"));
    // The city line depends on the street address: an answer with a city but no school_address
    // shows neither.
    if (present(d, QStringLiteral("school_address"))) {
        AppButton *address = addButton(QStringLiteral("addressText"), text("school_address"),
                                       QStringLiteral("OpenSans"), units(50), 0xFFFFFF);
        setOffset(address, -units(20));
        addText(QStringLiteral("cityLine"), cityLine(d), QStringLiteral("OpenSans"), units(50), 0xFFFFFF,
                QStringLiteral("center"));
    }
    addDivider();
    addContactButtons();
    addSocialRow(true, Constants::BOTTOM_BAR_HEIGHT);
    layoutColumn(units(40), 0, 0);
}
