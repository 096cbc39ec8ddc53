#include "platform/display_picture.h"

#include <QProcess>
#include <QStandardPaths>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// An X display of the test's own, on a virtual screen.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        // The display takes a free number and says which once it takes connections.
        // It is not reset when its last connection closes: during a reset it
        // would refuse the next test's connection.
        process_.start(xvfb, {"-displayfd", "1", "-noreset", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
        if (!process_.waitForStarted(5000))
            return;
        QByteArray number;
        while (!number.endsWith('\n') && process_.waitForReadyRead(10000))
            number += process_.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return;
        name_ = ":" + number.trimmed();
    }
    ~VirtualDisplay()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }
    bool isUp() const { return !name_.isEmpty(); }
    const char *name() const { return name_.constData(); }

private:
    QProcess process_;
    QByteArray name_;
};

struct Connection {
    explicit Connection(const char *display) : connection(xcb_connect(display, nullptr)) {}
    ~Connection() { xcb_disconnect(connection); }
    const xcb_screen_t *screen() const { return xcb_setup_roots_iterator(xcb_get_setup(connection)).data; }
    xcb_connection_t *connection;
};

// A picture whose every pixel differs from its neighbours.
QImage patternOf(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * 7 + y) & 0xff, (y * 13 + x * 3) & 0xff, (x ^ y) & 0xff);
    }
    return picture;
}

// What the display holds in a drawable, as a picture of 32-bit RGB.
QImage readBack(const Connection &display, uint32_t drawable, QSize size)
{
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        display.connection,
        xcb_get_image(display.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, 0, 0, uint16_t(size.width()),
                      uint16_t(size.height()), ~0u),
        nullptr);
    if (!reply)
        return {};
    QImage picture(size, QImage::Format_RGB32);
    const int rowBytes = size.width() * 4;
    if (xcb_get_image_data_length(reply) == rowBytes * size.height()) {
        for (int y = 0; y < size.height(); ++y) {
            std::memcpy(picture.scanLine(y), xcb_get_image_data(reply) + y * rowBytes, size_t(rowBytes));
            auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                row[x] |= 0xff000000;   // the byte above the colour is not kept
        }
    } else {
        picture = QImage();
    }
    free(reply);
    return picture;
}

uint32_t createWindow(const Connection &display, QSize size)
{
    const xcb_screen_t *screen = display.screen();
    const uint32_t window = xcb_generate_id(display.connection);
    xcb_create_window(display.connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, uint16_t(size.width()),
                      uint16_t(size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    return window;
}

void roundTrip(const Connection &display)
{
    free(xcb_get_input_focus_reply(display.connection, xcb_get_input_focus(display.connection), nullptr));
}

class DisplayPictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display_ = new VirtualDisplay; }
    static void TearDownTestSuite()
    {
        delete display_;
        display_ = nullptr;
    }
    void SetUp() override
    {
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
        const QImage picture = patternOf(size.width(), size.height());
        const std::unique_ptr<platform::DisplayPicture> onDisplay =
            platform::DisplayPicture::upload(picture, display_->name());
        ASSERT_TRUE(onDisplay);
        EXPECT_EQ(onDisplay->size(), size);
        const Connection other(display_->name());
        EXPECT_EQ(readBack(other, onDisplay->pixmap(), size), picture);
    }
}

TEST_F(DisplayPictureTest, AWindowOfItsSizeShowsItAsItsBackground)
{
    const QImage picture = patternOf(120, 80);
    const std::unique_ptr<platform::DisplayPicture> onDisplay = platform::DisplayPicture::upload(picture, display_->name());
    ASSERT_TRUE(onDisplay);
    const Connection display(display_->name());
    const uint32_t window = createWindow(display, picture.size());

    ASSERT_TRUE(onDisplay->becomeBackgroundOf(display.connection, window));
    xcb_map_window(display.connection, window);
    roundTrip(display);
    // Drawn by the display alone: nobody paints the window.
    EXPECT_EQ(readBack(display, window, picture.size()), picture);
}

TEST_F(DisplayPictureTest, AWindowThatCannotShowItIsLeftAlone)
{
    const QImage picture = patternOf(120, 80);
    const std::unique_ptr<platform::DisplayPicture> onDisplay = platform::DisplayPicture::upload(picture, display_->name());
    ASSERT_TRUE(onDisplay);
    const Connection display(display_->name());

    const uint32_t otherSize = createWindow(display, QSize(121, 80));
    const uint32_t gone = createWindow(display, picture.size());
    xcb_destroy_window(display.connection, gone);
    EXPECT_FALSE(onDisplay->becomeBackgroundOf(display.connection, otherSize));
    EXPECT_FALSE(onDisplay->becomeBackgroundOf(display.connection, gone));
    EXPECT_FALSE(onDisplay->becomeBackgroundOf(nullptr, otherSize));

    // A window of another display, where the pixmap's number names nothing.
    VirtualDisplay another;
    ASSERT_TRUE(another.isUp());
    const Connection elsewhere(another.name());
    EXPECT_FALSE(onDisplay->becomeBackgroundOf(elsewhere.connection, createWindow(elsewhere, picture.size())));

    // Nothing was sent that the display refused.
    roundTrip(display);
    roundTrip(elsewhere);
    for (const Connection *connection : {&display, &elsewhere}) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection->connection)) {
            EXPECT_NE(event->response_type, 0) << "an error of request " << event->sequence;
            free(event);
        }
    }
}

TEST_F(DisplayPictureTest, NothingWherePictureOrDisplayDoNotFit)
{
    const char *const noDisplay = ":65000";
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
        EXPECT_FALSE(platform::DisplayPicture::upload(c.picture, c.display));
    }
}
