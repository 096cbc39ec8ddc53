// Windowed mode as the windowing system sees each large window: never full
// screen or maximised, a caption bar with its boxes, 800 x 633, centred;
// along every way a window is shown.
#include "app/f00.h"
#include "core/settings.h"
#include "goals/f02.h"
#include "platform/caption_button.h"
#include "selfcorrection/f01.h"
#include "support/file_bytes.h"
#include "support/test_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// What the native window of a shown window says of itself.
void expectOrdinaryWindow(QWidget &window, const FakeScreen &screen)
{
    SCOPED_TRACE(window.objectName().toStdString());
    ASSERT_TRUE(window.isVisible());
    QWindow *native = window.windowHandle();
    ASSERT_NE(native, nullptr);
    EXPECT_FALSE(native->windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized));
    EXPECT_FALSE(window.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized));
    const Qt::WindowFlags flags = native->flags();
    EXPECT_FALSE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.size(), QSize(800, 633));
    const QRect available = screen.available;
    EXPECT_EQ(window.pos(), QPoint(available.x() + (available.width() - 800) / 2,
                                   available.y() + (available.height() - 633) / 2));
}

} // namespace

TEST(WindowedMode, EveryLargeWindowIsAnOrdinaryWindowWhicheverWayItIsShown)
{
    // Start-up, then both workspaces from the start window's menu and each other.
    {
        TestProgram test;
        ASSERT_TRUE(test.program().start());
        QCoreApplication::processEvents();
        expectOrdinaryWindow(test.program().f00(), test.screen());
        test.program().f00().XpB1_Click();
        expectOrdinaryWindow(test.program().f01(), test.screen());
        test.program().f01().XpB15_Click();
        expectOrdinaryWindow(test.program().f02(), test.screen());
        test.program().f02().XpB1_Click();
        expectOrdinaryWindow(test.program().f01(), test.screen());
    }
    // The weekly-results offer at start-up, then the goals side menu's block button.
    {
        TestProgram test;
        QDir().mkpath(test.path("UserData/Гость"));
        putBytes(test.path("UserData/Гость/settings.ini"), "0\r\n0\r\n01.12.2026\r\n07.12.2026\r\n\r\n1\r\n");
        test.dialogs().answerYes();
        ASSERT_TRUE(test.program().start());
        QCoreApplication::processEvents();
        expectOrdinaryWindow(test.program().f02(), test.screen());
        test.program().f02().XpB1->click();
        expectOrdinaryWindow(test.program().f01(), test.screen());
        EXPECT_TRUE(test.dialogs().allAnswersUsed());
    }
}

TEST(WindowedMode, FullScreenModeStaysFullScreen)
{
    TestProgram test("/full");
    test.screen().runAt(QSize(800, 600));
    ASSERT_TRUE(test.program().start());
    QWindow *native = test.program().f00().windowHandle();
    ASSERT_NE(native, nullptr);
    EXPECT_TRUE(native->windowStates() & Qt::WindowFullScreen);
    EXPECT_TRUE(native->flags() & Qt::FramelessWindowHint);
}
