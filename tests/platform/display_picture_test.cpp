/*
 * Checks a picture that is held by the X display itself, and the splash window that shows it. The
 * picture is uploaded to a virtual display, and a second connection then reads back pixels, window
 * state and properties, so what is compared is what the display holds and not the uploader's own
 * copy. The window comes after the upload and must exist before it can be shown. One virtual
 * display serves the whole suite, and its tests are skipped if it did not start.
 */
#include "platform/display_picture.h"
#include "support/virtual_display.h"
#include "support/x_connection.h"

#include <QRect>
#include <QStringList>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

// A picture whose every pixel differs from its neighbours.
QImage patternOf(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        // One step to the right adds 7 to red and one step down adds 13 to green, modulo 256, so a
        // row or column out of place changes the colours: (0,0) is 0,0,0, (1,0) is 7,3,1 and (0,1)
        // is 1,13,1.
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * 7 + y) & 0xff, (y * 13 + x * 3) & 0xff, (x ^ y) & 0xff);
    }
    return picture;
}

uint32_t atomOf(const XConnection &display, const char *name)
{
    // The 0 passed for only_if_exists makes the display create an unknown atom, so a result of 0
    // means that the request failed, not that the name was new.
    const XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        display.connection, xcb_intern_atom(display.connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : 0;
}

QString atomName(const XConnection &display, uint32_t atom)
{
    const XReply<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(display.connection, xcb_get_atom_name(display.connection, atom), nullptr));
    // The name in the reply has no closing zero, so its length must be passed along.
    return reply ? QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()))
                 : QString();
}

QByteArray propertyBytes(const XConnection &display, uint32_t window, const char *name, uint8_t format)
{
    // Reads from the start of the property, at most 1024 units of four bytes, which is 4096 bytes.
    // A missing property or one of another format gives an empty array, so a property stored with
    // the wrong width fails the comparison.
    const XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        display.connection,
        xcb_get_property(display.connection, 0, window, atomOf(display, name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    if (!reply || reply->format != format)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

QByteArray propertyText(const XConnection &display, uint32_t window, const char *name)
{
    return propertyBytes(display, window, name, 8);
}

std::vector<uint32_t> property32(const XConnection &display, uint32_t window, const char *name)
{
    // Format 32 values lie in the reply as four bytes each, so the byte count divided by 4 gives
    // their number. Copying them avoids any demand on the alignment of the array.
    const QByteArray bytes = propertyBytes(display, window, name, 32);
    std::vector<uint32_t> values(size_t(bytes.size()) / 4);
    std::memcpy(values.data(), bytes.constData(), values.size() * 4);
    return values;
}

class DisplayPictureTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The tests share this display, so windows made
    // by one must not matter to another.
    static void SetUpTestSuite() { display_ = new VirtualDisplay; }
    static void TearDownTestSuite()
    {
        delete display_;
        display_ = nullptr;
    }
    void SetUp() override
    {
        // Skipping here also skips the test body, so the tests may use display_ without asking
        // again.
        if (!display_->isUp())
            GTEST_SKIP() << "no Xvfb on this machine to be the display";
    }
    static VirtualDisplay *display_;
};

VirtualDisplay *DisplayPictureTest::display_ = nullptr;

} // namespace

TEST_F(DisplayPictureTest, PutsEveryPixelIntoTheDisplay)
{
    // The splash's size, the smallest, and one larger than the display takes in one request.
    for (const QSize size : {QSize(600, 476), QSize(1, 1), QSize(2200, 2000)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        // At four bytes a pixel the splash takes 600 * 476 * 4 = 1,142,400 bytes, and the largest
        // size 17,600,000, which has to travel in several pieces. A piece put at the wrong height
        // would break the comparison.
        const QImage picture = patternOf(size.width(), size.height());
        const std::unique_ptr<platform::DisplayPicture> onDisplay =
            platform::DisplayPicture::upload(picture, display_->name());
        ASSERT_TRUE(onDisplay);
        EXPECT_EQ(onDisplay->size(), size);
        const XConnection other(display_->name());
        EXPECT_EQ(readBack(other, onDisplay->pixmap(), size), picture);
    }
}

TEST_F(DisplayPictureTest, TheSplashWindowShowsThePictureWhereItIsPut)
{
    const QImage picture = patternOf(120, 80);
    std::unique_ptr<platform::DisplayPicture> onDisplay = platform::DisplayPicture::upload(picture, display_->name());
    ASSERT_TRUE(onDisplay);
    onDisplay->showWindowAt(10, 10);   // no window yet: nothing to show
    EXPECT_EQ(onDisplay->window(), 0u);

    ASSERT_TRUE(onDisplay->makeSplashWindow("lumiket"));
    const uint32_t window = onDisplay->window();
    const XConnection display(display_->name());
    // Making the window does not show it; only showWindowAt does.
    EXPECT_EQ(mapStateOf(display, window), XCB_MAP_STATE_UNMAPPED);

    onDisplay->showWindowAt(30, 20);
    // Sent over another connection: the display may handle it a moment later.
    EXPECT_EQ(mapStateSoon(display, window, XCB_MAP_STATE_VIEWABLE), XCB_MAP_STATE_VIEWABLE);
    EXPECT_EQ(geometryOf(display, window), QRect(30, 20, 120, 80));
    // Drawn by the display alone: nobody paints the window.
    EXPECT_EQ(readBack(display, window, picture.size()), picture);

    // The state is read straight afterwards, without waiting, so hideWindow has to return only
    // when the display has carried it out.
    onDisplay->hideWindow();
    EXPECT_EQ(mapStateOf(display, window), XCB_MAP_STATE_UNMAPPED);
    // The window belongs to the picture object and has to go with it. This is sent without
    // waiting, hence the check that allows some time.
    onDisplay.reset();
    EXPECT_EQ(mapStateSoon(display, window, 0xff), 0xff) << "the window outlived its picture";
}

TEST_F(DisplayPictureTest, TheSplashWindowTellsAWindowManagerWhatItIs)
{
    const std::unique_ptr<platform::DisplayPicture> onDisplay =
        platform::DisplayPicture::upload(patternOf(120, 80), display_->name());
    ASSERT_TRUE(onDisplay);
    ASSERT_TRUE(onDisplay->makeSplashWindow("lumiket"));
    onDisplay->showWindowAt(30, 20);
    const XConnection display(display_->name());
    const uint32_t window = onDisplay->window();

    // Atom numbers are given out by each display, so they are turned into names before they are
    // compared. The order stays, and it matters for the window type, where the preferred type
    // comes first.
    const auto atoms = [&display](const std::vector<uint32_t> &values) {
        QStringList names;
        for (uint32_t atom : values)
            names << atomName(display, atom);
        return names;
    };
    EXPECT_EQ(atoms(property32(display, window, "_NET_WM_WINDOW_TYPE")),
              QStringList({"_NET_WM_WINDOW_TYPE_SPLASH", "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE",
                           "_NET_WM_WINDOW_TYPE_NORMAL"}));
    EXPECT_EQ(atoms(property32(display, window, "_NET_WM_STATE")),
              QStringList({"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STAYS_ON_TOP"}));
    // The property holds two strings, each closed by a zero: 2 * (7 + 1) = 16 bytes. The length is
    // given because the array would otherwise end at the first zero.
    EXPECT_EQ(propertyText(display, window, "WM_CLASS"), QByteArray("lumiket\0lumiket\0", 16));
    EXPECT_EQ(propertyText(display, window, "_NET_WM_NAME"), "lumiket");
    EXPECT_EQ(property32(display, window, "_NET_WM_PID"), std::vector<uint32_t>{uint32_t(getpid())});
    // Placed where it was put, and of a fixed size: position, size, smallest and largest size.
    const std::vector<uint32_t> sizeHints = property32(display, window, "WM_NORMAL_HINTS");
    ASSERT_EQ(sizeHints.size(), 18u);
    // Value 0 holds the flags and is left out. Values 1 to 8 are x, y, width, height, then the
    // smallest and the largest width and height; the last two pairs being equal is what fixes the
    // size.
    EXPECT_EQ(std::vector<uint32_t>(sizeHints.begin() + 1, sizeHints.begin() + 9),
              (std::vector<uint32_t>{30, 20, 120, 80, 120, 80, 120, 80}));
}

TEST_F(DisplayPictureTest, TellsAConnectionToItsDisplayFromOthers)
{
    const std::unique_ptr<platform::DisplayPicture> onDisplay =
        platform::DisplayPicture::upload(patternOf(120, 80), display_->name());
    ASSERT_TRUE(onDisplay);
    const XConnection display(display_->name());
    EXPECT_TRUE(onDisplay->isOnDisplayOf(display.connection));
    EXPECT_FALSE(onDisplay->isOnDisplayOf(nullptr));

    // Another display, where the numbers of the picture's pixmap and windows
    // name windows of its own.
    VirtualDisplay another;
    ASSERT_TRUE(another.isUp());
    const XConnection elsewhere(another.name());
    // Several windows are made so that numbers used by the picture are likely to be taken here
    // too; finding a number in use must not be enough for a yes.
    for (int i = 0; i < 4; ++i)
        createWindow(elsewhere, QSize(120, 80));
    EXPECT_FALSE(onDisplay->isOnDisplayOf(elsewhere.connection));

    // Asking sent nothing that the display refused.
    roundTrip(elsewhere);
    // The round trip before this makes sure that the errors of earlier requests have arrived. In
    // xcb an error comes as an event of response type 0, and the caller must free each event.
    while (xcb_generic_event_t *event = xcb_poll_for_event(elsewhere.connection)) {
        EXPECT_NE(event->response_type, 0) << "an error of request " << event->sequence;
        free(event);
    }
}

TEST_F(DisplayPictureTest, NothingWherePictureOrDisplayDoNotFit)
{
    const char *const noDisplay = ":65000";
    // Only the format changes: pixels converted from RGB32 are fully opaque. The refusal therefore
    // has to come from the alpha channel in the format and not from a look at the pixels.
    QImage transparent = patternOf(20, 20).convertToFormat(QImage::Format_ARGB32);
    const struct {
        const char *what;
        QImage picture;
        const char *display;
    } cases[] = {
        {"no picture", QImage(), display_->name()},
        {"a picture with transparent parts", transparent, display_->name()},
        {"no display of that name", patternOf(20, 20), noDisplay},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // upload reports failure by returning a null pointer, in these cases without a picture,
        // with an alpha channel, or without a display to connect to.
        EXPECT_FALSE(platform::DisplayPicture::upload(c.picture, c.display));
    }
}
