#pragma once

#include "gadgets/social/SocialButtonRow.h"
#include "screens/news/SportContentPage.h"
#include "views/media/BroltWebView.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The Social tab: one button per social network the sport and level have a
// page on, above one web view showing the chosen network's page. Addresses
// other than http and https count as no page.
class SocialHome : public SportContentPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString PAGE_ID = QStringLiteral("social-home");

    explicit SocialHome(QQuickItem *parent = nullptr);

    void initialize() override;
    void dispose() override;

    SocialButtonRow *buttonRow() const { return m_row; }
    BroltWebView *webView() const { return m_web; }
    // The last answer that had data; the buttons read their addresses from it.
    QVariantMap socialData() const { return m_data; }

    // The buttons an answer gives, in row order: {name, label, address, colour}.
    static QVariantList socialButtons(const QVariantMap &answer);
    // The button name of the network shown first (Facebook, Instagram, then
    // Twitter: not the row order) among `buttons`; "" when there is none.
    static QString firstShown(const QVariantList &buttons);
    // The web view's height: what the header, footer, bars, selector and row leave.
    double webViewHeight() const;

    // A tap on one of the row's buttons.
    Q_INVOKABLE void GroupBtnTriggeredHandler(const QString &name);

protected:
    QueryBuilder requestParams() const override;
    void setupPage() override;
    void startLoading() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;
    void levelPicked(int index) override;

private:
    void draw(const QVariantMap &answer);
    void layout();
    void viewWebView(const QVariant &address);
    void trackNetwork(const QString &name) const;
    static QString bannerLabel();

    QVariantMap m_data;
    // The buttons of m_data.
    QVariantList m_buttons;
    // Both are the page's children; the web view lives as long as the page.
    QPointer<SocialButtonRow> m_row;
    QPointer<BroltWebView> m_web;
};
