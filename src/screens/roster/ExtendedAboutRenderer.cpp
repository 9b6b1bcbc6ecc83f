/*
 * Draws the athlete's panel as two stacked blocks: a top one with the framed photo and title, and
 * an info one with centred text lines. The constructor creates all the items and fills the lines
 * with "N/A"; setData() later replaces their texts and the picture without adding or removing
 * lines. The lines and m_captions share one index, with position, height and weight at 0 to 2 and
 * the custom fields from 3 on. Both paths end in layout(), which places everything from the
 * measured title height.
 */
#include "screens/roster/ExtendedAboutRenderer.h"

#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/TextGadget.h"
#include "images/AssetManager.h"
#include "screens/roster/ProfileScroller.h"
#include "screens/roster/StudentData.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "images/CacheableImageLoader.h"

#include <QMetaObject>
#include <cmath>

ExtendedAboutRenderer::ExtendedAboutRenderer(double availableHeight, const QVariantList &customFields,
                                             QQuickItem *parent)
    : QQuickItem(parent)
    , m_availableHeight(availableHeight)
    , m_customFields(customFields)
{
    const double w = Constants::STAGE_WIDTH;
    m_top = adopt(BroltBackground::plain(w, units(TOP_HEIGHT), QColor::fromRgb(TOP_COLOR)), this);
    m_top->setObjectName(QStringLiteral("topBlock"));
    m_frame = adopt(BroltBackground::plain(units(FRAME_WIDTH), units(FRAME_HEIGHT), Qt::white), m_top.data());
    m_frame->setObjectName(QStringLiteral("photoFrame"));
    m_photo = new CacheableImageLoader(&AssetManager::instance(), true, false, m_frame);
    m_photo->setObjectName(QStringLiteral("photo"));
    m_photo->setFillMode(ImageLoader::Stretch);
    m_photo->setPosition({units(FRAME_PADDING), units(FRAME_PADDING)});
    // The photo is inset by the padding on all sides, 450 by 518 units within 460 by 528, which
    // leaves a white border of 5.
    m_photo->setSize({units(FRAME_WIDTH - 2 * FRAME_PADDING), units(FRAME_HEIGHT - 2 * FRAME_PADDING)});
    // Shown until setData() brings a picture.
    m_photo->loadSource(PLACEHOLDER);
    connect(m_photo, &ImageLoader::triggered, this, &ExtendedAboutRenderer::tapPhoto);

    m_title = adopt(CommonFunctions().GenerateLabel({}, FontNames::OPEN_SANS_SEMIBOLD, units(66), 0xFFFFFF,
                                                    QStringLiteral("center")),
                    m_top.data());
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setWidth(w);

    // Made with height 0, since its real height depends on the number of lines and is set in
    // layout().
    m_info = adopt(BroltBackground::plain(w, 0, QColor::fromRgb(INFO_COLOR)), this);
    m_info->setObjectName(QStringLiteral("infoBlock"));
    // These three come first because setData() addresses them by the fixed indices 0, 1 and 2.
    for (const char *caption : {"Pos: ", "Height: ", "Weight: "})
        addLine(QLatin1String(caption));
    for (const QVariant &field : m_customFields) {
        const QVariant label = field.toMap().value(QStringLiteral("custom_label"));
        // A field without a label still gets a line, with an empty caption; skipping it would
        // shift the index 3 + i that setData() relies on.
        addLine(StudentData::present(label) ? Toolbelt::textForm(label) + QStringLiteral(": ") : QString());
    }
    layout();
}

void ExtendedAboutRenderer::addLine(const QString &caption)
{
    AppLabel *line = adopt(
        CommonFunctions().GenerateLabel({}, FontNames::OPEN_SANS_LIGHT, units(45), 0xFFFFFF, QStringLiteral("center")),
        m_info.data());
    line->setObjectName(QStringLiteral("line%1").arg(m_lines.size()));
    line->setWidth(Constants::STAGE_WIDTH);
    line->setFixedHeight(units(LINE_HEIGHT));
    m_lines.append(line);
    m_captions.append(caption);
    // The line and its caption are appended first, so the new index is already valid here.
    setLine(int(m_lines.size()) - 1, caption, MISSING);
}

void ExtendedAboutRenderer::setLine(int index, const QString &caption, const QString &value)
{
    // The second test covers a label that has been destroyed, which its QPointer reports as null.
    if (index < m_lines.size() && m_lines.at(index))
        m_lines.at(index)->setText(lineText(caption, value));
}

QString ExtendedAboutRenderer::lineText(const QString &caption, const QString &value)
{
    const double size = std::round(units(45));
    return TextGadget::getTextWrappedInFontTag(caption, FontNames::OPEN_SANS_LIGHT, size, 0xFFFFFF) + QLatin1Char(' ')
           + TextGadget::getTextWrappedInFontTag(value, FontNames::OPEN_SANS_SEMIBOLD, size, 0xFFFFFF);
}

QString ExtendedAboutRenderer::titleText(const QVariantMap &item)
{
    const QString jersey = item.value(QStringLiteral("jersey")).toString();
    const QVariant years = item.value(QStringLiteral("years"));
    // The separators stay even when a part is missing: without a number the title is " - First
    // Last - Sr", and without a class year "#7 - First Last - ".
    return (jersey.isEmpty() ? QString() : QStringLiteral("#") + jersey) + QStringLiteral(" - ")
           + item.value(QStringLiteral("playerName")).toString() + QStringLiteral(" - ")
           + (StudentData::present(years) ? Toolbelt::textForm(years) : QString());
}

void ExtendedAboutRenderer::setData(const QVariantMap &item)
{
    m_item = item;
    m_title->setText(titleText(item));

    const QVariant image = item.value(QStringLiteral("playerImage"));
    m_photoTappable = StudentData::present(image);
    // An item without a picture goes back to the placeholder, so a photo from an earlier item does
    // not linger.
    m_photo->loadSource(m_photoTappable ? image : QVariant(PLACEHOLDER));

    const auto fill = [&](int index, const char *key, bool pounds) {
        const QVariant value = item.value(QLatin1String(key));
        // Returning early leaves the line as it is, which on the first fill is the "N/A" from
        // addLine().
        if (!StudentData::present(value))
            return;
        QString text = StudentData::shown(value);
        // The unit is added only to a text that has something in it, so an empty value does not
        // turn into a bare " lbs".
        if (pounds && !text.isEmpty())
            text += QStringLiteral(" lbs");
        setLine(index, m_captions.at(index), text);
    };
    fill(0, "playerPosition", false);
    fill(1, "playerHeight", false);
    fill(2, "playerWeight", true);
    // m_customFields is the list the constructor made the lines from, so 3 + i stays within
    // m_captions. The captions were fixed there; only the values are written here.
    for (int i = 0; i < m_customFields.size(); ++i) {
        const QVariant data = m_customFields.at(i).toMap().value(QStringLiteral("custom_data"));
        setLine(3 + i, m_captions.at(3 + i), StudentData::present(data) ? Toolbelt::textForm(data) : MISSING);
    }
    // The new title may measure a different height, which moves the title and the frame above it.
    layout();
}

QList<AppLabel *> ExtendedAboutRenderer::lines() const
{
    QList<AppLabel *> out;
    for (const QPointer<AppLabel> &line : m_lines)
        out.append(line);
    return out;
}

void ExtendedAboutRenderer::tapPhoto()
{
    QObject *frame = Constants::APP_ENTRY_EXTERNAL_INSTANCE.data();
    // Taps do nothing while the placeholder is shown or when no frame object is registered.
    if (!m_photoTappable || !frame)
        return;
    // Called by name through the meta-object system, so the frame's class need not be known here;
    // the argument has to be a QVariant to match the Q_ARG type.
    QMetaObject::invokeMethod(
        frame, "displayMediaPopup",
        Q_ARG(QVariant, QVariant(StudentData::onePhoto(m_item.value(QStringLiteral("playerLargeImage"))))));
}

void ExtendedAboutRenderer::layout()
{
    const double w = Constants::STAGE_WIDTH;
    const double titleHeight = m_title->measure().height();
    m_title->setHeight(titleHeight);
    // The title is anchored by its bottom edge, 50 units above the end of the top block, and grows
    // upwards. A title 90 high sits at 635, and the frame ends 10 above it, so it starts at 97.
    m_title->setPosition({0, units(TOP_HEIGHT - 50) - titleHeight});
    m_frame->setPosition({(w - m_frame->width()) / 2, m_title->y() - units(10) - m_frame->height()});

    // Positions are relative to the info block, which holds the lines.
    double y = units(LINES_TOP);
    for (AppLabel *line : lines()) {
        line->setPosition({0, y});
        y += units(LINE_HEIGHT);
    }
    const double infoTop = units(TOP_HEIGHT + BLOCK_GAP);
    m_info->setPosition({0, infoTop});
    // The block fits its lines but also fills the available height. With five lines y ends at 475,
    // so 500 units are needed; with 1200 available and the block starting at 785, the remaining
    // 415 is less and 500 wins.
    m_info->setSize({w, qMax(y + units(LINES_TOP), m_availableHeight - infoTop)});
    setSize({w, infoTop + m_info->height()});
    // The implicit size follows the real one, so a container that goes by implicit sizes sees the
    // full height.
    setImplicitSize(width(), height());
}
