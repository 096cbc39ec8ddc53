// settings.ini: reading, writing, the repair of the export folder, the
// results-due rule, the reminder timer, and the writability probe.

#include "core/settings.h"
#include "support/file_bytes.h"
#include "core/user_file.h"
#include "support/test_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

using core::Load_Nastr;
using core::Save_Nastr;
using core::Test_Dir;

namespace {

// A fresh program whose current user has a folder of their own, and a folder
// the user may export into.
struct User {
    // Must stay the first member: the paths below, and dir in the constructor, are all made from
    // it.
    TestRuntime test;
    QString dir;
    QString file;
    QString exports = test.path(QStringLiteral("exports"));
    // Not created here, so a test that finds this folder knows that Load_Nastr made it.
    QString defaultExport = test.path(QStringLiteral("My Data/"));

    explicit User(const QString &name = QStringLiteral("Гость"))
        : dir(test.path(QStringLiteral("UserData/") + name)), file(dir + QStringLiteral("/settings.ini"))
    {
        QDir().mkpath(dir);
        QDir().mkpath(exports);
        test.state().User_Dir = dir;
        // Comes after User_Dir is set, so that it is this user's file that is read. The test that
        // saves without calling Load_Nastr has no other reading before it.
        test.runtime().settingsFile().read();   // as a loading of the user's settings does
    }
    core::RunState &state() { return test.state(); }
    // Looks through the recorded calls, so it tells whether the timer has been started for this
    // User, not how often.
    bool timerOn() { return test.windows().calls.contains(QStringLiteral("reminderTimer")); }
    // Puts the bytes in as settings.ini; "%E" stands for the export folder with its "/".
    void writeSettings(QByteArray bytes) { putBytes(file, bytes.replace("%E", (exports + '/').toUtf8())); }
};

} // namespace

TEST(SettingsFile, ReadsSixFields)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        bool text, pic, news;
        const char *start, *end;   // nullptr: not checked
        bool exportKept;           // else repaired to "My Data/" and the file rewritten
        bool readShort = false;    // larger than any settings file: never rewritten shorter
    };
    // The binary case gives its length of 19, because a byte array made from the bare literal
    // would end at the first zero byte and be just another empty file.
    const Case cases[] = {
        {"all set", "1\r\n1\r\n01.03.2024\r\n07.03.2024\r\n%E\r\n0\r\n", true, true, true, "01.03.2024", "07.03.2024", true},
        {"line 6 empty", "0\r\n0\r\n\r\n\r\n%E\r\n\r\n", false, false, true, "", "", true},
        {"line 6 other text", "0\r\n0\r\n\r\n\r\n%E\r\nx\r\n", false, false, true, "", "", true},
        {"line 6 turns news off", "0\r\n0\r\n\r\n\r\n%E\r\n1\r\n", false, false, false, "", "", true},
        {"line 6 missing", "0\r\n0\r\n\r\n\r\n%E\r\n", false, false, true, "", "", true},
        {"only exactly 1 is on", "-1\r\n11\r\n\r\n\r\n%E\r\n0\r\n", false, false, true, "", "", true},
        {"blanks end a field", "  1 \r\nyes\r\n\r\n\r\n%E\r\n 1\r\n", true, false, false, "", "", true},
        {"lone LF line ends", "1\n0\n01.03.2024\n07.03.2024\n%E\n1\n", true, false, false, "01.03.2024", "07.03.2024", true},
        {"one line", "1\r\n", true, false, true, "", "", false},
        {"empty file", "", false, false, true, "", "", false},
        {"binary", QByteArray("\x00\xff\x01,\x80\r\n\"unclosed\r\n\x00", 19), false, false, true, nullptr, nullptr, false},
        {"oversized", QByteArray(200000, '1') + "\r\n1\r\n1\r\n", false, false, true, "", "", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new user for each case, so no setting is carried over from the one before.
        User user;
        user.writeSettings(c.bytes);
        const QByteArray before = fileBytes(user.file);
        Load_Nastr(user.test.runtime());

        EXPECT_EQ(user.state().Remind_Text, c.text);
        EXPECT_EQ(user.state().Remind_Pic, c.pic);
        EXPECT_EQ(user.state().Read_News, c.news);
        if (c.start) {
            EXPECT_EQ(user.state().Period_Start, QString::fromUtf8(c.start));
        }
        if (c.end) {
            EXPECT_EQ(user.state().Period_End, QString::fromUtf8(c.end));
        }
        // Three outcomes: a usable folder leaves the file byte for byte as it was; an oversized
        // file has the folder repaired in memory only, since a rewrite would lose what was not
        // read; otherwise the repair also goes into the file and the folder is made.
        if (c.exportKept) {
            EXPECT_EQ(user.state().Export_Dir, user.exports + '/');
            EXPECT_EQ(fileBytes(user.file), before);
        } else if (c.readShort) {
            EXPECT_EQ(user.state().Export_Dir, user.defaultExport);
            EXPECT_EQ(fileBytes(user.file), before);
        } else {
            EXPECT_EQ(user.state().Export_Dir, user.defaultExport);
            // Index 4 is the fifth line, the export folder. value() gives an empty text if the
            // file is shorter, so the check fails without a crash.
            EXPECT_EQ(fileLines(user.file, 6).value(4), user.defaultExport);
            EXPECT_TRUE(QFileInfo(user.defaultExport).isDir());
        }
    }
}

TEST(SettingsFile, MissingFileWritesTheDefaults)
{
    User user;
    core::RunState &state = user.state();
    // What the user before left behind.
    state.Remind_Text = true;
    state.Period_Start = "01.03.2024";
    state.Period_End = "07.03.2024";
    state.Itogi_Due = true;
    state.Export_Dir = user.exports + '/';
    state.Remind_Count = 5;
    // Gives the delay of 750 expected below.
    user.test.random().values = {0.5};

    Load_Nastr(user.test.runtime());

    EXPECT_FALSE(state.Remind_Text);
    EXPECT_FALSE(state.Remind_Pic);
    EXPECT_TRUE(state.Read_News);
    EXPECT_EQ(state.Period_Start, "");
    EXPECT_EQ(state.Period_End, "");
    EXPECT_FALSE(state.Itogi_Due);
    EXPECT_EQ(state.Export_Dir, user.defaultExport);
    EXPECT_TRUE(QFileInfo(user.defaultExport).isDir());
    // The final 0 stands for news switched on, in step with Read_News being true.
    EXPECT_EQ(fileBytes(user.file), "0\r\n0\r\n\r\n\r\n" + user.defaultExport.toUtf8() + "\r\n0\r\n");
    // Differs from loading a file that exists, which sets the count to 0 even with both reminders
    // off.
    EXPECT_EQ(state.Remind_Count, 5);   // left as it was
    EXPECT_EQ(state.Remind_Delay, 750);
    EXPECT_FALSE(user.timerOn());
}

TEST(SettingsFile, NoFolderNoFile)
{
    // The very first start: the guest's folder is not there yet.
    TestRuntime first;
    const QString guest = first.path("UserData/Гость");
    first.state().User_Dir = guest;
    Load_Nastr(first.runtime());
    EXPECT_TRUE(first.state().Read_News);
    EXPECT_EQ(first.state().Export_Dir, first.path("My Data/"));
    // Loading takes the defaults but does not create the user's folder, so there is no place for
    // settings.ini either.
    EXPECT_FALSE(QFileInfo::exists(guest));

    // No current user at all: nothing is read or written anywhere.
    TestRuntime nobody;
    // With an empty User_Dir, a path built by adding "/settings.ini" would point to the root of
    // the file system. The machine may already have such a file, so the state before is compared
    // with the state after.
    const bool rootHadOne = QFileInfo::exists("/settings.ini");
    nobody.state().Remind_Pic = true;
    // The save reports failure, yet the timer is started, because Remind_Pic is on.
    EXPECT_FALSE(Save_Nastr(nobody.runtime()));
    EXPECT_TRUE(nobody.windows().calls.contains(QStringLiteral("reminderTimer")));   // the reminder still starts
    Load_Nastr(nobody.runtime());
    EXPECT_FALSE(nobody.state().Remind_Pic);
    EXPECT_EQ(QFileInfo::exists("/settings.ini"), rootHadOne);
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("settings.ini")));
}

TEST(SettingsFile, UnwritableExportFolderIsRepaired)
{
    // In order: a folder that is not there, a plain file, a relative path, a Windows path, a
    // folder that exists but is written without its final slash, one that takes no new files, and
    // no path at all.
    const char *const folders[] = {"%T/gone/", "%T/plain.txt/", "My Data/", "C:\\Lumiket\\My Data\\",
                                   "%T/exports", "/proc/", ""};
    for (const char *folder : folders) {
        SCOPED_TRACE(folder);
        User user;
        putBytes(user.test.path("plain.txt"), "x");
        const QString stored = QString::fromUtf8(folder).replace("%T", user.test.dir());
        user.writeSettings("1\r\n0\r\n01.03.2024\r\n07.03.2024\r\n" + stored.toUtf8() + "\r\n1\r\n");
        Load_Nastr(user.test.runtime());
        EXPECT_EQ(user.state().Export_Dir, user.defaultExport);
        // Asks for up to seven lines, so a surplus line would show. The repair may change only the
        // fifth; the dates and flags have to come through as they were.
        EXPECT_EQ(fileLines(user.file, 7),
                  QStringList({"1", "0", "01.03.2024", "07.03.2024", user.defaultExport, "1"}));
    }
}

TEST(SettingsFile, SaveWritesSixLinesInWindows1251)
{
    User user;
    core::RunState &state = user.state();
    state.Remind_Text = true;
    state.Period_Start = "01.03.2024";
    state.Period_End = "07.03.2024";
    // Such a folder need not exist: saving writes the path as it stands, and the check and repair
    // belong to loading. The Cyrillic letters show the encoding, one byte for each.
    state.Export_Dir = "/x/Мои данные/";
    state.Read_News = false;
    EXPECT_TRUE(Save_Nastr(user.test.runtime()));
    EXPECT_EQ(fileBytes(user.file), QByteArray("1\r\n0\r\n01.03.2024\r\n07.03.2024\r\n"
                                               "/x/\xcc\xee\xe8 \xe4\xe0\xed\xed\xfb\xe5/\r\n1\r\n"));
    EXPECT_EQ(state.Remind_Count, 0);
    EXPECT_TRUE(user.timerOn());
}

// Results are due once the end date is today or past. An empty end is never due, while one that
// cannot be read is. Parts are taken by position: in "1.1.2030" the year starts at the seventh
// character, which gives 30, far before 2024, so it counts as past.
TEST(SettingsFile, ResultsDueComparesYearMonthDay)
{
    struct Case {
        const char *today, *end;
        bool due;
    };
    const Case cases[] = {
        {"15.03.2024", "15.03.2024", true},    // the last day itself
        {"15.03.2024", "14.03.2024", true},
        {"15.03.2024", "16.03.2024", false},
        {"01.01.2007", "31.12.2006", true},    // the year decides before the day
        {"31.12.2006", "01.01.2007", false},
        {"15.03.2024", "20.04.2023", true},
        {"15.03.2024", "01.04.2024", false},   // the month before the day
        {"15.03.2024", "неделя", true},        // unreadable: due
        {"15.03.2024", "xx.yy.zzzz", true},
        {"15.03.2024", "1.1.2030", true},      // read by position: year "30"
        {"15.03.2024", "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(core::resultsDue(QString::fromUtf8(c.today), QString::fromUtf8(c.end)), c.due)
            << c.today << " / " << c.end;
}

TEST(SettingsFile, ReminderTimerAndDelay)
{
    struct Case {
        double r;
        bool text, pic;
        int delay;
    };
    // The rows fit 600 plus 300 times the random number, cut to a whole: 0.999 gives 299.7, so
    // 899. The delay is set even when both reminders are off.
    const Case cases[] = {{0.0, false, false, 600}, {0.999, true, false, 899}, {0.5, false, true, 750}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.r);
        User user;
        user.writeSettings(QByteArray(c.text ? "1" : "0") + "\r\n" + (c.pic ? "1" : "0") + "\r\n\r\n\r\n%E\r\n0\r\n");
        user.test.random().values = {c.r};
        user.state().Remind_Count = 7;
        Load_Nastr(user.test.runtime());
        EXPECT_EQ(user.state().Remind_Delay, c.delay);
        EXPECT_EQ(user.state().Remind_Count, 0);
        // Either reminder alone is enough to start the timer.
        EXPECT_EQ(user.timerOn(), c.text || c.pic);

        // Once on, the timer runs on when the options are switched off.
        user.writeSettings("0\r\n0\r\n\r\n\r\n%E\r\n0\r\n");
        Load_Nastr(user.test.runtime());
        EXPECT_EQ(user.timerOn(), c.text || c.pic);
    }
}

// One RunState serves all the users in turn, so whatever a load fails to reset would pass from one
// user to the next.
TEST(SettingsFile, TwoUsersInOneRun)
{
    User user(QStringLiteral("Анна"));
    core::RunState &state = user.state();
    const QString anna = user.dir;
    const QString boris = user.test.path("UserData/Борис");   // no settings.ini
    const QString vera = user.test.path("UserData/Вера");     // a week without an end
    QDir().mkpath(boris);
    QDir().mkpath(vera);
    user.writeSettings("1\r\n0\r\n08.03.2024\r\n14.03.2024\r\n%E\r\n0\r\n");
    putBytes(vera + "/settings.ini", "0\r\n0\r\n08.03.2024\r\n\r\n\r\n0\r\n");
    user.test.clock().date = QDate(2024, 3, 15);

    // The folder has to be switched before the load, which reads and writes in User_Dir.
    auto choose = [&](const QString &dir) {
        state.User_Dir = dir;
        Load_Nastr(user.test.runtime());
    };
    choose(anna);
    EXPECT_TRUE(state.Itogi_Due);
    EXPECT_EQ(state.Period_End, "14.03.2024");

    // His folder exists, so unlike the guest's at a first start, the defaults are written there as
    // a file.
    choose(boris);
    EXPECT_FALSE(state.Itogi_Due);
    EXPECT_EQ(state.Period_Start, "");
    EXPECT_EQ(state.Period_End, "");
    EXPECT_FALSE(state.Remind_Text);
    EXPECT_EQ(fileLines(boris + "/settings.ini", 4), QStringList({"0", "0", "", ""}));

    // Back to Anna first, so that the flag is true again and Vera's load has something to clear.
    choose(anna);
    EXPECT_TRUE(state.Itogi_Due);
    choose(vera);
    EXPECT_FALSE(state.Itogi_Due);
    EXPECT_EQ(state.Period_Start, "08.03.2024");

    // Anna's file is unchanged; only the clock differs. 13 March is before the 14th, so the flag
    // must be worked out anew at each load.
    user.test.clock().date = QDate(2024, 3, 13);   // the day before Anna's week ends
    choose(anna);
    EXPECT_FALSE(state.Itogi_Due);
}

// Both names are taken beforehand, one by a file and one by a link. The probe must find another
// name and leave nothing behind.
TEST(SettingsFile, TestDirLeavesTheUsersOwnProbeNamesAlone)
{
    User user;
    const QString folder = user.exports + '/';
    putBytes(folder + "test.txt", "mine\r\n");
    // QFile::exists follows a link and says false for a dangling one, so that test alone would
    // take the name for free.
    ASSERT_TRUE(QFile::link(user.test.path("nowhere"), folder + "test1.txt"));   // a dangling link
    EXPECT_TRUE(Test_Dir(folder));
    EXPECT_EQ(fileBytes(folder + "test.txt"), "mine\r\n");
    EXPECT_TRUE(QFileInfo(folder + "test1.txt").isSymLink());
    // The System filter is needed, since without it QDir leaves broken links out of the list.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"test.txt", "test1.txt"}));
}

TEST(SettingsFile, TestDirRefusesWhatIsNoWritableFolder)
{
    User user;
    putBytes(user.test.path("plain.txt"), "x");
    // Here user.exports is a writable folder and is refused only for lacking its final slash;
    // TestDirLeavesTheUsersOwnProbeNamesAlone has the same folder accepted with one.
    const QString folders[] = {"", "exports/", user.exports, user.exports + "/gone/", user.test.path("plain.txt/"),
                               "/proc/"};
    for (const QString &folder : folders)
        EXPECT_FALSE(Test_Dir(folder)) << folder.toStdString();
}
