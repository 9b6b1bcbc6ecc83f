#include "managers/AssetManager.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {
QString sourceDir()
{
    return qEnvironmentVariable("APP_SOURCE_DIR");
}
} // namespace

class TstTextures : public QObject
{
    Q_OBJECT
private slots:
    void packagedTexturesAllDraw();
};

void TstTextures::packagedTexturesAllDraw()
{
    // Every texture name the app uses (listed in the README) is packaged and draws something.
    const QString root = sourceDir() + "/assets/textures";
    QFile readme(root + "/README.md");
    QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList listed;
    static const QRegularExpression row(QStringLiteral("^\\| `([^`]+)` \\|"));
    for (const QString &line : QString::fromUtf8(readme.readAll()).split('\n')) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch())
            listed.append(m.captured(1));
    }
    QVERIFY(listed.size() > 1);

    AssetManager &assets = AssetManager::instance();
    QSignalSpy loaded(&assets, &AssetManager::loaded);
    for (const char *folder : {"common", "uhd", "splash"})
        assets.loadFolder(root + "/" + QLatin1String(folder));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 20000);

    QStringList missing, blank;
    for (const QString &name : listed) {
        if (!assets.hasTexture(name)) {
            missing.append(name);
            continue;
        }
        const QImage image = assets.texture(name, QSize(64, 0)).convertToFormat(QImage::Format_ARGB32);
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        if (!drawn)
            blank.append(name);
    }
    QVERIFY2(missing.isEmpty(), qPrintable("not packaged: " + missing.join(", ")));
    QVERIFY2(blank.isEmpty(), qPrintable("draw nothing: " + blank.join(", ")));

    // The gallery page, saved for looking over the drawings.
    QQuickWindow window;
    QQmlEngine engine;
    AssetManager::registerImageProvider(engine);
    QQmlComponent component(&engine, QUrl::fromLocalFile(sourceDir() + "/tests/assets/TextureGallery.qml"));
    QScopedPointer<QObject> object(component.createWithInitialProperties({{"names", assets.textureNames()}}));
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *page = qobject_cast<QQuickItem *>(object.data());
    page->setParentItem(window.contentItem());
    window.resize(int(page->width()), int(page->height()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grabWindow();
    QVERIFY(!shot.isNull());
    shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/texture-gallery.png");
}

QTEST_MAIN(TstTextures)
#include "tst_textures.moc"
