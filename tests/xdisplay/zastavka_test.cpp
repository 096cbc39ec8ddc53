/*
 * Checks the splash on a real X display, comparing what the server holds with what the splash's
 * widget reports. The first case expects a window on the display itself, with the widget left
 * hidden; the second expects the widget to show the picture where that window cannot serve. Both
 * set the picture loading before they build the splash, then show it, hide it and let pending
 * events run.
 */
#include "app/zastavka.h"
#include "platform/png_picture.h"
#include "platform/screen.h"
#include "support/test_services.h"
#include "support/x_connection.h"
#include "xdisplay/test_display.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QSize SplashSize(600, 476);

// The windows of that size that the display shows now.
std::vector<uint32_t> shownWindowsOfSize(const XConnection &display, QSize size)
{
    roundTrip(display);
    std::vector<uint32_t> shown;
    // Lists only the direct children of the root, where top-level windows lie as long as no window
    // manager wraps them in frames.
    const XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(
        display.connection, xcb_query_tree(display.connection, display.screen()->root), nullptr));
    if (!tree)
        return shown;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        // A window may vanish after the tree was read; its state is then 0xff, or its rectangle
        // invalid, and it is passed over.
        if (mapStateOf(display, children[i]) == XCB_MAP_STATE_VIEWABLE && geometryOf(display, children[i]).size() == size)
            shown.push_back(children[i]);
    }
    return shown;
}

// Once the display shows one, as a window that another connection shows may
// come a moment later; none after a few seconds.
std::vector<uint32_t> windowsOfSizeShownSoon(const XConnection &display, QSize size)
{
    std::vector<uint32_t> shown;
    // Each attempt replaces the list, so the result is the one that ended the wait, or an empty
    // one after the timeout.
    holdsSoon([&] { return !(shown = shownWindowsOfSize(display, size)).empty(); });
    return shown;
}

// Lets the events of the moment be handled, those that a zero timer waits for included.
void handleTheEventsOfTheMoment()
{
    bool passed = false;
    QTimer::singleShot(0, [&passed] { passed = true; });
    // One call to processEvents() may return before the timer has fired, so it is repeated until
    // the timer has.
    while (!passed)
        QCoreApplication::processEvents();
}

class ZastavkaOnDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp() keeps the test body from running, so the bodies may use
        // theTestDisplay() without a null check.
        if (!theTestDisplay())
            GTEST_SKIP() << "no Xvfb on this machine to be the display";
    }
};

} // namespace

TEST_F(ZastavkaOnDisplay, TheDisplayShowsTheSplashInTheMiddleOfTheScreenUntilItIsHidden)
{
    const XConnection display(theTestDisplay()->name());
    app::Zastavka::startLoadingPicture(QStringLiteral("lumiket"));
    const platform::SystemScreen screen;
    app::Zastavka splash(screen);

    splash.showCentred();
    const std::vector<uint32_t> shown = windowsOfSizeShownSoon(display, SplashSize);
    // Exactly one, as shown[0] is used below. The corner expected there comes from QRect's centre,
    // which rounds down: (639, 511) less half the size, (300, 238), gives (339, 273).
    ASSERT_EQ(shown.size(), 1u);
    // The middle of the 1280 x 1024 screen, as Qt places a window there.
    EXPECT_EQ(geometryOf(display, shown[0]), QRect(QPoint(339, 273), SplashSize));
    EXPECT_EQ(readBack(display, shown[0], SplashSize), platform::resourcePng(QStringLiteral(":/images/splash.png")));
    EXPECT_FALSE(splash.isVisible()) << "the splash's widget was shown over the display's window";

    splash.hideForGood();
    // Asked once without waiting: the window must be off the display by the time hideForGood()
    // returns.
    EXPECT_TRUE(shownWindowsOfSize(display, SplashSize).empty());
    handleTheEventsOfTheMoment();
    // 0xff means that the window no longer exists, which is more than being hidden. Its end may
    // reach the server late, hence the wait.
    EXPECT_EQ(mapStateSoon(display, shown[0], 0xff), 0xff) << "the window outlived the splash";
}

TEST_F(ZastavkaOnDisplay, ShowsItsOwnPictureWhereTheDisplayCannotShowIt)
{
    VirtualDisplay another;
    // SetUp() has already found a working Xvfb, so a second display that does not come up is a
    // failure, not a reason to skip.
    ASSERT_TRUE(another.isUp());
    FakeScreen scaled;
    scaled.ratio = 2.0;
    const platform::SystemScreen screen;
    struct Case {
        const char *what;
        const char *loadedFor;   // the display the picture is put into
        // A reference, so the screens must outlive the table; both are declared above it.
        const platform::Screen &screen;
    };
    const Case cases[] = {
        {"a picture put into another display", another.name(), screen},
        {"a scaled screen, where the picture would show at half its size", theTestDisplay()->name(), scaled},
    };
    const XConnection display(theTestDisplay()->name());
    const XConnection elsewhere(another.name());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Names the display for the loading and for the splash's construction; it is set back
        // before the splash is shown.
        qputenv("DISPLAY", c.loadedFor);
        app::Zastavka::startLoadingPicture(QStringLiteral("lumiket"));
        app::Zastavka splash(c.screen);
        qputenv("DISPLAY", theTestDisplay()->name());

        splash.showCentred();
        // The opposite of the first case: here the widget itself must be visible, with its picture
        // in Image1.
        EXPECT_TRUE(splash.isVisible());
        const QLabel *Image1 = splash.findChild<QLabel *>(QStringLiteral("Image1"));
        ASSERT_TRUE(Image1);
        EXPECT_FALSE(Image1->isHidden());
        EXPECT_FALSE(Image1->pixmap().isNull());
        // The picture loaded for the other display must not come up there as a window either.
        EXPECT_TRUE(shownWindowsOfSize(elsewhere, SplashSize).empty());
        splash.hideForGood();
        // Lets work left to the event loop finish before the next case starts loading.
        handleTheEventsOfTheMoment();
    }
}
