// The program's windows shown on an X display of the tests' own, where Qt
// draws as it does on a desktop. Without Xvfb the cases are skipped.
#include "support/test_listing.h"
#include "support/virtual_display.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

// Takes the place of the other test programs' main.
int main(int argc, char **argv)
{
    const bool listing = onlyListingTheCases(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<QApplication> app;
    if (!listing) {
        display = std::make_unique<VirtualDisplay>("1280x1024x24");
        if (display->isUp()) {
            qputenv("DISPLAY", display->name());
            qputenv("QT_QPA_PLATFORM", "xcb");
        }
        app = std::make_unique<QApplication>(argc, argv);
    }
    const int result = RUN_ALL_TESTS();
    app.reset();
    return result;
}
