#pragma once

#include <QRect>
#include <QSize>

namespace platform {

// The display the windows are shown on, as the program asks about it: its
// density, the mode it runs in and the area the windows may cover.
class Screen {
public:
    virtual ~Screen() = default;

    // The dots per inch the windowing system reports to the program's widgets.
    virtual double logicalDotsPerInch() const = 0;
    // How many device pixels one of those dots takes (1 unless the desktop is scaled).
    virtual double devicePixelRatio() const = 0;
    // The whole screen, and the part of it that windows may cover, in the
    // program's pixels.
    virtual QRect geometry() const = 0;
    virtual QRect availableGeometry() const = 0;
    // The display mode in force: its size in device pixels, colour depth and
    // refresh rate (0 when unknown).
    virtual QSize modeSize() const = 0;
    virtual int depth() const = 0;
    virtual int refreshRate() const = 0;
};

// The primary screen of the running windowing system.
class SystemScreen final : public Screen {
public:
    double logicalDotsPerInch() const override;
    double devicePixelRatio() const override;
    QRect geometry() const override;
    QRect availableGeometry() const override;
    QSize modeSize() const override;
    int depth() const override;
    int refreshRate() const override;
};

} // namespace platform
