// Every user file a page opens, damaged in each way a disk can damage it:
// the page still opens, nothing crashes, and leaving by the side menu leaves
// the damaged file (or the folder in its place) exactly as it was.
#include "goals/f02.h"
#include "goals/self_esteem.h"
#include "selfcorrection/block_menu.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/start_pages.h"
#include "app/f00.h"
#include "app/reminders.h"
#include "app/users_page.h"
#include "core/coded_lines.h"
#include "core/text_coder.h"
#include "goals/declaring.h"
#include "goals/goal_drag.h"
#include "goals/goal_benefits.h"
#include "goals/main_goals_file.h"
#include "goals/near_and_far_goals.h"
#include "goals/pictures.h"
#include "platform/text_file.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/problems.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "support/file_bytes.h"
#include "support/test_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Runs a table of rows, each naming a user file and the way to the page that opens it, against
// each kind of damage. For each pair the test starts a fresh program, makes the user current
// unless the row itself chooses one, lets the row prepare other files, and only then damages the
// file. It records a Trace, opens the page, checks which page is shown, leaves, and compares the
// file with the record. Rows with a repaired function may instead expect exact new bytes, as
// choosing a user rewrites settings.ini.
enum class Damage { Missing, Empty, CutMidLine, Garbage, Folder, SelfLink, NoPermission };

// The names go into the failure trace, next to the file's name.
const char *damageName(Damage damage)
{
    switch (damage) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::CutMidLine: return "cut mid-line";
    case Damage::Garbage: return "binary garbage";
    case Damage::Folder: return "a folder in its place";
    case Damage::SelfLink: return "a symlink to itself";
    case Damage::NoPermission: return "mode 000";
    }
    return "";
}

// The file as it lies on disk after a damage; compared before and after.
struct Trace {
    bool exists = false;
    bool isDir = false;
    bool isLink = false;
    QString linkTarget;
    QByteArray bytes;
    // The defaulted comparison covers all five fields, so a file turned into a folder or link
    // counts as a change just as altered bytes do.
    bool operator==(const Trace &) const = default;
};

// Describes whatever stands at the path without following a link's content. Bytes are read only
// from a plain file; a folder or a link is told apart by its flags and the link's target.
Trace traceOf(const QString &path)
{
    const QFileInfo info(path);
    Trace trace;
    // exists() follows a link, so it gives false for one that points to itself; isSymLink catches
    // that case.
    trace.exists = info.exists() || info.isSymLink();
    trace.isDir = info.isDir();
    trace.isLink = info.isSymLink();
    trace.linkTarget = info.isSymLink() ? info.symLinkTarget() : QString();
    if (trace.exists && !trace.isDir && !trace.isLink) {
        // A file of mode 000 could not be read for the comparison, so it is opened up for a moment
        // and then given its former permissions back. The program under test must still meet the
        // file as damaged.
        QFile::Permissions saved = QFile::permissions(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        trace.bytes = fileBytes(path);
        QFile::setPermissions(path, saved);
    }
    return trace;
}

void damage(const QString &path, Damage kind)
{
    // Clears a file that the row's preparation may have written, so each kind starts from an empty
    // place. For Missing this is the whole damage.
    QFile::remove(path);
    switch (kind) {
    case Damage::Missing: break;
    case Damage::Empty: putBytes(path, QByteArray()); break;
    case Damage::CutMidLine:
        // The 4 bytes are the two of "о", the space and the first of the two bytes of "с". The
        // file therefore ends in the middle of a character as well as in the middle of a line.
        putBytes(path, QByteArray("1\r\n0\r\nНачал") + QByteArray("о ст", 4));
        break;
    case Damage::Garbage:
        // The length 13 is given explicitly because the data starts with a zero byte, where a
        // plain C string would already end.
        putBytes(path, QByteArray("\x00\xff\xfe\r\x00z\rq\xff\x01\r\n\x00", 13));
        break;
    case Damage::Folder: ASSERT_TRUE(QDir().mkpath(path)); break;
    // The link's target is its own path, so opening it can never reach a file. The ASSERT here
    // leaves only this function; the test itself goes on.
    case Damage::SelfLink: ASSERT_EQ(::symlink(QFile::encodeName(path).constData(), QFile::encodeName(path).constData()), 0); break;
    case Damage::NoPermission:
        putBytes(path, QByteArray("1\r\n2\r\n"));
        QFile::setPermissions(path, QFile::Permissions());
        break;
    }
}

enum class Window { Start, Goals, SelfCorrection };

// One case of the test. The three functions run in the order prepare, open, leave, and the damage
// falls between the first two.
struct Row {
    QString file;
    Window window;            // the window the handler leads to
    std::vector<int> pages;   // its page: the one the handler opens, or where it stays on a refusal
    // Makes ready what the handler needs besides the damaged file; the user is current.
    std::function<void(app::Program &, const QString &userDir)> prepare;
    std::function<void(app::Program &)> open;
    std::function<void(app::Program &)> leave;
    bool chooses = false;   // the handler is the choice of the user, who is not current yet
    // The bytes the handler writes in place of a damaged file, by damage; none: left as it was.
    std::function<std::optional<QByteArray>(Damage, const QString &programDir)> repaired = {};
};

// Fillers for rows that need no preparation or have nothing to leave.
void nothing(app::Program &, const QString &) {}
void stay(app::Program &) {}
void leaveGoals(app::Program &p) { p.f02().XpB2_Click(); }
void leaveSelfCorrection(app::Program &p) { p.f01().XpB1_Click(); }
void openSelfCorrection(app::Program &p) { p.f00().XpB1_Click(); }

const QString Goal = QStringLiteral("1. Дом у моря");
const QString Problem = QStringLiteral("Мне не хватает денег");

// Gives the user one main goal in the stored, encoded form, for pages that need a goal before they
// open.
void storeGoal(app::Program &, const QString &dir) { putBytes(goals::mainGoalsPath(dir), codedLines({Goal})); }

// Chooses Anna on the users page, as a user does, with an empty password.
void chooseAnna(app::Program &p)
{
    app::UsersPage &users = p.f00().users();
    users.XpB3_Click();
    const auto items = users.List1->findItems(QStringLiteral("Анна"), Qt::MatchExactly);
    if (items.isEmpty())
        return;   // a user without a readable folder is not listed
    users.List1->setCurrentItem(items.first());
    users.XpB9_Click();
}

// Choosing a user mends settings.ini: the lines it could not take get their
// defaults, the lines it read stay; a file it cannot open it leaves alone.
std::optional<QByteArray> settingsRepair(Damage damage, const QString &programDir)
{
    // Completes the settings to six lines. Its first line break ends the line before it, so after
    // "0", "0" come two empty lines, the data folder and "0".
    const QByteArray rest = "\r\n\r\n" + programDir.toUtf8() + "/My Data/\r\n0\r\n";
    switch (damage) {
    case Damage::Missing:
    case Damage::Empty: return "0\r\n0\r\n" + rest;
    // The first three lines could be read and stay, even the third with its cut character; only
    // the three missing lines are added.
    case Damage::CutMidLine: return "1\r\n0\r\n" + QByteArray("Начало \xd1") + rest;
    // In the damaged file a lone carriage return also ends a line, which makes four lines. The
    // first two are no usable values and become "0"; the third and fourth stay byte for byte, zero
    // byte included. The length 12 keeps that last zero byte in the array.
    case Damage::Garbage: return QByteArray("0\r\n0\r\nq\xff\x01\r\n\x00", 12) + "\r\n" + programDir.toUtf8() + "/My Data/\r\n0\r\n";
    // A folder, a link to itself and a file of mode 000 cannot be opened, so no repair is expected
    // and the test compares the traces instead.
    default: return std::nullopt;
    }
}

// Writes a password file of one blank line, so that choosing the user with no password typed gets
// past the password step.
void noPassword(app::Program &, const QString &dir) { putBytes(dir + "/password.ini", "\r\n"); }

} // namespace

// The steps inside the loop depend on their order: the trace must be taken after the damage and
// before the handler runs, and the page must be checked before leaving changes it.
TEST(DamagedFiles, EveryPageOpensOverADamagedFileAndLeavesItAsItWas)
{
    // Where a row lists two pages, either is accepted: {51, 98} means the table's page when the
    // file could be opened, or the start page when the handler refuses. A file may have more than
    // one row, as mainceli.ini does, when different handlers read it.
    const Row rows[] = {
        {"settings.ini", Window::Start, {0}, noPassword, chooseAnna, stay, true, settingsRepair},
        {"password.ini", Window::Start, {1}, nothing, chooseAnna, stay, true},
        {"itogi.ini", Window::Goals, {14},
         [](app::Program &p, const QString &dir) {
             // This row damages itogi.ini, so password.ini and settings.ini have to be in order
             // for the choice of the user to get as far as the results.
             noPassword(p, dir);
             platform::writeLines(dir + "/settings.ini",
                                  {"0", "0", "01.01.2020", "07.01.2020", dir + '/', "0"});
             p.state().Itogi_Due = true;   // the results offer comes, answered Yes
         },
         chooseAnna, leaveGoals, true},
        {"celi.ini", Window::Goals, {2}, nothing, [](app::Program &p) { p.f02().XpB5_Click(); }, leaveGoals},
        {"mainceli.ini", Window::Goals, {5, 69}, nothing, [](app::Program &p) { p.f02().XpB6_Click(); }, leaveGoals},
        {"mainceli.ini", Window::Start, {9},
         nothing,
         [](app::Program &p) {   // a reminder tick
             // Sets the counters to zero and calls the timer's handler directly, so the test need
             // not wait for a real tick.
             p.state().Remind_Count = 0;
             p.state().Remind_Delay = 0;
             p.f00().reminders().Timer2_Timer();
         },
         stay},
        {"blizhceli.ini", Window::Goals, {6}, storeGoal, [](app::Program &p) { p.f02().XpB7_Click(); }, leaveGoals},
        {"dalceli.ini", Window::Goals, {6}, storeGoal, [](app::Program &p) { p.f02().XpB7_Click(); }, leaveGoals},
        {core::perTextFileName(QStringLiteral("Цель: Дом у моря"), ".ini"), Window::Goals, {9},
         storeGoal,
         [](app::Program &p) {
             goals::NearAndFarGoals &room = p.f02().nearAndFarGoals();
             p.f02().XpB7_Click();
             // The goal and its term are put into the lists by hand, as the page would otherwise
             // have nothing for the button's handler to work on.
             room.List4->addItem(Goal);
             room.List5->addItem(QStringLiteral("3 года"));
             room.XpB47_Click();
         },
         leaveGoals},
        {goals::pictureFileName(Goal), Window::Goals, {11}, storeGoal,
         [](app::Program &p) {
             p.f02().XpB8_Click();
             p.f02().declaring().XpB58_Click();
         },
         leaveGoals},
        {core::perTextFileName(Goal, ".15d"), Window::Goals, {17}, storeGoal,
         [](app::Program &p) {
             p.f02().XpB79_Click();
             p.f02().goalBenefits().XpB81_Click();
         },
         leaveGoals},
        {"dela.ini", Window::Goals, {19}, [](app::Program &, const QString &dir) { putBytes(dir + "/blizhceli.ini", core::Encode_Text(Goal).toLatin1() + "\r\n"); }, [](app::Program &p) { p.f02().XpB31_Click(); }, leaveGoals},
        {"itogi.ini", Window::Goals, {14}, [](app::Program &, const QString &dir) { putBytes(dir + "/dela.ini", core::Encode_Text(Goal).toLatin1() + "\r\n"); }, [](app::Program &p) { p.f02().XpB32_Click(); }, leaveGoals},
        {"131.dat", Window::Goals, {21}, nothing, [](app::Program &p) { p.f02().selfEsteem().XpB90_Click(1); }, leaveGoals},
        {"132.dat", Window::Goals, {22}, nothing, [](app::Program &p) { p.f02().selfEsteem().XpB90_Click(2); }, leaveGoals},
        {"133.dat", Window::Goals, {23}, nothing, [](app::Program &p) { p.f02().selfEsteem().XpB90_Click(3); }, leaveGoals},
        {"134.dat", Window::Goals, {24}, nothing, [](app::Program &p) { p.f02().selfEsteem().XpB91_Click(2); }, leaveGoals},
        {"135.dat", Window::Goals, {25}, nothing, [](app::Program &p) { p.f02().selfEsteem().XpB90_Click(4); }, leaveGoals},
        {"136.dat", Window::Goals, {26}, nothing, [](app::Program &p) { p.f02().selfEsteem().XpB90_Click(5); }, leaveGoals},
        {"137.dat", Window::Goals, {28}, nothing, [](app::Program &p) { p.f02().selfEsteem().XpB90_Click(6); }, leaveGoals},
        {"138.dat", Window::Goals, {29}, nothing, [](app::Program &p) { p.f02().selfEsteem().XpB90_Click(7); }, leaveGoals},
        {"perezh.ini", Window::SelfCorrection, {11}, nothing,
         [](app::Program &p) {
             openSelfCorrection(p);
             p.f01().menu().XpB[14]->click();
         },
         leaveSelfCorrection},
        {core::perTextFileName(Problem, ".dat"), Window::SelfCorrection, {14}, nothing,
         [](app::Program &p) {
             openSelfCorrection(p);
             p.f01().menu().XpB[14]->click();
             selfcorrection::Problems &problems = p.f01().problems();
             p.f01().ATab->setTab(12);
             // The first row's text is what the file name of this case is made from, so the
             // handler that follows looks for the damaged file. The other four rows are emptied.
             problems.problemRows.setTexts({Problem, "", "", "", ""});
             problems.XpB[59]->click();
             problems.XpB[61]->click();
         },
         leaveSelfCorrection},
        {"1413.dat", Window::SelfCorrection, {46, 98}, nothing,
         [](app::Program &p) {
             openSelfCorrection(p);
             p.f01().startPages().XpB[56]->click();
         },
         leaveSelfCorrection},
        {"1414.dat", Window::SelfCorrection, {47, 98}, nothing,
         [](app::Program &p) {
             openSelfCorrection(p);
             p.f01().startPages().XpB[57]->click();
         },
         leaveSelfCorrection},
        {"1416.dat", Window::SelfCorrection, {51, 98}, nothing,
         [](app::Program &p) {
             openSelfCorrection(p);
             p.f01().dispatchers().XpB74[34]->click();
         },
         leaveSelfCorrection},
    };
    const Damage damages[] = {Damage::Missing, Damage::Empty,  Damage::CutMidLine, Damage::Garbage,
                              Damage::Folder,  Damage::SelfLink, Damage::NoPermission};
    for (const Row &row : rows) {
        for (Damage kind : damages) {
            // Root can read a file whatever its mode, so this damage would not be one, and the
            // case is skipped.
            if (kind == Damage::NoPermission && ::geteuid() == 0)
                continue;   // root reads it anyway
            SCOPED_TRACE(row.file.toStdString() + ", " + damageName(kind));
            // A new program for each pair keeps the state, the open pages and the files of one
            // case from reaching the next.
            TestProgram test;
            ASSERT_TRUE(test.program().start());
            test.dialogs().clear();
            // Message boxes get an answer by themselves, so a report about a damaged file cannot
            // stop the run.
            test.dialogs().answerEverything();
            const QString dir = test.path("UserData/Анна");
            ASSERT_TRUE(QDir().mkpath(dir));
            // Rows that choose the user start with none current. For the others, name and folder
            // are both set before the notice goes out, because its receivers may read either.
            if (!row.chooses) {
                test.state().User_Name = QStringLiteral("Анна");
                test.state().User_Dir = dir;
                test.program().notifyUserChanged();
            }
            // Comes before the damage, because preparing may itself write files in the user's
            // folder, which must not overwrite the damaged one.
            row.prepare(test.program(), dir);

            const QString path = dir + '/' + row.file;
            damage(path, kind);
            const Trace before = traceOf(path);

            row.open(test.program());
            // The page number is read from the window the row names; the same number means
            // different pages in different windows.
            const int shown = row.window == Window::Start  ? test.program().f00().ATab->Tab()
                              : row.window == Window::Goals ? test.program().f02().ATab->Tab()
                                                            : test.program().f01().ATab->Tab();
            EXPECT_NE(std::find(row.pages.begin(), row.pages.end(), shown), row.pages.end()) << shown;
            row.leave(test.program());

            // Without a repaired function, or when it gives nothing for this damage, the file must
            // match its earlier trace exactly. Otherwise its bytes must equal the expected repair.
            const std::optional<QByteArray> repaired = row.repaired ? row.repaired(kind, test.dir()) : std::nullopt;
            if (repaired)
                EXPECT_EQ(fileBytes(path), *repaired);
            else
                EXPECT_TRUE(traceOf(path) == before) << fileBytes(path).toHex().toStdString();
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
}
