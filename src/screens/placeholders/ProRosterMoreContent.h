#pragma once

#include "screens/placeholders/PlaceholderScreen.h"
#include "views/frame/OuterFrame.h"

// Stand-in for a pro athlete's photos, news and videos.
class ProRosterMoreContent : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ProRosterMoreContent(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Pro athlete: more"), parent)
    {
        addAction(QStringLiteral("Athlete news"), [] {
            if (OuterFrame *f = frame())
                f->displayNewsDetailFromRoster(1);
        });
    }
};
