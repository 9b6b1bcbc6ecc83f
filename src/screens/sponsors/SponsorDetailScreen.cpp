/*
 * Fetches one sponsor by id and builds its page from the answer. handleAnswer() stores the answer
 * and calls build(), which clears the column, replaces the strip and header, adds the items from
 * top to bottom and lays them out last. Nothing is kept from an earlier build, so it can run again
 * for each answer. Contact, social and tap handling come from InformationPage, driven by the field
 * names given in the constructor.
 */
#include "screens/sponsors/SponsorDetailScreen.h"

#include "common/AppButtonFactory.h"
#include "common/AppButton.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "gadgets/BroltExternalHeader.h"
#include "gadgets/TextGadget.h"
#include "core/QueryBuilder.h"

// The last contact field, the address, is left empty, so the base class treats no control as a
// link to directions.
SponsorDetailScreen::SponsorDetailScreen(QQuickItem *parent)
    : InformationPage(
        {QStringLiteral("sponsor-detail"), QStringLiteral("getSponsor"), {}, Answers::FirstOnly},
        {QStringLiteral("sponsor_url"), QStringLiteral("sponsor_email"), QStringLiteral("sponsor_phone"), {}}, parent)
{}

void SponsorDetailScreen::setSponsorId(const QString &id)
{
    // Setting the same id again emits nothing. A new id is just stored and signalled here;
    // requestParams() reads it when a request is made.
    if (id == m_sponsorId)
        return;
    m_sponsorId = id;
    emit sponsorIdChanged();
}

QueryBuilder SponsorDetailScreen::requestParams() const
{
    // The id comes from an earlier answer: encoded, it can only ever be this one value.
    return QueryBuilder{{QStringLiteral("sponsor_id"), m_sponsorId}};
}

quint32 SponsorDetailScreen::colourOf(const QVariantMap &details)
{
    return CommonFunctions().ParseColorValue(details.value(QStringLiteral("sponsor_color")));
}

void SponsorDetailScreen::handleAnswer(const QVariant &answer, const Delivery &)
{
    // An empty answer leaves the page as it stands.
    if (answer.isNull() || !answer.isValid())
        return;
    // Has to come before build(), which reads the answer back through details(), as do the contact
    // buttons and the social row.
    setDetails(answer.toMap());
    build();
}

void SponsorDetailScreen::build()
{
    const QVariantMap d = details();
    // A missing field reads as an empty string. The lambda holds d by reference and must not
    // outlive this call.
    const auto text = [&d](const char *field) { return d.value(QLatin1String(field)).toString(); };
    trackScreen(Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sponsors/") + text("sponsor_name")
                + QStringLiteral("/"));

    // A pull's answer rebuilds everything, header included.
    clearColumn();
    const quint32 colour = colourOf(d);
    setStatusStrip(colour);
    AppButton *back = AppButtonFactory::getInstance().generateMainMenuBackButton({}, Commands::BACK_EXTERNAL, true);
    // The logo group is units(454) plus units(110) high, which fits within the header's
    // units(758).
    setHeader(BroltExternalHeader::create(
        this, 0, units(758), colour, false, {}, back,
        logoGroup(d.value(QStringLiteral("sponsor_logo")), units(600), units(454), units(110), true), nullptr,
        units(615), 0, units(47)));

    const double side = units(60);
    // These checks ask whether the field exists and is not null, so an empty tagline still adds
    // its label and takes up a gap.
    if (present(d, QStringLiteral("sponsor_tagline")))
        addText(QStringLiteral("captionLabel"), text("sponsor_tagline"), QStringLiteral("OpenSansBold"), units(70),
                0xB16633, QStringLiteral("center"), {side, units(30), side, 0});
    if (present(d, QStringLiteral("sponsor_bio")))
        addText(QStringLiteral("detailLabel"),
                TextGadget::getTextWrappedInFontTag(text("sponsor_bio"), QStringLiteral("OpenSansLight"), units(48),
                                                    0xFFFFFF),
                QStringLiteral("OpenSansLight"), units(50), 0xFFFFFF, QStringLiteral("left"), {side, 0, side, 0});
    if (present(d, QStringLiteral("sponsor_photo")))
        addPhotoCard(text("sponsor_photo"));
    if (present(d, QStringLiteral("sponsor_video"))) {
        const CommonFunctions common;
        // The cover is worked out from the video, its player type and video_cover together. The
        // type and cover fields carry no "sponsor_" prefix, unlike the others.
        const QString cover = common.getVideoCover(d.value(QStringLiteral("sponsor_video")),
                                                   common.getVideoPlayer(d.value(QStringLiteral("video_type"))),
                                                   d.value(QStringLiteral("video_cover")));
        addVideoCard(cover, text("sponsor_video"), text("video_type"));
    }
    // Added without a check, so the column has this text for every answer: the name, a line break,
    // then the address. It is a plain text and does not react to taps.
    addText(
        QStringLiteral("addressLabel"),
        TextGadget::getTextWrappedInFontTag(text("sponsor_name"), QStringLiteral("OpenSansBold"), units(50), 0xFFFFFF)
            + QStringLiteral("<br>")
            + TextGadget::getTextWrappedInFontTag(text("sponsor_address"), QStringLiteral("OpenSansLight"), units(50),
                                                  0xFFFFFF),
        QStringLiteral("OpenSansLight"), units(50), 0xFFFFFF, QStringLiteral("center"));
    addDivider();
    addContactButtons();
    addSocialRow(false, 0);
    // Runs after the last item is added, since it sets every position and the content height. The
    // bottom padding equals the bottom bar's height: the scroll area reaches the stage's end, and
    // this lets the last item scroll clear of the bar.
    layoutColumn(units(60), Constants::STATUS_BAR_HEIGHT, Constants::BOTTOM_BAR_HEIGHT);
}
