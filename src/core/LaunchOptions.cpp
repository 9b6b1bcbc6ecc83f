/*
 * Parses the argument list with a local QCommandLineParser and hands the outcome back as a plain
 * value; nothing is printed and the process is not ended here. The caller looks at error first,
 * then at showHelp with helpText, and only then at the three settings.
 */
#include "core/LaunchOptions.h"

#include <QCommandLineParser>
#include <QFileInfo>

LaunchOptions LaunchOptions::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("School athletics app"));
    const QCommandLineOption storage(QStringList{QStringLiteral("storage-dir")},
                                     QStringLiteral("Folder for the app's stored files."), QStringLiteral("dir"));
    const QCommandLineOption config(QStringList{QStringLiteral("config")},
                                    QStringLiteral("Configuration file to read instead of assets/config.txt."),
                                    QStringLiteral("file"));
    const QCommandLineOption push(QStringList{QStringLiteral("push-payload")},
                                  QStringLiteral("JSON payload of a tapped push notification, delivered at start."),
                                  QStringLiteral("json"));
    parser.addOptions({storage, config, push});
    const QCommandLineOption help = parser.addHelpOption();

    LaunchOptions options;
    // parse() only returns false on bad arguments, where process() would print and exit. On this
    // path only error is filled.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    options.helpText = parser.helpText();
    // Without an application object the parser cannot name the program.
    if (!arguments.isEmpty())
        options.helpText.replace(QLatin1String("<executable_name>"), QFileInfo(arguments.constFirst()).fileName());
    // addHelpOption() registers --help-all besides --help, but the returned option does not cover
    // it, so it is asked for by name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        options.showHelp = true;
        return options;
    }
    // value() gives an empty string for an option that was not passed, which the fields read as
    // their default.
    options.storageDir = parser.value(storage);
    options.configFile = parser.value(config);
    options.pushPayload = parser.value(push);
    return options;
}
