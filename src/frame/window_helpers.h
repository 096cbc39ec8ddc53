#pragma once

#include "frame/run_state.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QWidget;
class QListWidget;

namespace frame {

class Program;

// At 96 dots per inch a pixel is 15 twips; sizes are given in twips.
constexpr int TwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return twips / TwipsPerPixel; }
// Twips per pixel of a screen of the given logical dots per inch (1440 / dpi).
int twipsPerPixel(double dotsPerInch);

// Window style bits, as the window set-up names them.
constexpr std::uint32_t WS_SYSMENU = 0x80000;
constexpr std::uint32_t WS_CAPTION = 0xC00000;
constexpr std::uint32_t WS_MAXIMIZEBOX = 0x10000;
constexpr std::uint32_t WS_MINIMIZEBOX = 0x20000;
constexpr std::uint32_t WS_THICKFRAME = 0x40000;

// The style word a window starts with (kept as a property of the widget).
void setInitialStyle(QWidget *window, std::uint32_t bits);
std::uint32_t windowStyle(const QWidget *window);

// Sets (clear false) or clears (clear true) style bits and applies them as
// window flags: a caption bar with system menu, close, minimise and maximise
// boxes as the bits say; without a thick frame the window cannot be resized.
void Set_Style(QWidget *window, bool extended, std::uint32_t bits, bool hideWhileChanging, bool clear);

// The caption bar of windowed mode: system menu, caption, minimise, no maximise.
void giveCaptionBar(QWidget *window);

// True when the widget is a list box holding an item equal to the text, case ignored.
bool Find_Item(const QWidget *control, const QString &text);

// The mode text of a display mode ("800 x 600, 32bit color, 60 Hz").
QString modeText(const DisplayMode &mode);

// Rebuilds state.Display_Modes (plus the trailing empty record) and the mode texts.
void List_Modes(RunState &state, QStringList &texts);
int Find_Mode(const RunState &state);

// Whether the mode text at the index begins with "800 x 600".
bool isMode800x600(const QStringList &texts, int index);

// The display switch: lists the modes and, unless the display is at 800 x 600
// already, tries to switch it. Returns true when the display was at 800 x 600.
bool Display_Switch(Program &program);

// The decision of the window mode from the whole command line, the marker
// file bags.ini and whether the display already runs at 800 x 600.
struct WindowModeChoice {
    bool windowMode = true;
    bool debugMode = false;
};
WindowModeChoice chooseWindowMode(const QString &commandLine, bool bagsIniExists, bool displayAt800x600);

} // namespace frame
