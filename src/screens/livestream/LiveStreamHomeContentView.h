#pragma once

#include "common/AppLabel.h"
#include "gadgets/logos/LiveStreamCenterPanel.h"
#include "screens/sponsors/InformationPage.h"

#include <QHash>
#include <QPointer>
#include <QString>

// The school's live-stream page: the school's logo and name in a tall
// header, then the heading, the stream's description, the play panel and
// the next stream's date. Play opens the video player on the stream.
class LiveStreamHomeContentView : public InformationPage
{
    Q_OBJECT
    QML_ELEMENT
    // The stream's address from the last answer.
    Q_PROPERTY(QString streamUrl READ streamUrl)

public:
    static inline const QString PAGE_ID = QStringLiteral("live-stream");

    explicit LiveStreamHomeContentView(QQuickItem *parent = nullptr);

    QString nextStreamDate() const { return m_nextStreamDate; }
    AppLabel *descriptionLabel() const { return m_description; }

    // The app data's background colour (red when it has none).
    static quint32 backgroundColour();

    // What the page does for one of its commands.
    using Command = void (*)(LiveStreamHomeContentView &);
    // The commands the page routes itself, by name.
    static const QHash<QString, Command> &commands();

protected:
    void setupPage() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;

private:
    QString streamUrl() const { return m_streamUrl; }
    void setScreen();
    void onClickBtn(const StageEvent &event);

    QString m_streamUrl;
    QString m_nextStreamDate;
    bool m_hasNextDate = false;
    // Items of the page's column.
    QPointer<AppLabel> m_description;
    QPointer<LiveStreamCenterPanel> m_panel;
};
