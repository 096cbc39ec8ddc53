/*
 * Describes the screen's present mode as text, keeps it in the run state's mode list and decides
 * whether the program runs in a window. List_Modes must fill the list before Find_Mode searches
 * it; Display_Switch calls them in that order and leaves the index in state.Mode_Index.
 * chooseWindowMode works from its arguments alone.
 */
#include "core/display_modes.h"

#include "core/runtime.h"
#include "platform/screen.h"

namespace core {

int twipsPerPixel(double dotsPerInch)
{
    // Adding 0.5 before the cast rounds to the nearest whole number: 96 dpi gives 15, 120 gives
    // 12. Zero or a negative dpi falls back to TwipsPerPixel, which also avoids a division by
    // zero.
    return dotsPerInch > 0 ? static_cast<int>(1440.0 / dotsPerInch + 0.5) : TwipsPerPixel;
}

QString modeText(const DisplayMode &mode)
{
    QString colours;
    if (mode.bitsPerPixel == 4)
        colours = QStringLiteral("16 colors");
    else if (mode.bitsPerPixel == 8)
        colours = QStringLiteral("256 colors");
    else if (mode.bitsPerPixel < 25)
        colours = QStringLiteral("24bit color");
    else
        colours = QStringLiteral("32bit color");
    QString text = QStringLiteral("%1 x %2, %3").arg(mode.width).arg(mode.height).arg(colours);
    if (mode.frequency < 2)
        text += QStringLiteral(", (Hardware default)");
    else
        text += QStringLiteral(", %1 Hz").arg(mode.frequency);
    return text;
}

namespace {

DisplayMode modeInForce(const platform::Screen &screen)
{
    DisplayMode mode;
    mode.width = screen.modeSize().width();
    mode.height = screen.modeSize().height();
    mode.bitsPerPixel = screen.depth();
    mode.frequency = screen.refreshRate();
    return mode;
}

} // namespace

void List_Modes(const platform::Screen &screen, RunState &state, QStringList &texts)
{
    // The windowing system reports the mode in force only: that is the list.
    state.Display_Modes.clear();
    if (!screen.modeSize().isEmpty())
        state.Display_Modes.push_back(modeInForce(screen));
    state.Display_Modes.push_back(DisplayMode{});   // the record where the listing stopped
    texts.clear();
    for (const DisplayMode &mode : state.Display_Modes)
        texts << modeText(mode);
}

int Find_Mode(const platform::Screen &screen, const RunState &state)
{
    if (screen.modeSize().isEmpty())
        return -1;
    const DisplayMode now = modeInForce(screen);
    // The trailing empty record is not a mode and is left out of the search. An empty list gives
    // -1, so the loop does not run.
    const int listed = static_cast<int>(state.Display_Modes.size()) - 1;
    for (int i = 0; i < listed; ++i) {
        const DisplayMode &mode = state.Display_Modes[i];
        if (mode.width == now.width && mode.height == now.height && mode.bitsPerPixel == now.bitsPerPixel
            && mode.frequency == now.frequency)
            return i;
    }
    return -1;
}

bool isMode800x600(const QStringList &texts, int index)
{
    // The first nine characters are exactly the size part. The range test takes the -1 that
    // Find_Mode returns when nothing matches.
    return index >= 0 && index < texts.size() && texts[index].left(9) == QLatin1String("800 x 600");
}

bool displayAt800x600(const platform::Screen &screen)
{
    return screen.modeSize() == QSize(800, 600);
}

bool Display_Switch(Runtime &runtime)
{
    RunState &state = runtime.state();
    QStringList texts;
    List_Modes(runtime.screen(), state, texts);
    state.Mode_Index = Find_Mode(runtime.screen(), state);
    if (isMode800x600(texts, state.Mode_Index))
        return true;
    // The display mode cannot be switched here: the switch fails and the
    // windows are placed as they are when the switch is not available.
    runtime.noteDisplaySwitchFailed();
    return false;
}

WindowModeChoice chooseWindowMode(const QString &commandLine, bool bagsIniExists, bool displayAt800x600)
{
    // Later tests override earlier ones: "/full" alone gives false, with bags.ini it gives true,
    // and a display at 800 x 600 makes it false again. The whole command line is compared, so
    // "/full" followed by anything else does not count.
    WindowModeChoice choice;
    choice.windowMode = true;
    if (commandLine == QLatin1String("/full"))
        choice.windowMode = false;
    if (commandLine == QLatin1String("/safe"))
        choice.windowMode = false;
    if (bagsIniExists)
        choice.windowMode = true;
    if (displayAt800x600)
        choice.windowMode = false;
    if (commandLine == QLatin1String("/debug")) {
        choice.debugMode = true;
        choice.windowMode = false;
    }
    return choice;
}

} // namespace core
