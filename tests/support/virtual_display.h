#pragma once

#include <QByteArray>
#include <QProcess>

// An X display of the test's own, on a virtual screen (Xvfb); not up where
// the machine has no Xvfb.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const char *screen = "800x600x24");
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    bool isUp() const { return !name_.isEmpty(); }
    // As DISPLAY names it: ":N".
    const char *name() const { return name_.constData(); }

    // Starts the window manager (a program of the system, e.g. "openbox") on
    // the display; false where it is not installed or does not start. It ends
    // with the display.
    bool startWindowManager(const QString &program);

private:
    QProcess process_;
    QProcess windowManager_;
    QByteArray name_;
};
