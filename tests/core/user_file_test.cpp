// The one helper through which every page reads and saves the current user's files.
#include "core/user_file.h"
#include "platform/text_file.h"
#include "support/file_bytes.h"
#include "support/test_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Passed as the line count to each UserFile here. The whole file holds three lines, so its reading
// ends with the file and gives {"a", "b", "c"}, with no empty lines added up to five.
constexpr int Lines = 5;
constexpr qint64 Cap = 2 * 1024 * 1024;   // above the longest line, so a damaged line is within it

// Tells which user's folder is current while the reading happens. The write that follows is
// attempted with Борис's folder current in all three cases.
enum class ReadFor { ThisFolder, AnotherFolder, NotRead };
enum class OnDisk { Missing, Unreadable, FolderInItsPlace, DamagedLines, Whole, Oversized };

// One row of the table: what lies on disk and how it was read, then what the reading and each kind
// of write must give. The row holds two separate write results because save and repair differ
// after an unreadable or a cut-short reading.
struct Case {
    const char *name;
    ReadFor readFor;
    OnDisk onDisk;
    core::UserFileState state;   // after the reading (NotRead where nothing was read for this folder)
    QStringList shown;           // what the reading gave
    bool readMessage;            // a message names the file as unreadable
    bool saved;                  // the user's save writes the file
    bool repaired;               // the program's own write does
};

const QByteArray WholeBytes = "a\r\nb\r\nc\r\n";

// The bytes put on disk for the case; empty for a missing file.
void layOut(OnDisk onDisk, const QString &path)
{
    // A folder or a self-link makes the path exist yet fail to open, which must be told apart from
    // a missing file: both report Unreadable, while an absent file reports Missing without a
    // message.
    switch (onDisk) {
    case OnDisk::Missing: break;
    case OnDisk::Unreadable:
        // A link to itself: there, but no opening ever reaches a file (for root too).
        ::symlink(QFile::encodeName(path).constData(), QFile::encodeName(path).constData());
        break;
    case OnDisk::FolderInItsPlace: QDir().mkpath(path); break;
    case OnDisk::DamagedLines:
        // A line longer than any the program writes, and lines after it.
        putBytes(path, "a\r\n" + QByteArray(platform::MaxLineBytes + 1, 'x') + "\r\nc\r\n");
        break;
    case OnDisk::Whole: putBytes(path, WholeBytes); break;
    case OnDisk::Oversized: putBytes(path, QByteArray(Cap + 10, 'y')); break;
    }
}

// Tries a real opening instead of asking whether the path exists, since a folder in the file's
// place exists too. It guards the byte comparisons below, which make sense only for a file that
// opens.
bool readable(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

} // namespace

TEST(UserFile, WhatIsShownWrittenAndSaid)
{
    using S = core::UserFileState;
    // The damaged line comes back as an empty string in its own place, so "c" stays the third
    // line. After an unreadable or cut-short reading the user's save still goes through, but the
    // program's own repair is refused. With nothing read for the current folder, both are refused.
    const Case cases[] = {
        {"missing", ReadFor::ThisFolder, OnDisk::Missing, S::Missing, {}, false, true, true},
        {"whole", ReadFor::ThisFolder, OnDisk::Whole, S::Read, {"a", "b", "c"}, false, true, true},
        {"damaged line", ReadFor::ThisFolder, OnDisk::DamagedLines, S::Read, {"a", "", "c"}, false, true, true},
        {"unreadable", ReadFor::ThisFolder, OnDisk::Unreadable, S::Unreadable, {}, true, true, false},
        {"a folder in its place", ReadFor::ThisFolder, OnDisk::FolderInItsPlace, S::Unreadable, {}, true, false, false},
        {"read short by the cap", ReadFor::ThisFolder, OnDisk::Oversized, S::CutShort, {QString()}, false,
         true, false},
        {"read for another folder", ReadFor::AnotherFolder, OnDisk::Whole, S::NotRead, {}, false, false, false},
        {"not read", ReadFor::NotRead, OnDisk::Whole, S::NotRead, {}, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both kinds of write start from a fresh runtime and a newly laid out file, because the
        // first write may already have replaced what the second has to meet.
        for (const bool userSaves : {true, false}) {
            TestRuntime test;
            // Анна comes first so that a second user's folder is there for the AnotherFolder case;
            // Борис comes last and is the current user when the file is laid out.
            test.becomeUser("Анна");
            test.becomeUser("Борис");
            const QString path = test.path("UserData/Борис/data.ini");
            layOut(c.onDisk, path);
            core::UserFile file(test.runtime(), "data.ini", Lines, Cap);

            core::UserFileLines content;
            if (c.readMessage)
                test.dialogs().answerOk();
            if (c.readFor == ReadFor::ThisFolder) {
                content = file.read();
            } else if (c.readFor == ReadFor::AnotherFolder) {
                // The folder is switched directly in the state, around one reading. That reading's
                // result is not kept in content, so the shown lines stay empty, and the helper
                // must notice that what it read belongs to a folder no longer current.
                test.state().User_Dir = test.path("UserData/Анна");
                file.read();
                test.state().User_Dir = test.path("UserData/Борис");
            }
            // The state is asked for only when the reading belongs to the current folder; a
            // reading made for Анна therefore counts as NotRead for Борис.
            const core::UserFileState state = file.readForCurrentUser() ? file.state() : S::NotRead;
            EXPECT_EQ(state, c.state);
            EXPECT_EQ(content.lines, c.shown);
            const QStringList messages = test.dialogs().texts();
            EXPECT_EQ(messages.size(), c.readMessage ? 1 : 0);
            // The emptiness check keeps first() from being called on an empty list when the size
            // expectation above has already failed, as EXPECT does not stop the test.
            if (c.readMessage && !messages.isEmpty()) {
                EXPECT_TRUE(messages.first().contains(path));
            }
            test.dialogs().clear();

            const QFileInfo before(path);
            const QByteArray bytesBefore = readable(path) ? fileBytes(path) : QByteArray();
            if (userSaves && c.onDisk == OnDisk::FolderInItsPlace && c.readFor == ReadFor::ThisFolder)
                test.dialogs().answerOk();   // the write fails and says so
            // Both calls get the same single line, so any difference in the outcome comes from the
            // kind of write alone.
            const bool written = userSaves ? file.save({"new"}) : file.repair({"new"});
            const bool expected = userSaves ? c.saved : c.repaired;
            EXPECT_EQ(written, expected) << (userSaves ? "save" : "repair");
            if (expected) {
                // The old content is replaced as a whole: after {"new"} nothing of "a", "b", "c"
                // is left, and the line gets its CR LF.
                EXPECT_EQ(fileBytes(path), QByteArray("new\r\n"));
            } else if (before.isFile() && readable(path)) {
                // A refused write must leave the bytes as they were, for example the whole file
                // that was not read for this user, or the oversized one that repair may not touch.
                EXPECT_EQ(fileBytes(path), bytesBefore);
            } else if (before.isDir()) {
                EXPECT_TRUE(QFileInfo(path).isDir());
            } else if (!before.exists()) {
                // The self-link ends up here after a refused repair: exists() follows links, so a
                // link that leads to no file counts as not existing.
                EXPECT_FALSE(QFileInfo::exists(path));
            }
            // Each queued answer must have met a message box, so a message that fails to appear is
            // caught here as well.
            EXPECT_TRUE(test.dialogs().allAnswersUsed());
        }
    }
}

TEST(UserFileLines, AReadingGivesTheFilesWholeLinesUpToTheCount)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("lines.ini");
    // Lines are not padded up to the count: "one\r\ntwo" read for 4 gives two lines. A closing
    // line end starts no further line, while empty lines between others are kept. A count of 0
    // gives no lines, yet the state is still Read.
    struct Case { const char *what; QByteArray bytes; int count; QStringList lines; };
    const Case cases[] = {
        {"whole lines with commas and quotes", "\"a\",b\r\n c \r\n", 2, {"\"a\",b", " c "}},
        {"the first line of a picture file", "my picture, 1.jpg\r\nnext\r\n", 1, {"my picture, 1.jpg"}},
        {"a short file", "one\r\ntwo", 4, {"one", "two"}},
        {"a file ending in a line end", "one\r\n", 3, {"one"}},
        {"empty lines", "\r\n\r\nthree\r\n", 3, {"", "", "three"}},
        {"LF-only and CR-only", "a\nb\rc", 3, {"a", "b", "c"}},
        {"fewer lines than the file has", "a\r\nb\r\nc\r\n", 2, {"a", "b"}},
        {"none asked for", "a\r\n", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        putBytes(path, c.bytes);
        const core::UserFileLines read = core::readUserFileLines(path, c.count, Cap);
        EXPECT_EQ(read.state, core::UserFileState::Read);
        EXPECT_EQ(read.lines, c.lines);
    }
    const core::UserFileLines missing = core::readUserFileLines(dir.filePath("missing.ini"), 3, Cap);
    EXPECT_EQ(missing.state, core::UserFileState::Missing);
    EXPECT_TRUE(missing.lines.isEmpty());
}

TEST(UserFile, AFailedSaveIsReportedAndAForgottenFileIsNeverWritten)
{
    TestRuntime test;
    test.becomeUser("Анна");
    core::UserFile file(test.runtime(), "data.ini", Lines, Cap, "Не сохранено.");
    // The file is missing at this point, which still counts as a reading and allows a save. The
    // failure below thus comes from the removed folder and not from a refusal.
    file.read();
    // The folder goes away under the page: the save fails and says so, in the page's words.
    ASSERT_TRUE(QDir(test.path("UserData/Анна")).removeRecursively());
    test.dialogs().answerOk();
    EXPECT_FALSE(file.save({"x"}));
    ASSERT_EQ(test.dialogs().boxes().size(), 1u);
    EXPECT_EQ(test.dialogs().boxes().front().text, "Не сохранено.");
    EXPECT_EQ(test.dialogs().boxes().front().icon, platform::MessageIcon::Critical);

    // Once forgotten (a change of user), nothing is saved until it is read again.
    test.becomeUser("Анна");
    // Read again first, so that the save would be allowed and its refusal can be put down to
    // forget() alone.
    file.read();
    file.forget();
    EXPECT_FALSE(file.save({"x"}));
    EXPECT_FALSE(QFileInfo::exists(test.path("UserData/Анна/data.ini")));

    // With no folder current nothing is read or written at all.
    test.state().User_Dir.clear();
    // An empty folder name stops the reading itself, so the state is NotRead and not Missing, and
    // the save after it is refused too.
    EXPECT_EQ(file.read().state, core::UserFileState::NotRead);
    EXPECT_FALSE(file.save({"x"}));
}

TEST(UserFile, AnUnreadableFileCanBeReportedInThePagesWords)
{
    TestRuntime test;
    test.becomeUser("Анна");
    const QString path = test.path("UserData/Анна/data.ini");
    layOut(OnDisk::FolderInItsPlace, path);
    core::UserFile file(test.runtime(), "data.ini", Lines, Cap);
    // The %1 is filled with the full path of the file, as the expected text below shows. The text
    // must be set before read(), which is what raises the message.
    file.setUnreadableText("Файл %1 не прочитан: страница не открыта.");
    test.dialogs().answerOk();

    EXPECT_EQ(file.read().state, core::UserFileState::Unreadable);

    ASSERT_EQ(test.dialogs().boxes().size(), 1u);
    EXPECT_EQ(test.dialogs().boxes().front().text, "Файл " + path + " не прочитан: страница не открыта.");
    EXPECT_EQ(test.dialogs().boxes().front().icon, platform::MessageIcon::Critical);
}
