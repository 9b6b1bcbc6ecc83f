/*
 * Shows the id of the article it was handed. Changing newsId emits contentChanged, which is also
 * the signal of `details`, so the shown text can follow.
 */
#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for a news article, handed `newsId`.
class NewsDetailScreen : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString newsId MEMBER m_newsId NOTIFY contentChanged)

public:
    explicit NewsDetailScreen(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("News article"), parent)
    {
        showProperties({QStringLiteral("newsId")});
    }

private:
    QString m_newsId;
};
