/*
 * Counts constructions and disposals across all instances, and initialisations and answers per
 * instance.
 */
#pragma once

#include "views/frame/NavigatorScreen.h"

#include <QStringList>
#include <QVariant>

// A screen that records what the navigator does to it.
class ProbeScreen : public NavigatorScreen
{
    Q_OBJECT
    Q_PROPERTY(QString sponsorId MEMBER sponsorId)
    Q_PROPERTY(bool isPrompt MEMBER isPrompt)

public:
    static inline int made = 0;
    // Nothing here resets the two static counters, so they carry over from one test to the next.
    static inline int disposed = 0;

    ProbeScreen() { ++made; }

    void initialize() override
    {
        ++initialized;
        // A copy, so a later change to sponsorId still leaves visible what was set before
        // initialize() ran.
        sponsorIdAtInit = sponsorId;
        listen(QStringLiteral("WebServiceResponse"), [this](const StageEvent &) { ++answers; });
    }
    void dispose() override
    {
        ++disposed;
        NavigatorScreen::dispose();
    }

    QString sponsorId;
    QString sponsorIdAtInit;
    bool isPrompt = false;
    int initialized = 0;
    int answers = 0;
};
