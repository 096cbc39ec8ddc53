/*
 * Checks how the start-up mode is chosen, how display modes are put into words, how a list is
 * searched and how style bits reach a window. The first two tests pass literals to plain functions
 * and compare the results. The other two build real Qt widgets, and the style test reads the flags
 * back from the widget, which ties the style bits to what Qt is told.
 */
#include "kit/window_helpers.h"
#include "core/display_modes.h"

#include <QListWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

using core::chooseWindowMode;

TEST(WindowMode, DecisionFromCommandLineMarkerAndDisplay)
{
    struct Case {
        const char *commandLine;
        bool bags;
        bool display800;
        bool windowed;
        bool debug;
    };
    // Rows that differ in one field show the precedence: /debug wins over bags and over
    // display800, display800 wins over bags, and bags wins over /full and /safe. A text that is
    // not exactly a switch counts as none, so "/full " ends in windowed mode.
    const Case cases[] = {
        {"", false, false, true, false},
        {"/full", false, false, false, false},
        {"/safe", false, false, false, false},
        {"/full", true, false, true, false},        // bags.ini overrides /full
        {"/safe", true, false, true, false},
        {"/debug", false, false, false, true},
        {"/debug", true, false, false, true},       // /debug beats bags.ini
        {"/DEBUG", false, false, true, false},      // compared with case
        {"/debug x", false, false, true, false},    // the whole command line
        {"/full ", false, false, true, false},
        {"/FULL", false, false, true, false},
        {"", false, true, false, false},            // a display at 800 x 600
        {"", true, true, false, false},             // beats bags.ini too
        {"/debug", false, true, false, true},
    };
    for (const Case &c : cases) {
        const auto choice = chooseWindowMode(QString::fromUtf8(c.commandLine), c.bags, c.display800);
        EXPECT_EQ(choice.windowMode, c.windowed) << '"' << c.commandLine << "\" bags=" << c.bags << " 800=" << c.display800;
        EXPECT_EQ(choice.debugMode, c.debug) << '"' << c.commandLine << '"';
    }
}

TEST(WindowMode, ModeTexts)
{
    EXPECT_EQ(core::modeText({800, 600, 32, 60}), "800 x 600, 32bit color, 60 Hz");
    // Depths between the steps go up to the next one: 16 reads as 24bit and 25 as 32bit. Rates 0
    // and 1 both stand for the hardware default, so neither is printed as a number.
    EXPECT_EQ(core::modeText({800, 600, 16, 1}), "800 x 600, 24bit color, (Hardware default)");
    EXPECT_EQ(core::modeText({1024, 768, 8, 75}), "1024 x 768, 256 colors, 75 Hz");
    EXPECT_EQ(core::modeText({640, 480, 4, 0}), "640 x 480, 16 colors, (Hardware default)");
    EXPECT_EQ(core::modeText({1920, 1080, 25, 60}), "1920 x 1080, 32bit color, 60 Hz");
    // Only the beginning "800 x 600" is compared, whatever the depth; -1 is no mode.
    const QStringList texts = {"800 x 600, 24bit color, 60 Hz", "1024 x 768, 32bit color, 60 Hz"};
    EXPECT_TRUE(core::isMode800x600(texts, 0));
    EXPECT_FALSE(core::isMode800x600(texts, 1));
    EXPECT_FALSE(core::isMode800x600(texts, -1));
}

TEST(WindowMode, FindItemIgnoresCaseAndWantsAListBox)
{
    QListWidget list;
    list.addItem("ABC");
    list.addItem("Цель");
    EXPECT_TRUE(kit::Find_Item(&list, "abc"));
    EXPECT_TRUE(kit::Find_Item(&list, "цель"));
    // The whole item has to match; its beginning is not enough.
    EXPECT_FALSE(kit::Find_Item(&list, "ab"));
    EXPECT_FALSE(kit::Find_Item(&list, ""));
    QTextEdit notAList;
    EXPECT_FALSE(kit::Find_Item(&notAList, "abc"));
}

TEST(WindowMode, StyleBitsGiveTheCaptionBarOfWindowedMode)
{
    QWidget window;
    // The maximize box is set first so that giveCaptionBar has something to clear.
    kit::setInitialStyle(&window, kit::WS_MAXIMIZEBOX);
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    kit::giveCaptionBar(&window);
    const auto style = kit::windowStyle(&window);
    EXPECT_EQ(style & kit::WS_MAXIMIZEBOX, 0u);
    EXPECT_NE(style & kit::WS_MINIMIZEBOX, 0u);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // No sizing border: the window keeps its size.
    window.resize(300, 200);
    kit::Set_Style(&window, false, kit::WS_THICKFRAME, false, true);
    // Equal limits are how Qt expresses a window that cannot be resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}
