/*
 * Tests the kit's gadgets without showing a window: text gadgets and labels, backgrounds,
 * pull-to-refresh, the toggle switch, headers with banners, tab bars and the content-height
 * helpers. Gadgets come from their factory functions or sit on the stack, mostly with no parent,
 * and are held so that they go when the test ends. Time is under the tests' control: the frame
 * clock is in manual mode, so a fade or clip moves when a test calls advance(). Banner tests
 * install a FakeBanners as the current source, drive the header through its signal, and set the
 * source back to null before the fake leaves scope.
 */
#include "common/AppButton.h"
#include "common/AppButtonFactory.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/LoadingScreen.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "core/UncaughtErrors.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltExternalHeader.h"
#include "gadgets/BroltInternalHeader.h"
#include "gadgets/BroltListBgWithLineSupported.h"
#include "gadgets/BroltTabBar.h"
#include "gadgets/CustomToggleSwitch.h"
#include "gadgets/PullToRefreshLayout.h"
#include "gadgets/TabBarControl.h"
#include "gadgets/TextGadget.h"
#include "images/AssetManager.h"
#include "support/AppFonts.h"

#include <QTextDocument>
#include <QtTest>
#include <cmath>

// A banner manager stand-in whose rotators are plain items of a fixed height.
class FakeBanners : public BannerSource
{
public:
    // Tests may set this directly to begin with ads already there and no signal sent; answer() is
    // the way to change it and tell the headers.
    bool ads = false;
    // Read when a view is made, so a later change affects only the views made after it.
    double viewHeight = 200;
    // Weak pointers, so an entry turns null once its view is deleted. The list keeps its length,
    // which lets a test count the views handed out and still see which of them are gone.
    QList<QPointer<QQuickItem>> views;
    // The calls in the order they came. hasAds() is left out, so a header may ask as often as it
    // likes without upsetting an exact comparison.
    QStringList calls;

    bool hasAds() const override { return ads; }
    // Makes a new parentless item on each call and keeps only a weak pointer to it, so whoever
    // takes the view has to dispose of it.
    QQuickItem *getView() override
    {
        auto *view = new QQuickItem;
        view->setSize({320, viewHeight});
        views.append(view);
        calls << "getView";
        return view;
    }
    void showView() override { calls << "showView"; }
    void setActiveScreen(const QString &name) override { calls << "setActiveScreen:" + name; }
    void resume() override { calls << "resume"; }
    // Stores the answer before emitting, so a slot that calls hasAds() during the signal already
    // sees the new value. It emits even when the value is unchanged, which
    // twoHeadersTakeTurnsAndDisposeTheirRotators() uses to make both headers ask again.
    void answer(bool hasAds)
    {
        ads = hasAds;
        emit adStateChanged(hasAds);
    }
};

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name, and init() runs again before each row.
class TestGadgets : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Tests write the stage size, scale factor and bar heights as globals and don't put them
        // back, so this reset is what keeps one test's values out of the next.
        Constants::resetToDefaults();
        FrameClock::instance().setManual(true);
    }

    // Covers the three ways a colour is written: a number becomes # and six hex digits, text
    // starting with 0x has that prefix replaced by #, and other text passes through as it is.
    void fontTag_data()
    {
        QTest::addColumn<QVariant>("colour");
        QTest::addColumn<QString>("written");
        // Without padding this number would print as 19933, five digits, which is not the same
        // colour.
        QTest::newRow("number keeps its leading zero") << QVariant(0x019933) << "#019933";
        QTest::newRow("white") << QVariant(0xFFFFFF) << "#ffffff";
        QTest::newRow("0x text") << QVariant("0xb0b5b8") << "#b0b5b8";
        QTest::newRow("# text unchanged") << QVariant("#ffffff") << "#ffffff";
        // Text without the 0x prefix is not read as a number, so no hex form is made of it.
        QTest::newRow("decimal text unchanged") << QVariant("255") << "255";
    }
    void fontTag()
    {
        QFETCH(QVariant, colour);
        QFETCH(QString, written);
        // The whole tag is compared as one string, so the order of the attributes and the
        // unrounded size 24.048 are both part of the expected result.
        QCOMPARE(TextGadget::getTextWrappedInFontTag("Go", "OpenSans", 24.048, colour),
                 QStringLiteral("<font face=\"OpenSans\" size=\"24.048\" color=\"%1\">Go</font>").arg(written));
    }

    void textGadgetIsAsHighAsItsFirstLabel()
    {
        // The heights passed in, 900 here and 10 below, are far from what the text needs. The
        // gadget's own height must come from its label all the same.
        std::unique_ptr<TextGadget> one(
            TextGadget::create("Line", 300, 900, "OpenSans", 20, 0xFFFFFF, 0, "left", "left", "top"));
        std::unique_ptr<TextGadget> three(
            TextGadget::create("Line<br/>Line<br/>Line", 300, 10, "OpenSans", 20, 0xFFFFFF, 0, "left", "left", "top"));
        // Layout has to be done before the heights are read, and validate() does it on the spot.
        one->validate();
        three->validate();
        QVERIFY(one->height() > 0);
        QCOMPARE(three->height(), three->labelText()->implicitHeight());
        // Three lines should be about three times as high as one. The slack of 2 allows for small
        // differences in how line heights add up.
        QVERIFY(std::abs(three->height() - 3 * one->height()) < 2);
        // The height of 10 that was asked for isn't lost: it stays on the inner layout group,
        // while the gadget itself grows to the label's height.
        QCOMPARE(three->textLayoutGroup()->height(), 10.0);
    }

    // Size and alignment both end up in the same renderer, so each order is tried to show that the
    // second change doesn't undo the first.
    void textGadgetFormatChanges_data()
    {
        QTest::addColumn<bool>("sizeFirst");
        QTest::newRow("size then alignment") << true;
        QTest::newRow("alignment then size") << false;
    }
    void textGadgetFormatChanges()
    {
        QFETCH(bool, sizeFirst);
        std::unique_ptr<TextGadget> g(
            TextGadget::create("x", 300, 50, "OpenSans", 20, 0xFFFFFF, 0, "center", "left", "top"));
        if (sizeFirst) {
            g->changeFontSize(50.7);
            g->changeTextAlign("left");
        } else {
            g->changeTextAlign("left");
            g->changeFontSize(50.7);
        }
        // The fraction is cut off, not rounded: 50.7 becomes 50, where rounding would give 51.
        QCOMPARE(g->labelText()->renderer().fontSize, 50.0);
        QCOMPARE(g->labelText()->renderer().alignment, QStringLiteral("left"));

        // The first argument is the top padding and the third the left. QMarginsF lists left, top,
        // right, bottom, so 10, 0, 20, 0 reads back as 20, 10, 0, 0.
        g->updatePadding(10, 0, 20, 0);
        const QMarginsF p = g->labelText()->padding();
        QCOMPARE(p, QMarginsF(20, 10, 0, 0));
    }

    void backgrounds()
    {
        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
        // With no arguments the background takes the stage size, so the two constants must be set
        // before make() is called.
        std::unique_ptr<BroltBackground> plain(BroltBackground::make());
        QCOMPARE(plain->size(), QSizeF(414, 896));
        QCOMPARE(plain->color(), QColor(0x262D32));
        // Pure white counts as "no colour given" and yields the default 0x262D32. The next case
        // shows that 0xFFFFFE, one step away, is kept, so that is the value to pass for a white
        // background.
        std::unique_ptr<BroltBackground> white(BroltBackground::make(10, 10, 0xFFFFFF));
        QCOMPARE(white->color(), QColor(0x262D32));
        std::unique_ptr<BroltBackground> nearWhite(BroltBackground::make(10, 10, 0xFFFFFE, 0));
        QCOMPARE(nearWhite->color(), QColor(0xFFFFFE));
        // An opacity of 0 is taken at its word and not replaced by a default.
        QCOMPARE(nearWhite->opacity(), 0.0);

        // A background size of 0 by 0 makes no background item at all, and the line then sits at
        // the top. With a 414 by 40 background, as in the second case, the line lies directly
        // below it at y 40.
        std::unique_ptr<BroltListBgWithLineSupported> line(
            BroltListBgWithLineSupported::create(nullptr, 0, 0, 0x262D32, 414, 0.5));
        QVERIFY(!line->background());
        QCOMPARE(line->line()->y(), 0.0);
        QCOMPARE(line->line()->size(), QSizeF(414, 0.5));
        std::unique_ptr<BroltListBgWithLineSupported> both(
            BroltListBgWithLineSupported::create(nullptr, 414, 40, 0x111111, 414, 1));
        QCOMPARE(both->line()->y(), 40.0);
    }

    // Follows one full cycle: idle and hidden, loading, fading out, idle again. The can-refresh
    // flag drops when the loader is added and comes back only when the fade-out has ended.
    void pullToRefreshStates()
    {
        PullToRefreshLayout layout;
        QVERIFY(!layout.isVisible());
        QVERIFY(layout.canRefreshFlag());

        layout.addLoader();
        QVERIFY(layout.isVisible());
        QVERIFY(!layout.canRefreshFlag());
        QVERIFY(Constants::IS_PULL_TO_REFRESH);
        FrameClock::instance().advance(0.3);
        QCOMPARE(layout.indicatorOpacity(), 1.0);

        // The global flag clears at once, but the layout stays visible and refuses a new pull
        // until its fade is over. The step of 0.31 seconds further down takes the clock past that
        // end.
        layout.removeLoader();
        QVERIFY(!Constants::IS_PULL_TO_REFRESH);
        QVERIFY(layout.isVisible());
        QVERIFY(!layout.shouldRefresh(-80, false)); // still hiding
        FrameClock::instance().advance(0.31);
        QVERIFY(!layout.isVisible());
        QVERIFY(layout.canRefreshFlag());
        // A pull of -80 is far enough and one of -40 is not, so the limit lies between them. A
        // true second argument refuses even the far pull.
        QVERIFY(layout.shouldRefresh(-80, false));
        QVERIFY(!layout.shouldRefresh(-40, false));
        QVERIFY(!layout.shouldRefresh(-80, true));
    }

    // The indicator's clip follows the frame clock, so it stops while the app is inactive.
    void pullToRefreshClipRunsOnTheFrameClock()
    {
        // One blank image serves for all three frames, since the test compares frame names and not
        // pixels.
        QImage frame(4, 4, QImage::Format_ARGB32);
        frame.fill(Qt::white);
        const QStringList names{"loadingIcon0001", "loadingIcon0002", "loadingIcon0003"};
        for (const QString &name : names)
            AssetManager::instance().addTexture(name, frame);
        PullToRefreshLayout layout;
        layout.addLoader();
        // A step of zero runs the clock without passing any time, so the clip must still be on its
        // first frame.
        FrameClock::instance().advance(0);
        QCOMPARE(layout.frameName(), names.at(0));
        // The clip moves one frame per sixtieth of a second. The extra 1e-4 keeps rounding from
        // leaving the step just short of the next frame.
        FrameClock::instance().advance(1.0 / 60 + 1e-4);
        QCOMPARE(layout.frameName(), names.at(1));
        // Real time passes here with events being handled, so a clip driven by a timer of its own
        // would get the chance to move. The frame name must stay where it was.
        FrameClock::instance().setActive(false);
        QCoreApplication::processEvents();
        QTest::qWait(50);
        QCOMPARE(layout.frameName(), names.at(1));
        FrameClock::instance().setActive(true);
        // After the pause one step moves the clip by one frame, from the second name to the third,
        // so the time spent inactive is not made up.
        FrameClock::instance().advance(1.0 / 60 + 1e-4);
        QCOMPARE(layout.frameName(), names.at(2));
        // The asset manager is shared by the whole program, so the textures are taken out again or
        // later tests would find them.
        for (const QString &name : names)
            AssetManager::instance().removeTexture(name);
    }

    // A handler that throws behind a tap stops at the entry point QML calls,
    // and reaches the uncaught-error route; the next tap works again.
    void throwingTapHandlersStopAtTheBoundary()
    {
        QStringList posted;
        // The handler captures a local list by reference. It must be replaced by an empty one
        // before the test ends, or a later error would write to a list that no longer exists.
        UncaughtErrors::setDiagnosticsPost([&](const QString &message) { posted << message; });
        std::unique_ptr<AppButton> button(CommonFunctions().GenerateBtn("", 1, nullptr, 0, "X"));
        int calls = 0;
        connect(button.get(), &AppButton::triggered, this, [&] {
            // Only the first tap throws. The second has to run the handler to its end, which shows
            // that the button still works after the error.
            if (++calls == 1)
                throw std::runtime_error("handler failed");
        });
        std::unique_ptr<CustomToggleSwitch> toggle(CustomToggleSwitch::create("id", {}, nullptr));
        connect(toggle.get(), &CustomToggleSwitch::checkedChanged, this,
                [] { throw std::logic_error("toggle failed"); });
        // Called by name through the meta-object, the way QML reaches them. Two taps and one
        // toggle give two handler calls but also exactly two posts: one from the first tap and one
        // from the toggle.
        QMetaObject::invokeMethod(button.get(), "tap");
        QMetaObject::invokeMethod(button.get(), "tap");
        QMetaObject::invokeMethod(toggle.get(), "toggle");
        QCOMPARE(calls, 2);
        QCOMPARE(posted.size(), 2);
        QVERIFY(posted.at(0).contains("handler failed"));
        QVERIFY(posted.at(1).contains("toggle failed"));
        UncaughtErrors::setDiagnosticsPost({});
    }

    void pullToRefreshDisposedWhileLoadingClearsTheFlag()
    {
        {
            // The layout goes out of scope while still loading and without removeLoader(), so its
            // destructor has to clear the flag. The flag is global and would otherwise go on
            // reporting a refresh that nothing can end.
            PullToRefreshLayout layout;
            layout.addLoader();
            QVERIFY(Constants::IS_PULL_TO_REFRESH);
        }
        QVERIFY(!Constants::IS_PULL_TO_REFRESH);
    }

    // The callback takes the number from the switch's name and 1 or 0 for on or off. It stays
    // silent until setBtnState() has given the switch its first state.
    void toggleSwitchReportsOnlyOnceStateIsSet()
    {
        QList<QPair<int, int>> calls;
        std::unique_ptr<CustomToggleSwitch> s(CustomToggleSwitch::create(
            "id_12",
            [&](int id, int on) {
                calls.append({id, on});
            },
            nullptr));
        s->toggle(); // silent before setBtnState
        QVERIFY(calls.isEmpty());
        QCOMPARE(s->onTrackOpacity(), 0.0);

        // The first call only sets the starting state and reports nothing. Later calls that change
        // the state do report: the setBtnState(false) further down, made while the switch is on,
        // sends 12 and 0.
        s->setBtnState(false);
        QVERIFY(calls.isEmpty());
        QCOMPARE(s->offTrackOpacity(), 1.0);
        s->toggle();
        // The callback comes with the toggle itself, before the clock has moved. The track's
        // opacity needs the following 0.2 seconds to reach its end value.
        QCOMPARE(calls, (QList<QPair<int, int>>{{12, 1}}));
        FrameClock::instance().advance(0.2);
        QCOMPARE(s->onTrackOpacity(), 1.0);
        s->setBtnState(false);
        QCOMPARE(calls.last(), (QPair<int, int>{12, 0}));
        // The id is the number after the first underscore: nothing there gives 0, and whatever
        // follows a second underscore is ignored, so id_7_x gives 7.
        QCOMPARE(CustomToggleSwitch::idFromName("id_"), 0);
        QCOMPARE(CustomToggleSwitch::idFromName("id_7_x"), 7);
    }

    void headerBannerFollowsTheManager()
    {
        FakeBanners banners;
        BannerSource::setCurrent(&banners);
        std::unique_ptr<BroltInternalHeader> header(BroltInternalHeader::create(nullptr));
        const double bare = header->height();
        QCOMPARE(bare, 186.0);

        // With no ads the call takes no view, but the header remembers the screen name. It turns
        // up in the setActiveScreen call once answer(true) arrives.
        header->showBanner("Football/roster-home");
        QCOMPARE(header->height(), bare); // no ads yet: nothing changes
        QVERIFY(banners.views.isEmpty());

        banners.answer(true);
        // The order counts: the view is taken and shown first, then the screen is named, and the
        // rotation is resumed last.
        QCOMPARE(banners.calls, QStringList({"getView", "showView", "setActiveScreen:Football/roster-home", "resume"}));
        QCOMPARE(header->height(), bare + 200);

        // Losing the ads gives back the 200 of banner height. When they return, the header asks
        // for a new view and doesn't reuse the old one, hence two views in the list.
        banners.answer(false);
        QCOMPARE(header->height(), bare);
        banners.answer(true); // back without a new showBanner
        QCOMPARE(header->height(), bare + 200);
        QCOMPARE(banners.views.size(), 2);
        // The fake is a local of this test, so the global pointer to it has to be cleared before
        // it goes.
        BannerSource::setCurrent(nullptr);
    }

    void headerKeepsOnlyItsNewestRotator()
    {
        FakeBanners banners;
        banners.ads = true;
        BannerSource::setCurrent(&banners);
        std::unique_ptr<BroltInternalHeader> header(BroltInternalHeader::create(nullptr));
        // Each call takes a new view even though one is already on display, so the header has to
        // drop the one before it.
        for (const QString screen : {"a", "b", "c"})
            header->showBanner(screen);
        // Replaced views are deleted through the event loop, which doesn't turn by itself inside a
        // test. Sending the deferred deletes by hand is what makes the weak pointers below go
        // null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(banners.views.size(), 3);
        QVERIFY(!banners.views.at(0) && !banners.views.at(1));
        QCOMPARE(header->adView(), banners.views.at(2).data());
        QCOMPARE(header->adGroup()->childItems(), QList<QQuickItem *>{header->adView()});
        QCOMPARE(header->height(), 186.0 + 200);
        BannerSource::setCurrent(nullptr);
    }

    void twoHeadersTakeTurnsAndDisposeTheirRotators()
    {
        FakeBanners banners;
        banners.ads = true;
        BannerSource::setCurrent(&banners);
        // A raw pointer, because the test ends this header itself with dispose() further down.
        auto *first = BroltInternalHeader::create(nullptr);
        std::unique_ptr<BroltInternalHeader> second(BroltInternalHeader::create(nullptr));
        first->showBanner("a");
        second->showBanner("b");
        // Both headers already hold a view by now. Clearing the log leaves only what the signal
        // causes.
        banners.calls.clear();
        banners.answer(true);
        // One signal reaches both headers and each takes a view of its own. The second header is
        // the later to answer, so the last view in the list is inside its group.
        QCOMPARE(banners.calls.count("getView"), 2);
        QCOMPARE(banners.views.last()->parentItem(), second->adGroup());

        // A weak pointer is needed to see whether the rotator goes along with its header. It reads
        // null only after the deferred deletes have been sent.
        QPointer<QQuickItem> held = first->adView();
        first->dispose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!held);
        BannerSource::setCurrent(nullptr);
    }

    void headerSlots()
    {
        std::unique_ptr<BroltInternalHeader> header(BroltInternalHeader::create(nullptr));
        CommonFunctions cf;
        // This item lives on the stack, which works only because the header lets go of it without
        // deleting it.
        QQuickItem right;
        header->UpdateRightItem(&right);
        // Null does not empty the slot: the item set before stays in place. removeRightItems() is
        // the way to clear it.
        header->UpdateRightItem(nullptr);
        QCOMPARE(header->rightItem(), &right);
        header->removeRightItems();
        QVERIFY(!header->rightItem());
        QCOMPARE(right.parentItem(), nullptr); // taken out, not disposed

        // With no centre item the text is empty, so a caller needs no check of its own first.
        QCOMPARE(header->getCenterItemText(), QString(""));
        AppButton *title = cf.GenerateBtn("", 1, nullptr, 0, "ROSTER");
        header->UpdateCenterItem(title);
        QCOMPARE(header->getCenterItemText(), QStringLiteral("ROSTER"));
    }

    void centreTextIsTheTitleAsGiven_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("ampersand") << "Track & Field"
                                   << "Track &amp; Field";
        QTest::newRow("quote and tag") << "\"A\" <img src=x>"
                                       << "&quot;A&quot; &lt;img src=x&gt;";
    }
    // Each title is tried on a button in the header and on a label. Both must hand back the raw
    // text and keep the escaped form apart, in styledLabel() and styledText().
    void centreTextIsTheTitleAsGiven()
    {
        // The router compares the centre text with the sport's name; only the drawn form is escaped.
        QFETCH(QString, title);
        QFETCH(QString, drawn);
        std::unique_ptr<BroltInternalHeader> header(BroltInternalHeader::create(nullptr));
        AppButton *button = CommonFunctions().GenerateBtn("", 1, nullptr, 0, title);
        header->UpdateCenterItem(button);
        QCOMPARE(header->getCenterItemText(), title);
        QCOMPARE(button->styledLabel(), drawn);
        std::unique_ptr<AppLabel> label(CommonFunctions().GenerateLabel(title, "OpenSans", 20, 0xFFFFFF));
        QCOMPARE(label->text(), title);
        QCOMPARE(label->styledText(), drawn);
    }

    // A label's size follows each of text, font, leading, wrapping, width and
    // padding, whatever it measured before: a label that went through the base
    // state matches a fresh one built straight in the new state.
    void labelSizeFollowsEachInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<double>("leading");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("padding");
        // Must stay the same as baseText in the test below, or every row would change the text as
        // well as its own input.
        const QString words = QStringLiteral("Harbor Point <b>Herons</b> win the final at home");
        // Changes that show whatever the face's metrics: a second sentence adds
        // lines at this width, and the condensed face needs fewer of them.
        QTest::newRow("text") << words + " and again the week after next"
                              << "OpenSans" << 30.0 << 0.0 << true << 300.0 << 0.0;
        QTest::newRow("family") << words << "HelveticaNeueLTStdBoldCondensed" << 30.0 << 0.0 << true << 300.0 << 0.0;
        QTest::newRow("font size") << words << "OpenSans" << 40.0 << 0.0 << true << 300.0 << 0.0;
        QTest::newRow("leading") << words << "OpenSans" << 30.0 << -10.0 << true << 300.0 << 0.0;
        QTest::newRow("no wrap") << words << "OpenSans" << 30.0 << 0.0 << false << 300.0 << 0.0;
        QTest::newRow("width") << words << "OpenSans" << 30.0 << 0.0 << true << 180.0 << 0.0;
        QTest::newRow("padding") << words << "OpenSans" << 30.0 << 0.0 << true << 300.0 << 12.0;
    }
    void labelSizeFollowsEachInput()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(double, fontSize);
        QFETCH(double, leading);
        QFETCH(bool, wrap);
        QFETCH(double, width);
        QFETCH(double, padding);
        // The rows lean on the metrics of the real faces. With a substitute font the condensed row
        // might not differ from the base at all.
        REQUIRE_SHIPPED_FONT(family);
        // Sets every input, in one fixed order, so the two labels compared below differ only in
        // what they went through before.
        auto apply = [](AppLabel &label, const QString &t, const QString &f, double size, double lead, bool w,
                        double wide, double pad) {
            TextRenderer format;
            format.font = f;
            format.fontSize = size;
            format.leading = lead;
            label.setRenderer(format);
            label.setWordWrap(w);
            label.setWidth(wide);
            label.setPadding({pad, pad, pad, pad});
            label.setText(t);
        };
        const QString baseText = QStringLiteral("Harbor Point <b>Herons</b> win the final at home");
        AppLabel base;
        apply(base, baseText, "OpenSans", 30, 0, true, 300, 0);
        // Reading the size makes the label measure itself in the base state. Without that there
        // would be no earlier measurement for the second apply() to overcome.
        const QSizeF before(base.implicitWidth(), base.implicitHeight());
        apply(base, text, family, fontSize, leading, wrap, width, padding);
        AppLabel fresh;
        apply(fresh, text, family, fontSize, leading, wrap, width, padding);
        const QSizeF after(fresh.implicitWidth(), fresh.implicitHeight());
        // Guards the test itself: if a row's change left the size as it was, a label that never
        // measured again would pass the next comparison.
        QVERIFY2(after != before, "the change should show in the size");
        QCOMPARE(QSizeF(base.implicitWidth(), base.implicitHeight()), after);
        QCOMPARE(base.measure(), fresh.measure());
        // Only the width is set on the item, so with wrapping on its height has to follow the
        // text.
        if (wrap)
            QCOMPARE(base.height(), after.height());
    }

    // Plain texts are measured without the HTML parser, to the same size.
    void plainTextMeasuresAsItsRichForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("wrap");
        const QString words = QStringLiteral("Harbor Point Herons win the final at home, 28-14, in overtime");
        // Three faces with five texts each give 15 rows. Double and trailing spaces and the line
        // break are there because HTML folds white space, which is where a plain measurement could
        // part from the rich one.
        for (const char *family : {"OpenSans", "OpenSansLight", "HelveticaNeueLTStdBoldCondensed"}) {
            QTest::addRow("%s word", family) << QStringLiteral("Schedule") << QString::fromLatin1(family) << false;
            QTest::addRow("%s words", family) << words << QString::fromLatin1(family) << false;
            QTest::addRow("%s wrapped", family) << words << QString::fromLatin1(family) << true;
            QTest::addRow("%s spaces", family) << "Last  Game " << QString::fromLatin1(family) << true;
            QTest::addRow("%s lines", family) << "Last\nGame" << QString::fromLatin1(family) << false;
        }
    }
    void plainTextMeasuresAsItsRichForm()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(bool, wrap);
        REQUIRE_SHIPPED_FONT(family);
        TextRenderer format;
        format.font = family;
        format.fontSize = 31;
        AppLabel label;
        label.setRenderer(format);
        label.setWordWrap(wrap);
        label.setWidth(200);
        label.setText(text);

        // The expected size comes from a text document set up by hand with the same face and size.
        // Its margin is set to 0 because the default margin would be added around the text.
        QTextDocument doc;
        doc.setDocumentMargin(0);
        QFont font(family);
        // Pixels and not points, as the label's font size of 31 is matched in pixels; a point size
        // would vary with the screen's resolution.
        font.setPixelSize(31);
        doc.setDefaultFont(font);
        doc.setHtml(label.styledText());
        // Unwrapped, the width is the ideal one, that of the longest line. With wrapping the
        // document is laid out again at 200, the label's width, and its whole size is used.
        QSizeF rich(doc.idealWidth(), doc.size().height());
        if (wrap) {
            doc.setTextWidth(200);
            rich = doc.size();
        }
        QCOMPARE(label.measure(), rich);
    }

    void externalHeaderLayout()
    {
        Constants::STAGE_WIDTH = 1242;
        auto *left = new QQuickItem;
        left->setSize({40, 40});
        // NO_COLOUR means that no background item is made. The height of 180 equals the 150 and 30
        // passed near the end added together.
        std::unique_ptr<BroltExternalHeader> bare(BroltExternalHeader::create(
            nullptr, 0, 0, BroltExternalHeader::NO_COLOUR, false, {}, left, nullptr, nullptr, 150, 30, 56));
        QVERIFY(!bare->background());
        QCOMPARE(bare->height(), 180.0);
        QCOMPARE(left->position(), QPointF(56, 56));

        std::unique_ptr<BroltExternalHeader> coloured(BroltExternalHeader::create(nullptr, 1242, 300, 0x141B1E));
        QCOMPARE(coloured->height(), 300.0);
        // Without a banner the ad group is hidden, so it takes no part in the header.
        QVERIFY(!coloured->adGroup()->isVisible());
    }

    void tabBarSelectionAndTabChanged()
    {
        const QVariantList tabs{QVariantMap{{"label", "Schedule"}, {"data", "scheduleHome"}},
                                QVariantMap{{"label", "Roster"}, {"data", "rosterList"}},
                                QVariantMap{{"label", "News"}, {"data", "newsHome"}}};
        LoadingScreen loadingScreen;
        QQuickItem stage;
        // A static pointer to a local object, which is why the test sets it back to null at its
        // end.
        BroltTabBar::loadingScreen = &loadingScreen;

        // A starting index of -1 leaves all tabs unselected.
        std::unique_ptr<BroltTabBar> bar(BroltTabBar::create(tabs, -1, 0, 190));
        QCOMPARE(bar->selectedIndex(), -1);
        QCOMPARE(Constants::tabBar_ref.data(), bar->activeTabBar());
        QList<QVariantMap> events;
        connect(bar.get(), &BroltTabBar::TabChanged, [&](const QVariantMap &d) { events.append(d); });

        // With true as the second argument the tab is selected without TabChanged being sent.
        // Leaving it out sends the signal, but only if the selection really changes.
        bar->selectDefaultIndex(2, true);
        QCOMPARE(bar->selectedIndex(), 2);
        QVERIFY(events.isEmpty());
        bar->selectDefaultIndex(2); // already selected: no change, nothing sent
        QVERIFY(events.isEmpty());
        bar->selectDefaultIndex(1);
        QCOMPARE(events.size(), 1);
        // The event carries the tab's index as tabId and, as tabItem, the very map that the tab
        // was built from.
        QCOMPARE(events.last().value("tabId").toInt(), 1);
        QCOMPARE(events.last().value("tabItem").toMap().value("data").toString(), QStringLiteral("rosterList"));

        loadingScreen.AddLoader(&stage);
        QVERIFY(!bar->activeTabBar()->isEnabled()); // the last-built bar takes no touches
        bar->tabBar()->tabs().at(0)->tap();         // selects, sends nothing
        QCOMPARE(bar->selectedIndex(), 0);
        QCOMPARE(events.size(), 1);
        // While the loader is up, the selection and the last event part ways: the tap selects tab
        // 0, but eventData still holds tab 1, the last one sent.
        QCOMPARE(bar->property("eventData").toMap().value("tabId").toInt(), 1);
        loadingScreen.RemoveLoader(&stage);
        QVERIFY(bar->activeTabBar()->isEnabled());
        // Setting the index on the inner control, not through the outer bar, must send the event
        // as well and mark the outer bar's tab as selected.
        static_cast<TabBarControl *>(bar->activeTabBar())->setSelectedIndex(2);
        QCOMPARE(events.size(), 2);
        QVERIFY(bar->tabBar()->tabs().at(2)->isSelected());

        // A bar without tabs ignores the request and stays at -1, yet it still becomes the current
        // bar like any other newly built one.
        std::unique_ptr<BroltTabBar> empty(BroltTabBar::create({}));
        empty->selectDefaultIndex(0);
        QCOMPARE(empty->selectedIndex(), -1);
        QCOMPARE(Constants::tabBar_ref.data(), empty->activeTabBar());
        // The older bar is still alive at this point, but it doesn't become the current one again.
        empty.reset();
        QVERIFY(!Constants::tabBar_ref); // a destroyed bar reads as none
        BroltTabBar::loadingScreen = nullptr;
    }

    void tabLabelSize_data()
    {
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("used");
        // At a scale of one third, 56 must become 18.67. A size that is already 18.67 must be left
        // alone; scaling it a second time would give about 6.2.
        QTest::newRow("56 is design units") << 56.0 << 56.0 / 3;
        QTest::newRow("already scaled is kept") << 56.0 / 3 << 56.0 / 3;
    }
    void tabLabelSize()
    {
        QFETCH(double, given);
        QFETCH(double, used);
        Constants::SCALE_FACTOR = 1.0 / 3;
        std::unique_ptr<BroltTabBar> bar(
            BroltTabBar::create({QVariantMap{{"label", "A"}}}, 0, 0, 60, 0, 0, 0, 0, 0, 0, "top", "", given));
        QCOMPARE(bar->tabBar()->tabs().first()->labelRenderer().fontSize, used);
    }

    // The last column is what is taken from the stage height of 2208. Plain is 20 for the status
    // bar, 186 for the header and 190 for the footer, which makes 396. The level selector adds 143
    // (539) and the banner 200 (596), and both together give 739.
    void contentHeights_data()
    {
        QTest::addColumn<bool>("spinner");
        QTest::addColumn<double>("banner");
        QTest::addColumn<double>("less");
        QTest::newRow("plain") << false << 0.0 << 396.0;
        QTest::newRow("with level selector") << true << 0.0 << 539.0;
        QTest::newRow("banner") << false << 200.0 << 596.0;
        QTest::newRow("banner and level selector") << true << 200.0 << 739.0;
    }
    void contentHeights()
    {
        QFETCH(bool, spinner);
        QFETCH(double, banner);
        QFETCH(double, less);
        Constants::STAGE_WIDTH = 1242;
        Constants::STAGE_HEIGHT = 2208;
        Constants::STATUS_BAR_HEIGHT = 20;
        Constants::INTERNAL_FOOTER_HEIGHT = 190;
        FakeBanners banners;
        // A banner height of 0 stands for no ads, so the header keeps its bare height in those
        // rows.
        banners.ads = banner > 0;
        banners.viewHeight = banner;
        BannerSource::setCurrent(&banners);
        std::unique_ptr<BroltInternalHeader> header(BroltInternalHeader::create(nullptr));
        // The helper reads the header's present height through this global, so the banner has to
        // be in place before the comparison.
        Constants::INTERNAL_HEADER = header.get();
        header->showBanner();
        QCOMPARE(getCalculatedSportsContentHeight(spinner), 2208 - less);
        BannerSource::setCurrent(nullptr);

        // This helper takes off only the status and bottom bars, not the header or footer. With 30
        // and 20 it takes 50; passing false as the second argument leaves out the bottom bar, so
        // 30.
        QCOMPARE(getCalculatedContentHeight(), 2208 - 20.0);
        Constants::STATUS_BAR_HEIGHT = 30;
        Constants::BOTTOM_BAR_HEIGHT = 20;
        QCOMPARE(getCalculatedContentHeight(), 2208 - 50.0);
        QCOMPARE(getCalculatedContentHeight(0, false), 2208 - 30.0);
    }

    void headerButtons()
    {
        const AppButtonFactory &f = AppButtonFactory::getInstance();
        std::unique_ptr<AppButton> menu(f.generateMainMenuButton());
        QCOMPARE(menu->name(), QStringLiteral("menuBtn"));
        QCOMPARE(menu->opacity(), 0.7);
        // An empty name lets the flag choose the default, backBtnWhite. The next case shows that a
        // name given by the caller wins, even with the flag set.
        std::unique_ptr<AppButton> white(f.generateMainMenuBackButton("", "", true));
        QCOMPARE(white->name(), QStringLiteral("backBtnWhite"));
        std::unique_ptr<AppButton> named(f.generateMainMenuBackButton("Back", "backBtnExt", true));
        QCOMPARE(named->name(), QStringLiteral("backBtnExt"));
        QCOMPARE(named->label(), QStringLiteral("Back"));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its .moc has to
// be included after it.
QTEST_MAIN(TestGadgets)
#include "tst_gadgets.moc"
