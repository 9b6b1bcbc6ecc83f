#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "images/CacheableImageLoader.h"

// The cells of the list rows. Each is a fixed-width box of one or two lines
// of text, a picture, or an icon with a text; it reacts to no touch (a touch
// on a cell is a touch on its row). A cell builds its parts when it is first
// placed in a row (or first filled), from its constructor options and the
// height set on it before; its setters then only change texts and pictures.
class ListRowCell : public QQuickItem
{
    Q_OBJECT
public:
    explicit ListRowCell(QQuickItem *parent = nullptr);

    // Builds the parts if that has not happened yet.
    void ensureBuilt();
    bool isBuilt() const { return m_built; }

protected:
    virtual void build() = 0;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

    // A label of this cell in the given format; sizes are design units.
    AppLabel *makeLabel(const QString &font, double designSize, quint32 color,
                        const QString &align = QStringLiteral("center"));

private:
    bool m_built = false;
};

// Month over day of the month; on the texture "arrow" in game rows.
class DayGadget : public ListRowCell
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DayGadget(QQuickItem *parent = nullptr);
    static DayGadget *create(const QString &backgroundSkin = {});

    void setText(const QString &dayText, const QString &dateText);

    QString backgroundSkinI() const { return m_skinName; }
    AssetImage *skin() const { return m_skin; }
    AppLabel *label() const { return m_label; }
    AppLabel *sublabel() const { return m_sublabel; }

protected:
    void build() override;

private:
    void layout();

    QString m_skinName;
    QPointer<AssetImage> m_skin;
    QPointer<AppLabel> m_label;
    QPointer<AppLabel> m_sublabel;
};

// The opponent's name over its logo, the logo fitted into 300 by 120 units.
class TeamLogoNameGadget : public ListRowCell
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TeamLogoNameGadget(QQuickItem *parent = nullptr);

    void setFields(const QVariant &imgSource, const QString &teamText);

    AppLabel *teamName() const { return m_name; }
    CacheableImageLoader *teamLogo() const { return m_logo; }

protected:
    void build() override;

private:
    void layout();

    QPointer<AppLabel> m_name;
    QPointer<CacheableImageLoader> m_logo;
};

// The result letter, coloured by its meaning, optionally over the record.
class ResultGadget : public ListRowCell
{
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr quint32 WIN_COLOR = 0x019933;
    static constexpr quint32 TIE_COLOR = 0xFFFFFF;
    static constexpr quint32 LOSS_COLOR = 0xBD1600;

    explicit ResultGadget(QQuickItem *parent = nullptr);
    static ResultGadget *create(bool withScore);

    // "W" green, "T" white, any other text red (compared exactly).
    static quint32 colorFor(const QString &resultStatus);
    void setText(const QString &resultStatus, const QString &scoreText);

    bool withScore() const { return m_withScore; }
    quint32 color() const { return m_color; }
    // The box the lines stand in, in cell coordinates.
    QRectF resultBox() const { return m_box; }

protected:
    void build() override;

private:
    void layout();

    bool m_withScore = false;
    quint32 m_color = LOSS_COLOR;
    QRectF m_box;
    QPointer<AppLabel> m_result;
    QPointer<AppLabel> m_score;
};

// The final score over "Final", right-aligned near the row's right edge.
class ScoreGadget : public ListRowCell
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ScoreGadget(QQuickItem *parent = nullptr);

    void setText(const QString &finalScoreText, const QString &finalSubScoreText);

    AppLabel *scoreSubLabel() const { return m_sub; }

protected:
    void build() override;

private:
    void layout();

    QPointer<AppLabel> m_score;
    QPointer<AppLabel> m_sub;
};

// A game's day and time, right-aligned; the sports home sets it 4 units further in.
class DateLocationGadget : public ListRowCell
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DateLocationGadget(QQuickItem *parent = nullptr);
    static DateLocationGadget *create(const QString &owner = {});

    void setText(const QString &dateText);

    QString owner() const { return m_owner; }
    AppLabel *dateLabel() const { return m_label; }
    // Where the text ends, in design units from the cell's left edge.
    double textRightEdgeUnits() const;

protected:
    void build() override;

private:
    QString m_owner;
    QPointer<AppLabel> m_label;
};

// A practice's or event's weekday over its times.
class DateScheduleGadget : public ListRowCell
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DateScheduleGadget(QQuickItem *parent = nullptr);

    void setText(const QString &weekday, const QString &dateText);

    AppLabel *titleLabel() const { return m_title; }
    AppLabel *subTitleLabel() const { return m_subTitle; }

protected:
    void build() override;

private:
    void layout();

    QPointer<AppLabel> m_title;
    QPointer<AppLabel> m_subTitle;
};

// The practice or event icon beside its title; a long title wraps beside the icon.
class SchedulePracticeEventLabelGadget : public ListRowCell
{
    Q_OBJECT
    QML_ELEMENT
    // The title is too wide for one line and runs onto a second.
    Q_PROPERTY(bool wraps READ wraps)
public:
    explicit SchedulePracticeEventLabelGadget(QQuickItem *parent = nullptr);
    static SchedulePracticeEventLabelGadget *create(const QString &iconName);

    void setFields(const QString &text);

    QString iconName() const { return m_iconName; }
    AssetImage *icon() const { return m_icon; }
    AppLabel *text() const { return m_text; }

protected:
    void build() override;

private:
    bool wraps() const { return m_wraps; }
    void layout();

    QString m_iconName;
    bool m_wraps = false;
    QPointer<AssetImage> m_icon;
    QPointer<AppLabel> m_text;
};

// A photo stretched to a fixed box, centred in the cell.
class ThumbnailGadget : public ListRowCell
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ThumbnailGadget(QQuickItem *parent = nullptr);
    // Design units; a value below 0 takes the default (200, 214, 200).
    static ThumbnailGadget *create(double width = -1, double height = -1, double imageWidth = -1);

    void setFields(const QVariant &imgSource);

protected:
    void build() override;

private:
    void layout();

    double m_w = 200;
    double m_h = 214;
    double m_imageWidth = 200;
    QPointer<CacheableImageLoader> m_picture;
};
