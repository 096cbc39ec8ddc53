#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

// A connection of the test's own to an X display, to see what is there.
struct XConnection {
    explicit XConnection(const char *display) : connection(xcb_connect(display, nullptr)) {}
    ~XConnection() { xcb_disconnect(connection); }
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;
    const xcb_screen_t *screen() const { return xcb_setup_roots_iterator(xcb_get_setup(connection)).data; }
    xcb_connection_t *connection;
};

// A display's answer, freed when it goes.
struct FreeXReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T>
using XReply = std::unique_ptr<T, FreeXReply>;

// What the display holds in a drawable, as a picture of 32-bit RGB.
QImage readBack(const XConnection &display, uint32_t drawable, QSize size);
// A window of that size, not shown.
uint32_t createWindow(const XConnection &display, QSize size);
// XCB_MAP_STATE_..., or 0xff where there is no such window.
uint8_t mapStateOf(const XConnection &display, uint32_t window);
// Whether the condition holds, asked again and again for up to a few seconds:
// for what another connection shows or hides, which the display may handle a
// moment later.
bool holdsSoon(const std::function<bool()> &condition);
// The window's map state once it is the one expected, or after a few seconds
// of waiting for it: for a window that another connection shows or hides.
uint8_t mapStateSoon(const XConnection &display, uint32_t window, uint8_t expected);
// Where a window is on the screen; not valid where there is no such window.
QRect geometryOf(const XConnection &display, uint32_t window);
// Once it returns, the display has handled every request sent before.
void roundTrip(const XConnection &display);
