/*
 * Builds and stacks the blocks of one staff member's page, fills them from a record map and runs
 * the pull-to-refresh reload. Construction goes through build(), after which setData() hands the
 * record to commitData(), and that ends in layout(). Label heights and the loader's visibility
 * also lead back to layout(), which places the blocks and announces the new height. A pull goes
 * from onContentScroll() to reload(), whose Stage listeners stay registered until endReload() or
 * the destructor removes them. A usable answer replaces Constants::STAFF_LIST before dataUpdated
 * is emitted, since the connected StaffDetails reads the list back from there.
 */
#include "screens/staff/ExtendedStaffDetailRenderer.h"

#include "common/AppButton.h"
#include "common/AppButtonFactory.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "core/UncaughtErrors.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/PullToRefreshLayout.h"
#include "gadgets/TextGadget.h"
#include "images/AssetManager.h"
#include "screens/staff/StaffDetails.h"
#include "screens/staff/StaffList.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "images/CacheableImageLoader.h"
#include "utils/ContactLinks.h"
#include "utils/Webservice.h"

#include <QMetaObject>

namespace {
constexpr double PHOTO_WIDTH = 460;
constexpr double PHOTO_HEIGHT = 578;
constexpr double BIO_MIN_HEIGHT = 200;

// Sets both parents: the QObject parent decides who deletes the item, the visual parent decides
// where it is drawn.
void adopt(QQuickItem *item, QQuickItem *parent)
{
    item->setParent(parent);
    item->setParentItem(parent);
}

// An item without an explicit height reports 0, so its implicit height stands in. An item that is
// really 0 high, such as the collapsed loader row, still yields 0 because a plain QQuickItem has
// no implicit height.
double heightOf(const QQuickItem *item)
{
    return item->height() > 0 ? item->height() : item->implicitHeight();
}
} // namespace

ExtendedStaffDetailRenderer::ExtendedStaffDetailRenderer(QQuickItem *parent)
    : QQuickItem(parent)
{
    build();
}

// The Stage outlives this page, and the listeners added by reload() capture it, so both must go
// before the page does.
ExtendedStaffDetailRenderer::~ExtendedStaffDetailRenderer()
{
    Stage::instance().removeEventListener(Webservice::RESPONSE_EVENT, this);
    Stage::instance().removeEventListener(Webservice::FAILURE_EVENT, this);
    // A page that goes during its reload must not leave the cache bypassed.
    if (m_loader && m_loader->isLoading())
        m_loader->removeLoader();
}

// A value that Toolbelt does not count as present becomes an empty string, so a reused page loses
// the previous member's text instead of keeping it.
QString ExtendedStaffDetailRenderer::textOf(const QVariant &value)
{
    return Toolbelt::hasValue(value) ? value.toString() : QString();
}

QColor ExtendedStaffDetailRenderer::backgroundColor() const
{
    return QColor::fromRgb(Constants::CONFIG_STAFF_LIST_INNER);
}

// Needs m_contactBlock to exist, because the button is placed in it. The label goes back through
// the out parameter: commitData() writes the text there, while the button is what layout()
// positions and what reports taps.
AppButton *ExtendedStaffDetailRenderer::contactButton(const QString &name, QPointer<AppLabel> *text)
{
    const QString font = FontNames::OPEN_SANS_SEMIBOLD;
    AppLabel *label =
        CommonFunctions().GenerateLabel({}, font, units(50), Constants::CONFIG_CONTENT_COLOR, QStringLiteral("center"));
    label->setObjectName(name + QStringLiteral("Text"));
    label->setWordWrap(true);
    label->setWidth(Constants::STAGE_WIDTH);
    // The label is the button's skin, so the button is as large as the text.
    AppButton *button =
        CommonFunctions().GenerateBtn({}, 1, label, 0, {}, QStringLiteral("left"), font, units(50),
                                      Constants::CONFIG_CONTENT_COLOR, QStringLiteral("center"), 1, 0, name);
    button->setObjectName(name);
    adopt(button, m_contactBlock);
    // An address or number that wraps onto another line changes the label's height, and the phone
    // button is placed from its bottom edge, so its position must be worked out again.
    connect(label, &QQuickItem::heightChanged, this, &ExtendedStaffDetailRenderer::layout);
    *text = label;
    return button;
}

// Creates the blocks from top to bottom and connects their size signals on the way. These may fire
// while later members are still null. The guard in layout() tests the contact block, the phone
// button and the divider; the divider is made last, so layout() does nothing until the page is
// complete. Keep it last, or extend the guard when adding items.
void ExtendedStaffDetailRenderer::build()
{
    CommonFunctions common;
    m_content = new QQuickItem(this);
    m_content->setObjectName(QStringLiteral("content"));

    m_loaderRow = new QQuickItem(m_content);
    m_loaderRow->setObjectName(QStringLiteral("loaderRow"));
    m_loader =
        ViewFactory::create<PullToRefreshLayout>(QStringLiteral("gadgets/PullToRefreshLayoutView.qml"), m_loaderRow);
    // Showing or hiding the loader changes the height of its row, which moves all the blocks below
    // it.
    connect(m_loader, &QQuickItem::visibleChanged, this, &ExtendedStaffDetailRenderer::layout);
    connect(m_loader, &QQuickItem::implicitHeightChanged, this, &ExtendedStaffDetailRenderer::layout);

    m_topBlock = BroltBackground::plain(Constants::STAGE_WIDTH, units(TOP_BLOCK_HEIGHT),
                                        QColor::fromRgb(Constants::CONFIG_BG_COLOR));
    m_topBlock->setObjectName(QStringLiteral("topBlock"));
    adopt(m_topBlock, m_content);
    m_photo = new CacheableImageLoader(&AssetManager::instance(), true, false, m_topBlock);
    m_photo->setObjectName(QStringLiteral("photo"));
    m_photo->setFillMode(ImageLoader::PreserveAspectFit);
    m_photo->setSize({units(PHOTO_WIDTH), units(PHOTO_HEIGHT)});
    connect(m_photo, &ImageLoader::triggered, this, &ExtendedStaffDetailRenderer::tapPhoto);
    m_name = common.GenerateLabel({}, FontNames::OPEN_SANS_SEMIBOLD, units(66), Constants::CONFIG_CONTENT_COLOR,
                                  QStringLiteral("center"));
    m_name->setObjectName(QStringLiteral("name"));
    m_title = common.GenerateLabel({}, FontNames::OPEN_SANS_LIGHT, units(55), Constants::CONFIG_CONTENT_COLOR,
                                   QStringLiteral("center"));
    m_title->setObjectName(QStringLiteral("title"));
    for (AppLabel *label : {m_name.data(), m_title.data()}) {
        label->setWordWrap(true);
        label->setWidth(Constants::STAGE_WIDTH);
        adopt(label, m_topBlock);
        connect(label, &QQuickItem::heightChanged, this, &ExtendedStaffDetailRenderer::layout);
    }

    m_bio = common.GenerateLabel({}, FontNames::OPEN_SANS_LIGHT, units(48), Constants::CONFIG_CONTENT_COLOR);
    m_bio->setObjectName(QStringLiteral("bio"));
    m_bio->setWordWrap(true);
    m_bio->setPadding({units(60), units(30), units(60), units(30)});
    m_bio->setWidth(Constants::STAGE_WIDTH);
    adopt(m_bio, m_content);
    connect(m_bio, &QQuickItem::heightChanged, this, &ExtendedStaffDetailRenderer::layout);

    m_contactBlock = BroltBackground::plain(Constants::STAGE_WIDTH, units(CONTACT_BLOCK_HEIGHT),
                                            QColor::fromRgb(Constants::CONFIG_BG_COLOR));
    m_contactBlock->setObjectName(QStringLiteral("contactBlock"));
    adopt(m_contactBlock, m_content);
    m_email = contactButton(QStringLiteral("staffEmailBtn"), &m_emailText);
    m_phone = contactButton(QStringLiteral("staffPhoneBtn"), &m_phoneText);
    connect(m_email, &AppButton::triggered, this, &ExtendedStaffDetailRenderer::tapEmail);
    connect(m_phone, &AppButton::triggered, this, &ExtendedStaffDetailRenderer::tapPhone);
    m_divider = BroltBackground::plain(units(400), units(2), QColor::fromRgb(DIVIDER_COLOUR));
    m_divider->setObjectName(QStringLiteral("divider"));
    adopt(m_divider, m_contactBlock);
    layout();
}

QList<QQuickItem *> ExtendedStaffDetailRenderer::blocks() const
{
    return {m_loaderRow, m_topBlock, m_bio, m_contactBlock};
}

// Depends on the header height, which is why setHeaderHeight() emits layoutChanged. A negative
// result is raised to 0.
double ExtendedStaffDetailRenderer::scrollHeight() const
{
    return qMax(0.0, getCalculatedContentHeight(m_headerHeight));
}

void ExtendedStaffDetailRenderer::setHeaderHeight(double height)
{
    // qFuzzyCompare is relative, so no non-zero height counts as equal to the initial 0 and the
    // first real header height gets through. The blocks do not depend on the header, hence a
    // signal and no layout() call.
    if (qFuzzyCompare(height, m_headerHeight))
        return;
    m_headerHeight = height;
    emit layoutChanged();
}

// Only the visual parent moves. A null host brings the content back into the page itself.
void ExtendedStaffDetailRenderer::setScrollHost(QQuickItem *host)
{
    if (host == m_host)
        return;
    m_host = host;
    // The host (a Flickable's content) draws the content; the page keeps owning it.
    m_content->setParentItem(host ? host : this);
    emit layoutChanged();
}

// Places everything from current sizes and can be run at any time after build(). It moves the
// labels without resizing them, so their heightChanged signals do not call it again.
void ExtendedStaffDetailRenderer::layout()
{
    if (!m_contactBlock || !m_phone || !m_divider)
        return; // still building
    const double w = Constants::STAGE_WIDTH;
    // The top block, anchored from its bottom: title, name, then the photo above the name.
    const double block = units(TOP_BLOCK_HEIGHT);
    // Bottom edges are fixed, so longer text grows upwards and a taller name pushes the photo up.
    // In design units, a name 90 high sits at 850 - 120 - 90 = 640, and the photo, 578 high, at
    // 640 - 10 - 578 = 52.
    m_title->setPosition({0, block - units(60) - heightOf(m_title)});
    m_name->setPosition({0, block - units(120) - heightOf(m_name)});
    m_photo->setPosition({(w - m_photo->width()) / 2, m_name->y() - units(10) - m_photo->height()});

    // The contact block: e-mail from the top, divider in the middle, phone from the bottom.
    const double contact = units(CONTACT_BLOCK_HEIGHT);
    m_email->setPosition({(w - m_email->width()) / 2, units(100)});
    m_divider->setPosition({(w - m_divider->width()) / 2, (contact - m_divider->height()) / 2});
    m_phone->setPosition({(w - m_phone->width()) / 2, contact - units(100) - heightOf(m_phone)});

    // Reads the implicit height because the actual height is written just below; reading that back
    // would keep the loader at 0 once it had been hidden.
    const double loaderHeight = m_loader->isVisible() ? m_loader->implicitHeight() : 0;
    m_loader->setWidth(w);
    m_loader->setHeight(loaderHeight);
    m_loaderRow->setSize({w, loaderHeight});

    // A collapsed loader row still counts as the first block, so the gap after it stays. With the
    // loader hidden and a biography of 200 design units, the top block starts at 10, the biography
    // at 870 and the contact block at 1080, giving a content height of 1518.
    double y = 0;
    bool first = true;
    for (QQuickItem *item : blocks()) {
        if (!first)
            y += units(GAP);
        first = false;
        item->setPosition({0, y});
        y += heightOf(item);
    }
    m_contentHeight = y;
    m_content->setSize({w, y});
    emit layoutChanged();
}

// There is no check for an equal record, so setting the same one fills the page again. Handlers of
// dataChanged run before the labels hold the new text.
void ExtendedStaffDetailRenderer::setData(const QVariantMap &data)
{
    m_data = data;
    emit dataChanged();
    commitData();
}

void ExtendedStaffDetailRenderer::commitData()
{
    const QVariant photo = m_data.value(QStringLiteral("photo"));
    // A blank address counts as none. The trimmed copy is kept because tapPhoto() uses it both as
    // its condition and as the address to show.
    m_photoAddress = textOf(photo).trimmed();
    m_photo->loadSource(m_photoAddress.isEmpty() ? QVariant() : QVariant(m_photoAddress));
    m_name->setText(textOf(m_data.value(QStringLiteral("playerName"))));
    m_title->setText(textOf(m_data.value(QStringLiteral("playerDesignation"))));
    // Releases the height that a short biography of an earlier member may have fixed. This has to
    // come before the text is set and measured, or the check below would see the old 200 units
    // instead of the new text's height.
    m_bio->setFixedHeight(-1);
    m_bio->setText(TextGadget::getTextWrappedInFontTag(textOf(m_data.value(QStringLiteral("playerDetail"))),
                                                       FontNames::OPEN_SANS_LIGHT, units(48),
                                                       Constants::CONFIG_CONTENT_COLOR));
    if (m_bio->height() < units(BIO_MIN_HEIGHT))
        m_bio->setFixedHeight(units(BIO_MIN_HEIGHT));
    m_emailText->setText(textOf(m_data.value(QStringLiteral("playerEmail"))));
    m_phoneText->setText(textOf(m_data.value(QStringLiteral("playerPhone"))));
    layout();
}

// The link runs both ways: the pager's scrollCompleted sends the page to its top, and the page's
// dataUpdated reaches the pager. The wildcard disconnect covers just signals sent by the pager, so
// the opposite direction needs its own call. If the old pager has been destroyed, the QPointer is
// null and Qt has already dropped its connections.
void ExtendedStaffDetailRenderer::setPager(StaffDetails *pager)
{
    if (pager == m_pager)
        return;
    if (m_pager) {
        disconnect(m_pager, nullptr, this, nullptr);
        disconnect(this, &ExtendedStaffDetailRenderer::dataUpdated, m_pager, &StaffDetails::onDataUpdated);
    }
    m_pager = pager;
    if (pager) {
        // Each page goes back to its top when any scroll of the pager settles.
        connect(pager, &StaffDetails::scrollCompleted, this, &ExtendedStaffDetailRenderer::scrollToTopRequested);
        connect(this, &ExtendedStaffDetailRenderer::dataUpdated, pager, &StaffDetails::onDataUpdated);
    }
    emit pagerChanged();
}

void ExtendedStaffDetailRenderer::tapPhoto()
{
    if (m_photoAddress.isEmpty())
        return;
    // The popup receives a list with one entry, the photo on this page. The call goes by method
    // name, so renaming displayMediaPopup in the frame would not show up at compile time.
    const QVariantMap request{
        {QStringLiteral("isCustom"), true},
        {QStringLiteral("dataType"), QStringLiteral("photo")},
        {QStringLiteral("data"),
         QVariantList{QVariantMap{{QStringLiteral("photo_large"), m_photoAddress}, {QStringLiteral("id"), 0}}}}};
    if (QObject *frame = Constants::APP_ENTRY_EXTERNAL_INSTANCE.data())
        QMetaObject::invokeMethod(frame, "displayMediaPopup", Q_ARG(QVariant, QVariant(request)));
}

void ExtendedStaffDetailRenderer::tapEmail()
{
    ContactLinks::open(ContactLinks::mail(m_data.value(QStringLiteral("playerEmail"))));
}

void ExtendedStaffDetailRenderer::tapPhone()
{
    ContactLinks::offerCall(ContactLinks::phone(m_data.value(QStringLiteral("playerPhone"))));
}

void ExtendedStaffDetailRenderer::onContentScroll(double scrollY)
{
    UncaughtErrors::guard(QStringLiteral("ExtendedStaffDetailRenderer::onContentScroll"), [&] {
        if (m_loader && m_loader->shouldRefresh(scrollY, m_reloading))
            reload();
    });
}

// The flag is set before the request for the same reason as the listeners: an answer inside the
// call runs endReload(), and setting the flag afterwards would leave it true with nothing left to
// clear it. Passing this as the owner lets endReload() remove both listeners.
void ExtendedStaffDetailRenderer::reload()
{
    m_loader->addLoader();
    m_reloading = true;
    // Listen first: the client may answer inside the call.
    Stage &stage = Stage::instance();
    stage.addEventListener(Webservice::RESPONSE_EVENT, this, [this](const StageEvent &e) { onResponse(e); });
    stage.addEventListener(Webservice::FAILURE_EVENT, this, [this](const StageEvent &e) { onFailure(e); });
    Webservice::CallWebService(StaffList::ACTION);
}

void ExtendedStaffDetailRenderer::endReload()
{
    Stage::instance().removeEventListener(Webservice::RESPONSE_EVENT, this);
    Stage::instance().removeEventListener(Webservice::FAILURE_EVENT, this);
    m_loader->removeLoader();
    m_reloading = false;
}

namespace {
// A delivery named for another request is not the reload's answer.
bool isStaffListDelivery(const StageEvent &event)
{
    const QVariant action = event.detail.value(QStringLiteral("action"));
    // An event that carries no action is accepted as well; a different action name is what rules
    // one out.
    return !action.isValid() || action.toString() == StaffList::ACTION;
}
} // namespace

void ExtendedStaffDetailRenderer::onResponse(const StageEvent &event)
{
    if (!isStaffListDelivery(event))
        return;
    // Comes before the payload check, so an answer without a usable list still takes the indicator
    // down and leaves the old STAFF_LIST in place.
    endReload();
    const QVariant list = event.data.toMap().value(QStringLiteral("staff_list"));
    if (list.typeId() != QMetaType::QVariantList)
        return;
    // Stores the whole answer, not just the list, because StaffDetails::staffRecords() looks up
    // staff_list inside it. It must precede the signal, whose handler reads it.
    Constants::STAFF_LIST = event.data;
    emit dataUpdated(m_data.value(QStringLiteral("id")));
}

void ExtendedStaffDetailRenderer::onFailure(const StageEvent &event)
{
    // The client has told the user; only the indicator comes down.
    if (isStaffListDelivery(event))
        endReload();
}
