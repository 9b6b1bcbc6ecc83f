#pragma once

#include <QString>
#include <QStringList>

// What the command line can change about a run: where the app keeps its files
// and which configuration file it reads. Tests and the demo point these elsewhere.
struct LaunchOptions
{
    QString storageDir;    // empty: the platform's app data location
    QString configFile;    // empty: assets/config.txt in the application directory
    QString pushPayload;   // JSON of a tapped push notification to deliver at start
    QString error;         // set when the arguments could not be read
    bool showHelp = false; // --help: print helpText and end the run successfully
    QString helpText;

    static LaunchOptions parse(const QStringList &arguments);
};
