#pragma once

#include "views/frame/NavigatorScreen.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <vector>

class OuterFrame;

// Stands in for a screen that is not built yet: it keeps the real screen's
// contract (properties, names sent, references set) and shows its id, its
// title and one button per thing the real screen can send, so every route
// can be tried. Each real screen replaces its placeholder in this folder.
class PlaceholderScreen : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a stand-in made by the navigators")
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString details READ details NOTIFY contentChanged)
    Q_PROPERTY(QStringList actionLabels READ actionLabels NOTIFY contentChanged)
    Q_PROPERTY(QColor faceColor MEMBER m_faceColor NOTIFY contentChanged)

public:
    static inline const QString FACE_VIEW = QStringLiteral("screens/placeholders/PlaceholderFace.qml");

    explicit PlaceholderScreen(const QString &title, QQuickItem *parent = nullptr);

    QString title() const { return m_title; }
    // The handed-over properties, as "name: value" lines.
    QString details() const;
    QStringList actionLabels() const;

    // Builds the face; subclasses add their actions first.
    void initialize() override;

    // A tap on the face's button `index`.
    Q_INVOKABLE void trigger(int index);

    static OuterFrame *frame();

signals:
    void contentChanged();

protected:
    void addAction(const QString &label, std::function<void()> run);
    // A button that sends "buttonClicked" with this btnName and extra data.
    void addSend(const QString &label, const QString &btnName, const QVariantMap &extra = {});
    // A news card: opens the article through the frame.
    void addNewsCard(const QString &label, bool fromRoster = false);
    // Sends "buttonClicked" with this btnName and extra data.
    static void send(const QString &btnName, const QVariantMap &extra = {});
    void addMenuButton() { addSend(QStringLiteral("Menu"), QStringLiteral("menuBtn")); }
    void addBackButton(const QString &btnName) { addSend(QStringLiteral("Back"), btnName); }
    void clearActions();
    // Names of the Q_PROPERTYs shown in `details`.
    void showProperties(const QStringList &names);

private:
    struct Action
    {
        QString label;
        std::function<void()> run;
    };
    QString m_title;
    std::vector<Action> m_actions;
    QStringList m_shownProperties;

protected:
    QColor m_faceColor = QColor(0x1F, 0x25, 0x2B);

private:
    // The face is this item's child.
    QPointer<QQuickItem> m_face;
};
