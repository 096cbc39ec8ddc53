#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>

#include <functional>

// Whether the tests' application object draws on the X display of the tests'
// own; it runs offscreen where there is no Xvfb to be one.
inline bool onTheTestDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Once it holds, as the display and the window manager settle a window a
// moment after it is asked; false after a few seconds.
inline bool holdsSoon(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(5000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
