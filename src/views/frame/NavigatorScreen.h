#pragma once

#include "core/Stage.h"

#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// A screen of a ScreenNavigator (the outer one, the sport section's, the staff
// directory's). How a screen is written:
//
// - Subclass NavigatorScreen under the screen's design name, with QML_ELEMENT,
//   and put its look in "<Class>View.qml" beside it, whose root is the class.
//   Every decision stays in the C++ class, so a test can drive it bare.
// - Register it once per navigator:
//     navigator->addScreen(Constants::SPONSER_DETAIL,
//         ScreenNavigatorItem::of<SponsorDetailScreen>(QStringLiteral("screens/sponsors/SponsorDetailScreenView.qml")));
//   The navigator makes a new instance each time it shows the id and destroys
//   it when the screen is covered, popped or replaced; a pop makes the screen
//   below anew. Keep nothing in the screen that must outlive that.
// - Properties the routers hand over (`sponsorId`, `isPrompt`, ...) are
//   Q_PROPERTYs of exactly those names. The routers store them on the
//   registration (ScreenNavigatorItem::setProperty); the navigator writes them
//   into each new instance before initialize().
// - initialize() runs once, after the properties are set and the screen is
//   parented and sized to its navigator: build the content and send requests here.
// - Subscribe to stage events with listen(); those listeners go at dispose(),
//   before the screen is deleted, so an answer that arrives while it slides
//   out is not handled by it.
// - dispose() runs once when the screen leaves its navigator. Override it to
//   clear references the screen set in Constants, and call the base.
// - Events on the screen itself (the registry's "screen events", e.g.
//   "favoriteSports" of the notification prompt) go out with
//   dispatchScreenEvent(); the navigator runs the registration's mapping.
// - Screens call the frame's services on Constants::APP_ENTRY_EXTERNAL_INSTANCE
//   (an OuterFrame) and never open each other: navigation goes through
//   "buttonClicked" on the stage.
class NavigatorScreen : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString screenID READ screenID NOTIFY screenIDChanged)

public:
    explicit NavigatorScreen(QQuickItem *parent = nullptr);
    ~NavigatorScreen() override;

    // The registry id the screen was shown under (empty when made outside a navigator).
    QString screenID() const { return m_screenID; }
    void setScreenID(const QString &id);

    virtual void initialize();
    virtual void dispose();
    bool isDisposed() const { return m_disposed; }

    // A stage listener owned by this screen and dropped at dispose().
    void listen(const QString &type, Stage::Handler handler, int priority = 0);
    void unlisten(const QString &type);

    void dispatchScreenEvent(const QString &type, const QVariantMap &data = {});

signals:
    void screenIDChanged();
    void screenEvent(const QString &type, const QVariantMap &data);

private:
    QString m_screenID;
    QStringList m_listened;
    bool m_disposed = false;
};
