// The start window and both workspaces on a real X display, as the X server
// holds them: in full-screen mode on a display at 800 x 600 they cover it,
// on a larger display they stand as 800 x 600 windows in its middle, and in
// windowed mode they are ordinary windows of 800 x 633 with a caption bar
// where a window manager draws one. Their menus fit whole in every mode.
#include "app/f00.h"
#include "goals/f02.h"
#include "platform/caption_button.h"
#include "selfcorrection/f01.h"
#include "support/test_program.h"
#include "xdisplay/test_display.h"
#include "xdisplay/x_window_facts.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Placement { CoversTheScreen, InTheMiddle, Windowed };

struct Case {
    const char *name;
    QSize display;
    const char *commandLine;
    Placement placement;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name << " on " << c.display.width() << "x" << c.display.height();
}

// The display sizes the cases run at (the test program's --screen, which CTest gives per group).
constexpr QSize Display800x600(800, 600);
constexpr QSize Display1280x1024(1280, 1024);

const Case At800x600Cases[] = {
    {"noArgument", Display800x600, "", Placement::CoversTheScreen},
    {"full", Display800x600, "/full", Placement::CoversTheScreen},
    {"safe", Display800x600, "/safe", Placement::CoversTheScreen},
    {"debug", Display800x600, "/debug", Placement::CoversTheScreen},
};

const Case At1280x1024Cases[] = {
    {"full", Display1280x1024, "/full", Placement::InTheMiddle},
    {"safe", Display1280x1024, "/safe", Placement::InTheMiddle},
    {"debug", Display1280x1024, "/debug", Placement::InTheMiddle},
    {"windowed", Display1280x1024, "", Placement::Windowed},
};

// Where the client area of the window stands in its mode on the display.
QRect expectedArea(const Case &c, const QRect &available)
{
    switch (c.placement) {
    case Placement::CoversTheScreen:
        return QRect(QPoint(0, 0), c.display);
    case Placement::InTheMiddle:
        return QRect(QPoint((c.display.width() - 800) / 2, (c.display.height() - 600) / 2), QSize(800, 600));
    case Placement::Windowed:
        break;
    }
    // The window's frame, caption bar included, put in the middle from the client's size.
    return QRect(QPoint(available.x() + (available.width() - 800) / 2, available.y() + (available.height() - 633) / 2),
                 QSize(800, 633));
}

void expectPlaced(QWidget &window, const Case &c)
{
    SCOPED_TRACE(window.objectName().toStdString());
    ASSERT_TRUE(window.isVisible());
    const bool managed = windowManagerRuns();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect expected = expectedArea(c, available);
    const auto placed = [&](const XWindowFacts &facts) {
        if (c.placement != Placement::Windowed)
            return facts.geometry == expected && facts.frame.isNull();
        const QPoint frameCorner = facts.geometry.topLeft() - QPoint(facts.frame.left(), facts.frame.top());
        return facts.geometry.size() == expected.size() && frameCorner == expected.topLeft()
               && (!managed || facts.frame.top() > 0);
    };
    // A window manager may move a window once more a moment after it stood in
    // place (as it takes it over again when it is shown anew): the window is
    // read once it has stayed in place for a while.
    QElapsedTimer inPlace;
    holdsSoon([&] {
        if (!placed(xWindowFacts(window))) {
            inPlace.invalidate();
            return false;
        }
        if (!inPlace.isValid())
            inPlace.start();
        return inPlace.elapsed() >= 300;
    });
    const XWindowFacts facts = xWindowFacts(window);
    EXPECT_TRUE(placed(facts)) << facts;

    // No size hint holds the window at a size other than its own; in windowed
    // mode, without a sizing border, it keeps that size.
    const QSize size = expected.size();
    if (facts.minimumSize) {
        EXPECT_TRUE(facts.minimumSize->width() <= size.width() && facts.minimumSize->height() <= size.height()) << facts;
    }
    if (facts.maximumSize) {
        EXPECT_TRUE(facts.maximumSize->width() >= size.width() && facts.maximumSize->height() >= size.height()) << facts;
    }
    if (c.placement == Placement::Windowed) {
        EXPECT_EQ(facts.minimumSize, size) << facts;
        EXPECT_EQ(facts.maximumSize, size) << facts;
    }
    // The window manager keeps a covering window full screen and no other.
    if (managed) {
        EXPECT_EQ(facts.fullScreenState, c.placement == Placement::CoversTheScreen) << facts;
    }
}

// The column at the window's left edge (the menu, the block picture under it,
// the start window's version line) lies inside the window, one control under
// the other, and each button shows every line of its caption.
void expectMenuWhole(QWidget &window)
{
    SCOPED_TRACE(window.objectName().toStdString());
    std::vector<QWidget *> column;
    for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->x() < 20)
            column.push_back(child);
    }
    ASSERT_GE(column.size(), 7u);
    std::sort(column.begin(), column.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    for (std::size_t i = 0; i < column.size(); ++i) {
        const QWidget *control = column[i];
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(window.rect().contains(control->geometry()));
        if (i > 0) {
            EXPECT_GT(control->geometry().top(), column[i - 1]->geometry().bottom())
                << "overlaps " << column[i - 1]->objectName().toStdString();
        }
        if (!qobject_cast<const platform::CaptionButton *>(control))
            continue;
        for (const QLabel *caption : control->findChildren<QLabel *>()) {
            if (caption->objectName() != QLatin1String("edgePicture")) {
                EXPECT_GE(caption->height(), caption->heightForWidth(caption->width())) << "caption cut";
            }
        }
    }
}

class LargeWindowsOnDisplay : public ::testing::TestWithParam<Case> {};

std::string caseName(const ::testing::TestParamInfo<Case> &tested)
{
    return tested.param.name;
}

} // namespace

TEST_P(LargeWindowsOnDisplay, StandAsTheirModeSaysWithTheirMenusWhole)
{
    const Case &c = GetParam();
    if (!onTheTestDisplay())
        GTEST_SKIP() << "no Xvfb on this machine to be the display";
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen->size() != c.display)
        GTEST_SKIP() << "the case wants a display of " << c.display.width() << "x" << c.display.height()
                     << " (--screen)";
    QTemporaryDir dir;
    TestProgram test(QString::fromLatin1(c.commandLine), dir.path());
    // The program asks the display the tests run on.
    test.screen().area = screen->geometry();
    test.screen().available = screen->availableGeometry();
    test.screen().mode = screen->size();
    ASSERT_TRUE(test.program().start());

    app::F00 &f00 = test.program().f00();
    expectPlaced(f00, c);
    expectMenuWhole(f00);

    f00.XpB1_Click();
    selfcorrection::F01 &f01 = test.program().f01();
    f01.pressBlock(core::Block::SelfAnalysis);   // the block's picture shows under the menu
    expectPlaced(f01, c);
    expectMenuWhole(f01);

    f01.XpB15_Click();
    goals::F02 &f02 = test.program().f02();
    expectPlaced(f02, c);
    expectMenuWhole(f02);
}

INSTANTIATE_TEST_SUITE_P(At800x600, LargeWindowsOnDisplay, ::testing::ValuesIn(At800x600Cases), caseName);
INSTANTIATE_TEST_SUITE_P(At1280x1024, LargeWindowsOnDisplay, ::testing::ValuesIn(At1280x1024Cases), caseName);
