#pragma once

#include <QString>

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

    // Once the application object is made. Where the desktop names no font,
    // Qt asks for "Sans Serif", which no font is called: it is the font
    // configuration's alias of the sans-serif family it prefers. Qt finds that
    // family by sorting every installed font against the alias when the first
    // text is measured. The thread has already asked the configuration which
    // family the alias stands for; the application's font is given that
    // family, so the text is drawn in the same font without the sorting.
    void nameTheInstalledFamily();

private:
    QString defaultFamilyDrawn_;   // written by the thread, read once it is joined
    std::thread thread_;
};

} // namespace platform
