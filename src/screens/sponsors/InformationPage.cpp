/*
 * Lays out a page as a strip, a header and a column of items, and turns taps on the column's
 * controls into links. A page first calls setDetails(), because the contact buttons, the social
 * row and the taps all read that answer. It then clears the column, adds items, which put()
 * appends in call order, and ends with layoutColumn(), which gives them their positions.
 * layoutPage() runs whenever the strip, header or host changes and works out where the scroll area
 * begins. Taps come by control name through onControl() to handleControl().
 */
#include "screens/sponsors/InformationPage.h"

#include "common/ItemRelease.h"
#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltExternalHeader.h"
#include "gadgets/social/SocialButtonRow.h"
#include "utils/ContactLinks.h"
#include "screens/sponsors/InfoMediaCard.h"
#include "images/CacheableImageLoader.h"

#include <utility>

namespace {
// The information pages' answers name the networks' fields with "_url".
const QList<SocialButtonRow::Network> &socials()
{
    // Built on the first call and then shared: socialButtons() makes the buttons from the same
    // table that handleControl() searches for a tapped name, so the two agree.
    static const QList<SocialButtonRow::Network> list = SocialButtonRow::networks(QStringLiteral("_url"));
    return list;
}

// Sets both parents: the QObject parent deletes the item, the visual parent draws it.
// setScrollHost() later changes just the second for the column.
void adopt(QQuickItem *item, QQuickItem *parent)
{
    item->setParent(parent);
    item->setParentItem(parent);
}
} // namespace

InformationPage::InformationPage(Page page, ContactFields fields, QQuickItem *parent)
    : ContentScreen(std::move(page), parent)
    , m_fields(std::move(fields))
{
    m_column = new QQuickItem(this);
    m_column->setObjectName(QStringLiteral("column"));
}

void InformationPage::setScrollHost(QQuickItem *host)
{
    if (host == m_host)
        return;
    // Stored before the layout below, which reads m_host to choose the column's position.
    m_host = host;
    // The host (a Flickable's content) draws the column; the page keeps owning it.
    m_column->setParentItem(host ? host : this);
    // This also emits scrollAreaChanged, the notify signal of scrollHost.
    layoutPage();
}

QList<QQuickItem *> InformationPage::columnItems() const
{
    QList<QQuickItem *> out;
    // The list holds weak pointers, so an item destroyed elsewhere drops out here and takes
    // neither a gap nor any height in layoutColumn().
    for (const QPointer<QQuickItem> &item : m_items) {
        if (item)
            out.append(item);
    }
    return out;
}

bool InformationPage::present(const QVariantMap &details, const QString &field)
{
    return SocialButtonRow::present(details, field);
}

QVariantList InformationPage::socialButtons(const QVariantMap &details)
{
    return SocialButtonRow::buttons(details, socials(), {});
}

void InformationPage::setStatusStrip(quint32 colour)
{
    // The member is emptied at once although the old strip is released later, so with a status bar
    // of no height the layout below counts no strip.
    releaseLater(std::exchange(m_strip, nullptr));
    if (Constants::STATUS_BAR_HEIGHT > 0) {
        m_strip = BroltBackground::plain(Constants::STAGE_WIDTH, Constants::STATUS_BAR_HEIGHT, QColor::fromRgb(colour));
        m_strip->setObjectName(QStringLiteral("statusStrip"));
        adopt(m_strip, this);
    }
    layoutPage();
}

void InformationPage::setHeader(BroltExternalHeader *header)
{
    // The old header goes before the new one is stored; a null header simply leaves the page
    // without one, and the layout still runs.
    removeHeader();
    m_header = header;
    if (header) {
        adopt(header, this);
        // Connected before the banner is asked for, so a height change that the banner brings
        // already moves the scroll area.
        connect(header, &QQuickItem::heightChanged, this, &InformationPage::layoutPage);
        showBanner(header);
    }
    layoutPage();
}

void InformationPage::removeHeader()
{
    if (m_header) {
        // Disposed first, while the pointer is still held, and then released. The page is not laid
        // out here: setHeader() does that afterwards, and any other caller has to see to it.
        m_header->dispose();
        releaseLater(std::exchange(m_header, nullptr));
    }
}

void InformationPage::showScrollArea(bool shown)
{
    m_scrollShown = shown;
    m_column->setVisible(shown);
    emit scrollAreaChanged();
}

QQuickItem *InformationPage::logoGroup(const QVariant &logo, double width, double height, double topPadding,
                                       bool keepAspect)
{
    auto *group = new QQuickItem;
    group->setObjectName(QStringLiteral("logoGroup"));
    // The padding is part of the group's height. The sponsor page passes units(454) and
    // units(110), so the group is the sum of both high and the logo starts units(110) down.
    group->setSize({width, height + topPadding});
    group->setImplicitWidth(width);
    group->setImplicitHeight(height + topPadding);
    auto *picture = new CacheableImageLoader(&AssetManager::instance(), true, false, group);
    picture->setObjectName(QStringLiteral("logo"));
    picture->setFillMode(keepAspect ? ImageLoader::PreserveAspectFit : ImageLoader::Stretch);
    picture->setPosition({0, topPadding});
    picture->setSize({width, height});
    // A null of whatever type goes to the loader as a plain invalid QVariant.
    picture->loadSource(logo.isNull() ? QVariant() : logo);
    return group;
}

void InformationPage::put(QQuickItem *item)
{
    // From here the column is both owner and visual parent, so the caller must not delete the
    // item.
    adopt(item, m_column);
    m_items.append(item);
}

AppLabel *InformationPage::addText(const QString &name, const QString &html, const QString &font, double size,
                                   quint32 colour, const QString &alignment, const QMarginsF &padding)
{
    AppLabel *label = CommonFunctions().GenerateLabel(html, font, size, colour, alignment);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setPadding(padding);
    // The label has the full stage width and keeps its side margins as padding, so layoutColumn()
    // places it at x 0.
    label->setWidth(Constants::STAGE_WIDTH);
    put(label);
    return label;
}

AppButton *InformationPage::addButton(const QString &name, const QString &html, const QString &font, double size,
                                      quint32 colour, const QMarginsF &padding)
{
    AppLabel *label = CommonFunctions().GenerateLabel(html, font, size, colour, QStringLiteral("center"));
    // The label takes the name with "Text" added, which keeps it apart from the button: the bare
    // name is the one that handleControl() compares.
    label->setObjectName(name + QStringLiteral("Text"));
    label->setWordWrap(true);
    label->setPadding(padding);
    label->setWidth(Constants::STAGE_WIDTH);
    // The label is the button's skin, so the button is as large as the text.
    AppButton *button = CommonFunctions().GenerateBtn({}, 1, label, 0, {}, QStringLiteral("left"), font, size, colour,
                                                      QStringLiteral("center"), 1, 0, name);
    button->setObjectName(name);
    // The name is captured by value, since the reference parameter is gone by the time of a tap.
    connect(button, &AppButton::triggered, this, [this, name] { onControl(name); });
    put(button);
    return button;
}

void InformationPage::addContactButtons()
{
    const QString font = QStringLiteral("OpenSansSemibold");
    // The order of these blocks is the order on the page. An answer with just an e-mail gives one
    // button and one divider; the phone button has no divider after it but units(40) of bottom
    // padding.
    if (present(m_details, m_fields.url)) {
        addButton(QStringLiteral("urlLabel"), m_details.value(m_fields.url).toString(), font, units(50), 0xFFFFFF);
        addDivider();
    }
    if (present(m_details, m_fields.email)) {
        addButton(QStringLiteral("emailLabel"), m_details.value(m_fields.email).toString(), font, units(50), 0xFFFFFF);
        addDivider();
    }
    if (present(m_details, m_fields.phone))
        addButton(QStringLiteral("phoneLabel"), m_details.value(m_fields.phone).toString(), font, units(50), 0xFFFFFF,
                  {0, 0, 0, units(40)});
}

void InformationPage::addDivider()
{
    BroltBackground *divider = BroltBackground::plain(units(400), units(2), QColor::fromRgb(DIVIDER_COLOUR));
    divider->setObjectName(QStringLiteral("divider"));
    put(divider);
}

void InformationPage::addPhotoCard(const QString &address)
{
    auto *card = new InfoMediaCard(InfoMediaCard::Kind::Photo, address, Constants::STAGE_WIDTH, units(580));
    card->setObjectName(QStringLiteral("photoCard"));
    card->setPhoto(QStringLiteral("1"), address);
    put(card);
}

void InformationPage::addVideoCard(const QString &cover, const QString &address, const QString &provider)
{
    // The cover is what the card shows; the video's address goes into the popup record alone.
    auto *card = new InfoMediaCard(InfoMediaCard::Kind::Video, cover, Constants::STAGE_WIDTH, units(580));
    card->setObjectName(QStringLiteral("videoCard"));
    card->setVideo(address, provider);
    put(card);
}

QQuickItem *InformationPage::addSocialRow(bool stageWide, double bottomPadding)
{
    auto *row = new SocialButtonRow(socialButtons(m_details), stageWide, bottomPadding);
    // Social taps take the same route as the contact buttons, so one disposed check covers both.
    connect(row, &SocialButtonRow::buttonTriggered, this, &InformationPage::onControl);
    put(row);
    return row;
}

void InformationPage::setOffset(QQuickItem *item, double before)
{
    // Takes effect at the next layoutColumn(); a second call for the same item replaces the first
    // value.
    m_offsets.insert(item, before);
}

void InformationPage::clearColumn()
{
    for (const QPointer<QQuickItem> &item : std::as_const(m_items))
        releaseLater(item);
    m_items.clear();
    // The offsets are keyed by raw pointers. Left in place, an entry could apply to a new item
    // that happens to get a released item's address.
    m_offsets.clear();
    // The height stays 0 until the next layoutColumn(), so a rebuild has to end with that call.
    m_contentHeight = 0;
    emit scrollAreaChanged();
}

void InformationPage::layoutColumn(double gap, double paddingTop, double paddingBottom)
{
    // y runs down the column. With a top padding of 20, a gap of 10 and items 100 and 50 high, the
    // items land at 20 and 130, and y ends at 180 before the bottom padding.
    double y = paddingTop;
    bool first = true;
    for (QQuickItem *item : columnItems()) {
        if (!first)
            y += gap;
        first = false;
        // The offset comes on top of the gap: with a gap of 10, an offset of -10 makes an item
        // touch the one above it.
        y += m_offsets.value(item, 0);
        // An item without a size of its own is measured by its implicit size, here and for the
        // height.
        const double w = item->width() > 0 ? item->width() : item->implicitWidth();
        const double h = item->height() > 0 ? item->height() : item->implicitHeight();
        item->setPosition({(Constants::STAGE_WIDTH - w) / 2, y});
        y += h;
    }
    // An empty column still gets the height of its two paddings.
    m_contentHeight = y + paddingBottom;
    m_column->setSize({Constants::STAGE_WIDTH, m_contentHeight});
    layoutPage();
}

void InformationPage::layoutPage()
{
    const double y = stackTop(m_strip, m_header);
    m_scrollTop = y;
    // Never negative, even when the strip and header are taller than the stage.
    m_scrollHeight = qMax(0.0, Constants::STAGE_HEIGHT - y);
    // Inside a host the column starts at 0, because the view places the scroll area by scrollTop;
    // without one the column itself has to start below the header.
    m_column->setPosition({0, m_host ? 0 : y});
    emit scrollAreaChanged();
}

void InformationPage::onControl(const QString &name)
{
    // A tap that arrives after the page was disposed is dropped.
    if (!isDisposed())
        handleControl(name);
}

// Returns whether the name was one of this page's controls, so an overriding page can call it and
// handle what is left. The addresses are read from the answer at tap time. The "addressText" case
// needs a field name in ContactFields; the sponsor page gives none, so there it falls through to
// false.
bool InformationPage::handleControl(const QString &name)
{
    for (const SocialButtonRow::Network &social : socials()) {
        if (name == social.name) {
            ContactLinks::open(ContactLinks::web(m_details.value(social.field)));
            return true;
        }
    }
    if (name == QLatin1String("urlLabel"))
        ContactLinks::open(ContactLinks::web(m_details.value(m_fields.url)));
    else if (name == QLatin1String("emailLabel"))
        ContactLinks::open(ContactLinks::mail(m_details.value(m_fields.email)));
    else if (name == QLatin1String("phoneLabel"))
        ContactLinks::offerCall(ContactLinks::phone(m_details.value(m_fields.phone)));
    else if (name == QLatin1String("addressText") && !m_fields.address.isEmpty())
        ContactLinks::open(ContactLinks::directions(m_details.value(m_fields.address)));
    else
        return false;
    return true;
}
