#pragma once

#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "screens/sponsors/InformationPage.h"

#include <QPointer>

#include "services/APIService.h"

// The maker's page: logo, description, "Email Us", "Review App", "Send
// Diagnostic Data" and the version. Every answer rebuilds the page, header
// included; after a pull the old content stays 0.3 s longer.
class AboutCompanyScreen : public InformationPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor pageColor READ pageColor CONSTANT)
    // A pull's answer is in; the page is rebuilt after the delay.
    Q_PROPERTY(bool rebuildPending READ rebuildPending)

public:
    static inline const QString DIAGNOSTICS_MESSAGE = QStringLiteral("Send Diagnostic Button");
    static constexpr double REBUILD_DELAY_SECONDS = 0.3;

    explicit AboutCompanyScreen(QQuickItem *parent = nullptr);
    ~AboutCompanyScreen() override;

    void dispose() override;

    QColor pageColor() const { return QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR); }

    // The maker colour of an answer (red when it has none).
    static quint32 colourOf(const QVariantMap &details);
    // The store page for a review on the running platform, or none.
    static QUrl reviewAddress(const QVariantMap &details);

    // The diagnostics client; it outlives the page while a post is pending.
    APIService *apiService() const { return m_api; }

protected:
    void setupPage() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;
    bool handleControl(const QString &name) override;

private:
    bool rebuildPending() const { return FrameClock::instance().isPending(m_setupScreen); }
    void setupScreen();

    QPointer<APIService> m_api;
    // The client is the page's until it leaves with a post pending.
    bool m_postPending = false;
    FrameClock::Id m_setupScreen = 0;
};
