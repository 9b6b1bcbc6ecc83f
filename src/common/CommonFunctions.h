#pragma once

#include "common/TextRenderer.h"
#include "constants/NavigationNames.h"
#include "vo/StateVO.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class AppButton;
class AppLabel;
class AssetImage;
class BroltBackground;
class QObject;
class QQuickItem;

// The one shared UI helper object: factories of buttons, labels, icons and
// backgrounds (whose buttons put their taps on the command bus), and the value,
// colour, date, video-address, texture-repository and school-list helpers.
// It keeps nothing between calls; every factory result belongs to the caller.
class CommonFunctions
{
public:
    // --- command bus ---
    static inline const QString &BUTTON_CLICKED = Commands::BUTTON_CLICKED;

    // --- factories (sizes in stage units) ---
    AppButton *GenerateBtn(const QString &btnIcon = {}, double btnAlpha = 1, QQuickItem *btnBgSkin = nullptr,
                           double gapBetweenIconAndLabel = 5.01, const QString &btnLabelText = {},
                           const QString &btnIconPosition = QStringLiteral("left"), const QString &btnLabelFont = {},
                           double btnLabelFontSize = 24.048, quint32 btnLabelColor = 0xFFFFFF,
                           const QString &btnLabelAlignment = QStringLiteral("left"), double scaleWhenDown = 1,
                           quint32 selectedTextColor = 0, const QString &btnName = {},
                           const QString &selectedStateFont = {}, const QVariantMap &dataObj = {}) const;
    // An icon button of GenerateBtn that sends `btnName`, whatever its icon is called.
    AppButton *GenerateIconBtn(const QString &btnIcon, const QString &btnName, double btnAlpha = 1) const;
    AppButton *GenericTabBarToggleBtn(const QString &btnIcon, double btnAlpha = 1, QQuickItem *btnBgSkin = nullptr,
                                      double gapBetweenIconAndLabel = 0, const QString &btnLabelText = {},
                                      const QString &btnIconPosition = QStringLiteral("left"),
                                      const QString &btnLabelFont = {}, double btnLabelFontSize = 24.048,
                                      quint32 btnLabelColor = 0xFFFFFF,
                                      const QString &btnLabelAlignment = QStringLiteral("left"),
                                      double scaleWhenDown = 1, quint32 selectLabelColor = 0xFFFFFF,
                                      const QString &selectedStateFont = {}) const;
    AppLabel *GenerateLabel(const QString &labelText, const QString &labelFont, double labelFontSize,
                            quint32 labelColor, const QString &labelAlignment = QStringLiteral("left"),
                            quint32 selectedTextColor = 0, const QString &selectedStateFont = {}) const;
    TextRenderer GenerateTextFieldTextRenderer(const QString &labelFont, double labelFontSize, quint32 labelColor,
                                               const QString &labelAlignment = QStringLiteral("left"),
                                               quint32 selectedTextColor = 0, const QString &selectedStateFont = {},
                                               bool useServerFontColor = true) const;
    AssetImage *GetIconAsImage(const QString &textureName) const;
    AssetImage *GetSelectedIconAsImage(const QString &textureName) const;
    BroltBackground *GetMainBg() const;
    BroltBackground *GetListBg() const;
    BroltBackground *GetListHeadingBg() const;
    AssetImage *GetListBg2() const;
    AssetImage *GetMenuDrawerTopBg() const;

    // Header title size in design units, by the title's length.
    int CheckHeaderTextLengthAndSuggestFontSize(const QString &text) const;
    // Team names of the narrow panels: initials, or the first letter.
    QString checkNameLength(const QVariant &str, int maxLength, bool isOnlyFirstChar = false) const;

    // --- values, colours, dates ---
    quint32 ParseColorValue(const QVariant &colour) const;
    // The school colour of the app data (red until it arrives).
    QColor schoolColor() const;
    QVariant nullValidation(const QVariant &value) const;
    QString dataValidator(const QVariant &value, const QVariant &type = {}, const QVariant &defaultTexture = {}) const;
    QVariant shortString(const QVariant &str, int len) const;
    QVariant sportListRegenerate(const QVariant &list) const;
    bool isValidEmail(const QString &text) const;
    // {month, date}; a part without a value is an invalid QVariant.
    QVariantMap dateFormated(const QVariant &date) const;

    // --- video addresses ---
    // The hosts these addresses are built on are configuration values of
    // Constants (VIDEO_STILL_HOST, VIDEO_RECORD_HOST, PLACEHOLDER_COVER_URL);
    // the names below are only searched for in video links.
    static inline const QString VIMEO_HOST = QStringLiteral("vimeo.com");
    static inline const QStringList YOUTUBE_SHORT_LINK_HOSTS = {QStringLiteral("youtu.be"), QStringLiteral("goo.gl"),
                                                                QStringLiteral("bit.ly")};
    QString getVideoPlayer(const QVariant &type) const;
    // A null QString when there is no address; the caller then shows its default cover.
    QString getVideoCover(const QVariant &videoUrl, const QString &player, const QVariant &coverImage) const;
    QString GetYoutubeId(const QString &url) const;

    // --- texture repository (lists in Constants) ---
    void pushTextureRepository(const QImage &texture, const QString &textureName, QObject *cacheableImageLoaderRef,
                               const QString &page, bool keepTextureCurrentSession = false) const;
    void removeTextureRepository(const QString &page) const;
    void textureRepositoryClear(bool keepSchoolSessionPictures = true) const;

    // --- live scoring, cache bypass, school list ---
    void setActiveSport() const;
    bool PullToRefreshExcludedListCheck(const QString &action) const;
    QList<StateVO> processSchoolListData(const QVariant &data) const;

    // Puts a button's tap on the command bus as "buttonClicked".
    static void dispatchButtonClicked(const AppButton *button);
};
