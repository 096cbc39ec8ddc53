/*
 * Checks a registry that lives in one text file, with keys as bracketed lines and values as
 * name=text lines under them. The fixture gives a test its own folder, a path in it and a store on
 * that path. A test makes changes through the store, then reads them back through the same store,
 * through a second one or from the raw bytes. A key other than a root has to be created before it
 * takes a value, and the failure code read right after a refusal tells its reason. Two tests
 * outside the fixture cover text rewriting and the default path.
 */
#include "platform/registry_store.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using platform::RegistryStore;

namespace {

const QString BookKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\ExeBook\\Books\\А. Лумикет\\Жизнь без обид");

class RegistryStoreTest : public ::testing::Test {
protected:
    // Whether the key is there: a value set under it reads back. A key that
    // is not there takes no value and writes nothing.
    bool keyIsThere(const QString &keyPath)
    {
        // The check has a side effect: where the key is there, it leaves a value named probe in
        // the file. The key path itself is the text, so a text left by an earlier call with
        // another path would not match.
        const QString name = QStringLiteral("probe");
        if (!store.setValue(keyPath, name, keyPath)) {
            // A write error also returns false, so the code must be NoKey; otherwise a failed
            // write would pass as an absent key.
            EXPECT_EQ(store.lastFailure(), RegistryStore::Failure::NoKey) << keyPath.toStdString();
            return false;
        }
        EXPECT_EQ(store.value(keyPath, name), std::optional(keyPath)) << keyPath.toStdString();
        return true;
    }

    // The order matters: the path needs the folder, and the store needs the path.
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("config/lumiket/registry.txt"));
    RegistryStore store{file};
};

} // namespace

TEST_F(RegistryStoreTest, ValuesSurviveTheFileAndAnotherStoreObject)
{
    // Names and texts that the file's own syntax uses must come back unchanged.
    const struct {
        // A bare = would end a name early, a leading [ or # would turn the line into a key or a
        // comment, and a raw line end would split the value. Text that already looks like an
        // escape, such as %41, must not come back as A.
        QString name;
        QString text;
    } values[] = {
        {QStringLiteral("LastViewedPage"), QStringLiteral("286")},
        {QStringLiteral("Пустое"), QString()},
        {QStringLiteral("Пробелы"), QStringLiteral("  286  ")},
        {QStringLiteral("a=b"), QStringLiteral("x=y=z")},
        {QStringLiteral("[not a key]"), QStringLiteral("[not a key]")},
        {QStringLiteral("#not a comment"), QStringLiteral("#not a comment")},
        {QStringLiteral("100%"), QStringLiteral("%41 stays %41, 50%")},
        {QStringLiteral("lines"), QStringLiteral("one\r\ntwo\nthree\rfour\tfive")},
        {QString(), QStringLiteral("the key's default value")},
    };
    ASSERT_TRUE(store.createKey(BookKey));
    for (const auto &value : values)
        ASSERT_TRUE(store.setValue(BookKey, value.name, value.text)) << value.name.toStdString();

    const RegistryStore other(file);
    for (const auto &value : values)
        EXPECT_EQ(other.value(BookKey, value.name), std::optional(value.text)) << value.name.toStdString();

    // The key path itself is kept literally, backslashes and Cyrillic included.
    EXPECT_TRUE(fileBytes(file).contains(("[" + BookKey + "]\n").toUtf8()));
}

TEST_F(RegistryStoreTest, CreatingAKeyCreatesTheKeysAboveIt)
{
    const QString deep = QStringLiteral("HKEY_CURRENT_USER\\Один\\Два\\Три");
    EXPECT_FALSE(keyIsThere(QStringLiteral("HKEY_CURRENT_USER\\Один")));
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_TRUE(store.createKey(deep));

    for (const char *path : {"HKEY_CURRENT_USER", "HKEY_CURRENT_USER\\Один", "HKEY_CURRENT_USER\\Один\\Два",
                             "HKEY_CURRENT_USER\\Один\\Два\\Три", "hkey_current_user\\ОДИН\\два",
                             "HKEY_CURRENT_USER\\\\Один\\Два\\"})
        EXPECT_TRUE(keyIsThere(QString::fromUtf8(path))) << path;
    // Три was made under Два, so the same name directly under Один is still absent. A path that is
    // empty or holds just backslashes names no key.
    for (const char *path : {"HKEY_CURRENT_USER\\Два", "HKEY_CURRENT_USER\\Один\\Три",
                             "HKEY_LOCAL_MACHINE\\Один", "", "\\\\"})
        EXPECT_FALSE(keyIsThere(QString::fromUtf8(path))) << path;

    // Creating an existing key again keeps its values.
    ASSERT_TRUE(store.setValue(deep, QStringLiteral("v"), QStringLiteral("1")));
    ASSERT_TRUE(store.createKey(deep));
    EXPECT_EQ(store.value(deep, QStringLiteral("v")), std::optional<QString>(QStringLiteral("1")));
}

TEST_F(RegistryStoreTest, AValueNeedsAnExistingKey)
{
    EXPECT_FALSE(store.setValue(BookKey, QStringLiteral("LastViewedPage"), QStringLiteral("286")));
    EXPECT_EQ(store.lastFailure(), RegistryStore::Failure::NoKey);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(store.createKey(QString()));
    EXPECT_EQ(store.lastFailure(), RegistryStore::Failure::NoKey);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(store.value(BookKey, QStringLiteral("LastViewedPage")), std::nullopt);

    // A root is always there and holds values itself.
    ASSERT_TRUE(store.setValue(QStringLiteral("HKEY_USERS"), QStringLiteral("v"), QStringLiteral("1")));
    EXPECT_EQ(store.lastFailure(), RegistryStore::Failure::None);
    EXPECT_EQ(store.value(QStringLiteral("HKEY_USERS"), QStringLiteral("v")), std::optional<QString>(QStringLiteral("1")));
}

TEST_F(RegistryStoreTest, NamesCompareWithoutCaseAndKeepTheirFirstSpelling)
{
    ASSERT_TRUE(store.createKey(BookKey));
    ASSERT_TRUE(store.setValue(BookKey, QStringLiteral("LastViewedPage"), QStringLiteral("52")));
    ASSERT_TRUE(store.setValue(BookKey.toUpper(), QStringLiteral("lastviewedpage"), QStringLiteral("1470")));

    EXPECT_EQ(store.value(BookKey, QStringLiteral("LastViewedPage")), std::optional<QString>(QStringLiteral("1470")));
    // Lookups cannot tell which spelling was stored, so the bytes are checked. Counting [ finds
    // the key lines because no name or text in this test contains one; storing the upper-case path
    // as keys of its own would raise the count above 6.
    const QByteArray bytes = fileBytes(file);
    EXPECT_TRUE(bytes.contains("LastViewedPage=1470\n"));
    EXPECT_FALSE(bytes.contains("lastviewedpage"));
    EXPECT_EQ(bytes.count('['), 6);   // the five keys above the book's key, and the key
}

TEST_F(RegistryStoreTest, StoresOnOneFileSeeEachOthersChanges)
{
    // The second store is built before the file exists, then writes under a key that the first one
    // made. A store that kept its own copy of the file would refuse that key, or drop the other
    // store's value on its next write.
    RegistryStore second(file);
    ASSERT_TRUE(store.createKey(BookKey));
    ASSERT_TRUE(second.setValue(BookKey, QStringLiteral("a"), QStringLiteral("from the second")));
    ASSERT_TRUE(store.setValue(BookKey, QStringLiteral("b"), QStringLiteral("from the first")));

    EXPECT_EQ(store.value(BookKey, QStringLiteral("a")), std::optional<QString>(QStringLiteral("from the second")));
    EXPECT_EQ(second.value(BookKey, QStringLiteral("b")), std::optional<QString>(QStringLiteral("from the first")));
}

TEST_F(RegistryStoreTest, DamagedFilesGiveWhatCanBeRead)
{
    // The padding is exactly as long as the cap, so any text before it pushes what follows past
    // the cap. In the last case 4 bytes of key line, cap - 8 of padding and a line end leave room
    // for 3 bytes, so the cap falls after v=1 in v=12345678. That piece must not be read as the
    // value 1, although an unfinished last line counts when the file is whole.
    const QByteArray pad(platform::MaxRegistryBytes, '#');
    const struct {
        const char *what;
        QByteArray bytes;
        const char *key;       // the key looked up
        const char *expected;  // the value "v" under it; nullptr: none
    } cases[] = {
        {"binary garbage", raw("\x00\xff\xfe[\x01=\x80\n\x00=\x00\n]]\n"), "A", nullptr},
        {"CR LF line ends", "[A\\B]\r\nv=1\r\n", "A\\B", "1"},
        {"no line end at the end", "[A]\nv=1", "A", "1"},
        {"a key line torn", "[A]\nv=1\n[A\\B", "A", "1"},
        {"values of a torn key line are dropped", "[A]\nv=1\n[A\\B\nv=2\n", "A", "1"},
        {"a value before any key", "v=0\n[A]\nw=1\n", "A", nullptr},
        {"a line without =", "[A]\nv\n", "A", nullptr},
        {"the later of two values", "[A]\nv=1\nv=2\n", "A", "2"},
        {"a key named twice", "[A]\nv=1\n[B]\n[A]\nw=2\n", "A", "1"},
        {"a key found with its parents", "[A\\B\\C]\n", "A\\B", nullptr},
        {"broken escapes stay", "[A]\nv=%4%zz%\n", "A", "%4%zz%"},
        {"invalid UTF-8", "[A]\nv=\xff\xfe\n", "A", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"an empty key line", "[]\nv=1\n", "", nullptr},
        {"beyond the cap: before it", "[A]\nv=1\n" + pad + "\n[B]\nv=2\n", "A", "1"},
        {"beyond the cap: after it", "[A]\nv=1\n" + pad + "\n[B]\nv=2\n", "B", nullptr},
        {"the line torn by the cap", "[A]\n" + pad.left(pad.size() - 8) + "\nv=12345678\n", "A", nullptr},
    };
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    for (const auto &c : cases) {
        putBytes(file, c.bytes);
        const std::optional<QString> value = store.value(QString::fromUtf8(c.key), QStringLiteral("v"));
        const std::optional<QString> expected =
            c.expected ? std::optional(QString::fromUtf8(c.expected)) : std::nullopt;
        EXPECT_EQ(value, expected) << c.what;

        // A file over the cap is never changed (see AFileOverTheCapIsNeverChanged).
        if (c.bytes.size() > platform::MaxRegistryBytes) {
            EXPECT_FALSE(store.createKey(QStringLiteral("A\\Новый"))) << c.what;
            EXPECT_EQ(store.lastFailure(), RegistryStore::Failure::TooLarge) << c.what;
            EXPECT_TRUE(fileBytes(file) == c.bytes) << c.what;
            continue;
        }
        // Whatever else was there, the store goes on working and writes a clean file.
        ASSERT_TRUE(store.createKey(QStringLiteral("A\\Новый"))) << c.what;
        ASSERT_TRUE(store.setValue(QStringLiteral("A\\Новый"), QStringLiteral("v"), QStringLiteral("ok"))) << c.what;
        EXPECT_EQ(RegistryStore(file).value(QStringLiteral("a\\новый"), QStringLiteral("v")),
                  std::optional<QString>(QStringLiteral("ok"))) << c.what;
    }
}

// What a change writes back reads back the same, escapes, parents and case folding included.
TEST(RegistryStoreText, ARewrittenFileReadsBackTheSame)
{
    // The doubled and the trailing backslash go, and the missing parent [A] gets a line before its
    // child. V=2 replaces the text of v=1 but keeps the first spelling, which gives v=2. %3D stays
    // escaped because a bare = would end the name, and %0A because a real line end would split the
    // value.
    EXPECT_EQ(platform::rewrittenRegistryText("[A\\\\B\\]\nName%3D=a%0Ab\nv=1\nV=2\n"),
              QByteArray("# lumiket registry values\n[A]\n[A\\B]\nName%3D=a%0Ab\nv=2\n"));
    const QByteArray damaged[] = {
        raw("\x00\xff\xfe[\x01=\x80\n\x00=\x00\n]]\n"),
        "[A]\r\n=\r\n#=x\r\n[=y\r\n%25=%\r\n",
        "[a%5C%5Cb%5D]\n[A]]\nx]=[\n[#]\n",
        "[\xd0\x96\xd0\x98]\n\xd0\xb6=1\n[\xd0\xb6\xd0\xb8]\n\xd0\x96=2\n",
    };
    for (const QByteArray &bytes : damaged) {
        // The first pass may tidy damaged text. The second gets that result and must return it
        // unchanged, or each later change would alter the file a little more.
        const QByteArray once = platform::rewrittenRegistryText(bytes);
        EXPECT_EQ(platform::rewrittenRegistryText(once), once) << bytes.toPercentEncoding().constData();
    }
}

TEST_F(RegistryStoreTest, AFileOverTheCapIsNeverChanged)
{
    // A comment line pads the file to the size given; key A lies within the
    // cap, key B past it when the file is over the cap.
    const auto fileOf = [](qint64 size) {
        const QByteArray head = "[A]\nv=1\n";
        const QByteArray tail = "[B]\nw=2\n";
        return head + QByteArray(size - head.size() - tail.size() - 1, '#') + "\n" + tail;
    };
    // Some of these would leave the content as it is, such as creating a key that is there. They
    // must be refused as well, because the size of the file decides and not the effect of the
    // change.
    const struct {
        const char *what;
        std::function<bool(RegistryStore &)> change;
    } changes[] = {
        {"a new key", [](RegistryStore &r) { return r.createKey(QStringLiteral("A\\Новый")); }},
        {"a key that is there", [](RegistryStore &r) { return r.createKey(QStringLiteral("A")); }},
        {"a new text",
         [](RegistryStore &r) { return r.setValue(QStringLiteral("A"), QStringLiteral("v"), QStringLiteral("2")); }},
        {"the same text",
         [](RegistryStore &r) { return r.setValue(QStringLiteral("A"), QStringLiteral("v"), QStringLiteral("1")); }},
        {"a new value",
         [](RegistryStore &r) { return r.setValue(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("3")); }},
        {"a key past the cap",
         [](RegistryStore &r) { return r.setValue(QStringLiteral("B"), QStringLiteral("w"), QStringLiteral("3")); }},
        {"a root",
         [](RegistryStore &r) { return r.setValue(QStringLiteral("HKEY_USERS"), QStringLiteral("v"), QStringLiteral("3")); }},
    };
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    // Head and tail take 8 bytes each and the line end 1, so size - 17 padding signs give the
    // exact size. At one byte over, just the final line end lies past the cap, so w=2 counts as a
    // torn line and must not be read.
    const QByteArray over = fileOf(platform::MaxRegistryBytes + 1);
    for (const auto &c : changes) {
        SCOPED_TRACE(c.what);
        putBytes(file, over);
        EXPECT_FALSE(c.change(store));
        EXPECT_EQ(store.lastFailure(), RegistryStore::Failure::TooLarge);
        EXPECT_TRUE(fileBytes(file) == over);  // byte for byte
        // What lies within the cap still reads.
        EXPECT_EQ(store.value(QStringLiteral("A"), QStringLiteral("v")), std::optional<QString>(QStringLiteral("1")));
        EXPECT_EQ(store.value(QStringLiteral("B"), QStringLiteral("w")), std::nullopt);

        // A file of exactly the cap is whole, and changes.
        putBytes(file, fileOf(platform::MaxRegistryBytes));
        EXPECT_TRUE(c.change(store));
        EXPECT_EQ(store.lastFailure(), RegistryStore::Failure::None);
        EXPECT_TRUE(store.value(QStringLiteral("B"), QStringLiteral("w")).has_value());
    }
}

TEST_F(RegistryStoreTest, AnUnwritableFileChangesNothing)
{
    // The path is a folder: nothing can be read, and a change fails.
    ASSERT_TRUE(QDir().mkpath(file));
    // A key that is not there gives NoKey even though the file cannot be written. HKEY_USERS needs
    // no creation, so setting a value there gets as far as the write and gives WriteFailed.
    EXPECT_FALSE(keyIsThere(BookKey));
    EXPECT_FALSE(store.createKey(BookKey));
    EXPECT_EQ(store.lastFailure(), RegistryStore::Failure::WriteFailed);
    EXPECT_FALSE(store.setValue(QStringLiteral("HKEY_USERS"), QStringLiteral("v"), QStringLiteral("1")));
    EXPECT_EQ(store.lastFailure(), RegistryStore::Failure::WriteFailed);
    // A text that did not reach the file must not be served from memory.
    EXPECT_EQ(store.value(QStringLiteral("HKEY_USERS"), QStringLiteral("v")), std::nullopt);
    EXPECT_TRUE(QFileInfo(file).isDir());
}

TEST(RegistryStoreDefault, LivesInTheUsersConfigurationFolder)
{
    // The test compares paths and changes no key, so it writes nothing to the user's own file.
    const QString path = RegistryStore::defaultPath();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/lumiket/registry.txt"))) << path.toStdString();
    EXPECT_TRUE(QDir::isAbsolutePath(path)) << path.toStdString();
    EXPECT_EQ(RegistryStore().filePath(), path);
}
