#include "platform/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// The font configuration is the library's one current configuration: whoever
// asks for it first loads it, and a second caller at the same time loads its
// own and drops it, so the text set-up of the display never waits for this.
FontConfigurationLoad::FontConfigurationLoad() : thread_([] { FcInit(); }) {}

FontConfigurationLoad::~FontConfigurationLoad()
{
    thread_.join();
}

} // namespace platform
