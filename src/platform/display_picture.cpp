/*
 * Puts a picture into the X display over a private connection and can make a splash window with
 * that picture as its background. The upload checks that the display's pixel layout matches, sends
 * the rows in pieces, and hands back an object only after a round trip shows no error. That object
 * owns the connection, and the display frees the pixmap and windows when it closes. Requests are
 * sent unchecked, so their errors are gathered from the event queue afterwards. The splash window
 * must be made before it can be shown or hidden.
 */
#include "platform/display_picture.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>

#include <unistd.h>

namespace platform {

namespace {

// The one layout of pixels a picture is put in: 32 bits a pixel, red, green
// and blue in the bytes of a 24-bit colour above each other, as QImage's
// 32-bit RGB keeps them in memory.
constexpr uint8_t PictureDepth = 24;
constexpr uint8_t PictureBitsPerPixel = 32;
constexpr uint32_t RedMask = 0xff0000;
constexpr uint32_t GreenMask = 0x00ff00;
constexpr uint32_t BlueMask = 0x0000ff;
// The fixed part of a PutImage request, six units of four bytes ahead of the pixels.
constexpr uint32_t PutImageHeaderBytes = 24;

bool hostIsLittleEndian()
{
    return Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
}

// Steps through the display's list of screens, as it cannot be indexed. Null when the number lies
// past the last screen.
const xcb_screen_t *screenOf(const xcb_setup_t *setup, int number)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < number && screens.rem; ++i)
        xcb_screen_next(&screens);
    return screens.rem ? screens.data : nullptr;
}

const xcb_visualtype_t *visualOf(const xcb_screen_t *screen, uint32_t visual)
{
    for (xcb_depth_iterator_t depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths)) {
        for (xcb_visualtype_iterator_t visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == visual)
                return visuals.data;
        }
    }
    return nullptr;
}

// True only when QImage's rows can be sent byte for byte: same byte order, depth 24 in 32 bits,
// and the same colour masks. At 32 bits a pixel each row already ends on the 32-bit boundary the
// padding asks for.
bool keepsPixelsAsPictures(const xcb_setup_t *setup, const xcb_screen_t *screen)
{
    const bool byteOrderFits = setup->image_byte_order
                               == (hostIsLittleEndian() ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST);
    if (!byteOrderFits || screen->root_depth != PictureDepth)
        return false;
    bool formatFits = false;
    for (xcb_format_iterator_t formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == PictureDepth)
            formatFits = formats.data->bits_per_pixel == PictureBitsPerPixel && formats.data->scanline_pad == 32;
    }
    const xcb_visualtype_t *visual = visualOf(screen, screen->root_visual);
    return formatFits && visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR && visual->red_mask == RedMask
           && visual->green_mask == GreenMask && visual->blue_mask == BlueMask;
}

// Once it returns, the display has handled every request sent before.
void roundTrip(xcb_connection_t *connection)
{
    // The focus itself is of no interest. Requests on one connection are handled in order, so its
    // answer shows that the earlier ones are done; a null reply is harmless to free().
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Whether the display reported an error for any request sent so far; the
// round trip before makes sure every such error has come in.
bool anyErrorCameIn(xcb_connection_t *connection)
{
    roundTrip(connection);
    bool error = xcb_connection_has_error(connection) != 0;
    // Empties the whole queue, dropping ordinary events as well. Response type 0 marks an error,
    // and one found early is remembered while the rest are freed.
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
        error = error || event->response_type == 0;
        free(event);
    }
    return error;
}

// xcb allocates replies with malloc, so they must go back through free() and not delete.
struct FreeReply {
    void operator()(void *reply) const { free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// The answer to a question asked on a connection that may be another's: an
// error answer is dropped here, not left among the connection's events.
template <typename T, typename Cookie>
Reply<T> receive(xcb_connection_t *connection, T *(*replyTo)(xcb_connection_t *, Cookie, xcb_generic_error_t **),
                 Cookie cookie)
{
    xcb_generic_error_t *error = nullptr;
    T *reply = replyTo(connection, cookie, &error);
    free(error);
    return Reply<T>(reply);
}

// The names a window manager reads a splash window's properties by.
enum Atom {
    Utf8String,
    WmName,
    WmIconName,
    WmPid,
    WindowType,
    WindowTypeSplash,
    WindowTypeOverride,
    WindowTypeNormal,
    State,
    StateAbove,
    StateStaysOnTop,
    AtomCount
};
// Indexed by the Atom enum, so the order here must match it. An entry left out would be a null
// pointer that strlen cannot take.
const char *const AtomNames[AtomCount] = {
    "UTF8_STRING",
    "_NET_WM_NAME",
    "_NET_WM_ICON_NAME",
    "_NET_WM_PID",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_SPLASH",
    "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE",
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_STATE",
    "_NET_WM_STATE_ABOVE",
    "_NET_WM_STATE_STAYS_ON_TOP",
};

QByteArray randomToken()
{
    std::random_device random;
    QByteArray token;
    // Padding keeps each 32-bit number at eight digits, so 0xbeef becomes 0000beef and the token
    // has 32 characters in all.
    for (int i = 0; i < 4; ++i)
        token += QByteArray::number(random(), 16).rightJustified(8, '0');
    return token;
}

} // namespace

DisplayPicture::DisplayPicture(xcb_connection_t *connection, uint32_t pixmap, uint32_t marker, QByteArray token,
                               uint32_t root, uint32_t visual, QSize size)
    : connection_(connection), pixmap_(pixmap), marker_(marker), token_(std::move(token)), root_(root), visual_(visual),
      size_(size)
{
}

DisplayPicture::~DisplayPicture()
{
    xcb_disconnect(connection_);
}

std::unique_ptr<DisplayPicture> DisplayPicture::upload(const QImage &picture, const char *displayName)
{
    // A display's pictures are at most 32767 pixels wide and high.
    if (picture.isNull() || picture.format() != QImage::Format_RGB32 || picture.width() > 32767
        || picture.height() > 32767)
        return nullptr;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(displayName, &screenNumber);
    const auto giveUp = [connection] {
        xcb_disconnect(connection);
        return nullptr;
    };
    // xcb_connect returns an object even when it fails, and that object still has to be
    // disconnected, which giveUp does.
    if (xcb_connection_has_error(connection))
        return giveUp();
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const xcb_screen_t *screen = screenOf(setup, screenNumber);
    if (!screen || !keepsPixelsAsPictures(setup, screen))
        return giveUp();

    // As many whole rows in each request as the display takes at once.
    const uint32_t rowBytes = uint32_t(picture.bytesPerLine());
    // The limit is counted in units of four bytes; 64 bits keep the product from overflowing.
    const uint64_t requestBytes = uint64_t(xcb_get_maximum_request_length(connection)) * 4;
    // If not even one row fits, rowsAtOnce would be 0 and the loop below would never advance.
    if (requestBytes < PutImageHeaderBytes + rowBytes)
        return giveUp();
    // With a limit of 262140 bytes and a picture 800 wide, a row takes 3200 bytes and (262140 -
    // 24) / 3200 gives 81 rows. A picture 200 high then goes in pieces of 81, 81 and 38.
    const int rowsAtOnce = int((requestBytes - PutImageHeaderBytes) / rowBytes);

    const uint32_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, PictureDepth, pixmap, screen->root, uint16_t(picture.width()),
                      uint16_t(picture.height()));
    const uint32_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    for (int row = 0; row < picture.height(); row += rowsAtOnce) {
        const int rows = std::min(rowsAtOnce, picture.height() - row);
        // One pointer serves several rows because QImage keeps its scan lines one after another in
        // memory.
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(picture.width()), uint16_t(rows), 0,
                      int16_t(row), 0, PictureDepth, uint32_t(rows) * rowBytes, picture.constScanLine(row));
    }
    xcb_free_gc(connection, gc);

    const uint32_t marker = xcb_generate_id(connection);
    // An input-only window has no pixels, so its depth must be 0. It is never mapped and serves
    // only to carry the token.
    xcb_create_window(connection, 0, marker, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    QByteArray token = randomToken();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, marker, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        uint32_t(token.size()), token.constData());
    // One check covers the pixmap, each piece of the picture and the marker, and its round trip
    // also means the display has the whole picture on return.
    if (anyErrorCameIn(connection))
        return giveUp();
    return std::unique_ptr<DisplayPicture>(new DisplayPicture(connection, pixmap, marker, std::move(token), screen->root,
                                                              screen->root_visual, picture.size()));
}

// Calling it again once the window exists changes nothing and returns true, even with another
// program name. After a failure window_ is 0 again, so it can be retried.
bool DisplayPicture::makeSplashWindow(const QByteArray &programName)
{
    if (window_)
        return true;
    // All the names asked at once, and their answers taken afterwards.
    xcb_intern_atom_cookie_t asked[AtomCount];
    for (int i = 0; i < AtomCount; ++i)
        asked[i] = xcb_intern_atom(connection_, 0, uint16_t(std::strlen(AtomNames[i])), AtomNames[i]);
    uint32_t atoms[AtomCount];
    bool named = true;
    // The loop goes on after a failed answer so that each cookie is still collected.
    for (int i = 0; i < AtomCount; ++i) {
        const Reply<xcb_intern_atom_reply_t> atom = receive(connection_, xcb_intern_atom_reply, asked[i]);
        named = named && atom;
        atoms[i] = atom ? atom->atom : 0;
    }
    if (!named)
        return false;

    const uint32_t window = xcb_generate_id(connection_);
    // Depth and visual match the pixmap, as a background pixmap's depth must equal the window's.
    // The display then paints the picture itself whenever the window is exposed.
    xcb_create_window(connection_, PictureDepth, window, root_, 0, 0, uint16_t(size_.width()),
                      uint16_t(size_.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, visual_, XCB_CW_BACK_PIXMAP,
                      &pixmap_);
    const auto set = [this, window](uint32_t property, uint32_t type, uint8_t format, uint32_t count,
                                    const void *data) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, property, type, format, count, data);
    };
    const QByteArray noName;
    // WM_CLASS holds an instance name and a class name, each ended by a zero byte; "lumiket" gives
    // 7 + 1 + 7 + 1 = 16 bytes.
    const QByteArray wmClass = programName + '\0' + programName + '\0';
    char host[256] = {};
    // The last byte is kept out of reach and stays zero, since a host name that is cut short may
    // come back without an end.
    gethostname(host, sizeof host - 1);
    const uint32_t pid = uint32_t(getpid());
    // Listed in order of preference: a window manager takes the first type it knows, and the
    // normal type is the fallback.
    const uint32_t types[] = {atoms[WindowTypeSplash], atoms[WindowTypeOverride], atoms[WindowTypeNormal]};
    const uint32_t states[] = {atoms[StateAbove], atoms[StateStaysOnTop]};
    // Takes input, shown as a normal window (the input and state hints).
    const uint32_t hints[9] = {1 | 2, 1, 1, 0, 0, 0, 0, 0, 0};
    set(XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, noName.constData());
    set(atoms[WmName], atoms[Utf8String], 8, uint32_t(programName.size()), programName.constData());
    set(atoms[WmIconName], atoms[Utf8String], 8, 0, noName.constData());
    set(XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, uint32_t(wmClass.size()), wmClass.constData());
    set(XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8, uint32_t(std::strlen(host)), host);
    set(atoms[WmPid], XCB_ATOM_CARDINAL, 32, 1, &pid);
    set(atoms[WindowType], XCB_ATOM_ATOM, 32, 3, types);
    set(atoms[State], XCB_ATOM_ATOM, 32, 2, states);
    set(XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
    // Set before the size hints, which are written to window_, and taken back below if the display
    // reported an error.
    window_ = window;
    setSizeHints(0, 0);
    if (anyErrorCameIn(connection_)) {
        xcb_destroy_window(connection_, window);
        // Nothing waits for an answer after this, so the destroy request has to be pushed out
        // here.
        xcb_flush(connection_);
        window_ = 0;
        return false;
    }
    return true;
}

// Where the window is and that its size is fixed, for a window manager.
void DisplayPicture::setSizeHints(int x, int y)
{
    enum : uint32_t { UserPosition = 1, UserSize = 2, MinimumSize = 16, MaximumSize = 32, Gravity = 512 };
    const uint32_t width = uint32_t(size_.width());
    const uint32_t height = uint32_t(size_.height());
    const uint32_t StaticGravity = 10;
    // Equal minimum and maximum sizes keep the window from being resized. The flags say which
    // fields count, and static gravity makes the position that of the window itself and not of a
    // frame around it.
    const uint32_t hints[18] = {UserPosition | UserSize | MinimumSize | MaximumSize | Gravity,
                                uint32_t(x), uint32_t(y), width, height, width, height, width, height,
                                0, 0, 0, 0, 0, 0, 0, 0, StaticGravity};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
}

void DisplayPicture::showWindowAt(int x, int y)
{
    if (!window_)
        return;
    // A negative coordinate, as on a monitor left of the origin, survives the cast: the display
    // reads the low 16 bits as a signed number, so -5 stays -5.
    const uint32_t position[] = {uint32_t(x), uint32_t(y)};
    xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
    // The position and its hint go out before the map request, so a window manager finds them in
    // place when it handles the new window.
    setSizeHints(x, y);
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
}

void DisplayPicture::hideWindow()
{
    if (!window_)
        return;
    xcb_unmap_window(connection_, window_);
    // A flush would only send the request, and another connection's requests could still be
    // handled first; the round trip waits until the unmapping is done.
    roundTrip(connection_);
}

bool DisplayPicture::isOnDisplayOf(xcb_connection_t *display) const
{
    if (!display || xcb_connection_has_error(display))
        return false;
    // The length is in units of four bytes, rounded up: 32 characters give (32 + 3) / 4 = 8. On
    // another display the marker's number may belong to no window, which gives an error and a null
    // reply, or to a window with a different name; both return false.
    const Reply<xcb_get_property_reply_t> name = receive(
        display, xcb_get_property_reply,
        xcb_get_property(display, 0, marker_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, uint32_t(token_.size() + 3) / 4));
    return name && name->format == 8
           && QByteArray(static_cast<const char *>(xcb_get_property_value(name.get())),
                         xcb_get_property_value_length(name.get()))
                  == token_;
}

} // namespace platform
