#pragma once

#include "screens/news/SportContentPage.h"

#include <QPointer>

#include "screens/media/MediaSelectionBar.h"
#include "screens/roster/PlayerMediaView.h"

// The Media tab: the sport's albums and videos of one "getMedia" answer
// (kept in SPORT_MEDIA_DATA), shown as photos, albums or videos as chosen on
// the selection bar without a new request. The kind chosen stays in
// MEDIA_LAST_TAB_SELECTED while the user stays on the tab. Its views scroll by
// themselves and hand their pulls to the page.
class MediaHomeContentView : public SportContentPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString PHOTO = QStringLiteral("PHOTO");
    static inline const QString ALBUM = QStringLiteral("ALBUM");
    static inline const QString VIDEO = QStringLiteral("VIDEO");
    static constexpr quint32 LINE_COLOR = 0x5E5E5E;

    explicit MediaHomeContentView(QQuickItem *parent = nullptr);

    QQuickItem *line() const { return m_line; }
    // The view shown; none before an answer or when its list is missing.
    PlayerMediaView *view() const { return m_view; }
    // Stage units left for a view.
    double contentHeight() const;

    void dispose() override;

protected:
    QueryBuilder requestParams() const override;
    void setupPage() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;

private:
    void layout();
    void draw();
    void onChange(const QVariantMap &data);
    void showKind(const QString &kind);
    void removeView();

    // Bar, line and container are the page's children; the view is the container's.
    QPointer<MediaSelectionBar> m_bar;
    QPointer<QQuickItem> m_line;
    QPointer<QQuickItem> m_content;
    QPointer<PlayerMediaView> m_view;
};
