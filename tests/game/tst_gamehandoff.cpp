#include "sport/SectionFixture.h"

#include "common/AppButton.h"
#include "screens/game/GameHeaderData.h"

#include <QTest>

// The hand-off from a game page to the score sheet inside a real sport
// section: the back button it puts in the header is the section's own, so the
// item it replaces is freed at once.
class TestGameHandOff : public QObject
{
    Q_OBJECT
    SectionFixture f;
    QPointer<AppEntryInternal> s;

    QString leftName() const
    {
        auto *left = qobject_cast<AppButton *>(s->header()->leftItem());
        return left ? left->name() : QString();
    }

private slots:
    void initTestCase() { f.setUp(); }
    void init()
    {
        f.reset();
        s = f.build();
        QVERIFY(s);
    }
    void cleanup() { f.tearDown(); }

    void backButtonReplacesTheOldOne()
    {
        // A final game opened from the schedule list: the detail with a plain back button.
        SectionFixture::click("postGame", {{"supressTabEvent", true}});
        QCOMPARE(s->navigator()->activeScreenID(), QString("scheduleDetail"));
        QPointer<QQuickItem> detailBack = s->header()->leftItem();
        QVERIFY(detailBack);
        QVERIFY(detailBack->objectName() != QStringLiteral("sectionMenuButton"));

        Constants::GAME_DATA = QVariantMap{{"school_name", "Harbor Point"},
                                           {"opp_name", "Lakeshore"},
                                           {"game_date", "Tuesday, March 8"},
                                           {"formal_date", "2024-03-08"}};
        GameHeaderData::handOffToScoreSheet();
        QCOMPARE(s->navigator()->activeScreenID(), Constants::GAME_MANAGER);
        QCOMPARE(leftName(), QString("backFromGameManager"));
        QPointer<QQuickItem> sheetBack = s->header()->leftItem();
        SectionFixture::flushDeletes();
        QVERIFY(!detailBack);

        // Back from the score sheet frees the score sheet's button in turn.
        SectionFixture::click("backFromGameManager");
        QCOMPARE(s->navigator()->activeScreenID(), QString("scheduleDetail"));
        SectionFixture::flushDeletes();
        QVERIFY(!sheetBack);
        QVERIFY(s->header()->leftItem());
    }
};

QTEST_MAIN(TestGameHandOff)
#include "tst_gamehandoff.moc"
