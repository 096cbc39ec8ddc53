#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace platform {

// A picture put into an X display ahead of the window that shows it, over a
// connection of its own, and a splash window of that connection's own that
// shows it as its background: the display draws it, and nothing is painted.
// Putting it there and making the window need no application object, so they
// can run on any thread while the program starts; the window is then shown
// and hidden by the thread that shows the program's windows.
class DisplayPicture {
public:
    // The picture in a pixmap of the display named (DISPLAY when none is), once
    // the display has all of it. Null where there is no display to reach, or
    // where the display keeps its pixels otherwise than the picture's 8 bits
    // of red, green and blue, or the picture is not opaque.
    static std::unique_ptr<DisplayPicture> upload(const QImage &picture, const char *displayName = nullptr);
    // The pixmap and the window go with the connection.
    ~DisplayPicture();
    DisplayPicture(const DisplayPicture &) = delete;
    DisplayPicture &operator=(const DisplayPicture &) = delete;

    QSize size() const { return size_; }
    uint32_t pixmap() const { return pixmap_; }

    // Makes, not yet shown, a window of the picture's size that shows it: a
    // splash screen, without a frame, kept above other windows, of the
    // program named. False where the display refused it.
    bool makeSplashWindow(const QByteArray &programName);
    uint32_t window() const { return window_; }
    // Shows the window with its top left corner there, or hides it; nothing
    // where there is no window. Both requests are sent when they return, and
    // a hidden window is off the screen then: a window shown afterwards over
    // another connection comes after it.
    void showWindowAt(int x, int y);
    void hideWindow();

    // Whether `display` is a connection to the display the picture is on.
    bool isOnDisplayOf(xcb_connection_t *display) const;

private:
    void setSizeHints(int x, int y);

    DisplayPicture(xcb_connection_t *connection, uint32_t pixmap, uint32_t marker, QByteArray token, uint32_t root,
                   uint32_t visual, QSize size);

    xcb_connection_t *connection_;
    uint32_t pixmap_;
    // A window that is never shown, named by a token of this picture's own: a
    // connection that finds the token there is one to the same display, where
    // numbers of windows and pixmaps are the same as on any other display.
    uint32_t marker_;
    QByteArray token_;
    uint32_t root_;
    uint32_t visual_;   // the display's visual whose pixel layout the pixmap has
    QSize size_;
    uint32_t window_ = 0;
};

} // namespace platform
