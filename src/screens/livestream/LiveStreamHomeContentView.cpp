/*
 * Requests the stream's data and builds the page from the answer: handleAnswer stores the address
 * and the next date, setScreen then makes the header and the column from them, and the description
 * is filled in last. Play buttons come back as click events, which onClickBtn looks up in the
 * command table; the command reads the address stored at that moment.
 */
#include "screens/livestream/LiveStreamHomeContentView.h"

#include "common/AppButtonFactory.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "constants/NavigationNames.h"
#include "gadgets/BroltExternalHeader.h"
#include "gadgets/TextGadget.h"
#include "gadgets/logos/LiveStreamCenterPanel.h"
#include "gadgets/logos/SchoolLogo_AboutSchoolAndLiveStream.h"
#include "screens/news/SportContentPage.h"
#include "tulk/toolbelt/Toolbelt.h"

LiveStreamHomeContentView::LiveStreamHomeContentView(QQuickItem *parent)
    : InformationPage({.id = PAGE_ID, .action = QStringLiteral("getLivestream"), .answers = Answers::FirstOnly}, {},
                      parent)
{}

quint32 LiveStreamHomeContentView::backgroundColour()
{
    return CommonFunctions().ParseColorValue(Constants::APP_DATA.value(QStringLiteral("background_color")));
}

void LiveStreamHomeContentView::setupPage()
{
    // There is nothing to scroll before the answer; setScreen shows the area again once the column
    // is filled.
    showScrollArea(false);
    listen(CommonFunctions::BUTTON_CLICKED, [this](const StageEvent &event) { onClickBtn(event); });
}

void LiveStreamHomeContentView::handleAnswer(const QVariant &answer, const Delivery &)
{
    // An answer of another type changes nothing: the stored address and date stay, and no screen
    // is built from it.
    if (answer.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap root = answer.toMap();
    // An answer without an address clears the former one, so play can't open a stream from an
    // earlier answer.
    m_streamUrl = Toolbelt::hasValue(root.value(QStringLiteral("liveStreamUrl")))
                      ? root.value(QStringLiteral("liveStreamUrl")).toString()
                      : QString();
    const QVariant next = root.value(QStringLiteral("liveStreamNextDate"));
    // The flag and the text must be set before setScreen, which reads both to decide whether the
    // next-stream label is made.
    m_hasNextDate = Toolbelt::hasValue(next, true);
    m_nextStreamDate = m_hasNextDate ? next.toString() : QString();
    setScreen();
    if (m_description)
        m_description->setText(Toolbelt::textForm(root.value(QStringLiteral("liveStreamDesc"))));
    // setScreen laid the column out while the description was still empty, so it is laid out again
    // to count the height of the real text.
    layoutColumn(units(42), 0, 0);
}

void LiveStreamHomeContentView::setScreen()
{
    const quint32 colour = backgroundColour();
    setStatusStrip(colour);
    auto *logo = new SchoolLogo_AboutSchoolAndLiveStream(
        Constants::APP_DATA.value(QStringLiteral("school_logo")), units(400), units(1),
        Toolbelt::textForm(Constants::APP_DATA.value(QStringLiteral("school_name"))));
    logo->setObjectName(QStringLiteral("schoolLogoPanel"));
    setHeader(BroltExternalHeader::create(this, Constants::STAGE_WIDTH, units(632), colour, false, {},
                                          AppButtonFactory::getInstance().generateMainMenuButton(), logo, nullptr,
                                          units(632), 0, units(56)));

    // Emptying the column first keeps a repeated build from adding a second set of labels under
    // the old one.
    clearColumn();
    showScrollArea(true);
    addText(QStringLiteral("headingLabel"), QStringLiteral("LIVE STREAM"), FontNames::OPEN_SANS_BOLD, units(70),
            0xFFFFFF, QStringLiteral("center"));
    m_description = addText(QStringLiteral("descriptionLabel"), {}, FontNames::OPEN_SANS_REGULAR, units(40), 0xFFFFFF,
                            QStringLiteral("center"));
    m_panel = new LiveStreamCenterPanel;
    m_panel->setObjectName(QStringLiteral("centerPanel"));
    put(m_panel);
    // The label joins two font-tagged pieces: the date "May 3" reads "Next Stream: May 3", with
    // the caption in light type and the date in semibold. Without a date the column ends at the
    // panel.
    if (m_hasNextDate)
        addText(QStringLiteral("nextStreamLabel"),
                TextGadget::getTextWrappedInFontTag(QStringLiteral("Next Stream: "), FontNames::OPEN_SANS_LIGHT,
                                                    units(50), 0xFFFFFF)
                    + TextGadget::getTextWrappedInFontTag(m_nextStreamDate, FontNames::OPEN_SANS_SEMIBOLD, units(50),
                                                          0xFFFFFF),
                FontNames::OPEN_SANS_LIGHT, units(50), 0xFFFFFF, QStringLiteral("center"));
    layoutColumn(units(42), 0, 0);
}

void LiveStreamHomeContentView::onClickBtn(const StageEvent &event)
{
    // The listener hears clicks of other buttons too. value() gives a null function pointer for a
    // name that isn't in the table, so those clicks are ignored here.
    if (const Command command = commands().value(event.data.toMap().value(QStringLiteral("btnName")).toString()))
        command(*this);
}

const QHash<QString, LiveStreamHomeContentView::Command> &LiveStreamHomeContentView::commands()
{
    // Built once, on the first call. The lambdas capture nothing, which lets them convert to the
    // plain function pointer Command; the page therefore comes in as an argument.
    static const QHash<QString, Command> table{
        {Commands::LIVE_STREAM_PLAY,
         [](LiveStreamHomeContentView &page) {
             if (page.m_streamUrl.isEmpty())
                 return;
             SportContentPage::callFrame("openVideoViewer", Q_ARG(QString, page.m_streamUrl),
                                         Q_ARG(QString, QStringLiteral("liveStream")));
         }},
    };
    return table;
}
