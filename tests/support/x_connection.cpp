/*
 * Looks at an X display from outside Qt, by asking the server over the test's own connection. The
 * queries send a request and block until its reply comes, and give a null picture, 0xff or an
 * invalid rectangle where there is none. What another connection does may reach the server later,
 * so holdsSoon() and mapStateSoon() ask repeatedly.
 */
#include "support/x_connection.h"

#include <QElapsedTimer>
#include <QThread>

#include <cstdlib>
#include <cstring>

QImage readBack(const XConnection &display, uint32_t drawable, QSize size)
{
    const XReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        display.connection,
        xcb_get_image(display.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, 0, 0, uint16_t(size.width()),
                      uint16_t(size.height()), ~0u),
        nullptr));
    const int rowBytes = size.width() * 4;
    // Expects four bytes a pixel without row padding: 600 x 476 must give 2400 * 476 = 1142400
    // bytes. A drawable of another pixel size, or a failed request, gives a null picture.
    if (!reply || xcb_get_image_data_length(reply.get()) != rowBytes * size.height())
        return {};
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        std::memcpy(picture.scanLine(y), xcb_get_image_data(reply.get()) + y * rowBytes, size_t(rowBytes));
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] |= 0xff000000;   // the byte above the colour is not kept
    }
    return picture;
}

uint32_t createWindow(const XConnection &display, QSize size)
{
    const xcb_screen_t *screen = display.screen();
    const uint32_t window = xcb_generate_id(display.connection);
    // Only queued here: the request goes out with a flush or when a reply is next waited for.
    xcb_create_window(display.connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, uint16_t(size.width()),
                      uint16_t(size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    return window;
}

uint8_t mapStateOf(const XConnection &display, uint32_t window)
{
    const XReply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        display.connection, xcb_get_window_attributes(display.connection, window), nullptr));
    // Real map states run from 0 to 2, so 0xff cannot be mistaken for one.
    return reply ? reply->map_state : 0xff;
}

QRect geometryOf(const XConnection &display, uint32_t window)
{
    const XReply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(display.connection, xcb_get_geometry(display.connection, window), nullptr));
    return reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
}

void roundTrip(const XConnection &display)
{
    // The server handles a connection's requests in order, so the reply to this small one shows
    // that the earlier ones are done. It says nothing of other connections' requests.
    free(xcb_get_input_focus_reply(display.connection, xcb_get_input_focus(display.connection), nullptr));
}

bool holdsSoon(const std::function<bool()> &condition)
{
    QElapsedTimer waited;
    waited.start();
    // Asked at least once, and without a delay if it holds already. The thread sleeps between
    // attempts and handles no Qt events, so the condition must not depend on them.
    bool holds = condition();
    while (!holds && waited.elapsed() < 5000) {
        QThread::msleep(1);
        holds = condition();
    }
    return holds;
}

uint8_t mapStateSoon(const XConnection &display, uint32_t window, uint8_t expected)
{
    uint8_t state = 0;
    // Keeps the last state read, so after a timeout the caller's check shows what the window's
    // state really was.
    holdsSoon([&] { return (state = mapStateOf(display, window)) == expected; });
    return state;
}
