/*
 * Checks that the texture names written in the app's sources can be drawn from the packaged
 * texture folders. It scans the C++ and QML files under src with regular expressions, loads the
 * folders into the shared AssetManager, and renders each name to look for a visible pixel. Names
 * without a texture and textures that draw nothing are collected and reported together. Afterwards
 * a QML gallery of the loaded textures is grabbed as a picture.
 */
#include "images/AssetManager.h"

#include <QDirIterator>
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

// The texture names the app's C++ and QML ask for: literals handed to the
// calls that take a texture name, image provider addresses and the named
// texture constants.
QStringList askedForNames(QStringList *where)
{
    // In each pattern the first capture group is the texture name, which the loop below relies on.
    // The lookaheads leave out image addresses written wholly in capitals and constants starting
    // with KEY_. The last pattern takes lower-case names such as "filter_game_icon", which need at
    // least two underscores. A new function that takes a texture name must be added to the first
    // pattern, or its names go unchecked.
    static const QList<QRegularExpression> patterns{
        QRegularExpression(QStringLiteral(
            "\\b(?:GenerateBtn|GenerateIconBtn|GenericTabBarToggleBtn|GetIconAsImage|setIconTexture|"
            "setSelectedIconTexture|"
            "setTextureName|stretchedTexture|texture|textureSize|hasTexture|setLoadingTexture|loadSource)"
            "\\(\\s*(?:QStringLiteral\\()?\"([A-Za-z][A-Za-z0-9_-]*)\"")),
        QRegularExpression(QStringLiteral("\"image://assets/(?![A-Z]+\")([A-Za-z][A-Za-z0-9_-]*)\"")),
        QRegularExpression(QStringLiteral("\\btextureName:\\s*\"([A-Za-z][A-Za-z0-9_-]*)\"")),
        QRegularExpression(QStringLiteral("\\b(?!KEY_)(?:BUTTON_NAME_\\w+|\\w*TEXTURE\\w*|\\w*_ICON\\w*|FRAME_PREFIX)"
                                          "\\s*=\\s*QStringLiteral\\(\"([A-Za-z][A-Za-z0-9_-]*)\"\\)")),
        QRegularExpression(QStringLiteral("QStringLiteral\\(\"([a-z]+_[a-z_]+_icon)\"\\)")),
    };
    QStringList names;
    QDirIterator it(sourceDir() + "/src", {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpression &pattern : patterns) {
            auto match = pattern.globalMatch(text);
            while (match.hasNext()) {
                const QString name = match.next().captured(1);
                // Names and where grow together, so the same index fits both. Only the first file
                // found with a name is noted, as a path relative to the source root.
                if (!names.contains(name)) {
                    names.append(name);
                    where->append(path.mid(sourceDir().size() + 1));
                }
            }
        }
    }
    return names;
}

void TstTextures::packagedTexturesAllDraw()
{
    const QString root = sourceDir() + "/assets/textures";
    QStringList where;
    const QStringList asked = askedForNames(&where);
    // The scan sees the names the app is known to use.
    for (const char *known :
         {"menuBtn", "backBtn", "toggleSwitchThumb", "endQuarter-sm", "filter_game_icon", "listBg_2"})
        QVERIFY2(asked.contains(QLatin1String(known)), known);

    // The shared instance is needed because the image provider of the gallery below serves its
    // textures from there.
    AssetManager &assets = AssetManager::instance();
    QSignalSpy loaded(&assets, &AssetManager::loaded);
    for (const char *folder : {"common", "uhd", "splash"})
        assets.loadFolder(root + "/" + QLatin1String(folder));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 20000);

    QStringList missing, blank;
    for (qsizetype i = 0; i < asked.size(); ++i) {
        const QString &name = asked.at(i);
        // A prefix names an animation's frames.
        const bool isPrefix = name.endsWith(QLatin1String("000"));
        const QStringList frames = isPrefix ? assets.textureNames(name) : QStringList{name};
        if (frames.isEmpty() || !assets.hasTexture(frames.first())) {
            missing.append(name + " (" + where.at(i) + ")");
            continue;
        }
        // A width of 64 with a height of zero keeps the proportions and the pixel scan short. A
        // picture that could not be rendered has no rows, so it counts as blank.
        const QImage image = assets.texture(frames.first(), QSize(64, 0)).convertToFormat(QImage::Format_ARGB32);
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        if (!drawn)
            blank.append(name);
    }
    // Checked only after the loop, so one run lists every name that is missing, with its source
    // file.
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
    // The window must be on screen before it is grabbed, since rendering may not have begun until
    // then.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grabWindow();
    QVERIFY(!shot.isNull());
    shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/texture-gallery.png");
}

QTEST_MAIN(TstTextures)
#include "tst_textures.moc"
