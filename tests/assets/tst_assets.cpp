/*
 * Exercises AssetManager, PathNames, Fonts and the demo colours through Qt Test, with most inputs
 * created on the fly. The loading tests share one pattern: write pictures into a temporary folder,
 * attach signal spies, call loadFolder, then let the QTRY macros run the event loop until loaded
 * arrives. Spies have to exist before loading starts, because the signals come later from that
 * loop. The font and licence tests read the real source tree, whose root comes from the
 * APP_SOURCE_DIR environment variable. The colour test instead compares pairs of colour names from
 * DemoLook against a minimum contrast.
 */
#include "images/AssetManager.h"
#include "images/Fonts.h"
#include "utils/PathNames.h"
#include "support/DemoLook.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The 30 by 10 size gives a 3:1 shape, so a test that requests only a width or only a height can
// tell whether the other side was derived correctly. The rectangle fills the whole view box, which
// makes even the corner pixels pure red.
const QString kSquareSvg =
    QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='30' height='10' viewBox='0 0 30 10'>"
                   "<rect width='30' height='10' fill='#ff0000'/></svg>");

// QVERIFY returns only from this helper when it fails: the test is marked as failed, but its
// caller carries on. The file is closed when f goes out of scope, so the bytes are flushed before
// the caller starts loading.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QImage solid(const QSize &size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Yields an empty string when the variable is not set, and paths built from it would then start at
// the file system root.
QString sourceDir()
{
    return qEnvironmentVariable("APP_SOURCE_DIR");
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot with the suffix _data fills
// the table for the slot of the same name, which then runs once per row and reads its values by
// column name with QFETCH.
class TstAssets : public QObject
{
    Q_OBJECT
private slots:
    void pathSegments_data();
    void pathSegments();
    void addRemoveLookup();
    void folderLoading();
    void loadingMissingFolderStillCompletes();
    void largePicturesAreDecodedAsideAndFitted();
    void sameNameEndsAsQueuedWhateverDecodesFirst();
    void svgRenderedAtRequestedSize_data();
    void svgRenderedAtRequestedSize();
    void imageProviderServesAndHidesMissing();
    void fontsResolve_data();
    void fontsResolve();
    void fontLicencesAreComplete();
    void demoColoursAreReadable_data();
    void demoColoursAreReadable();
};

void TstAssets::pathSegments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("segment");
    QTest::newRow("plain") << "menuBtn"
                           << "menuBtn";
    QTest::newRow("inner dots kept") << "logo.v2"
                                     << "logo.v2";
    // Separators are escaped as a percent sign and two upper-case hex digits, so a texture name
    // holding a slash still makes a single file name instead of a path into a subfolder.
    QTest::newRow("slash") << "a/b"
                           << "a%2Fb";
    QTest::newRow("backslash") << "a\\b"
                               << "a%5Cb";
    // Once the slashes are escaped the dots can stay, since the segment is no longer exactly "..".
    // Only names that consist wholly of one or two dots, as in the next two rows, need their dots
    // escaped.
    QTest::newRow("climb") << "../../etc/passwd"
                           << "..%2F..%2Fetc%2Fpasswd";
    QTest::newRow("dot dot") << ".."
                             << "%2E%2E";
    QTest::newRow("dot") << "."
                         << "%2E";
    // The escape sign has to be escaped itself. Otherwise a name that really contains "%2F" would
    // be read back as a slash.
    QTest::newRow("percent") << "50%"
                             << "50%25";
    QTest::newRow("control") << QString("a\nb\x01") << "a%0Ab%01";
    QTest::newRow("delete") << QString("x\x7f") << "x%7F";
    // An empty name still needs a non-empty file name. A lone "%" is free for this, because a real
    // percent sign always becomes "%25".
    QTest::newRow("empty") << ""
                           << "%";
    QTest::newRow("unicode kept") << QString::fromUtf8("équipe") << QString::fromUtf8("équipe");
}

void TstAssets::pathSegments()
{
    QFETCH(QString, name);
    QFETCH(QString, segment);
    const QString safe = PathNames::safeSegment(name);
    QCOMPARE(safe, segment);
    // Checks the rule apart from the expected text, so a new row with a wrong expectation still
    // cannot let a separator or a dot folder through.
    QVERIFY(!safe.contains('/') && !safe.contains('\\') && safe != ".." && safe != ".");
    // The way back must restore the exact name, because folder loading derives texture names from
    // file names. Two names may therefore never share one segment.
    QCOMPARE(PathNames::fromSegment(safe), name);
}

void TstAssets::addRemoveLookup()
{
    // A local manager keeps these names apart from the shared instance() that the image provider
    // test uses.
    AssetManager assets;
    QVERIFY(!assets.hasTexture("logo"));
    QVERIFY(assets.texture("logo").isNull());

    assets.addTexture("logo", solid({4, 2}, Qt::blue));
    // The frames are added in reverse order on purpose: the lookup below must return them sorted
    // by name, not in the order of adding.
    assets.addTexture("loadingIcon0001", solid({2, 2}, Qt::red));
    assets.addTexture("loadingIcon0000", solid({2, 2}, Qt::red));
    // A null image is not stored, so hasTexture stays false for its name.
    assets.addTexture("nothing", QImage());
    QVERIFY(assets.hasTexture("logo"));
    QVERIFY(!assets.hasTexture("nothing"));
    QCOMPARE(assets.texture("logo").size(), QSize(4, 2));
    QCOMPARE(assets.texture("logo").pixelColor(0, 0), QColor(Qt::blue));
    // The argument is a name prefix: "logo" is left out here, while the call without an argument
    // further down lists everything.
    QCOMPARE(assets.textureNames("loadingIcon"), QStringList({"loadingIcon0000", "loadingIcon0001"}));

    assets.addTexture("logo", solid({8, 8}, Qt::green)); // replaces
    QCOMPARE(assets.texture("logo").size(), QSize(8, 8));

    assets.removeTexture("logo");
    // Removing an unknown name must leave the other textures untouched.
    assets.removeTexture("never-there");
    QVERIFY(!assets.hasTexture("logo"));
    QCOMPARE(assets.textureNames(), QStringList({"loadingIcon0000", "loadingIcon0001"}));
}

void TstAssets::folderLoading()
{
    QTemporaryDir dir;
    // QImage::save does not create folders, so the subfolder must exist before the photo is
    // written.
    QVERIFY(QDir(dir.path()).mkpath("sub"));
    writeFile(dir.filePath("box.svg"), kSquareSvg.toUtf8());
    QVERIFY(solid({6, 3}, Qt::green).save(dir.filePath("sub/photo.png")));
    // The file on disk is called a%2Fb.png and must come back under the name "a/b".
    QVERIFY(solid({6, 3}, Qt::green).save(dir.filePath(PathNames::safeSegment("a/b") + ".png")));
    // This has a picture's suffix but no picture data. It counts as a step of progress, yet must
    // not end up among the texture names.
    writeFile(dir.filePath("broken.png"), "not a picture");
    writeFile(dir.filePath("notes.txt"), "ignored");

    AssetManager assets;
    QSignalSpy progress(&assets, &AssetManager::progress);
    QSignalSpy loaded(&assets, &AssetManager::loaded);
    assets.loadFolder(dir.path());
    // Queued while the folder is still loading, this file joins the same run: there is one loaded
    // signal for both calls, and the missing file still counts as a step.
    assets.loadFile(dir.filePath("missing.png"));
    QVERIFY(progress.isEmpty()); // never inside the call
    QVERIFY(assets.isLoading());
    QTRY_COMPARE(loaded.size(), 1);
    QVERIFY(!assets.isLoading());

    QList<double> ratios;
    // Each recorded emission is a list of arguments, the first being the ratio done. The ratios
    // may repeat but never fall, and the last must be exactly 1.0 so that a progress display can
    // finish.
    for (const QList<QVariant> &args : progress)
        ratios.append(args.at(0).toDouble());
    QCOMPARE(ratios.size(), 5); // four picture files and the missing one; the text file is no picture
    QVERIFY(std::is_sorted(ratios.begin(), ratios.end()));
    QCOMPARE(ratios.last(), 1.0);

    // The photo from the subfolder is known by its bare name, without the folder. The broken and
    // the missing file leave no entry.
    QCOMPARE(assets.textureNames(), QStringList({"a/b", "box", "photo"}));
    const QImage box = assets.texture("box");
    QCOMPARE(box.size(), QSize(30, 10));
    // Pictures loaded without further arguments count three pixels to a stage unit, so the box of
    // 30 by 10 pixels measures 10 by about 3.33 units.
    QCOMPARE(box.devicePixelRatio(), 3.0);
    QCOMPARE(box.pixelColor(15, 5), QColor(Qt::red));
    // The size in stage units comes without drawing the picture.
    QCOMPARE(assets.textureSize("box"), box.deviceIndependentSize());
    // 6 by 3 pixels divided by the ratio of 3 gives 2 by 1 units.
    QCOMPARE(assets.textureSize("photo"), QSizeF(2, 1));
    QVERIFY(assets.textureSize("broken").isEmpty());
}

void TstAssets::loadingMissingFolderStillCompletes()
{
    // Code that waits for loaded must not hang on a folder that does not exist, so an empty run
    // still reports progress once, with 1.0, and then finishes.
    AssetManager assets;
    QSignalSpy progress(&assets, &AssetManager::progress);
    QSignalSpy loaded(&assets, &AssetManager::loaded);
    assets.loadFolder(QStringLiteral("/nonexistent/textures"));
    QTRY_COMPARE(loaded.size(), 1);
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.at(0).at(0).toDouble(), 1.0);
}

// A large picture (a cached logo) is decoded on a worker while the GUI
// thread goes on, and kept fitted into the box it was loaded with.
void TstAssets::largePicturesAreDecodedAsideAndFitted()
{
    QTemporaryDir dir;
    QImage big(6000, 4000, QImage::Format_RGB32);
    big.fill(Qt::darkBlue);
    QVERIFY(big.save(dir.filePath("crest.jpg"), "JPEG"));
    QVERIFY(solid({6, 3}, Qt::green).save(dir.filePath("small.png")));
    AssetManager assets;
    QSignalSpy loaded(&assets, &AssetManager::loaded);
    // Counts how often the event loop gets round to a 1 ms timer while the pictures load. If
    // decoding held up this thread, the timer could hardly fire and the count would stay below the
    // three turns required.
    int turns = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++turns; });
    ticker.start(1);
    assets.loadFolder(dir.path(), 3, QSize(1200, 1200));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 20000);
    QVERIFY2(turns >= 3, qPrintable(QString::number(turns)));
    // The width decides the fit: 1200 / 6000 = 0.2 is smaller than 1200 / 4000 = 0.3, so the
    // height becomes 4000 * 0.2 = 800. The small picture already fits the box and must not be
    // enlarged.
    QCOMPARE(assets.texture("crest").size(), QSize(1200, 800));
    QCOMPARE(assets.texture("small").size(), QSize(6, 3));
}

// Pictures decode side by side; a name queued twice still ends with the later
// file, also when the earlier one is the slow one to decode.
void TstAssets::sameNameEndsAsQueuedWhateverDecodesFirst()
{
    QTemporaryDir first;
    QTemporaryDir second;
    // Twenty million pixels against the eight of the second logo, so the earlier file is very
    // likely to finish decoding last.
    QImage big(5000, 4000, QImage::Format_RGB32);
    big.fill(Qt::darkBlue);
    QVERIFY(big.save(first.filePath("logo.png"), "PNG"));
    QVERIFY(solid({6, 3}, Qt::green).save(first.filePath("other.png")));
    QVERIFY(solid({4, 2}, Qt::red).save(second.filePath("logo.png")));
    AssetManager assets;
    QStringList changes;
    connect(&assets, &AssetManager::textureChanged, this, [&](const QString &name) { changes << name; });
    QSignalSpy loaded(&assets, &AssetManager::loaded);
    // Both calls are made before the event loop runs, so they form one run with a single loaded
    // signal.
    assets.loadFolder(first.path());
    assets.loadFolder(second.path());
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 20000);
    // Changes are announced in the order of queuing, not of decoding: both files of the first
    // folder by name, then the second logo. Were the results applied as they became ready, the
    // slow first logo could overwrite the later one.
    QCOMPARE(changes, QStringList({"logo", "other", "logo"}));
    QCOMPARE(assets.texture("logo").size(), QSize(4, 2));
    QCOMPARE(assets.texture("logo").pixelColor(0, 0), QColor(Qt::red));
}

void TstAssets::svgRenderedAtRequestedSize_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    // A default QSize is invalid (-1 by -1) and asks for the drawing's own size.
    QTest::newRow("own size") << QSize() << QSize(30, 10);
    // With both sides given, the size is taken as it is, even though 300 by 50 is not the
    // drawing's 3:1 shape.
    QTest::newRow("exact") << QSize(300, 50) << QSize(300, 50);
    // A side of zero is derived from the other: 90 * 10 / 30 = 30 here, and 40 * 30 / 10 = 120 in
    // the next row.
    QTest::newRow("width only") << QSize(90, 0) << QSize(90, 30);
    QTest::newRow("height only") << QSize(0, 40) << QSize(120, 40);
}

void TstAssets::svgRenderedAtRequestedSize()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    QTemporaryDir dir;
    writeFile(dir.filePath("box.svg"), kSquareSvg.toUtf8());
    AssetManager assets;
    QSignalSpy loaded(&assets, &AssetManager::loaded);
    assets.loadFolder(dir.path());
    QTRY_COMPARE(loaded.size(), 1);
    const QImage image = assets.texture("box", requested);
    QCOMPARE(image.size(), expected);
    // Drawn at that size, not scaled up from a small bitmap: the edge stays sharp.
    QCOMPARE(image.pixelColor(expected.width() - 1, expected.height() - 1), QColor(Qt::red));
}

void TstAssets::imageProviderServesAndHidesMissing()
{
    // The provider is registered with an engine only and serves the shared instance, so the
    // texture has to be added there. It is removed again at the end, since the instance outlives
    // this test.
    AssetManager::instance().addTexture("providerBox", solid({10, 10}, Qt::red));
    QQmlEngine engine;
    AssetManager::registerImageProvider(engine);
    // The engine returns the base class of image providers, which has no requestImage, hence the
    // cast. A null result stays null through it and is caught by the next line.
    auto *provider = static_cast<QQuickImageProvider *>(engine.imageProvider("assets"));
    QVERIFY(provider);
    QSize size;
    // The stored picture is only 10 by 10, so it is scaled up to the requested size, and the size
    // handed back must be that of the picture returned.
    QCOMPARE(provider->requestImage("providerBox", &size, QSize(20, 20)).size(), QSize(20, 20));
    QCOMPARE(size, QSize(20, 20));

    // In QML, a missing name shows nothing and reports no error.
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\n"
        "Item { property bool found: a.status === Image.Ready; property bool missing: b.status === Image.Ready\n"
        "  Image { id: a; source: 'image://assets/providerBox'; sourceSize.width: 40 }\n"
        "  Image { id: b; source: 'image://assets/noSuchTexture' } }",
        QUrl());
    // The caller owns the created object. Declared after the engine, the pointer is destroyed
    // first, so the items go while their engine still exists.
    QScopedPointer<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QTRY_VERIFY(root->property("found").toBool());
    // Ready for an unknown name means that the provider delivered a picture after all, since a
    // failed request would put the Image into its Error state.
    QTRY_VERIFY(root->property("missing").toBool());
    AssetManager::instance().removeTexture("providerBox");
}

void TstAssets::fontsResolve_data()
{
    // A row reads: the family asked for, the face that must answer, the file that face is drawn
    // from, and the bold and italic flags set on the font.
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("regular") << "OpenSans"
                             << "Open Sans"
                             << "OpenSans-Regular.ttf" << false << false;
    // <i> and <b><i> come from the family's own italic files, not a slanted regular.
    QTest::newRow("italic") << "OpenSans"
                            << "Open Sans"
                            << "OpenSans-Italic.ttf" << false << true;
    QTest::newRow("bold italic") << "OpenSans"
                                 << "Open Sans"
                                 << "OpenSans-BoldItalic.ttf" << true << true;
    QTest::newRow("light") << "OpenSansLight"
                           << "Open Sans Light"
                           << "OpenSans-Light.ttf" << false << false;
    // Here the weight is part of the family name, so the bold flag stays off.
    QTest::newRow("bold") << "OpenSansBold"
                          << "OpenSansBold"
                          << "OpenSansBold.ttf" << false << false;
    QTest::newRow("semibold") << "OpenSansSemibold"
                              << "Open Sans Semibold"
                              << "OpenSans-Semibold.ttf" << false << false;
    QTest::newRow("semibold italic") << "OpenSansSemiboldItalic"
                                     << "OpenSansSemiboldItalic"
                                     << "OpenSansSemiboldItalic.ttf" << false << false;
    // From here on the family asked for and the face that answers are different fonts: the names
    // are substituted, and text using them needs no change.
    QTest::newRow("condensed") << "HelveticaNeueLTStdBoldCondensed"
                               << "AppHerosCnBold"
                               << "app-heros-cn-bold.otf" << false << false;
    QTest::newRow("neue") << "HelveticaNeue"
                          << "TeX Gyre Heros"
                          << "texgyreheros-regular.otf" << false << false;
    QTest::newRow("display") << "Coalition"
                             << "Bebas Neue"
                             << "BebasNeue-Regular.otf" << false << false;
}

void TstAssets::fontsResolve()
{
    QFETCH(QString, family);
    QFETCH(QString, face);
    QFETCH(QString, file);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    const QString dir = sourceDir() + "/assets/fonts";
    // This runs for every row, so registering the same folder again must succeed too.
    QVERIFY(Fonts::registerFonts(dir));
    // A text that names only the family, as QML's font.family does.
    QFont font(family);
    font.setPixelSize(40);
    font.setBold(bold);
    font.setItalic(italic);
    QCOMPARE(QFontInfo(font).family(), face);
    // The face drawn is that file's: the same text is exactly as wide.
    const QString text = QStringLiteral("Hamburgefontsiv 0123");
    // Loads the file directly, past any family matching, at the same 40 pixels as the font above.
    // The two widths can only be compared at equal size.
    const QRawFont expected(dir + "/" + file, 40);
    QVERIFY(expected.isValid());
    qreal width = 0;
    for (const QPointF &advance : expected.advancesForGlyphIndexes(expected.glyphIndexesForString(text)))
        width += advance.x();
    // A family name alone would not reveal that another file of the family was used. The summed
    // glyph widths do, with one pixel of tolerance either way.
    QVERIFY2(qAbs(QFontMetricsF(font).horizontalAdvance(text) - width) <= 1.0,
             qPrintable(QString::number(QFontMetricsF(font).horizontalAdvance(text) - width)));
    if (italic)
        QVERIFY(QFontInfo(font).styleName().endsWith(QStringLiteral("Italic")));
}

// Every shipped font file is listed with its licence, and each licence file
// holds a copyright notice and the whole licence text.
void TstAssets::fontLicencesAreComplete()
{
    const QDir dir(sourceDir() + "/assets/fonts");
    QFile readme(dir.filePath("README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString table = QString::fromUtf8(readme.readAll());
    for (const QString &file : dir.entryList({"*.ttf", "*.otf"}, QDir::Files)) {
        const qsizetype at = table.indexOf(file);
        QVERIFY2(at >= 0, qPrintable(file));
        // The row is taken from the font's file name to the end of its line, so the licence name
        // must stand after the font name on the same line.
        const QString row = table.mid(at, table.indexOf('\n', at) - at);
        const QRegularExpression licenceName(QStringLiteral("LICENSE-[A-Za-z]+\\.txt"));
        QVERIFY2(licenceName.match(row).hasMatch(), qPrintable(file));
    }
    // Maps each licence file to a phrase that its text must contain. A new licence file needs an
    // entry here, or the comparison below fails.
    const QMap<QString, QString> licenceBody{{"LICENSE-OpenSans.txt", "END OF TERMS AND CONDITIONS"},
                                             {"LICENSE-BebasNeue.txt", "SIL OPEN FONT LICENSE Version 1.1"},
                                             {"LICENSE-TeXGyreHeros.txt", "LaTeX Project Public License"}};
    // Both lists are sorted by name, so this fails for a licence file too many as well as for one
    // too few.
    QCOMPARE(dir.entryList({"LICENSE-*.txt"}, QDir::Files), licenceBody.keys());
    for (auto it = licenceBody.cbegin(); it != licenceBody.cend(); ++it) {
        QFile licence(dir.filePath(it.key()));
        QVERIFY(licence.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(licence.readAll());
        QVERIFY2(text.contains("Copyright"), qPrintable(it.key()));
        QVERIFY2(text.contains(it.value()), qPrintable(it.key()));
    }
}

// A colour of the demo school: a configuration key, "app:" and a key of the
// sample service's app data, or "#" and hex digits.
static QColor demoColour(const QString &name)
{
    // Cuts off the four characters of "app:" to get the key. Text that is no colour gives an
    // invalid QColor, which the test reports instead of measuring.
    if (name.startsWith(QLatin1String("app:")))
        return QColor(DemoLook::appData().value(name.mid(4)).toString());
    if (name.startsWith(QLatin1Char('#')))
        return QColor(name);
    // Only the low 24 bits, red, green and blue, are used, and the colour is always opaque.
    return QColor::fromRgb(ConfigReader::colourValue(DemoLook::config().value(name)) & 0xFFFFFF);
}

void TstAssets::demoColoursAreReadable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    QTest::addColumn<double>("least");
    // Body text 4.5 : 1; the headings, set larger, 3.5 : 1.
    const auto body = [](const char *text, const char *background) {
        QTest::addRow("%s on %s", text, background)
            << QString::fromLatin1(text) << QString::fromLatin1(background) << 4.5;
    };
    for (const char *background :
         {"CONFIG_BG_COLOR", "CONFIG_LIST_BG_COLOR", "CONFIG_GALLERY_BG", "CONFIG_INNER_NEXT_OF_SCHEDULE_BOX_BG_COLOR",
          "CONFIG_STAFF_LIST_INNER", "CONFIG_SPONSOR_LIST_BG_COLOR", "CONFIG_HEADING_BG_COLOR"})
        body("CONFIG_CONTENT_COLOR", background);
    body("CONFIG_CAPTION_COLOR", "CONFIG_BG_COLOR");
    body("CONFIG_CAPTION_COLOR", "CONFIG_LIST_BG_COLOR");
    body("CONFIG_FOOTER_LABEL_COLOR", "CONFIG_FOOTER_BG_COLOR");
    body("CONFIG_TAB_COLOR", "CONFIG_FOOTER_BG_COLOR");
    body("CONFIG_MAIN_HEADING_COLOR", "CONFIG_HEADER_BG_COLOR");
    body("CONFIG_MENU_BTN_COLOR", "CONFIG_MENU_BG_COLOR");
    body("CONFIG_MENU_HEADER_COLOR", "CONFIG_MENU_TOP_BG_COLOR");
    body("CONFIG_SPINNER_COLOR", "CONFIG_BG_COLOR");
    body("CONFIG_NOTIFICATION_TEXT_COLOR", "CONFIG_BG_COLOR");
    body("CONFIG_FAVORITE_TEXT_COLOR", "CONFIG_BG_COLOR");
    // The school colour marks the chosen level, tab and link, set large, on the
    // dark frame (3.5 : 1, like the headings), and tints buttons under white
    // labels (4 : 1); no colour reaches more both ways on the frame's ground.
    for (const char *background :
         {"CONFIG_BG_COLOR", "CONFIG_HEADER_BG_COLOR", "CONFIG_FOOTER_BG_COLOR", "CONFIG_MENU_BG_COLOR"})
        QTest::addRow("school colour on %s", background)
            << "app:school_color" << QString::fromLatin1(background) << 3.5;
    // The roles are swapped against the rows above: the school colour must be light enough on the
    // dark frame and yet dark enough under white.
    QTest::newRow("white on the school colour") << "#FFFFFF"
                                                << "app:school_color" << 4.0;
    body("#FFFFFF", "app:school_color2");
    body("#FFFFFF", "app:background_color");
    // The game pages' album rows have the content colour behind their heading.
    for (const char *background :
         {"CONFIG_BG_COLOR", "CONFIG_HEADING_BG_COLOR", "CONFIG_CONTENT_COLOR", "CONFIG_LIST_BG_COLOR"})
        QTest::addRow("CONFIG_HEADING_COLOR on %s", background)
            << "CONFIG_HEADING_COLOR" << QString::fromLatin1(background) << 3.5;
}

void TstAssets::demoColoursAreReadable()
{
    QFETCH(QString, text);
    QFETCH(QString, background);
    QFETCH(double, least);
    const QColor a = demoColour(text), b = demoColour(background);
    // A misspelt colour should fail with the names of the pair, not with a meaningless ratio.
    QVERIFY2(a.isValid() && b.isValid(), qPrintable(text + " / " + background));
    const double contrast = DemoLook::contrast(a, b);
    QVERIFY2(contrast >= least,
             qPrintable(QString("%1 on %2: %3 : 1").arg(a.name(), b.name()).arg(contrast, 0, 'f', 2)));
}

// Supplies the main function with an application object, which fonts and QML need. The moc file is
// included after it because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TstAssets)
#include "tst_assets.moc"
