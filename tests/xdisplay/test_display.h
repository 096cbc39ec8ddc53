#pragma once

#include "support/virtual_display.h"

// The display the tests' application object draws on; null where there is
// no Xvfb to be one (the application then runs offscreen).
const VirtualDisplay *theTestDisplay();
