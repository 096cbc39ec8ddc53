#pragma once

#include "core/run_state.h"

#include <QString>
#include <QStringList>

namespace platform { class Screen; }

namespace core {

class Runtime;

// At 96 dots per inch a pixel is 15 twips; sizes are given in twips.
constexpr int TwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return twips / TwipsPerPixel; }
// Twips per pixel of a screen of the given dots per inch (1440 / dpi).
int twipsPerPixel(double dotsPerInch);

// The mode text of a display mode ("800 x 600, 32bit color, 60 Hz").
QString modeText(const DisplayMode &mode);

// Rebuilds state.Display_Modes (plus the trailing empty record) and the mode
// texts from the screen's mode in force.
void List_Modes(const platform::Screen &screen, RunState &state, QStringList &texts);
int Find_Mode(const platform::Screen &screen, const RunState &state);

// Whether the mode text at the index begins with "800 x 600".
bool isMode800x600(const QStringList &texts, int index);
// Whether the screen runs at 800 x 600 now.
bool displayAt800x600(const platform::Screen &screen);

// The display switch: lists the modes and, unless the display is at 800 x 600
// already, tries to switch it. Returns true when the display was at 800 x 600.
bool Display_Switch(Runtime &runtime);

// The decision of the window mode from the whole command line, the marker
// file bags.ini and whether the display already runs at 800 x 600.
struct WindowModeChoice {
    bool windowMode = true;
    bool debugMode = false;
};
WindowModeChoice chooseWindowMode(const QString &commandLine, bool bagsIniExists, bool displayAt800x600);

} // namespace core
