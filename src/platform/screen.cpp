/*
 * Answers from Qt's primary screen, looked up anew on each call, so a changed screen or mode shows
 * at the next one. Where Qt has no screen, fixed fallbacks stand in, among them 96 dpi and a ratio
 * of 1.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {

const QScreen *primary()
{
    return QGuiApplication::primaryScreen();
}

} // namespace

double SystemScreen::logicalDotsPerInch() const
{
    const QScreen *screen = primary();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double SystemScreen::devicePixelRatio() const
{
    const QScreen *screen = primary();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QRect SystemScreen::geometry() const
{
    const QScreen *screen = primary();
    return screen ? screen->geometry() : QRect();
}

QRect SystemScreen::availableGeometry() const
{
    const QScreen *screen = primary();
    return screen ? screen->availableGeometry() : QRect();
}

QSize SystemScreen::modeSize() const
{
    const QScreen *screen = primary();
    // Qt's size is in scaled pixels: 1280x720 at ratio 1.5 gives a mode of 1920x1080.
    return screen ? screen->size() * screen->devicePixelRatio() : QSize();
}

int SystemScreen::depth() const
{
    const QScreen *screen = primary();
    return screen ? screen->depth() : 0;
}

int SystemScreen::refreshRate() const
{
    const QScreen *screen = primary();
    // Rounds to the nearest whole rate: 59.94 gives 60, where the bare cast would give 59.
    return screen ? static_cast<int>(screen->refreshRate() + 0.5) : 0;
}

} // namespace platform
