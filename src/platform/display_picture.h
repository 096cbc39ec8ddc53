#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace platform {

// A picture put into an X display ahead of the window that shows it, over a
// connection of its own. The window then shows it as its background: the
// display draws it, and the window has nothing to paint and no picture memory
// of its own. Putting it there needs no application object, so it can run on
// any thread while the program starts.
class DisplayPicture {
public:
    // The picture in a pixmap of the display named (DISPLAY when none is), once
    // the display has all of it. Null where there is no display to reach, or
    // where the display keeps its pixels otherwise than the picture's 8 bits
    // of red, green and blue, or the picture is not opaque.
    static std::unique_ptr<DisplayPicture> upload(const QImage &picture, const char *displayName = nullptr);
    // The pixmap goes with the connection.
    ~DisplayPicture();
    DisplayPicture(const DisplayPicture &) = delete;
    DisplayPicture &operator=(const DisplayPicture &) = delete;

    QSize size() const { return size_; }
    uint32_t pixmap() const { return pixmap_; }

    // Makes the picture the background of a window of the display that
    // `display` is a connection to. False, and the window left as it was, where
    // the window cannot show it as it is: a window of another display, or of
    // another depth, pixel layout or size than the picture.
    bool becomeBackgroundOf(xcb_connection_t *display, uint32_t window) const;

private:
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
};

} // namespace platform
