#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// Turns the text of the packaged configuration file into the configuration,
// outside-address and colour members of Constants. Pure apart from Constants:
// storing the school id and handing the sender id to the push service are left
// to the caller. The outside addresses ("video_still_host", "video_record_host",
// "placeholder_cover_url", "player_host", "map_host", "maker_site_url") may be
// relative: they are then on the host of "base_url".
class ConfigReader
{
public:
    struct Result
    {
        bool ok = false;
        QString error;
        // Fixed-school build: the caller stores schoolId under "SCHOOL_ID".
        bool storeSchoolId = false;
        QString schoolId;
        // cloud_messaging_sender_id, for the push service on Android; none when absent.
        QString androidSenderId;
    };

    // A text that is not a JSON object changes nothing and reports why.
    static Result apply(const QByteArray &text);
    static Result apply(const QVariantMap &config);
    // Reads and applies a configuration file; an unreadable file changes nothing.
    static Result applyFile(const QString &path);

    // A colour setting: "0x" and hex digits, or decimal; none or no number gives 0.
    static quint32 colourValue(const QVariant &value);

    // GET address prefixes built from the configuration, ending in "action=";
    // the ids go through QueryBuilder, and a value with none is spelt "null".
    static QString baseUrlWithSchool();
    static QString baseUrlWithoutSchool();
};
