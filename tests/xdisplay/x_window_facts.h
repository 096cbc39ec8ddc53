#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>
#include <ostream>

class QWidget;

// What the X server holds of a window's native window, read through the
// application's own X connection: where its client area stands on the root
// window, the size limits the program put in its WM_NORMAL_HINTS, and the
// frame a window manager drew round it (_NET_FRAME_EXTENTS).
struct XWindowFacts {
    QRect geometry;
    std::optional<QSize> minimumSize;
    std::optional<QSize> maximumSize;
    QMargins frame;
    bool fullScreenState = false;   // _NET_WM_STATE_FULLSCREEN
};

XWindowFacts xWindowFacts(const QWidget &window);
// "800x600 at 0,0, hints min none max none, frame 0,0,0,0, full screen"
std::ostream &operator<<(std::ostream &out, const XWindowFacts &facts);

// Whether a window manager runs on the display (_NET_SUPPORTING_WM_CHECK on
// the root window, as the window managers of the desktops announce themselves).
bool windowManagerRuns();

// Waits a few seconds for a window manager to take the display, before the
// application connects to it.
bool windowManagerTakesDisplay(const char *displayName);
