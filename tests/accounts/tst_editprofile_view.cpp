// The edit-profile page through its own view: the stored profile in the
// fields at once, and the desktop photo pick with the real file dialog (the
// chosen file reaches the crop tool; where the dialog cannot be built the
// page alerts instead of opening it).
#include "screens_sponsors/PageFixture.h"
#include "support/RecordingFrame.h"
#include "support/ScreenshotStage.h"

#include "screens/accounts/EditProfile.h"
#include "views/photo/CropingTool.h"
#include "views/photo/ImportImageFromGallery.h"
#include "support/PointerHarness.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Drives the edit-profile page and the crop tool with mouse, touch and key events in a real window
// and checks what reaches the page. openPage() builds and shows a page, which the calling test
// must dispose of and delete. A photo travels from editPhotoHandler() through the file dialog to
// the crop tool on the pop-up layer, and back to the page when the crop button is tapped. The
// window, recording frame and pop-up layer are shared by the tests, and the test with the cut-down
// import folder has to stay first.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

namespace {
// A copy of the QML import folder, made of links, without one module.
bool linkImportsWithout(const QString &target, const QString &missing)
{
    const QString source = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    // A std::function, because the lambda calls itself and needs a name to capture. An empty
    // relative path stands for the import folder itself.
    std::function<bool(const QString &)> mirror = [&](const QString &relative) -> bool {
        const QDir from(source + QLatin1Char('/') + relative);
        if (!QDir().mkpath(target + QLatin1Char('/') + relative))
            return false;
        for (const QString &entry : from.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString path = relative.isEmpty() ? entry : relative + QLatin1Char('/') + entry;
            // The unwanted module is left out at this point, with everything below it.
            if (path == missing)
                continue;
            // Only folders on the way to the missing module are made as real folders and walked;
            // anything else becomes a single link. For "Qt/labs/folderlistmodel", "Qt" and
            // "Qt/labs" are real, while "QtQuick" is one link. The added slash stops a sibling
            // such as "Qt/lab" from counting as a parent.
            const bool ok = missing.startsWith(path + QLatin1Char('/'))
                                ? mirror(path)
                                : QFile::link(from.filePath(entry), target + QLatin1Char('/') + path);
            // One failed link ends the whole copy. link() does not overwrite, so the target must
            // not hold these entries already.
            if (!ok)
                return false;
        }
        return true;
    };
    return mirror(QString());
}
} // namespace

class TestEditProfileView : public QObject
{
    Q_OBJECT
    PageFixture fx;
    RecordingFrame frame;
    std::unique_ptr<QQuickWindow> window;
    // Holds the linked import folder and the test picture, and is removed together with the test
    // object.
    QTemporaryDir scratch;

    // Returns null when the view cannot be built, so callers check before use. The page belongs to
    // the caller.
    EditProfile *openPage()
    {
        auto *page = ViewFactory::create<EditProfile>(QStringLiteral("screens/accounts/EditProfileView.qml"), nullptr);
        if (!page)
            return nullptr;
        page->setParentItem(window->contentItem());
        page->setSize({414, 896});
        page->initialize();
        return page;
    }
    // Looks the dialog up by object name anywhere below the page, and gives null if there is none.
    QObject *dialogOf(EditProfile *page) { return page->findChild<QObject *>(QStringLiteral("photoFileDialog")); }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        QVERIFY(scratch.isValid());
        FrameClock::instance().setManual(false);
        QVERIFY(loadAppLook(fx.engine));
        QVERIFY(showPhoneWindow(window));
        // The crop tool opens on the window's pop-up layer, as in the app.
        PopUpManager::instance().attachToWindow(window.get(), &fx.engine);
    }
    void init()
    {
        fx.reset();
        // Chooses the desktop way of picking a photo, which goes through the file dialog.
        Constants::DEVICE_TYPE = QStringLiteral("DESKTOP");
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = &frame;
        // The frame outlives each test, and later checks count its messages: one test expects
        // exactly one, another none.
        frame.errorMesgs.clear();
    }

    // Runs first, before any engine of this process has loaded the module.
    void dialogThatCannotBeBuiltIsNotOpened()
    {
        const QString imports = scratch.filePath(QStringLiteral("imports"));
        QVERIFY(linkImportsWithout(imports, QStringLiteral("Qt/labs/folderlistmodel")));
        // A separate engine, so that its import paths can differ from those of the fixture's
        // engine.
        QQmlEngine bare;
        QStringList paths = bare.importPathList();
        // The pattern is anchored at both ends, so only an entry equal to the import folder is
        // swapped and longer paths that start with it stay. Escaping keeps the dots in the path
        // literal.
        paths.replaceInStrings(
            QRegularExpression(QStringLiteral("^")
                               + QRegularExpression::escape(QLibraryInfo::path(QLibraryInfo::QmlImportsPath))
                               + QStringLiteral("$")),
            imports);
        bare.setImportPathList(paths);
        // openPage() builds through the factory, so the page now comes from this engine. The
        // factory gets the fixture's engine back at the end, before this local one is destroyed.
        ViewFactory::setEngine(&bare);
        // Image providers belong to one engine, so this one needs its own registration for the
        // page's pictures.
        AssetManager::registerImageProvider(bare);
        EditProfile *page = openPage();
        QVERIFY(page);
        QObject *dialog = dialogOf(page);
        QVERIFY(dialog);
        page->editPhotoHandler();
        QVERIFY(!dialog->property("visible").toBool());
        QCOMPARE(frame.errorMesgs.size(), 1);
        QCOMPARE(frame.errorMesgs.first().mesg, ImportImageFromGallery::NO_FILE_DIALOG);
        // The refused pick must also be over, not left waiting for a dialog that never showed.
        QVERIFY(!page->importImageFromGallery()->property("picking").toBool());
        page->dispose();
        // The page must go before the local engine that built it leaves scope.
        delete page;
        ViewFactory::setEngine(&fx.engine);
    }

    // The fields show the stored profile as soon as the page is up, and
    // typing adds to what they show.
    void fieldsShowTheStoredProfile()
    {
        // Stored before the page is opened, since the test is about what the fields show from the
        // start.
        Shared_Object::updateOther(QStringLiteral("firstName"), QStringLiteral("Sam"));
        Shared_Object::updateOther(QStringLiteral("lastName"), QStringLiteral("Fan"));
        Shared_Object::updateOther(QStringLiteral("email"), QStringLiteral("fan@harborpoint.example"));
        EditProfile *page = openPage();
        QVERIFY(page);
        QTest::qWait(50);
        QStringList shown;
        QQuickItem *first = nullptr;
        // Goes through the named inputs in tree order, which is the order the comparison below
        // expects. isVisible() is also false for an input inside a hidden parent, so those are
        // passed over.
        for (QQuickItem *input : page->findChildren<QQuickItem *>(QStringLiteral("input")))
            if (input->isVisible()) {
                shown << input->property("text").toString();
                first = first ? first : input;
            }
        QCOMPARE(shown, (QStringList{"Sam", "Fan", "fan@harborpoint.example"}));
        // A point 2 units in from the right edge, at half height, so the click lands in the field
        // beyond a short text.
        const QPointF end = first->mapToScene({first->width() - 2, first->height() / 2});
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, end.toPoint());
        QTRY_VERIFY(first->hasActiveFocus());
        // Puts the cursor behind the last letter wherever the click left it. The Y key without
        // Shift then types a small letter, so "Sam" becomes "Samy".
        QTest::keyClick(window.get(), Qt::Key_End);
        QTest::keyClick(window.get(), Qt::Key_Y);
        QCOMPARE(page->firstNameText(), QStringLiteral("Samy"));
        page->dispose();
        delete page;
    }

    // Whatever lies beneath the open crop tool hears none of the presses
    // that miss its picture and button.
    void cropToolTakesEveryPress()
    {
        // A bare MouseArea of the page's size acts as the detector: it reports any press that gets
        // through the tool.
        QQmlComponent beneath(&fx.engine);
        beneath.setData("import QtQuick\nMouseArea { width: 414; height: 896 }", QUrl());
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(beneath.create()));
        QVERIFY(page);
        page->setParentItem(window->contentItem());
        // Uses the string form of the signal, as the class behind MouseArea is not public and has
        // no member pointer to name here.
        QSignalSpy pressed(page.get(), SIGNAL(pressed(QQuickMouseEvent *)));
        auto *tool = ViewFactory::create<CropingTool>(CropingTool::VIEW, nullptr);
        tool->setParentItem(window->contentItem());
        tool->crop([](const QImage &, const QImage &) {});
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        tool->addTexture(picture);
        QTest::qWait(50);
        QPointingDevice *finger = QTest::createTouchDevice();
        for (const QPoint at : {QPoint(30, 40), QPoint(5, 300), QPoint(400, 880)}) {
            // Mouse and touch are both tried because Qt Quick delivers them differently, and an
            // unaccepted touch can still reach a MouseArea as a mouse press.
            QTest::mouseClick(window.get(), Qt::LeftButton, {}, at);
            QTest::touchEvent(window.get(), finger).press(0, at);
            // Ends touch point 0, so that the next position can press it again. Each temporary
            // sequence sends its event when the statement ends.
            QTest::touchEvent(window.get(), finger).release(0, at);
        }
        QCOMPARE(pressed.size(), 0);
        tool->close();
    }

    void chosenFileReachesTheCropTool()
    {
        const QString file = scratch.filePath(QStringLiteral("face.png"));
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(QColor(0x3A7BD5));
        QVERIFY(picture.save(file));

        EditProfile *page = openPage();
        QVERIFY(page);
        QObject *dialog = dialogOf(page);
        QVERIFY(dialog);
        page->editPhotoHandler();
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(frame.errorMesgs.isEmpty());

        // The user goes to the folder, taps the file and then "Open".
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(scratch.path()));
        // Searches depth first through the visual children, testing an item before its descendants
        // and skipping hidden branches. findChildren() would not do, since items made by views
        // need not be QObject children of the item they appear in.
        std::function<QQuickItem *(QQuickItem *, const std::function<bool(QQuickItem *)> &)> below =
            [&below](QQuickItem *in, const std::function<bool(QQuickItem *)> &wanted) -> QQuickItem * {
            for (QQuickItem *item : in->childItems()) {
                if (!item->isVisible())
                    continue;
                if (wanted(item))
                    return item;
                if (QQuickItem *found = below(item, wanted))
                    return found;
            }
            return nullptr;
        };
        // Starts at the window's root, because the dialog's items do not lie inside the page.
        const auto find = [&](const std::function<bool(QQuickItem *)> &wanted) {
            return below(window->contentItem(), wanted);
        };
        QQuickItem *entry = nullptr;
        // The folder is listed some time after it is set, so the search is repeated until the file
        // appears. The assignment keeps the item found by the last try.
        QTRY_VERIFY((entry = find([](QQuickItem *i) { return i->property("fileName").toString() == "face.png"; })));
        QTest::qWait(300); // the dialog's opening transition
        // Works out the item's centre at the moment of the tap, so it follows an item that has
        // moved since it was found.
        const auto tap = [this](QQuickItem *item) {
            QTest::mouseClick(window.get(), Qt::LeftButton, {},
                              item->mapToScene(item->boundingRect().center()).toPoint());
        };
        tap(entry);
        // Requires a button type as well as the text, so a plain label reading "Open" is not taken
        // for it.
        QQuickItem *open = find([](QQuickItem *i) {
            return i->inherits("QQuickAbstractButton") && i->property("text").toString() == "Open";
        });
        QVERIFY(open);
        tap(open);
        // Waits for the tool on the pop-up layer, then fetches it again, since the macro only
        // tests the pointer and does not hand it on.
        QTRY_VERIFY(PointerHarness::itemIn<CropingTool>(PopUpManager::instance().layer(), "cropingTool"));
        CropingTool *tool = PointerHarness::itemIn<CropingTool>(PopUpManager::instance().layer(), "cropingTool");
        // The tool opens before its picture is in. Cropping has to wait until the picture has
        // arrived.
        QTRY_VERIFY(!tool->isWaiting());
        QVERIFY(!dialog->property("visible").toBool());
        // The crop button makes it the page's photo.
        tap(PointerHarness::itemIn<AppButton>(&*tool, "cropButton"));
        // The cropped picture may reach the page after the tap returns, so this polls.
        QTRY_VERIFY(page->photo()->hasPhoto());
        QVERIFY(!page->photo()->base64Data().isEmpty());
        page->dispose();
        delete page;
    }
};

QTEST_MAIN(TestEditProfileView)
#include "tst_editprofile_view.moc"
