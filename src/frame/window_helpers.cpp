/*
 * Translates window style bits into Qt window flags, and describes and checks the display mode for
 * the start-up. The style word lives in a dynamic property of each widget, so Set_Style can change
 * single bits and have applyStyle rebuild the flags from the whole word. Display_Switch fills the
 * mode list in the run state before searching it, and chooseWindowMode decides from its arguments
 * alone.
 */
#include "frame/window_helpers.h"

#include "frame/program.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace frame {

namespace {

constexpr char StyleProperty[] = "lumiketWindowStyle";

void applyStyle(QWidget *window, std::uint32_t style)
{
    Qt::WindowFlags flags = Qt::Window;
    // WS_CAPTION is two bits, and both must be set for a caption; with only one of them the window
    // is frameless.
    if ((style & WS_CAPTION) != WS_CAPTION) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style & WS_SYSMENU) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (style & WS_MINIMIZEBOX)
                flags |= Qt::WindowMinimizeButtonHint;
            if (style & WS_MAXIMIZEBOX)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    const bool wasVisible = window->isVisible();
    // setWindowFlags hides a visible window, so it is shown again afterwards; equal flags are
    // skipped to spare the window that flicker.
    if (window->windowFlags() != flags) {
        window->setWindowFlags(flags);
        if (wasVisible)
            window->show();
    }
    // A thick frame lifts the size limits an earlier call may have set. Otherwise the present size
    // is frozen, except while maximised or full screen, when the screen-filling size would become
    // the fixed one.
    if (style & WS_THICKFRAME) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (!(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        window->setFixedSize(window->size());
    }
}

} // namespace

int twipsPerPixel(double dotsPerInch)
{
    // Adding 0.5 rounds to the nearest whole number: 96 dpi gives 15, 120 gives 12, 144 gives 10.
    // Zero or negative dpi falls back to 15.
    return dotsPerInch > 0 ? static_cast<int>(1440.0 / dotsPerInch + 0.5) : TwipsPerPixel;
}

void setInitialStyle(QWidget *window, std::uint32_t bits)
{
    window->setProperty(StyleProperty, QVariant::fromValue<quint32>(bits));
    applyStyle(window, bits);
}

std::uint32_t windowStyle(const QWidget *window)
{
    // A widget that never got a style has no such property, and the result is 0.
    return window->property(StyleProperty).value<quint32>();
}

void Set_Style(QWidget *window, bool extended, std::uint32_t bits, bool hideWhileChanging, bool clear)
{
    if (!window || extended)   // no extended style bits are used
        return;
    const std::uint32_t old = windowStyle(window);
    const std::uint32_t style = clear ? (old & ~bits) : (old | bits);
    const bool wasVisible = window->isVisible();
    // Hidden before applyStyle, the window is seen there as not visible and stays hidden until the
    // show at the end.
    if (hideWhileChanging)
        window->hide();
    window->setProperty(StyleProperty, QVariant::fromValue<quint32>(style));
    applyStyle(window, style);
    if (hideWhileChanging && wasVisible)
        window->show();
}

// Each call applies its bits at once. Starting from 0, the word goes 0x80000, 0xC80000, unchanged,
// 0xCA0000; a thick frame bit set earlier is kept.
void giveCaptionBar(QWidget *window)
{
    Set_Style(window, false, WS_SYSMENU, false, false);
    Set_Style(window, false, WS_CAPTION, false, false);
    Set_Style(window, false, WS_MAXIMIZEBOX, false, true);
    Set_Style(window, false, WS_MINIMIZEBOX, false, false);
}

bool Find_Item(const QWidget *control, const QString &text)
{
    const auto *list = qobject_cast<const QListWidget *>(control);
    if (text.isEmpty() || !list)
        return false;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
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

void List_Modes(RunState &state, QStringList &texts)
{
    // The windowing system reports the mode in force only: that is the list.
    state.Display_Modes.clear();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Screen size is in device-independent pixels; the ratio turns it into physical ones, so
        // 1280 x 720 at 1.5 becomes 1920 x 1080. Find_Mode must calculate size and frequency the
        // same way, or nothing would match.
        const QSize size = screen->size() * screen->devicePixelRatio();
        DisplayMode mode;
        mode.width = size.width();
        mode.height = size.height();
        mode.bitsPerPixel = screen->depth();
        mode.frequency = static_cast<int>(screen->refreshRate() + 0.5);
        state.Display_Modes.push_back(mode);
    }
    state.Display_Modes.push_back(DisplayMode{});   // the record where the listing stopped
    texts.clear();
    for (const DisplayMode &mode : state.Display_Modes)
        texts << modeText(mode);
}

int Find_Mode(const RunState &state)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return -1;
    const QSize size = screen->size() * screen->devicePixelRatio();
    const int frequency = static_cast<int>(screen->refreshRate() + 0.5);
    // Leaves out the closing empty record that List_Modes appends. With an empty list this is -1
    // and the loop does not run.
    const int listed = static_cast<int>(state.Display_Modes.size()) - 1;
    for (int i = 0; i < listed; ++i) {
        const DisplayMode &mode = state.Display_Modes[i];
        if (mode.width == size.width() && mode.height == size.height()
            && mode.bitsPerPixel == screen->depth() && mode.frequency == frequency)
            return i;
    }
    return -1;
}

bool isMode800x600(const QStringList &texts, int index)
{
    return index >= 0 && index < texts.size() && texts[index].left(9) == QLatin1String("800 x 600");
}

bool Display_Switch(Program &program)
{
    RunState &state = program.state();
    QStringList texts;
    List_Modes(state, texts);
    // Stays -1 without a primary screen, which isMode800x600 answers with false.
    state.Mode_Index = Find_Mode(state);
    if (isMode800x600(texts, state.Mode_Index))
        return true;
    // The display mode cannot be switched here: the switch fails and the
    // windows are placed as they are when the switch is not available.
    program.noteDisplaySwitchFailed();
    return false;
}

// Later tests override earlier ones: "/full" turns window mode off, bags.ini turns it on again, a
// display at 800 x 600 turns it off, and "/debug" has the last word. The whole command line is
// compared, so "/full /debug" matches none of the options.
WindowModeChoice chooseWindowMode(const QString &commandLine, bool bagsIniExists, bool displayAt800x600)
{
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

} // namespace frame
