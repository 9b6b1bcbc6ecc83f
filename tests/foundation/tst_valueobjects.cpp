/*
 * Checks what the value objects do with loosely typed input: which defaults they start with, how
 * setters and constructors convert numbers, text and nulls, and how records look when written out.
 * It also pins that levels and filters are shared by pointer, so a change made through one holder
 * is seen through the other.
 */
#include "vo/BannerAdVO.h"
#include "vo/NotificationSportSettingsVO.h"
#include "vo/RouteVO.h"
#include "vo/ScheduleFiltersVO.h"
#include "vo/SchoolVO.h"
#include "vo/SportLevelVO.h"

#include <QTest>

class TstValueObjects : public QObject
{
    Q_OBJECT

private slots:
    void routeDefaultsAndConversions()
    {
        RouteVO route;
        QCOMPARE(route.sportId(), -9001009);
        QCOMPARE(route.levelId(), -9001009);
        QCOMPARE(route.seasonId(), QStringLiteral("NotUsed"));
        QVERIFY(route.screenName().isNull());
        QVERIFY(!route.supressTabEvent());
        QVERIFY(!route.data().isValid());

        // A missing value stored later gives 0, not the marker.
        route.setSportId(QVariant());
        QCOMPARE(route.sportId(), 0);
        route.setSportId(QStringLiteral("2876"));
        QCOMPARE(route.sportId(), 2876);
        // The school id is kept as text, where the sport id is kept as a number.
        route.setSchoolId(24);
        QCOMPARE(route.schoolId(), QStringLiteral("24"));
        route.setScreenLabel(QVariant::fromValue(nullptr));
        QVERIFY(route.screenLabel().isNull());
    }

    void sportLevelForms()
    {
        const SportLevelVO level(12, "34", QStringLiteral("Varsity"), false);
        const QVariantMap object = level.toObject();
        // QVariantMap sorts its keys, so this is alphabetical order and says nothing about the
        // order of insertion.
        QCOMPARE(object.keys(), (QStringList{"is_favorite", "level_id", "level_name"}));
        QCOMPARE(object.value("is_favorite"), QVariant(0));
        // QVariant compares numbers across types, so false would also equal 0 above; the type
        // check makes sure that an integer is written.
        QCOMPARE(object.value("is_favorite").typeId(), QMetaType::Int);
        QCOMPARE(object.value("level_id"), QVariant(34));
        QCOMPARE(level.toString(),
                 QStringLiteral("[SportLevelVO]sportId:12levelId:34levelName:VarsityisFavorite:false"));

        const SportLevelVO unnamed(0, 5, QVariant(), true);
        QVERIFY(unnamed.toObject().value("level_name").isNull());
        // value() gives an invalid variant for a key that is absent. Null but valid therefore
        // means that the key is there and holds a null.
        QVERIFY(unnamed.toObject().value("level_name").isValid());
        QCOMPARE(unnamed.toString(), QStringLiteral("[SportLevelVO]sportId:0levelId:5levelName:nullisFavorite:true"));
    }

    void hasFavorite()
    {
        QVERIFY(!NotificationSportSettingsVO(3).hasFavorite());
        auto plain = std::make_shared<SportLevelVO>(3, 1, QStringLiteral("JV"));
        NotificationSportSettingsVO settings(3, {plain});
        QVERIFY(!settings.hasFavorite());
        // The settings hold the same record, so the answer has to follow a later change and cannot
        // be worked out once at construction.
        plain->setIsFavorite(true);
        QVERIFY(settings.hasFavorite());
    }

    void schoolStoreAddresses_data()
    {
        QTest::addColumn<QVariant>("store");
        QTest::addColumn<bool>("kept");
        QTest::newRow("empty") << QVariant("") << false;
        QTest::newRow("space") << QVariant(" ") << false;
        QTest::newRow("null") << QVariant::fromValue(nullptr) << false;
        QTest::newRow("address") << QVariant("https://store.example/app/1") << true;
    }
    void schoolStoreAddresses()
    {
        QFETCH(QVariant, store);
        QFETCH(bool, kept);
        // One value feeds both store addresses, so each row checks that the two are filtered
        // alike.
        const SchoolVO school(5, "North", "Owls", "Town", "CA", store, store, "logo.png");
        QCOMPARE(school.id(), QStringLiteral("5"));
        QCOMPARE(school.logoURL(), QStringLiteral("logo.png"));
        QCOMPARE(school.appleStoreURL().isNull(), !kept);
        QCOMPARE(school.googleStoreURL().isNull(), !kept);
    }

    void scheduleFilters()
    {
        const ScheduleFilterVO unknown(4);
        // An id outside the three kinds gets no icon but still starts selected.
        QVERIFY(unknown.icon().isNull());
        QVERIFY(unknown.isSelected());

        const ScheduleFiltersVO filters;
        const auto all = filters.filters();
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(0)->id(), ScheduleFilterVO::TYPE_GAMES);
        QCOMPARE(all.at(0)->icon(), QStringLiteral("filter_game_icon"));
        QCOMPARE(all.at(1)->icon(), QStringLiteral("filter_practice_icon"));
        QCOMPARE(all.at(2)->icon(), QStringLiteral("filter_event_icon"));
        // The list shares the records with the named fields.
        all.at(1)->setIsSelected(false);
        QVERIFY(!filters.filterPractices()->isSelected());
    }

    void bannerAdConversions()
    {
        const BannerAdVO ad("7", "Main", 5000.9, "2", "T", QVariant(), "img.png");
        QCOMPARE(ad.id(), 7);
        // The fraction is cut, not rounded: 5000.9 gives 5000.
        QCOMPARE(ad.length(), 5000);
        QCOMPARE(ad.order(), 2);
        QVERIFY(ad.link().isNull());
        const BannerAdVO blank;
        QCOMPARE(blank.link(), QStringLiteral(""));
        // A default object has an empty link, a missing argument a null one. QCOMPARE sees no
        // difference between them, hence the separate check.
        QVERIFY(!blank.link().isNull());
    }
};

QTEST_GUILESS_MAIN(TstValueObjects)
#include "tst_valueobjects.moc"
