/*
 * Asks the X server about windows and the window manager with blocking xcb requests and turns the
 * replies into plain Qt values. Most queries go over the connection Qt already holds; the wait for
 * a window manager opens and closes one of its own, because it has to work before there is an
 * application object. Replies are held in owning pointers, and a failed request leaves the
 * matching fact at its default instead of raising an error.
 */
#include "xdisplay/x_window_facts.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Null when the application runs on a platform other than X11, such as offscreen. The connection
// belongs to Qt, so callers must not disconnect it.
xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb hands out replies allocated with malloc and leaves freeing to the caller, hence std::free
// and not delete.
template <typename Reply>
ReplyPtr<Reply> owned(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

// The true argument means "only if it exists": a name that nobody has interned gives XCB_ATOM_NONE
// and is not created.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const auto reply =
        owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, true, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a property, none when the window does not have it.
std::vector<std::uint32_t> property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    // The length 64 counts 32-bit units, so at most 64 values come back.
    const auto reply =
        owned(xcb_get_property_reply(c, xcb_get_property(c, false, window, name, type, 0, 64), nullptr));
    // A property the window lacks still gets a reply, with format 0, so the format check covers
    // that case too.
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // The reply's length is in bytes for format 32 as well: 16 bytes make 4 values.
    return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

} // namespace

XWindowFacts xWindowFacts(const QWidget &window)
{
    XWindowFacts facts;
    xcb_connection_t *c = connection();
    if (!c || !window.windowHandle())
        return facts;
    // The program's own requests go first on the same connection: the
    // answers below come after the server has carried them out.
    const auto xid = xcb_window_t(window.winId());
    const xcb_window_t root = rootWindow(c);

    const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, xid), nullptr));
    // The geometry reply's own x and y are relative to the parent, which may be a window manager's
    // frame, so the client's corner is translated to root coordinates.
    const auto onRoot = owned(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, xid, root, 0, 0), nullptr));
    if (geometry && onRoot)
        facts.geometry = QRect(onRoot->dst_x, onRoot->dst_y, geometry->width, geometry->height);

    // WM_SIZE_HINTS: flags, then x, y, width, height, the minimum and the maximum size.
    constexpr std::uint32_t MinimumSizeGiven = 1u << 4;
    constexpr std::uint32_t MaximumSizeGiven = 1u << 5;
    const std::vector<std::uint32_t> hints = property(c, xid, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    // Index 8, the maximum height, is the last one read, so nine values are needed.
    if (hints.size() >= 9) {
        if (hints[0] & MinimumSizeGiven)
            facts.minimumSize = QSize(int(hints[5]), int(hints[6]));
        if (hints[0] & MaximumSizeGiven)
            facts.maximumSize = QSize(int(hints[7]), int(hints[8]));
    }

    const std::vector<std::uint32_t> frame =
        property(c, xid, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    // The property's order is left, right, top, bottom, while QMargins takes left, top, right,
    // bottom: {1, 2, 20, 5} becomes QMargins(1, 20, 2, 5).
    if (frame.size() == 4)
        facts.frame = QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));

    const xcb_atom_t fullScreen = atom(c, "_NET_WM_STATE_FULLSCREEN");
    for (std::uint32_t state : property(c, xid, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM))
        facts.fullScreenState = facts.fullScreenState || state == fullScreen;
    return facts;
}

namespace {

bool windowManagerRunsOn(xcb_connection_t *c)
{
    return !property(c, rootWindow(c), atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty();
}

} // namespace

std::ostream &operator<<(std::ostream &out, const XWindowFacts &facts)
{
    const auto size = [](const std::optional<QSize> &s) {
        return s ? std::to_string(s->width()) + "x" + std::to_string(s->height()) : std::string("none");
    };
    const QRect g = facts.geometry;
    const QMargins f = facts.frame;
    return out << g.width() << "x" << g.height() << " at " << g.x() << "," << g.y() << ", hints min "
               << size(facts.minimumSize) << " max " << size(facts.maximumSize) << ", frame " << f.left() << ","
               << f.top() << "," << f.right() << "," << f.bottom() << (facts.fullScreenState ? ", full screen" : "");
}

bool windowManagerRuns()
{
    xcb_connection_t *c = connection();
    return c && windowManagerRunsOn(c);
}

bool windowManagerTakesDisplay(const char *displayName)
{
    xcb_connection_t *c = xcb_connect(displayName, nullptr);
    bool runs = false;
    const QDeadlineTimer deadline(10000);
    // The error check comes first, so a failed connection ends the loop with false before any
    // request is made on it.
    while (!xcb_connection_has_error(c) && !(runs = windowManagerRunsOn(c)) && !deadline.hasExpired())
        QThread::msleep(20);
    xcb_disconnect(c);
    return runs;
}
