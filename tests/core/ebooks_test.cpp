/*
 * Runs the registry functions and the opening of e-books against real files in temporary folders.
 * One fixture works on a store alone; the other adds a program folder with book files, and
 * services that record starts, boxes and window calls. An opening goes through open() into
 * core::Open_Book, and its result is then read from several sides: the programs started, the page
 * found in the store, and what was shown to the user. The store's file appears only once something
 * has been written to it, so several tests take its absence as proof that the registry was left
 * alone.
 */
#include "core/book_titles.h"
#include "core/ebooks.h"
#include "core/registry.h"
#include "platform/registry_store.h"
#include "support/file_bytes.h"
#include "core/user_file.h"
#include "support/test_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

using core::Create_Key;
using core::Read_Value;
using core::RegistryRoot;
using core::Write_Value;

namespace {

// Spelled out here, so if core::Open_Book wrote the page under another value name, the reads below
// would give "Error".
const QString Page = QStringLiteral("LastViewedPage");
const QString Missing = QStringLiteral("Необходимый файл не найден или поврежден!");

// Each test gets a new fixture and so begins with no registry file. The members are built in the
// order they stand: file needs the path of dir, and store needs file.
class RegistryValues : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("registry.txt"));
    platform::RegistryStore store{file};
};

// A program whose folder holds the given e-books, with a registry of its own.
class EBookOpener : public ::testing::Test {
protected:
    // Must run before a book is opened, or the opener reports the program as missing. A failed
    // ASSERT in here leaves only this helper; the calling test goes on.
    void addBooks(std::initializer_list<int> books)
    {
        QDir().mkpath(test.path(QStringLiteral("Data")));
        for (const int book : books) {
            QFile program(bookFile(book));
            ASSERT_TRUE(program.open(QIODevice::WriteOnly));
            // Two bytes are enough, as the tests look at what the launcher was asked to start and
            // not at a running program.
            program.write("MZ");
        }
    }
    QString bookFile(int book) const { return test.path(QStringLiteral("Data/book%1.exe").arg(book)); }
    // Book and page are passed as text, so a test can hand over what is no number at all, such as
    // "1x" or an empty page.
    void open(const QString &book, const QString &page) { core::Open_Book(test.runtime(), store, book, page); }
    // For a number that has no key, such as 7, the path is empty and the answer is empty text, not
    // "Error".
    QString lastPage(int book) const { return Read_Value(store, core::bookKey(book), Page); }
    // Gives the programs in the order of their starts, and checks on the way that none got an
    // argument: the page reaches a book through the registry alone. The record is not cleared, so
    // a second call returns the earlier starts again.
    QStringList started()
    {
        QStringList programs;
        for (const auto &start : test.launcher().starts) {
            EXPECT_TRUE(start.arguments.isEmpty()) << start.program.toStdString();
            programs << start.program;
        }
        return programs;
    }

    TestRuntime test;
    QTemporaryDir configDir;
    // The subfolder does not exist at first. The tests that read a page back pass only if the
    // store makes it when writing.
    QString file = configDir.filePath(QStringLiteral("lumiket/registry.txt"));
    platform::RegistryStore store{file};
};

} // namespace

// The name must match to the letter. Lower case, a blank at the end, a bare prefix and the usual
// short form all give None.
TEST_F(RegistryValues, RootsAreKnownByTheirExactNames)
{
    const struct {
        const char *name;
        RegistryRoot root;
    } cases[] = {
        {"HKEY_CLASSES_ROOT", RegistryRoot::ClassesRoot},
        {"HKEY_CURRENT_USER", RegistryRoot::CurrentUser},
        {"HKEY_LOCAL_MACHINE", RegistryRoot::LocalMachine},
        {"HKEY_USERS", RegistryRoot::Users},
        {"HKEY_PERFORMANCE_DATA", RegistryRoot::PerformanceData},
        {"HKEY_CURRENT_CONFIG", RegistryRoot::CurrentConfig},
        {"HKEY_DYN_DATA", RegistryRoot::DynData},
        {"hkey_current_user", RegistryRoot::None},
        {"HKEY_CURRENT_USER ", RegistryRoot::None},
        {"HKEY_", RegistryRoot::None},
        {"HKCU", RegistryRoot::None},
        {"", RegistryRoot::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::Get_Root(QString::fromUtf8(c.name)), c.root) << c.name;
}

// Only the first backslash parts root from subkey, so of two in a row the second stays at the head
// of the subkey. Without any backslash the whole text is the root's name. An unknown root still
// yields its subkey, so a caller has to test root and not whether subKey is empty.
TEST_F(RegistryValues, APathSplitsAtItsFirstBackslash)
{
    const struct {
        const char *path;
        RegistryRoot root;
        const char *subKey;
    } cases[] = {
        {"HKEY_CURRENT_USER\\Software\\ExeBook\\Books", RegistryRoot::CurrentUser, "Software\\ExeBook\\Books"},
        {"HKEY_USERS", RegistryRoot::Users, ""},
        {"HKEY_LOCAL_MACHINE\\", RegistryRoot::LocalMachine, ""},
        {"HKEY_LOCAL_MACHINE\\\\Двойной", RegistryRoot::LocalMachine, "\\Двойной"},
        {"HKEY_SOMETHING\\Software", RegistryRoot::None, "Software"},
        {"\\Software", RegistryRoot::None, "Software"},
    };
    for (const auto &c : cases) {
        const core::SplitKeyPath split = core::Split_Key(QString::fromUtf8(c.path));
        EXPECT_EQ(split.root, c.root) << c.path;
        EXPECT_EQ(split.subKey, QString::fromUtf8(c.subKey)) << c.path;
    }
}

TEST_F(RegistryValues, AWrittenValueReadsBackUnderItsRoot)
{
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\ExeBook\\Books\\А. Лумикет\\Гармония");
    Create_Key(store, key);
    // The keys above it are made too: each takes a value.
    for (const char *parent : {"HKEY_CURRENT_USER\\Software", "HKEY_CURRENT_USER\\Software\\ExeBook\\Books\\А. Лумикет"}) {
        // A write makes no key, so reading the probe back proves that Create_Key had made this
        // parent as well.
        Write_Value(store, QString::fromUtf8(parent), QStringLiteral("probe"), QStringLiteral("1"));
        EXPECT_EQ(Read_Value(store, QString::fromUtf8(parent), QStringLiteral("probe")), "1") << parent;
    }
    Write_Value(store, key, Page, QStringLiteral("286"));
    EXPECT_EQ(Read_Value(store, key, Page), "286");

    // Another root is another tree.
    const QString machineKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\ExeBook");
    EXPECT_EQ(Read_Value(store, machineKey, Page), "Error");
    Create_Key(store, machineKey);
    Write_Value(store, machineKey, Page, QStringLiteral("1470"));
    EXPECT_EQ(Read_Value(store, machineKey, Page), "1470");
    EXPECT_EQ(Read_Value(store, key, Page), "286");
}

// A write to a key that does not exist is dropped without a word, so Create_Key has to come first.
TEST_F(RegistryValues, WritingNeedsAnExistingKey)
{
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Нет такого");
    Write_Value(store, key, Page, QStringLiteral("52"));
    EXPECT_EQ(Read_Value(store, key, Page), "Error");
    EXPECT_FALSE(QFile::exists(file));   // no key was made
}

TEST_F(RegistryValues, AnUnknownRootTouchesNothing)
{
    Create_Key(store, QStringLiteral("HKEY_CURRENT_USER\\Software\\Ключ"));
    Write_Value(store, QStringLiteral("HKEY_CURRENT_USER\\Software\\Ключ"), Page, QStringLiteral("1"));
    // Taken after a good write, so there is a file to compare. One path below differs from the
    // good key only in the case of its root; a match blind to case would turn the stored "1" into
    // "2".
    const QByteArray before = fileBytes(file);

    for (const char *path : {"HKEY_SOMETHING\\Software\\Ключ", "hkey_current_user\\Software\\Ключ", "HKEY_",
                             "Software\\Ключ", ""}) {
        const QString keyPath = QString::fromUtf8(path);
        Create_Key(store, keyPath);
        Write_Value(store, keyPath, Page, QStringLiteral("2"));
        const QString read = Read_Value(store, keyPath, Page);
        // An unknown root reads as empty text, whereas a missing key or value under a known root
        // reads as "Error".
        EXPECT_TRUE(read.isEmpty()) << path;
    }
    EXPECT_EQ(fileBytes(file), before);   // no key was made
}

// Blanks are dropped at the front only: "   52 " comes back as "52 ". A text of 255 characters or
// more is not cut to 254 but gives "Error".
TEST_F(RegistryValues, ReadingGivesErrorForWhatIsNotThere)
{
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Значения");
    Create_Key(store, key);
    const struct {
        const char *what;
        QString written;   // null: nothing written
        QString read;
    } cases[] = {
        {"no value", QString(), QStringLiteral("Error")},
        {"a page", QStringLiteral("286"), QStringLiteral("286")},
        {"empty", QStringLiteral(""), QStringLiteral("")},
        {"leading blanks", QStringLiteral("   52 "), QStringLiteral("52 ")},
        {"only blanks", QStringLiteral("   "), QStringLiteral("")},
        {"254 characters fit", QString(254, QLatin1Char('7')), QString(254, QLatin1Char('7'))},
        {"255 characters do not", QString(255, QLatin1Char('7')), QStringLiteral("Error")},
        {"nor does more", QString(1000, QChar(0x0416)), QStringLiteral("Error")},
    };
    int n = 0;
    for (const auto &c : cases) {
        // Each case has a value name of its own, v1, v2 and so on, so "no value" cannot find what
        // another case wrote.
        const QString name = QStringLiteral("v%1").arg(++n);
        // isNull, not isEmpty: the "empty" case must be written, or it would read as "Error"
        // instead of "".
        if (!c.written.isNull())
            Write_Value(store, key, name, c.written);
        EXPECT_EQ(Read_Value(store, key, name), c.read) << c.what;
    }
    // v2 does exist under the neighbouring key; here the key itself is missing, and the answer is
    // the same.
    EXPECT_EQ(Read_Value(store, QStringLiteral("HKEY_CURRENT_USER\\Software\\Нет"), QStringLiteral("v2")), "Error");
}

// Book five is no exception here: with page "0" it starts directly like the others. The loop runs
// to core::BookCount, so the list given to addBooks must cover that many books.
TEST_F(EBookOpener, PageZeroStartsTheBookAndTouchesNoRegistry)
{
    addBooks({1, 2, 3, 4, 5, 6});
    QStringList expected;
    for (int book = 1; book <= core::BookCount; ++book) {
        open(QString::number(book), QStringLiteral("0"));
        expected << bookFile(book);
    }
    EXPECT_EQ(started(), expected);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(test.dialogs().boxes().empty());
}

TEST_F(EBookOpener, APageIsWrittenUnderTheBooksKeyBeforeTheStart)
{
    addBooks({2, 6});
    open(QStringLiteral("6"), QStringLiteral("286"));

    // Put together by hand except for the title, so that bookKey is checked against something
    // other than itself.
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\ExeBook\\Books\\А. Лумикет\\")
                        + core::BookTitle(6);
    EXPECT_EQ(core::bookKey(6), key);
    EXPECT_EQ(Read_Value(store, key, Page), "286");
    EXPECT_EQ(started(), QStringList{bookFile(6)});

    // A second opening overwrites the page; other books keep theirs.
    open(QStringLiteral("2"), QStringLiteral("52"));
    open(QStringLiteral("6"), QStringLiteral("1470"));
    EXPECT_EQ(lastPage(6), "1470");
    EXPECT_EQ(lastPage(2), "52");
    EXPECT_EQ(started(), (QStringList{bookFile(6), bookFile(2), bookFile(6)}));
    EXPECT_TRUE(test.dialogs().boxes().empty());
}

// The page is compared as text, not as a number, so "00" is written like any other page. trimmed()
// allows for the reading, which drops leading blanks: " 0" comes back as "0". For the empty page,
// "" instead of "Error" shows that it was written.
TEST_F(EBookOpener, OnlyTheTextZeroMeansNoPage)
{
    addBooks({4});
    for (const char *page : {"00", " 0", ""}) {
        open(QStringLiteral("4"), QString::fromUtf8(page));
        EXPECT_EQ(Read_Value(store, core::bookKey(4), Page), QString::fromUtf8(page).trimmed()) << page;
    }
    EXPECT_EQ(started().size(), 3u);
}

// With a page, book five is handed to a window together with that page; the opener itself neither
// starts the program nor writes to the registry.
TEST_F(EBookOpener, BookFiveWithAPageGoesToItsChooser)
{
    addBooks({5});
    for (const char *page : {"141", "299"})
        open(QStringLiteral("5"), QString::fromUtf8(page));
    EXPECT_TRUE(test.launcher().starts.empty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(test.dialogs().boxes().empty());
    EXPECT_EQ(test.windows().calls, (QStringList{"book5:141", "book5:299"}));

    open(QStringLiteral("5"), QStringLiteral("0"));
    EXPECT_EQ(started(), QStringList{bookFile(5)});
}

TEST_F(EBookOpener, AMissingOrUnstartableBookIsReported)
{
    addBooks({1});
    // The path exists, so a mere test for existence would let it through to the launcher; the
    // expected count of attempts is 0.
    QDir().mkpath(bookFile(2));   // a folder is no program
    const struct {
        const char *what;
        const char *book;
        const char *page;
        bool starts;            // what the launcher answers
        std::size_t attempts;   // starts the launcher saw
    } cases[] = {
        {"book3.exe missing, with a page", "3", "52", true, 0},
        {"book3.exe missing, where the reader stopped", "3", "0", true, 0},
        {"a folder in place of the program", "2", "10", true, 0},
        {"the system cannot run it", "1", "0", false, 1},
        {"the system cannot run it, with a page", "1", "7", false, 1},
    };
    for (const auto &c : cases) {
        // All cases share one fixture, so the starts and boxes of the case before must go first.
        // One answer is then queued for the one box expected.
        test.launcher().starts.clear();
        test.launcher().programsStart = c.starts;
        test.dialogs().clear();
        test.dialogs().answerOk();
        open(QString::fromUtf8(c.book), QString::fromUtf8(c.page));

        EXPECT_EQ(test.launcher().starts.size(), c.attempts) << c.what;
        // ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(test.dialogs().boxes().size(), 1u) << c.what;
        const ScriptedDialogs::Box &box = test.dialogs().boxes().front();
        EXPECT_EQ(box.text, Missing) << c.what;
        EXPECT_EQ(box.icon, platform::MessageIcon::Critical) << c.what;
        EXPECT_TRUE(box.title.isEmpty()) << c.what;
        // The page is written whether or not the program is there.
        if (QString::fromUtf8(c.page) != "0") {
            // The store is not emptied between cases, but each book here has a single case with a
            // page, so the value found is from this opening.
            EXPECT_EQ(lastPage(QString::fromUtf8(c.book).toInt()), QString::fromUtf8(c.page)) << c.what;
        }
    }
}

TEST_F(EBookOpener, ABookNumberOutsideOneToSixDoesNothing)
{
    // All six programs are there and the page is not "0", so a number wrongly let through would
    // leave a start, a registry file, a box or a window call.
    addBooks({1, 2, 3, 4, 5, 6});
    for (const char *book : {"0", "7", "-1", "", "x", "1x"})
        open(QString::fromUtf8(book), QStringLiteral("52"));
    EXPECT_TRUE(test.launcher().starts.empty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(test.dialogs().boxes().empty());
    EXPECT_TRUE(test.windows().calls.isEmpty());
    EXPECT_TRUE(core::bookKey(0).isEmpty());
    EXPECT_TRUE(core::bookKey(7).isEmpty());
}

TEST_F(EBookOpener, ADamagedStoreOverItsCapIsLeftAsItIsAndTheReaderIsTold)
{
    addBooks({2});
    QDir().mkpath(QFileInfo(file).path());
    // The filler alone is as long as the cap, so the header line takes the file over it.
    const QByteArray damaged = "[HKEY_CURRENT_USER\\Software]\n" + QByteArray(platform::MaxRegistryBytes, 'x');
    putBytes(file, damaged);
    test.dialogs().answerOk();
    open(QStringLiteral("2"), QStringLiteral("52"));
    EXPECT_EQ(fileBytes(file), damaged);
    ASSERT_EQ(test.dialogs().boxes().size(), 1u);
    // The box names the file, so the user can tell which one is damaged.
    EXPECT_TRUE(test.dialogs().boxes().front().text.contains(file));
    EXPECT_EQ(started(), QStringList{bookFile(2)});   // the book still opens
}
