/*
 * Draws the logo and the prompt that head the school pickers, and makes the strip that covers the
 * status bar. The constructor fixes the box's size and creates the children, then layout() centres
 * picture and label as one block. The label wraps, so its height can change later, and that runs
 * layout() again.
 */
#include "screens/schools/SchoolListHead.h"

#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/layout/LayoutPlacement.h"

namespace {
constexpr double kHeight = 411;
// Stage units, not scaled.
constexpr double kAbove = 5;
constexpr double kBetween = 15;
} // namespace

SchoolListHead::SchoolListHead(double width, const QColor &background, QQuickItem *parent)
    : QQuickItem(parent)
{
    setObjectName(QStringLiteral("schoolListHead"));
    setSize({width, units(kHeight)});
    setImplicitSize(width, units(kHeight));
    const CommonFunctions functions;
    if (background.isValid()) {
        m_background = BroltBackground::plain(width, units(kHeight), background);
        m_background->setZ(-1);
        adopt(m_background, this);
    }
    m_picture = functions.GetIconAsImage(QStringLiteral("schoollistlogo"));
    m_picture->setObjectName(QStringLiteral("schoolListLogo"));
    // Keeps the picture's shape at 164 units high: a 300 by 150 picture has ratio 2 and becomes
    // 328 units wide. With no known height it is drawn square.
    const double ratio = m_picture->implicitHeight() > 0 ? m_picture->implicitWidth() / m_picture->implicitHeight() : 1;
    m_picture->setSize({units(164) * ratio, units(164)});
    adopt(m_picture, this);

    m_label = functions.GenerateLabel(QStringLiteral("Select Your School or Club"), FontNames::OPEN_SANS_REGULAR,
                                      units(65), 0xB0B5B8, QStringLiteral("center"));
    m_label->setObjectName(QStringLiteral("selectLabel"));
    m_label->setWordWrap(true);
    m_label->setWidth(width);
    adopt(m_label, this);
    connect(m_label, &QQuickItem::heightChanged, this, &SchoolListHead::layout);
    layout();
}

BroltBackground *SchoolListHead::makeStatusStrip()
{
    if (Constants::STATUS_BAR_HEIGHT <= 0)
        return nullptr;
    BroltBackground *strip = BroltBackground::plain(Constants::STAGE_WIDTH, Constants::STATUS_BAR_HEIGHT,
                                                    QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR & 0xFFFFFF));
    strip->setObjectName(QStringLiteral("statusStrip"));
    return strip;
}

void SchoolListHead::layout()
{
    // At a scale of 1 with a label 90 high, content is 5 + 164 + 15 + 90 = 274 and top is (411 -
    // 274) / 2 = 68.5, so the picture starts at 73.5 and the label at 252.5.
    const double content = kAbove + m_picture->height() + kBetween + m_label->height();
    const double top = (height() - content) / 2;
    m_picture->setPosition({(width() - m_picture->width()) / 2, top + kAbove});
    m_label->setPosition({0, m_picture->y() + m_picture->height() + kBetween});
}
