#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/ViewFactory.h"
#include "images/AssetManager.h"

#include <QDirIterator>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Every QML file of the module compiles and builds, so a broken view fails CI.
class TestQmlFiles : public QObject
{
    Q_OBJECT
    QQmlEngine *engine = nullptr;
    QStringList warnings;

private slots:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        engine = new QQmlEngine(this);
        ViewFactory::setEngine(engine);
        AssetManager::registerImageProvider(*engine);
        connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &list) {
            for (const QQmlError &error : list)
                warnings.append(error.toString());
        });
    }
    void init() { warnings.clear(); }

    void loads_data()
    {
        QTest::addColumn<QString>("url");
        QDirIterator it(QStringLiteral(":/Athletics"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int found = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(path.mid(12))) << QStringLiteral("qrc") + path;
            ++found;
        }
        QVERIFY2(found > 0, "no QML file found in the module");
    }

    void loads()
    {
        QFETCH(QString, url);
        QQmlComponent component(engine, QUrl(url));
        QVERIFY2(!component.isError(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> made(component.create());
        QVERIFY2(made, qPrintable(component.errorString()));
        // A binding that fails or a type error is a broken view too.
        QCoreApplication::processEvents();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void factoryMovesToANewEngine()
    {
        // Components made for an engine go with it; a later engine builds its own.
        for (int round = 0; round < 2; ++round) {
            QQmlEngine other;
            ViewFactory::setEngine(&other);
            std::unique_ptr<AppButton> button(CommonFunctions().GenerateBtn(QStringLiteral("menuBtn")));
            QVERIFY(!button->childItems().isEmpty()); // built from its view
        }
        ViewFactory::setEngine(engine);
    }

    // A view that builds another class, or nothing, is a programming error:
    // it is logged as critical, the object it built goes, and the class asked
    // for stands in, owned by the parent given.
    void factoryRefusesAViewOfAnotherClass_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("another class") << "common/AppButtonView.qml"
                                       << "view common/AppButtonView.qml builds AppButton where AppLabel was wanted";
        QTest::newRow("no such view") << "common/NoSuchView.qml"
                                      << "view common/NoSuchView.qml cannot build AppLabel";
    }
    void factoryRefusesAViewOfAnotherClass()
    {
#ifndef QT_NO_DEBUG
        QSKIP("debug builds stop at the refusal");
#endif
        QFETCH(QString, path);
        QFETCH(QString, error);
        QQuickItem parent;
        if (path.contains("NoSuch")) // the component's own error comes first
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^view common/NoSuchView.qml (?!cannot build)"));
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(error));
        AppLabel *label = ViewFactory::create<AppLabel>(path, &parent);
        QVERIFY(label);
        QCOMPARE(label->parent(), &parent);
        QCOMPARE(label->parentItem(), &parent);
        QCOMPARE(parent.childItems(), QList<QQuickItem *>{label});
    }
    void refusedViewIsDeleted()
    {
#ifndef QT_NO_DEBUG
        QSKIP("debug builds stop at the refusal");
#endif
        QPointer<QObject> made = ViewFactory::createView(QStringLiteral("common/AppButtonView.qml"), nullptr);
        QVERIFY(made);
        QTest::ignoreMessage(QtCriticalMsg, "view common/AppButtonView.qml builds AppButton where AppLabel was wanted");
        ViewFactory::refuse(QStringLiteral("common/AppButtonView.qml"), made, AppLabel::staticMetaObject);
        QVERIFY(!made);
    }
};

QTEST_MAIN(TestQmlFiles)
#include "tst_qmlfiles.moc"
