/*
 * Runs the test cases, creating a Qt application unless they are only being listed.
 */
#include "support/test_environment.h"
#include "support/test_listing.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

int main(int argc, char **argv)
{
    // Read before InitGoogleTest, which takes its own flags out of argv.
    const bool listing = onlyListingTheCases(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> app;
    if (!listing) {
        useTheTestsLocaleAndTimeZone();
        app = std::make_unique<QApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}
