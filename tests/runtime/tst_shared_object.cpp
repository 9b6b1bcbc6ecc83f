/*
 * Checks that a key-value store on disk gives back what was put in, with the same types, across
 * restarts, failed saves and awkward keys. The executable plays two parts: started with a switch
 * and a folder it writes sample values and exits, and the test run starts itself that way, then
 * reads the folder as a second run would. Shared_Object is static, so the folder chosen by
 * setStorageDir() is shared by the tests; those that move to a scratch folder go back to the
 * common one at the end. Choosing a folder again also makes the store read from disk, which the
 * tests use in place of a restart.
 */
#include "platform/PlatformInfo.h"
#include "utils/Shared_Object.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
// What a first run stores and a second run must read back, types included.
QList<std::pair<QString, QVariant>> storedValues()
{
    // The C++ literals fix the types that must come back: 42 is an int, 2.5 a double, "" a text
    // that is empty but not null. The first text holds a quote, a semicolon and an equals sign,
    // which have a meaning of their own in an INI file, and "nested" puts lists inside maps inside
    // lists.
    return {
        {"text", QString("a b=c;\"d\"")},
        {"empty text", QString("")},
        {"int", 42},
        {"negative int", -9001009},
        {"double", 2.5},
        {"bool false", false},
        {"bool true", true},
        {"map", QVariantMap{{"bannerTitle", "Pizza"}, {"timeRemaining", 3500}, {"currentIndex", 2}}},
        {"list", QVariantList{7, "nine", 12.5, true}},
        {"nested", QVariantMap{{"sports", QVariantList{QVariantMap{{"id", 3}, {"levels", QVariantList{1, 2}}}}},
                               {"empty", QVariantList{}}}},
    };
}

// Runs in the child process. Results of the single writes are not looked at here; a value that was
// not stored shows up when the parent reads it.
int writeAsFirstRun(const QString &dir)
{
    Shared_Object::setStorageDir(dir);
    for (const auto &[key, value] : storedValues())
        Shared_Object::updateOther(key, value);
    // Goes to the second store, the one for ads, so that both files exist when the parent looks
    // for them.
    Shared_Object::setAdState("main_banners", QVariantMap{{"currentIndex", 1}});
    return 0; // no explicit save
}
} // namespace

// The temporary folder belongs to the test object, so what the child wrote stays available to the
// test functions until the object is destroyed.
class TestSharedObject : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // QTest calls this once before the other tests. The values are written by another process, so
    // nothing the parent reads can come from its own memory.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QProcess child;
        // Starts this same executable; main() recognises the switch and calls writeAsFirstRun()
        // instead of running the tests.
        child.start(QCoreApplication::applicationFilePath(), {"--write-first-run", dir.path()});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        // Only now, with the child finished, does the parent open the store; earlier it could read
        // a folder that is still being filled.
        Shared_Object::setStorageDir(dir.path());
    }

    void valuesSurviveARestart_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        for (const auto &[key, value] : storedValues())
            QTest::newRow(qPrintable(key)) << key << value;
    }
    void valuesSurviveARestart()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        const QVariant read = Shared_Object::getFromOther(key);
        // The type is compared on its own because QVariant equality converts between numbers: 1
        // and 1.0 compare equal, so an int that came back as a double would pass the next check.
        QCOMPARE(read.typeId(), value.typeId());
        QCOMPARE(read, value);
        if (value.typeId() == QMetaType::QVariantList) // equality converts; check the elements' own types
            for (int i = 0; i < value.toList().size(); ++i)
                QCOMPARE(read.toList().at(i).typeId(), value.toList().at(i).typeId());
    }

    void storesLiveInTheirOwnFolder()
    {
        QCOMPARE(Shared_Object::getAdState("main_banners").toMap().value("currentIndex"), QVariant(1));
        QVERIFY(QFile::exists(dir.path() + "/keyValueStore/local.ini"));
        QVERIFY(QFile::exists(dir.path() + "/keyValueStore/ads.ini"));
        // With an empty storage folder the store falls back to the application's storage folder.
        // Both point at the same place here, so 42 from the child's run must still be found.
        PlatformInfo::setAppStorageDir(dir.path());
        Shared_Object::setStorageDir({});
        QCOMPARE(Shared_Object::storeFolder(), dir.path() + "/keyValueStore");
        QCOMPARE(Shared_Object::getFromOther("int"), QVariant(42));
    }

    void noValueRemovesTheKey_data()
    {
        QTest::addColumn<QVariant>("none");
        // Three forms of "no value": a null pointer, an invalid QVariant, and a valid QVariant
        // holding a null QString. The last differs from the "empty text" sample, which is stored
        // and read back.
        QTest::newRow("null") << QVariant::fromValue(nullptr);
        QTest::newRow("missing") << QVariant();
        QTest::newRow("text without value") << QVariant(QString());
    }
    void noValueRemovesTheKey()
    {
        QFETCH(QVariant, none);
        // A key that was never written reads as an invalid QVariant, the same answer a removed key
        // must give below.
        QVERIFY(!Shared_Object::getFromOther("never written").isValid());
        Shared_Object::updateOther("gone", "x");
        Shared_Object::updateOther("gone", none);
        QVERIFY(!Shared_Object::getFromOther("gone").isValid());
    }

    void clearAllExceptLogin_data()
    {
        QTest::addColumn<QVariantMap>("before");
        QTest::addColumn<QVariantMap>("after");
        // Keys that are not part of the account; none of them is expected to survive, signed in or
        // not.
        const QVariantMap other{{"DEVICE_ID", "d1"},
                                {"SCHOOL_ID", "12"},
                                {"isFirstTime", false},
                                {"filters_12_3_4", "1_0_0"},
                                {"appVersionTesting", "1.0"}};
        const QVariantMap account{{"isLogin", true},
                                  {"userId", 77},
                                  {"email", "a@b.c"},
                                  {"firstName", "Ann"},
                                  {"lastName", "Lee"},
                                  {"isAdmin", 1},
                                  {"userImage", "http://h/p.png"}};
        // Takes the first map by value, so the shared "other" map stays unchanged from row to row.
        auto merged = [](QVariantMap a, const QVariantMap &b) {
            a.insert(b);
            return a;
        };
        QTest::newRow("signed in keeps the account") << merged(other, account) << account;
        QVariantMap noAdmin = account;
        // An account value that counts as false is dropped, not kept: isAdmin false and lastName
        // "" are both missing from the expected map, while the other five entries remain.
        noAdmin["isAdmin"] = false;
        noAdmin["lastName"] = "";
        QVariantMap noAdminAfter = account;
        noAdminAfter.remove("isAdmin");
        noAdminAfter.remove("lastName");
        QTest::newRow("falsy account values dropped") << merged(other, noAdmin) << noAdminAfter;
        QVariantMap anonymous = account;
        // With isLogin false nothing is kept, although userId, email and the names are still
        // filled in.
        anonymous["isLogin"] = false;
        QTest::newRow("anonymous keeps nothing") << merged(other, anonymous) << QVariantMap{};
    }
    void clearAllExceptLogin()
    {
        QFETCH(QVariantMap, before);
        QFETCH(QVariantMap, after);
        QTemporaryDir scratch;
        Shared_Object::setStorageDir(scratch.path());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            Shared_Object::updateOther(it.key(), it.value());
        // Ad state lives in the other store, and clearing has to empty that one too.
        Shared_Object::setAdState("main_banners", QVariantMap{{"bannerTitle", "x"}});

        Shared_Object::clearAllExceptLogin();
        Shared_Object::setStorageDir(scratch.path()); // read back from disk
        QVERIFY(!Shared_Object::getAdState("main_banners").isValid());
        // Goes through the old keys, not the expected ones, so that dropped keys are checked as
        // well: value() gives an invalid QVariant for a key missing from "after", which is what
        // the store returns for an absent key.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(Shared_Object::getFromOther(it.key()), after.value(it.key()));
        Shared_Object::setStorageDir(dir.path());
    }

    // Nothing that failed to save reads back, before or after the store is
    // opened again, and a store that can be saved again saves again.
    void unsavedWritesDoNotReadAsStored()
    {
        QTemporaryDir scratch;
        const QString folder = scratch.path() + "/keyValueStore";
        Shared_Object::setStorageDir(scratch.path());
        QVERIFY(Shared_Object::updateOther("kept", 1));
        Shared_Object::flush();
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();

        // One expected message covers one log line, so each of the two failing writes needs its
        // own.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Could not save"));
        QVERIFY(!Shared_Object::updateOther("new", 3));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Could not save"));
        QVERIFY(!Shared_Object::updateOther("kept", 2));
        QVERIFY(!Shared_Object::getFromOther("new").isValid());
        // Asks only that the unsaved 2 is not read. The file that held 1 was deleted with its
        // folder, so the test leaves open whether 1 or nothing comes back.
        QVERIFY(Shared_Object::getFromOther("kept") != QVariant(2));

        QVERIFY(QFile::remove(folder));
        // With the blocking file gone the folder can be made again. The write of "after" must
        // succeed by itself and must not carry along "new", whose own save was reported as failed.
        QVERIFY(Shared_Object::updateOther("after", 4));
        Shared_Object::setStorageDir(scratch.path()); // read back from disk
        QCOMPARE(Shared_Object::getFromOther("after"), QVariant(4));
        QVERIFY(!Shared_Object::getFromOther("new").isValid());
        Shared_Object::setStorageDir(dir.path());
    }

    // Writing what a key holds already touches no file: it succeeds even
    // where nothing could be saved. A value of another kind is a change.
    void writingWhatIsStoredWritesNothing_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("again");
        // Tells whether the second write counts as a change and so has to reach the disk.
        QTest::addColumn<bool>("written");
        QTest::newRow("same text") << QVariant("12") << QVariant("12") << false;
        QTest::newRow("same map") << QVariant(QVariantMap{{"a", QVariantList{1, "x"}}})
                                  << QVariant(QVariantMap{{"a", QVariantList{1, "x"}}}) << false;
        // Nothing stored and a null pointer written both mean "no value", so there is nothing to
        // change.
        QTest::newRow("absent again") << QVariant() << QVariant::fromValue(nullptr) << false;
        QTest::newRow("other text") << QVariant("12") << QVariant("13") << true;
        // As QVariants 1 and 1.0 compare equal, so the store has to compare the types too in order
        // to see a change here.
        QTest::newRow("number of another kind") << QVariant(1) << QVariant(1.0) << true;
        QTest::newRow("text for a number") << QVariant(12) << QVariant("12") << true;
    }
    void writingWhatIsStoredWritesNothing()
    {
        QFETCH(QVariant, stored);
        QFETCH(QVariant, again);
        QFETCH(bool, written);
        QTemporaryDir scratch;
        const QString folder = scratch.path() + "/keyValueStore";
        Shared_Object::setStorageDir(scratch.path());
        Shared_Object::updateOther("SCHOOL_ID", stored);
        Shared_Object::setStorageDir(scratch.path()); // on disk, and read back
        QCOMPARE(Shared_Object::getFromOther("SCHOOL_ID"), stored);
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        if (written)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Could not save"));
        // The blocked folder turns "was a write attempted" into something visible. Writing "12"
        // over "12" needs no file and returns true; "13" over "12" tries to save, fails and
        // returns false, hence the negation.
        QCOMPARE(Shared_Object::updateOther("SCHOOL_ID", again), !written);
        QVERIFY(QFile::remove(folder));
        Shared_Object::setStorageDir(dir.path());
    }

    void emptyKeyIsRefused()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without a key"));
        QVERIFY(!Shared_Object::updateOther("", 1));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without a key"));
        // A null key is refused like the empty one above, and in the ad store as well; each
        // refusal logs its own warning.
        QVERIFY(!Shared_Object::setAdState(QString(), QVariantMap{{"currentIndex", 1}}));
        QVERIFY(!Shared_Object::getFromOther("").isValid());
        QVERIFY(!Shared_Object::getAdState(QString()).isValid());
    }

    // Keys are stored as written: "/" is no group, and no two keys meet.
    void keysAreStoredAsWritten()
    {
        // Chosen to collide if keys were changed on the way: QSettings takes "/" as a group
        // separator and merges repeated ones, and "a%2Fb" is what "a/b" looks like when
        // percent-encoded. The value stored is the index in the list, so two keys sharing one
        // entry would show the later index under the earlier key.
        const QStringList keys{"a/b", "a//b", "a",           "/lead",         "trail/",      "a%2Fb",
                               "a%b", "100%", "back\\slash", "filters_1_2/3", "with space=x"};
        QTemporaryDir scratch;
        Shared_Object::setStorageDir(scratch.path());
        for (int i = 0; i < keys.size(); ++i)
            QVERIFY(Shared_Object::updateOther(keys[i], i));
        Shared_Object::setStorageDir(scratch.path()); // read back from disk
        for (int i = 0; i < keys.size(); ++i)
            QVERIFY2(Shared_Object::getFromOther(keys[i]) == QVariant(i), qPrintable(keys[i]));
        // Opens the file past the store. A key written with a bare "/" would appear here as a
        // group.
        QSettings raw(scratch.path() + "/keyValueStore/local.ini", QSettings::IniFormat);
        QVERIFY2(raw.childGroups().isEmpty(), qPrintable(raw.childGroups().join(", ")));
        // Removing "a/b" must leave its near twin "a//b", which holds index 1, in place.
        QVERIFY(Shared_Object::updateOther("a/b", QVariant()));
        QVERIFY(!Shared_Object::getFromOther("a/b").isValid());
        QCOMPARE(Shared_Object::getFromOther("a//b"), QVariant(1));
        Shared_Object::setStorageDir(dir.path());
    }

    // What earlier versions stored under such keys still reads, and is
    // replaced or removed for good by the next write.
    void earlierKeysStillRead()
    {
        QTemporaryDir scratch;
        QDir().mkpath(scratch.path() + "/keyValueStore");
        {
            // The inner block ends the life of this QSettings, whose destructor writes the file;
            // the store opened below would otherwise miss the entries.
            QSettings earlier(scratch.path() + "/keyValueStore/local.ini", QSettings::IniFormat);
            // The earlier layout: the key as it is, and the value wrapped in a map under "value".
            // Here "a/b" really becomes key b in group a.
            earlier.setValue("a/b", QVariantMap{{"value", "old"}});
            earlier.setValue("50%", QVariantMap{{"value", "half"}});
            earlier.setValue("plain", QVariantMap{{"value", 7}});
        }
        Shared_Object::setStorageDir(scratch.path());
        QCOMPARE(Shared_Object::getFromOther("a/b"), QVariant("old"));
        QCOMPARE(Shared_Object::getFromOther("50%"), QVariant("half"));
        QCOMPARE(Shared_Object::getFromOther("plain"), QVariant(7));
        QVERIFY(Shared_Object::updateOther("a/b", "new"));
        QVERIFY(Shared_Object::updateOther("50%", QVariant()));
        // Reads from disk again, so an old entry left beside the new one, or one that was only
        // hidden, would come back and fail the checks.
        Shared_Object::setStorageDir(scratch.path());
        QCOMPARE(Shared_Object::getFromOther("a/b"), QVariant("new"));
        QVERIFY(!Shared_Object::getFromOther("50%").isValid());
        Shared_Object::setStorageDir(dir.path());
    }
};

// Written by hand instead of with a QTest macro because the switch has to be handled before QTest
// sees the arguments, which it would reject as unknown. Three arguments are the program, the
// switch and the folder.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == "--write-first-run")
        return writeAsFirstRun(args.at(2));
    TestSharedObject test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_shared_object.moc"
