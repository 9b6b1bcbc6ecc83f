#pragma once

#include "screens/placeholders/PlaceholderScreen.h"
#include "views/frame/OuterFrame.h"

// Stand-in for a pro athlete's profile.
class ProRoster : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ProRoster(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Pro athlete"), parent)
    {
        addSend(QStringLiteral("Photos"), QStringLiteral("photosBtnProRoster"));
        addSend(QStringLiteral("News"), QStringLiteral("newsBtnProRoster"));
        addSend(QStringLiteral("Videos"), QStringLiteral("videoBtnProRoster"));
        addAction(QStringLiteral("Latest news"), [] {
            if (OuterFrame *f = frame())
                f->displayNewsDetail(1);
        });
    }
};
