#include "core/Application.h"
#include "core/FrameClock.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"
#include "utils/EmailableTraceTarget.h"

#include <QTest>
#include <QTimer>

#include <stdexcept>

class TestUncaught : public QObject
{
    Q_OBJECT
    QStringList posted;

private slots:
    void initTestCase()
    {
        EmailableTraceTarget::install();
        UncaughtErrors::setDiagnosticsPost([this](const QString &message) { posted << message; });
    }
    void init()
    {
        posted.clear();
        EmailableTraceTarget::clearLogOutput();
    }

    void escapesAreLoggedAndPostedAndTheAppGoesOn_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("timer") << "timer";
        QTest::newRow("queued slot") << "queued";
        QTest::newRow("stage handler") << "stage";
        QTest::newRow("frame clock") << "clock";
    }
    void escapesAreLoggedAndPostedAndTheAppGoesOn()
    {
        QFETCH(QString, source);
        auto fail = [] { throw std::runtime_error("kaput"); };
        QObject owner;
        if (source == "timer") {
            QTimer::singleShot(0, &owner, fail);
        } else if (source == "queued") {
            QMetaObject::invokeMethod(&owner, fail, Qt::QueuedConnection);
        } else if (source == "stage") {
            Stage::instance().addEventListener("boom", &owner, [&](const StageEvent &) { fail(); });
            QTimer::singleShot(0, &owner, [] { Stage::instance().dispatchEvent("boom"); });
        } else {
            FrameClock::instance().delayedCall(0, &owner, fail);
        }
        bool later = false;
        QTimer::singleShot(20, &owner, [&] { later = true; });
        QTRY_VERIFY(later); // the event loop is still running
        QCOMPARE(posted.size(), 1);
        QVERIFY2(posted.first().startsWith("std::runtime_error kaput\n [uncaught in "), qPrintable(posted.first()));
        const QString log = EmailableTraceTarget::getLogOutput();
        QVERIFY2(log.contains(" ERROR - Main - std::runtime_error kaput\n[uncaught in "), qPrintable(log));
    }

    void failingPostDoesNotEscape()
    {
        UncaughtErrors::setDiagnosticsPost([](const QString &) { throw std::logic_error("post down"); });
        UncaughtErrors::handle("first", " [event]");
        QVERIFY(EmailableTraceTarget::getLogOutput().contains("Diagnostics post failed: std::logic_error post down"));
        UncaughtErrors::setDiagnosticsPost([this](const QString &message) { posted << message; });
    }
};

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    TestUncaught test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_uncaught.moc"
