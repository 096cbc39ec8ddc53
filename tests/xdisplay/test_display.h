#pragma once

#include <QGuiApplication>

// Whether the tests' application object draws on the X display of the tests'
// own; it runs offscreen where there is no Xvfb to be one.
inline bool onTheTestDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
