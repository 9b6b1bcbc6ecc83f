#pragma once

#include "screens/placeholders/PlaceholderScreen.h"
#include "views/frame/OuterFrame.h"

// Stand-in for the news list (footer tab 2).
class NewsHomeContentView : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NewsHomeContentView(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("News"), parent)
    {
        addAction(QStringLiteral("First article"), [] {
            if (OuterFrame *f = frame())
                f->displayNewsDetail(1);
        });
    }
};
