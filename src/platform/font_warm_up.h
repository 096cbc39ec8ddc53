#pragma once

#include <thread>

namespace platform {

// Reads the system's font configuration (its files and caches) on a thread of
// its own from construction, while the display is being set up, so that the
// first text a window lays out does not wait for it. Made before the
// application object; the thread is joined when this goes.
class FontConfigurationLoad {
public:
    FontConfigurationLoad();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad &) = delete;
    FontConfigurationLoad &operator=(const FontConfigurationLoad &) = delete;

private:
    std::thread thread_;
};

} // namespace platform
