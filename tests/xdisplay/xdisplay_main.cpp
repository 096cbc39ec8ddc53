// The program's windows shown on an X display of the tests' own, where Qt
// draws as it does on a desktop. Without Xvfb the cases are skipped.
//
// Besides GoogleTest's own options: --screen=800x600x24 gives the display's
// screen as Xvfb takes it (1280x1024x24 unless told), --window-manager=openbox
// a window manager to run on it (none unless told).
#include "support/test_environment.h"
#include "support/test_listing.h"
#include "support/virtual_display.h"
#include "xdisplay/x_window_facts.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <string>

namespace {

// The value of the option "--name=value" among the arguments, or the fallback.
std::string option(int argc, char **argv, const char *name, const char *fallback)
{
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0)
            return argv[i] + prefix.size();
    }
    return fallback;
}

} // namespace

// Takes the place of the other test programs' main.
int main(int argc, char **argv)
{
    const bool listing = onlyListingTheCases(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<QApplication> app;
    if (!listing) {
        const std::string screen = option(argc, argv, "screen", "1280x1024x24");
        display = std::make_unique<VirtualDisplay>(screen.c_str());
        if (display->isUp()) {
            qputenv("DISPLAY", display->name());
            qputenv("QT_QPA_PLATFORM", "xcb");
        }
        const std::string windowManager = option(argc, argv, "window-manager", "");
        if (display->isUp() && !windowManager.empty()
            && !(display->startWindowManager(QString::fromStdString(windowManager))
                 && windowManagerTakesDisplay(display->name()))) {
            std::cerr << "the window manager " << windowManager << " does not take the display\n";
            return 1;
        }
        useTheTestsLocaleAndTimeZone();
        app = std::make_unique<QApplication>(argc, argv);
    }
    const int result = RUN_ALL_TESTS();
    app.reset();
    return result;
}
