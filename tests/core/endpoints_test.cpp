/*
 * Checks that an environment variable can replace the update server while the author's site keeps
 * its default.
 */
#include "core/runtime.h"

#include <gtest/gtest.h>

TEST(WebEndpoints, TheEnvironmentNamesAnotherUpdateServer)
{
    const core::WebEndpoints defaults;
    qunsetenv("LUMIKET_UPDATE_SERVER");
    EXPECT_EQ(core::WebEndpoints::fromEnvironment().updateServer, defaults.updateServer);
    // Blanks alone count as unset, and blanks around an address are trimmed.
    qputenv("LUMIKET_UPDATE_SERVER", "  ");
    EXPECT_EQ(core::WebEndpoints::fromEnvironment().updateServer, defaults.updateServer);
    qputenv("LUMIKET_UPDATE_SERVER", " http://127.0.0.1:8080 ");
    const core::WebEndpoints set = core::WebEndpoints::fromEnvironment();
    EXPECT_EQ(set.updateServer, "http://127.0.0.1:8080");
    EXPECT_EQ(set.authorSite, defaults.authorSite);
    // The environment belongs to the whole process, so later tests must not inherit the address.
    qunsetenv("LUMIKET_UPDATE_SERVER");
}
