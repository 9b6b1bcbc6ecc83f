#pragma once

#include "screens/content/ContentScreen.h"

#include <QList>
#include <QMarginsF>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

class AppButton;
class AppLabel;
#include "gadgets/BroltExternalHeader.h"
class QQuickItem;

// The layout of the sponsor page that the about pages reuse: a status-bar
// strip and a tall header in the page's colour, the pull-to-refresh
// indicator, and a scroll area holding a centred column of texts, cards,
// contact buttons and the social row. The page's view puts the column into
// a Flickable (InfoScroller.qml) through scrollHost; without a view the
// column stays the page's child, laid out all the same.
//
// Taps of the column's controls come to onControl() by control name; the
// contact controls open the addresses of ContactLinks from the answer in use
// (details()), read by the page's ContactFields.
class InformationPage : public ContentScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the information pages")
    Q_PROPERTY(double scrollTop READ scrollTop NOTIFY scrollAreaChanged)
    Q_PROPERTY(double scrollHeight READ scrollHeight NOTIFY scrollAreaChanged)
    Q_PROPERTY(double scrollContentHeight READ scrollContentHeight NOTIFY scrollAreaChanged)
    Q_PROPERTY(bool scrollShown READ scrollShown NOTIFY scrollAreaChanged)
    Q_PROPERTY(QQuickItem *scrollHost READ scrollHost WRITE setScrollHost NOTIFY scrollAreaChanged)

public:
    // The answer's fields behind the contact controls.
    struct ContactFields
    {
        QString url;
        QString email;
        QString phone;
        QString address;
    };

    static constexpr quint32 DIVIDER_COLOUR = 0x596065;

    double scrollTop() const { return m_scrollTop; }
    double scrollHeight() const { return m_scrollHeight; }
    double scrollContentHeight() const { return m_contentHeight; }
    bool scrollShown() const { return m_scrollShown; }
    QQuickItem *scrollHost() const { return m_host; }
    void setScrollHost(QQuickItem *host);

    QQuickItem *column() const { return m_column; }
    // The column's items in order.
    QList<QQuickItem *> columnItems() const;
    BroltExternalHeader *header() const { return m_header; }
    QVariantMap details() const { return m_details; }

    // A tap on one of the column's controls.
    Q_INVOKABLE void onControl(const QString &name);

    // The social buttons an answer gives, in order: {name, label, address, colour}.
    static QVariantList socialButtons(const QVariantMap &details);
    // Present: the field exists and is not null (an empty text counts).
    static bool present(const QVariantMap &details, const QString &field);

signals:
    void scrollAreaChanged();

protected:
    InformationPage(Page page, ContactFields fields, QQuickItem *parent = nullptr);

    void setDetails(const QVariantMap &details) { m_details = details; }
    // Replaces the strip (none when the status bar has no height).
    void setStatusStrip(quint32 colour);
    // Replaces the header, asks it for the page's banner and lays the page out.
    void setHeader(BroltExternalHeader *header);
    void removeHeader();
    // Removes the column's items.
    void clearColumn();
    void showScrollArea(bool shown);

    // The header's centre: the logo in a box, below a top padding.
    static QQuickItem *logoGroup(const QVariant &logo, double width, double height, double topPadding, bool keepAspect);

    AppLabel *addText(const QString &name, const QString &html, const QString &font, double size, quint32 colour,
                      const QString &alignment, const QMarginsF &padding = {});
    // A stage-wide text that reacts to taps (the contact rows).
    AppButton *addButton(const QString &name, const QString &html, const QString &font, double size, quint32 colour,
                         const QMarginsF &padding = {});
    void addDivider();
    // Web site, e-mail and phone, each when present, with a divider after the first two.
    void addContactButtons();
    void addPhotoCard(const QString &address);
    void addVideoCard(const QString &cover, const QString &address, const QString &provider);
    // The social row; stage-wide rows share the width, others are 414 units a button.
    QQuickItem *addSocialRow(bool stageWide, double bottomPadding);
    // Extra room before an item (may be negative) that the column's gap does not give.
    void setOffset(QQuickItem *item, double before);

    // Lays the column out (gap and paddings in stage units) and the page above it.
    void layoutColumn(double gap, double paddingTop, double paddingBottom);
    void layoutPage();
    // The contact controls' addresses; pages add their own controls.
    virtual bool handleControl(const QString &name);

    // Adds an item at the column's end; the column owns it.
    void put(QQuickItem *item);

private:
    ContactFields m_fields;
    QVariantMap m_details;
    // The strip, header and column are the page's children (the column the
    // scroll host's while a view shows it).
    QPointer<QQuickItem> m_strip;
    QPointer<BroltExternalHeader> m_header;
    QPointer<QQuickItem> m_column;
    QPointer<QQuickItem> m_host;
    QList<QPointer<QQuickItem>> m_items;
    QHash<QQuickItem *, double> m_offsets;
    double m_scrollTop = 0;
    double m_scrollHeight = 0;
    double m_contentHeight = 0;
    bool m_scrollShown = true;
};
