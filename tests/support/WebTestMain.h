#pragma once

#include "core/Application.h"

#include <QGuiApplication>
#include <QTest>

// QTEST_MAIN for tests whose pages may open a web view: the web engine must
// be readied before the application object, as the app's own main does.
#define APP_WEB_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        Application::prepareWebEngine();                                                                               \
        QGuiApplication app(argc, argv);                                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
