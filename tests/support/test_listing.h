#pragma once

#include <cstring>

// Whether the test program is only asked to list its cases (test discovery at
// build time), which needs no windowing system.
inline bool onlyListingTheCases(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    }
    return false;
}
