#pragma once

#include "screens/content/ContentScreen.h"

#include <QPointer>

#include "gadgets/media/RichTextNewsGadget.h"

// One article in the shared news view. The first delivery, cached or fresh,
// is drawn; the view's refresh control loads it again past the cache.
class NewsDetailScreen : public ContentScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString newsId READ newsId WRITE setNewsId NOTIFY newsIdChanged)

public:
    explicit NewsDetailScreen(QQuickItem *parent = nullptr);

    QString newsId() const { return m_newsId; }
    void setNewsId(const QString &id);

    // Loads the article.
    Q_INVOKABLE void refresh();
    // The news view's refresh control.
    void onRefreshRequested();

signals:
    void newsIdChanged();

protected:
    QueryBuilder requestParams() const override;
    void setupPage() override;
    bool isOwnAnswer(const QVariant &answer) const override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;
    void updatePolish() override;

private:
    void layout();

    QString m_newsId;
    // Child of the page; its web view is shared by every article page.
    QPointer<RichTextNewsGadget> m_view;
};
