/*
 * Starts the whole program in a test folder and checks what it leaves behind: visible windows,
 * files, message boxes and state, and on exit the unload order. Each test first prepares the
 * surroundings (command line, screen, clock, files, queued answers) and then calls start(),
 * because start() acts on them and may already show a box. A refused start returns false after one
 * message box. Checks that depend on deferred work, such as the splash letting go or the
 * workspaces loading, first run the event loop with processEvents().
 */
#include "core/book_titles.h"
#include "app/f00.h"
#include "app/help_pages.h"
#include "app/pages.h"
#include "app/zastavka.h"
#include "goals/f02.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"
#include "platform/text_file.h"
#include "selfcorrection/encyclopedia.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/library.h"
#include "selfcorrection/reading_order_texts.h"
#include "support/file_bytes.h"
#include "support/test_program.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QSysInfo>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>

namespace {

// Copies the shipped content into the test's program folder.
void layOutContent(const TestProgram &test)
{
    // Takes the files directly in Data; subfolders are not followed.
    const QString source = QStringLiteral(LUMIKET_CONTENT "/Data");
    QDir().mkpath(test.path("Data"));
    for (const QString &name : QDir(source).entryList(QDir::Files))
        QFile::copy(source + '/' + name, test.path("Data/" + name));
}

// Gives 0 when the file cannot be examined, so a missing file compares as different from the one
// created later. encodeName turns the path, which may hold Cyrillic letters, into the bytes the
// file system expects.
ino_t inodeOf(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Positions count from 0: for the first character the cursor is put at 1. Weights heavier than
// Bold count as bold too.
bool boldAt(const platform::RichTextBox &box, int position)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(position + 1);   // the format of the character before the cursor
    return cursor.charFormat().fontWeight() >= QFont::Bold;
}

} // namespace

TEST(StartUp, FirstStartInAnEmptyProgramFolder)
{
    TestProgram test;
    ASSERT_TRUE(test.program().start());
    app::F00 &f00 = test.program().f00();

    // The guest gets a password file with one empty line, but no settings file is written by the
    // start alone.
    EXPECT_EQ(fileBytes(test.path("UserData/Гость/password.ini")), QByteArray("\r\n"));
    EXPECT_FALSE(QFileInfo::exists(test.path("UserData/Гость/settings.ini")));
    EXPECT_EQ(f00.ATab->Tab(), app::Page::Start);
    // The page control already stands on the start page but stays hidden until a menu button needs
    // it.
    EXPECT_FALSE(f00.ATab->isVisible());
    EXPECT_EQ(test.program().f01().ATab->Tab(), 98);
    EXPECT_EQ(test.program().f02().ATab->Tab(), 69);
    EXPECT_EQ(f00.Label18->text(), " v1.43");
    EXPECT_TRUE(f00.windowTitle().endsWith(" v1.43"));
    // The workspaces carry the same caption as the start window, version included.
    EXPECT_EQ(test.program().f01().windowTitle(), f00.windowTitle());
    EXPECT_EQ(test.program().f02().windowTitle(), f00.windowTitle());

    EXPECT_TRUE(f00.isVisible());
    EXPECT_FALSE(test.program().f01().isVisible());
    EXPECT_FALSE(test.program().f02().isVisible());
    EXPECT_FALSE(test.program().zastavka().isVisible());
    // The splash lets its picture and its native window go once the start window is up.
    const QLabel *splashPicture = test.program().zastavka().findChild<QLabel *>("Image1");
    // findChild gives null when no label has this object name, and the pointer is used below.
    ASSERT_TRUE(splashPicture);
    // The release happens in the event loop, not inside start(), so pending events must run before
    // the two checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(splashPicture->pixmap().isNull());
    // A null handle means that the native window is gone, not merely hidden.
    EXPECT_FALSE(test.program().zastavka().windowHandle());
    EXPECT_EQ(test.state().User_Name, "");
    EXPECT_EQ(test.state().User_Dir, test.path("UserData/Гость"));
    EXPECT_EQ(test.state().Anekdot_Count, 0);   // no jokes file
    EXPECT_EQ(test.program().f01().encyclopedia().List1->count(), 23);
    // The double space belongs to the expected text.
    EXPECT_EQ(test.program().f01().encyclopedia().List1->item(14)->text(), "Идеализация своих  способностей");
    EXPECT_TRUE(test.dialogs().boxes().empty());
}

TEST(StartUp, WindowedModeGivesCaptionBarsAndTheWindowedSize)
{
    TestProgram test;   // no command line, a display that is not 800 x 600
    ASSERT_TRUE(test.program().start());
    app::F00 &f00 = test.program().f00();
    EXPECT_TRUE(test.state().Window_Mode);
    // Windowed mode is 33 pixels taller than the 800 x 600 of the full-screen tests.
    EXPECT_EQ(f00.size(), QSize(800, 633));
    EXPECT_EQ(test.program().f01().size(), QSize(800, 633));
    EXPECT_FALSE(f00.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(f00.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f00.windowFlags() & Qt::WindowMaximizeButtonHint);
    // isHidden() tells whether the widget itself was hidden; isVisible() would also be false for a
    // child of a window not shown, such as those of f01.
    EXPECT_TRUE(f00.Picture2->isHidden());
    EXPECT_TRUE(test.program().f01().Picture19->isHidden());
    // A windowed start leaves no failed display switch behind.
    EXPECT_EQ(test.program().displaySwitchFailures(), 0);
}

TEST(StartUp, FullScreenWithTraceFromTheDebugKeyword)
{
    TestProgram test("/debug");
    // Leaves an empty bags.ini in the folder. With the /debug command line the start is still full
    // screen, whereas without a command line the same file goes with a windowed start on a larger
    // display.
    QFile::remove(test.path("bags.ini"));
    QFile bags(test.path("bags.ini"));
    ASSERT_TRUE(bags.open(QIODevice::WriteOnly));
    bags.close();
    ASSERT_TRUE(test.program().start());
    EXPECT_FALSE(test.state().Window_Mode);
    EXPECT_TRUE(test.state().Debug_Mode);
    EXPECT_FALSE(test.program().f00().Picture2->isHidden());
    EXPECT_TRUE(test.program().f00().windowFlags() & Qt::FramelessWindowHint);
    // Trace lines begin once the command line is read: the dbg calls after it.
    const QStringList lines = QString::fromLatin1(fileBytes(test.path("debug.txt"))).split("\r\n", Qt::SkipEmptyParts);
    // Guards first() below, which must not be called on an empty list.
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.first().endsWith(" : 1")) << lines.first().toStdString();
    // Shows that the lines came from dbg and not from Write_Trace, whose lines end with a count of
    // their own.
    EXPECT_EQ(test.state().Trace_Count, 0);
}

TEST(StartUp, TheGuestsPasswordFileIsOneEmptyLineAfterEveryStart)
{
    // No value in before means that the file does not exist. The garbage case passes its length,
    // 6, because it holds a zero byte at which a plain C string would end.
    const struct {
        const char *name;
        std::optional<QByteArray> before;
        bool rewritten;
    } cases[] = {
        {"missing", std::nullopt, true},
        {"already one empty line", QByteArray("\r\n"), false},
        {"a password", QByteArray("c2VjcmV0\r\n"), true},
        {"empty", QByteArray(), true},
        {"an empty line without its end", QByteArray("\r"), true},
        {"garbage", QByteArray("\xff\x00\r\n\r\n", 6), true},
    };
    for (const auto &c : cases) {
        TestProgram test;
        const QString path = test.path("UserData/Гость/password.ini");
        QDir().mkpath(test.path("UserData/Гость"));
        if (c.before)
            platform::writeBytes(path, *c.before);
        // Taken before the start, as the comparison is with the file found afterwards. Equal
        // content alone could not tell a kept file from one rewritten with the same line.
        const ino_t before = inodeOf(path);
        ASSERT_TRUE(test.program().start()) << c.name;
        EXPECT_EQ(fileBytes(path), QByteArray("\r\n")) << c.name;
        // A file written anew is a new file in its folder.
        EXPECT_EQ(inodeOf(path) != before, c.rewritten) << c.name;
    }
}

TEST(StartUp, SecondInstanceIsRefusedAndTouchesNoFile)
{
    TestProgram test;
    // Plays the first instance by holding the lock that start() will ask for. It must stay in
    // scope until start() has returned, since its destructor releases the lock.
    QLockFile other(app::Program::instanceLockPath(test.dir()));
    // A timeout of 0 tries once without waiting.
    ASSERT_TRUE(other.tryLock(0));
    test.dialogs().answerOk();
    EXPECT_FALSE(test.program().start());
    ASSERT_EQ(test.dialogs().boxes().size(), 1u);
    const auto &box = test.dialogs().boxes()[0];
    EXPECT_EQ(box.text, "Программа Ортикс уже запущена или завершает работу!\r\n"
                        "Попробуйте запустить программу через несколько секунд. "
                        "Если появится такое сообщение, то перезапустите компьютер.");
    EXPECT_EQ(box.icon, platform::MessageIcon::None);
    EXPECT_TRUE(box.title.isEmpty());
    // Even the guest's folder is absent, so the refusal comes before the start writes its first
    // file.
    EXPECT_TRUE(QDir(test.dir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_FALSE(test.program().f00().isVisible());
    EXPECT_TRUE(test.program().hasEnded());
}

TEST(StartUp, AStaleLockOfAGoneProcessDoesNotRefuse)
{
    TestProgram test;
    QFile lock(app::Program::instanceLockPath(test.dir()));
    // Writes the lock file by hand, without QLockFile, so that nothing in this process holds it.
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // A lock left by a process of this machine that is not there any more.
    lock.write("999999\nlumiket\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // Flushes the three lines to disk before start() reads them; a process id, an application name
    // and a host name are what QLockFile expects. The host has to be this machine, because a
    // process id can be checked for life only where it was issued.
    lock.close();
    EXPECT_TRUE(test.program().start());
}

TEST(StartUp, BookTitlesAreMarkedBoldWhereverTheyStand)
{
    TestProgram test;
    ASSERT_TRUE(test.program().start());
    // These six boxes are filled without the shipped content, which this test does not lay out;
    // box 7 is checked in the content test.
    for (int box = 1; box <= 6; ++box) {
        const platform::RichTextBox &textBox = *test.program().f01().library().TextBox[box];
        const QString title = core::BookTitle(selfcorrection::ReadingOrderBook(box));
        const QString text = textBox.Text();
        int found = 0;
        // Finds each occurrence whatever its case and goes on behind the match, so matches do not
        // overlap; indexOf gives -1 when there are no more.
        for (qsizetype at = text.indexOf(title, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(title, at + title.size(), Qt::CaseInsensitive)) {
            ++found;
            EXPECT_TRUE(boldAt(textBox, int(at))) << "box " << box << " at " << at;
            // The last character of the title: one of 10 characters found at 5 covers 5 to 14.
            EXPECT_TRUE(boldAt(textBox, int(at + title.size() - 1))) << "box " << box;
            // A title at the very beginning has no character before it. Elsewhere that character
            // must be plain, which shows that the bold starts exactly with the title.
            if (at > 0) {
                EXPECT_FALSE(boldAt(textBox, int(at - 1))) << "box " << box;
            }
        }
        // Without a minimum, a text that lacks its title would pass, since the loop would check
        // nothing. The first box must name its book at least twice.
        EXPECT_GE(found, box == 1 ? 2 : 1) << "box " << box;
        if (box > 1) {
            // The marking must leave no selection behind, and the caret stands after the first
            // character.
            EXPECT_EQ(textBox.SelStart(), 1);
            EXPECT_EQ(textBox.SelLength(), 0);
        }
    }
}

TEST(StartUp, ShippedContentIsLoaded)
{
    TestProgram test;
    // Must come before start(), which loads the texts.
    layOutContent(test);
    ASSERT_TRUE(test.program().start());
    // Without the files the count is 0, as the first-start test shows.
    EXPECT_GE(test.state().Anekdot_Count, 30);
    EXPECT_FALSE(test.program().f00().helpPages().RTB1()->Text().isEmpty());
    EXPECT_FALSE(test.program().f00().helpPages().RTB2()->Text().isEmpty());
    EXPECT_FALSE(test.program().f01().library().TextBox[7]->Text().isEmpty());
}

TEST(StartUp, ResultsDuePromptOpensTheResultsPageOnYes)
{
    // Yes and No run on separate programs, since the answer changes both the windows and the
    // state.
    for (bool yes : {true, false}) {
        TestProgram test;
        test.state().Itogi_Due = true;   // as the guest's settings may leave it
        if (yes)
            test.dialogs().answerYes();
        else
            test.dialogs().answerNo();
        // Load_Nastr may work it out again from the guest's file: give it a due week.
        QDir().mkpath(test.path("UserData/Гость"));
        // The two dates span seven days, 1 to 7 January 2020. The folder named in the file is
        // created as well, before the start.
        platform::writeLines(test.path("UserData/Гость/settings.ini"),
                             {"0", "0", "01.01.2020", "07.01.2020", test.path("My Data/"), "1"});
        QDir().mkpath(test.path("My Data"));
        ASSERT_TRUE(test.program().start());
        ASSERT_EQ(test.dialogs().boxes().size(), 1u);
        EXPECT_TRUE(test.dialogs().boxes()[0].text.startsWith(QString(56, ' ') + "Добрый День!\r\n"));
        EXPECT_EQ(test.dialogs().boxes()[0].buttons, platform::MessageButtons::YesNo);
        goals::F02 &f02 = test.program().f02();
        // One of the two windows is visible after the prompt: goals on Yes, the start window on
        // No.
        EXPECT_EQ(f02.isVisible(), yes);
        EXPECT_EQ(test.program().f00().isVisible(), !yes);
        // Yes settles the due results; after No they stay due.
        EXPECT_EQ(test.state().Itogi_Due, !yes);
        if (yes) {
            EXPECT_EQ(f02.ATab->Tab(), goals::Page::WeekResults);
            EXPECT_FALSE(f02.Image11->isHidden());
        }
    }
}

TEST(Exit, UnloadsTheWindowsInOrderOnceWhicheverWayItComes)
{
    TestProgram test;
    ASSERT_TRUE(test.program().start());
    QCoreApplication::processEvents();   // the start window is painted,
    QCoreApplication::processEvents();   // then the workspaces load
    EXPECT_TRUE(test.program().isLoaded("F01"));
    EXPECT_TRUE(test.program().isLoaded("F02"));
    // Ask is expected among the unloaded windows below, so it is brought up before the exit.
    test.program().ask();
    // Closing a large window through its close box ends the program.
    test.program().f01().show();
    test.program().f01().close();
    EXPECT_TRUE(test.program().hasEnded());
    // Closing F01 does not put it first: the order is fixed and begins with F00.
    EXPECT_EQ(test.program().unloadOrder(), QStringList({"F00", "F01", "F02", "Ask", "Zastavka"}));
    EXPECT_FALSE(test.program().f00().isVisible());
    test.program().Exit_All();   // no second round
    test.program().f00().close();
    // Still five names: neither the second Exit_All nor closing a window after the end unloads
    // anything again.
    EXPECT_EQ(test.program().unloadOrder().size(), 5);
}

TEST(Exit, TheExitButtonEndsTheProgram)
{
    TestProgram test;
    ASSERT_TRUE(test.program().start());
    test.program().f00().XpB6_Click();
    EXPECT_TRUE(test.program().hasEnded());
    // The event loop has not run here, so the test does not count on the workspaces being loaded
    // and checks just the first name.
    EXPECT_EQ(test.program().unloadOrder().first(), "F00");
}

TEST(StartUp, AScreenThatIsNotAt96DpiIsRefused)
{
    // The logical dots per inch the windowing system reports, and the scale it
    // puts on top: a 120-dpi desktop is reported as 96 scaled by 1.25.
    const struct {
        double logical;
        double scale;
    } screens[] = {{120.0, 1.0}, {144.0, 1.0}, {72.0, 1.0}, {96.0, 1.25}, {96.0, 1.5}, {96.0, 2.0}};
    for (const auto &screen : screens) {
        SCOPED_TRACE(std::to_string(screen.logical) + " at " + std::to_string(screen.scale));
        TestProgram test;
        // Both values are set before start(), which decides by them.
        test.screen().dpi = screen.logical;
        test.screen().ratio = screen.scale;
        test.dialogs().answerOk();
        EXPECT_FALSE(test.program().start());
        ASSERT_EQ(test.dialogs().boxes().size(), 1u);
        const auto &box = test.dialogs().boxes()[0];
        EXPECT_TRUE(box.text.startsWith("Внимание! В вашей системе установлен нестандартный размер шрифта. "));
        EXPECT_TRUE(box.text.contains("невозможен. Для решения этой проблемы"));
        EXPECT_EQ(box.icon, platform::MessageIcon::None);
        EXPECT_FALSE(test.program().f00().isVisible());
        // The refusal comes before the user folders are created.
        EXPECT_FALSE(QFileInfo::exists(test.path("UserData")));
    }
}

// The counterpart of the refusals: 96 at scale 1.0 gives no objection.
TEST(StartUp, A96DpiScreenAtItsOwnScaleStarts)
{
    TestProgram test;
    test.screen().dpi = 96.0;
    test.screen().ratio = 1.0;
    EXPECT_TRUE(test.program().start());
    EXPECT_TRUE(test.program().f00().isVisible());
}

TEST(StartUp, TraceLinesCarryDateTimeAndCount)
{
    TestProgram test("/debug");
    // A fixed clock makes the lines predictable; single-digit values show the zero padding, as
    // 9:05:07 must appear as 09:05:07.
    test.clock().date = QDate(2026, 3, 8);
    test.clock().time = QTime(9, 5, 7);
    ASSERT_TRUE(test.program().start());
    // The order of these two calls decides which of the last two lines is which.
    test.program().Write_Trace();
    test.program().f00().dbg();
    const QStringList lines = QString::fromLatin1(fileBytes(test.path("debug.txt"))).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    // The Write_Trace line has the date and its own count, which is 1 although dbg has already
    // written lines during the start.
    EXPECT_EQ(lines[lines.size() - 2], "08.03.2026 : 09:05:07 : 1");
    // A dbg line has no date and ends with the number of dbg calls so far, read after the call
    // that wrote it.
    EXPECT_EQ(lines.last(), QString("09:05:07 : %1").arg(test.state().Dbg_Count));
}

TEST(StartUp, FullScreenPlacesTheWindowsInTheMiddleWhenTheDisplayCannotBeSwitched)
{
    TestProgram test("/full");
    ASSERT_TRUE(test.program().start());
    EXPECT_FALSE(test.state().Window_Mode);
    // At least one attempt must have failed; otherwise the centred placement below would not be
    // what is tested.
    EXPECT_GE(test.program().displaySwitchFailures(), 1);
    const QRect area = test.screen().area;
    ASSERT_NE(area.size(), QSize(800, 600)) << "the display is not at 800 x 600";
    // Centres 800 x 600 in the screen area and adds the area's own origin. For an area of 1920 x
    // 1080 at 0,0 this gives x = 1120 / 2 = 560 and y = 480 / 2 = 240.
    const QRect expected(area.x() + (area.width() - 800) / 2, area.y() + (area.height() - 600) / 2, 800, 600);
    EXPECT_EQ(test.program().f00().geometry(), expected);
    EXPECT_EQ(test.program().f01().geometry(), expected);
    EXPECT_EQ(test.program().f02().geometry(), expected);
    EXPECT_TRUE(test.program().f00().windowFlags() & Qt::FramelessWindowHint);
}

TEST(StartUp, ADisplayAt800x600RunsFullScreenWithoutSwitchingOrMoving)
{
    TestProgram test;
    test.screen().runAt(QSize(800, 600));
    putBytes(test.path("bags.ini"), "");   // the marker gives no window on such a display
    ASSERT_TRUE(test.program().start());
    EXPECT_FALSE(test.state().Window_Mode);
    // The display already has the wanted size, so no switch may have failed.
    EXPECT_EQ(test.program().displaySwitchFailures(), 0);
    app::F00 &f00 = test.program().f00();
    EXPECT_TRUE(f00.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(f00.windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(f00.coveredArea(), QRect(0, 0, 800, 600));

    // A workspace shown later covers the same screen; it is not re-placed as a window.
    f00.XpB1_Click();
    selfcorrection::F01 &f01 = test.program().f01();
    EXPECT_TRUE(f01.isVisible());
    EXPECT_TRUE(f01.windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(f01.coveredArea(), QRect(0, 0, 800, 600));
    // Showing the workspace must not bring a failed switch either.
    EXPECT_EQ(test.program().displaySwitchFailures(), 0);

    // On a larger display the same start runs windowed (the marker file holds).
    TestProgram larger;
    putBytes(larger.path("bags.ini"), "");
    // Starts while the first program is still running. The instance lock belongs to a program
    // folder, so two programs in different folders do not refuse each other.
    ASSERT_TRUE(larger.program().start());
    EXPECT_TRUE(larger.state().Window_Mode);
}
