#pragma once

#include "constants/ConfigReader.h"
#include "constants/Constants.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

// The demo school's look, as the demo app runs with it: the colour keys of
// assets/config.txt and the app data of the sample service's fixture.
namespace DemoLook {

inline QJsonObject readJson(const QString &relativePath)
{
    QFile file(qEnvironmentVariable("APP_SOURCE_DIR") + QLatin1Char('/') + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline QVariantMap config()
{
    return readJson(QStringLiteral("assets/config.txt")).toVariantMap();
}

inline QVariantMap appData()
{
    return readJson(QStringLiteral("tools/sample-server/data/school.json"))
        .value(QStringLiteral("appData"))
        .toObject()
        .toVariantMap();
}

// Applies both; the service's address, the ids and the schedule filters stay
// as the test set them.
inline bool apply()
{
    QVariantMap demo = config();
    const QVariantMap data = appData();
    if (demo.isEmpty() || data.isEmpty())
        return false;
    demo.insert(QStringLiteral("base_url"), Constants::BASE_URL_FOR_POST);
    demo.insert(QStringLiteral("api_key"), QStringLiteral("demo-app-key"));
    demo.insert(QStringLiteral("school_id"), QStringLiteral("1"));
    const auto filters = Constants::SCHEDULE_FILTERS;
    ConfigReader::apply(demo);
    Constants::SCHEDULE_FILTERS = filters;
    Constants::APP_DATA = data;
    return true;
}

// WCAG contrast of two colours, from 1 (none) to 21.
inline double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels of `area` in `shot` that stand out from the area's background
// (its top left pixel) by at least `least`: the text drawn there, if readable.
// Thin smoothed type seldom reaches its colour's full contrast, hence 2.
inline int readablePixels(const QImage &shot, const QRect &area, double least = 2)
{
    const QRect inside = area.intersected(shot.rect());
    if (inside.isEmpty())
        return 0;
    const QColor background(shot.pixel(inside.topLeft()));
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += contrast(QColor(shot.pixel(x, y)), background) >= least;
    return count;
}

} // namespace DemoLook
