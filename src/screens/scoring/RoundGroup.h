#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantList>

#include <optional>

// One round's group in the score sheet's column: its row, and under it as
// the round's state asks the highlight box, "Submit" and the button row
// (delete, add, end, always in that order from the left).
class RoundGroup : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Stage units per design unit.
    Q_PROPERTY(double unit READ unit CONSTANT)
    Q_PROPERTY(QQuickItem *bar READ bar NOTIFY barChanged)
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY buttonsChanged)
    Q_PROPERTY(bool highlightShown READ highlightShown NOTIFY closeChanged)
    Q_PROPERTY(QString highlightText READ highlightText NOTIFY closeChanged)
    Q_PROPERTY(QString highlightPrompt READ highlightPrompt NOTIFY closeChanged)
    Q_PROPERTY(bool submitShown READ submitShown NOTIFY closeChanged)
    Q_PROPERTY(bool submitActive READ submitActive NOTIFY closeChanged)
    Q_PROPERTY(bool notched READ notched CONSTANT)
    // The names in the row, left to right.
    Q_PROPERTY(QStringList buttonNames READ buttonNames)

public:
    static double unit();
    static constexpr int HIGHLIGHT_MAX = 250;

    // One button of the row: its name (what a tap reports), label, the small
    // picture or the large one, whether it reacts, and for the delete button
    // the round it deletes.
    struct Button
    {
        QString name;
        QString label;
        bool small = false;
        bool active = true;
        int round = 0;
    };

    explicit RoundGroup(QQuickItem *parent = nullptr);
    // The group owns its row.
    void setBar(QQuickItem *bar);
    QQuickItem *bar() const { return m_bar; }

    void setDeleteButton(const std::optional<Button> &b);
    void setAddButton(const std::optional<Button> &b);
    void setEndButton(const std::optional<Button> &b);
    void clearButtons();
    const std::optional<Button> &deleteButton() const { return m_delete; }
    const std::optional<Button> &addButton() const { return m_add; }
    const std::optional<Button> &endButton() const { return m_end; }
    QVariantList buttons() const;

    void showHighlight(const QString &prompt);
    void removeHighlight();
    void setHighlightText(const QString &text);
    void showSubmit(bool shown, bool active = true);

    bool highlightShown() const { return m_highlight; }
    QString highlightText() const { return m_highlightText; }
    QString highlightPrompt() const { return m_prompt; }
    bool submitShown() const { return m_submit; }
    bool submitActive() const { return m_submitActive; }
    bool notched() const;

    // The view's hand-offs.
    Q_INVOKABLE void buttonPressed(const QString &name);
    Q_INVOKABLE void highlightEdited(const QString &text);
    Q_INVOKABLE void highlightFocus(bool focused);
    Q_INVOKABLE void submitPressed();

signals:
    void barChanged();
    void buttonsChanged();
    void closeChanged();
    // To the sheet.
    void buttonTapped(RoundGroup *group, const QString &name, int round);
    void highlightChanged(const QString &text);
    void highlightFocused(bool focused);
    void submitTapped();

private:
    QStringList buttonNames() const;
    QPointer<QQuickItem> m_bar;
    std::optional<Button> m_delete, m_add, m_end;
    bool m_highlight = false;
    QString m_highlightText;
    QString m_prompt;
    bool m_submit = false;
    bool m_submitActive = true;
};
