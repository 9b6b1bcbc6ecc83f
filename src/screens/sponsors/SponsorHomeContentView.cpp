/*
 * Shows the sponsor list under a strip and header, and reports the tapped sponsor to the shell.
 * setupPage() builds the fixed parts, and layout() works out the room left for the list, again
 * whenever the header's height changes. Each usable answer replaces the rows as a whole, with
 * logos added where the cache has them; selectRow() then reads the id from those same rows.
 */
#include "screens/sponsors/SponsorHomeContentView.h"

#include "common/AppButtonFactory.h"
#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltInternalHeader.h"
#include "images/CacheableTexture.h"
#include "views/AppEntry.h"

SponsorHomeContentView::SponsorHomeContentView(QQuickItem *parent)
    : ContentScreen({QStringLiteral("sponsor-home"),
                     QStringLiteral("getSponsorList"),
                     {QStringLiteral("sponsor_list")},
                     Answers::CachedThenFresh,
                     true},
                    parent)
{}

void SponsorHomeContentView::setupPage()
{
    trackScreen(Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sponsors/"));
    // Without a status bar m_strip stays null, and layout() passes it to stackTop() like that.
    if (Constants::STATUS_BAR_HEIGHT > 0) {
        m_strip = BroltBackground::plain(Constants::STAGE_WIDTH, Constants::STATUS_BAR_HEIGHT,
                                         QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR));
        m_strip->setParent(this);
        m_strip->setParentItem(this);
    }
    m_header = BroltInternalHeader::create(this);
    m_header->UpdateLeftItem(AppButtonFactory::getInstance().generateMainMenuButton());
    const QString title =
        Constants::SPONSOR_BUTTON_NAME.isEmpty() ? QStringLiteral("Sponsors") : Constants::SPONSOR_BUTTON_NAME;
    AppLabel *label = CommonFunctions().GenerateLabel(title, QStringLiteral("OpenSans"), units(78),
                                                      Constants::CONFIG_MAIN_HEADING_COLOR);
    label->setObjectName(QStringLiteral("title"));
    m_header->UpdateCenterItem(label);
    // Connected before showBanner(), so a header that grows with the banner shrinks the list.
    connect(m_header, &QQuickItem::heightChanged, this, &SponsorHomeContentView::layout);
    showBanner(m_header);
    layout();
}

void SponsorHomeContentView::layout()
{
    m_listTop = stackTop(m_strip, m_header);
    // With a stage of 2000, a status bar of 60, a bottom bar of 150 and a header of 190, the list
    // gets 1600. It never goes below 0, and a header that is gone counts as 0.
    m_listHeight = qMax(0.0, Constants::STAGE_HEIGHT - Constants::STATUS_BAR_HEIGHT - Constants::BOTTOM_BAR_HEIGHT
                                 - (m_header ? m_header->height() : 0));
    emit layoutChanged();
}

void SponsorHomeContentView::handleAnswer(const QVariant &answer, const Delivery &)
{
    if (!answer.isValid() || answer.isNull())
        return;
    const QVariant list = answer.toMap().value(QStringLiteral("sponsor_list"));
    // An answer that is no map gives an invalid value here and ends up in the same report. An
    // empty list passes and clears the rows.
    if (list.typeId() != QMetaType::QVariantList) {
        // The list keeps what it showed.
        UncaughtErrors::report(QStringLiteral("the sponsor list answer has no sponsor_list"),
                               QStringLiteral("SponsorHomeContentView answer"));
        return;
    }
    // The whole answer is shared as it came, before any textures are added; those go into the
    // rows' records alone.
    Constants::SPONSER_LIST = answer;
    QVariantList records = list.toList();
    CacheableTexture *logos = AppEntry::cacheableTexture();
    // The loop goes by reference because toMap() returns a copy: the changed record has to be
    // written back at the end of each pass.
    for (QVariant &entry : records) {
        QVariantMap record = entry.toMap();
        // A logo not in the cache yet starts downloading, so a later answer finds it.
        const QImage texture =
            logos ? logos->isDownloaded(record.value(QStringLiteral("sponsor_logo")).toString()) : QImage();
        // Without a cached image the key is left out, and SponsorRow then loads the logo from its
        // address.
        if (!texture.isNull())
            record.insert(QStringLiteral("texture"), texture);
        entry = record;
    }
    m_sponsors = records;
    // The view hears of the new rows before the scroll position is restored, so that there is
    // content to scroll.
    emit sponsorsChanged();
    restoreScrollPosition();
}

void SponsorHomeContentView::selectRow(int index)
{
    UncaughtErrors::guard(QStringLiteral("SponsorHomeContentView::selectRow"), [&] {
        // Covers the -1 of an empty selection as well as an index beyond a list that a later
        // answer made shorter.
        if (isDisposed() || index < 0 || index >= m_sponsors.size())
            return;
        // The shell gets the button name and the sponsor's id and opens the page itself; the id
        // keeps the type it had in the answer.
        Stage::instance().dispatchEvent(CommonFunctions::BUTTON_CLICKED,
                                        QVariantMap{{QStringLiteral("btnName"), Commands::SPONSOR_DETAIL},
                                                    {QStringLiteral("sponsorId"), m_sponsors.at(index).toMap().value(
                                                                                      QStringLiteral("sponsor_id"))}});
    });
}
