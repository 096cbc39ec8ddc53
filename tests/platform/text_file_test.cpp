#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/no_file_growth.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <unistd.h>

using namespace platform;

namespace {

// Bytes of a literal, NULs included.
template <std::size_t N>
QByteArray raw(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}

QStringList allFields(FieldReader &reader)
{
    QStringList fields;
    while (!reader.atEnd())
        fields << reader.nextField();
    return fields;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

TEST(FieldReader, ReadsFieldsTheBasicWay)
{
    const QString nul(QChar(0));
    struct Case { const char *what; QByteArray bytes; QStringList fields; };
    const Case cases[] = {
        {"plain fields over lines", raw("a,b,c\r\nd\r\n"), {"a", "b", "c", "d"}},
        {"blanks around an unquoted field", raw("  a , \tb\t\r\n"), {"a", "b"}},
        {"blanks inside an unquoted field stay", raw("a b,c"), {"a b", "c"}},
        {"quoted field keeps commas and blanks", raw("\" a, b \",c\r\n"), {" a, b ", "c"}},
        {"blanks before a quote", raw("x,  \"q\"\r\n"), {"x", "q"}},
        {"text after the closing quote is dropped", raw("\"ab\"cd,e\r\n\"f\" g\r\nh"),
         {"ab", "e", "f", "h"}},
        {"a quoted field runs over a line end", raw("\"a\r\nb\",c"), {"a\r\nb", "c"}},
        {"an unclosed quote runs to the end", raw("\"ab,c\r\nd"), {"ab,c\r\nd"}},
        {"quotes inside an unquoted field stay", raw("a\"b\",c"), {"a\"b\"", "c"}},
        {"empty quotes", raw("\"\",x"), {"", "x"}},
        {"empty fields between commas", raw("a,,b\r\n"), {"a", "", "b"}},
        {"a trailing comma before the line end", raw("a,\r\nb\r\n"), {"a", "", "b"}},
        {"a trailing comma at the very end", raw("a,"), {"a"}},
        {"empty lines give empty fields", raw("a\r\n\r\n\r\nb\r\n"), {"a", "", "", "b"}},
        {"a line of blanks", raw("   \r\nx"), {"", "x"}},
        {"last line without a line end", raw("a\r\nb,c"), {"a", "b", "c"}},
        {"LF-only lines", raw("a,b\nc\n\nd"), {"a", "b", "c", "", "d"}},
        {"CR-only lines", raw("a,b\rc\r\rd\r"), {"a", "b", "c", "", "d"}},
        {"LF CR is two line ends", raw("a\n\rb"), {"a", "", "b"}},
        {"empty file", raw(""), {}},
        {"one line end only", raw("\r\n"), {""}},
        {"coded text", raw("0Km+/w==,9Zx=\r\n"), {"0Km+/w==", "9Zx="}},
        {"Cyrillic in Windows-1251", raw("\xCF\xF0\xE8\xE2\xE5\xF2,\xB9 5\r\n\xA8\xB8"),
         {QString::fromUtf8("Привет"), QString::fromUtf8("№ 5"), QString::fromUtf8("Ёё")}},
        {"NUL bytes are characters", raw("a\0b,\0\r\n"), {"a" + nul + "b", nul}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FieldReader reader(c.bytes);
        EXPECT_TRUE(reader.exists());
        EXPECT_EQ(allFields(reader), c.fields);
        EXPECT_EQ(reader.nextField(), "");  // reading on at the end is harmless
        EXPECT_TRUE(reader.atEnd());
    }
}

TEST(FieldReader, AtEndRightAfterTheLastFieldOfALine)
{
    FieldReader reader(raw("1,2\r\n"));
    EXPECT_EQ(reader.nextField(), "1");
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.nextField(), "2");
    EXPECT_TRUE(reader.atEnd());
}

TEST(FieldReader, NextLineTakesTheRestOfTheLineWhole)
{
    FieldReader reader(raw("a, b \"c\",d\r\n  \"q\" , r\nlast"));
    EXPECT_EQ(reader.nextField(), "a");
    EXPECT_EQ(reader.nextLine(), " b \"c\",d");
    EXPECT_EQ(reader.nextLine(), "  \"q\" , r");
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.nextLine(), "last");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.nextLine(), "");

    FieldReader empties(raw("\r\n\n\rx"));
    EXPECT_EQ(empties.nextLine(), "");
    EXPECT_EQ(empties.nextLine(), "");
    EXPECT_EQ(empties.nextLine(), "");
    EXPECT_EQ(empties.nextLine(), "x");
    EXPECT_TRUE(empties.atEnd());
}

TEST(FieldReader, GarbageEndsWithoutACrash)
{
    std::mt19937 random(1251);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> pick(0, 7);
    const char special[] = {',', '"', '\r', '\n', ' ', '\t', '\0', 'x'};
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        for (int i = 0; i < 300; ++i)
            bytes += pick(random) < 4 ? special[pick(random)] : char(byte(random));
        for (bool byLine : {false, true}) {
            FieldReader reader(bytes);
            qsizetype reads = 0;
            qsizetype characters = 0;
            while (!reader.atEnd() && reads <= bytes.size()) {
                characters += (byLine ? reader.nextLine() : reader.nextField()).size();
                ++reads;
            }
            // Every read moves on, and no read makes up characters.
            EXPECT_TRUE(reader.atEnd()) << "round " << round;
            EXPECT_LE(characters, bytes.size()) << "round " << round;
        }
    }
}

TEST(FieldReader, OpensFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const FieldReader missing = FieldReader::open(dir.filePath("missing.ini"));
    EXPECT_FALSE(missing.exists());
    EXPECT_TRUE(missing.atEnd());

    const FieldReader folder = FieldReader::open(dir.path());
    EXPECT_FALSE(folder.exists());
    EXPECT_TRUE(folder.atEnd());

    putBytes(dir.filePath("empty.ini"), {});
    const FieldReader empty = FieldReader::open(dir.filePath("empty.ini"));
    EXPECT_TRUE(empty.exists());
    EXPECT_TRUE(empty.atEnd());

    putBytes(dir.filePath("data.ini"), raw("\xC4\xE0,1\r\n2\r\n"));
    FieldReader data = FieldReader::open(dir.filePath("data.ini"));
    EXPECT_TRUE(data.exists());
    EXPECT_EQ(allFields(data), QStringList({QString::fromUtf8("Да"), "1", "2"}));

    // Past the cap the file counts as absent.
    FieldReader capped = FieldReader::open(dir.filePath("data.ini"), 5);
    EXPECT_EQ(allFields(capped), QStringList({QString::fromUtf8("Да"), "1"}));
}

TEST(ReadLines, GivesExactlyTheLinesAskedFor)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case { const char *what; QByteArray bytes; int count; QStringList lines; };
    const Case cases[] = {
        {"whole lines with commas and quotes", raw("\"a\",b\r\n c \r\n"), 2, {"\"a\",b", " c "}},
        {"a short file", raw("one\r\ntwo"), 4, {"one", "two", "", ""}},
        {"a file ending in a line end", raw("one\r\n"), 3, {"one", "", ""}},
        {"empty lines", raw("\r\n\r\nthree\r\n"), 3, {"", "", "three"}},
        {"LF-only and CR-only", raw("a\nb\rc"), 3, {"a", "b", "c"}},
        {"fewer lines than the file has", raw("a\r\nb\r\nc\r\n"), 2, {"a", "b"}},
        {"none asked for", raw("a\r\n"), 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath("lines.ini");
        putBytes(path, c.bytes);
        EXPECT_EQ(readLines(path, c.count), c.lines);
    }

    EXPECT_EQ(readLines(dir.filePath("missing.ini"), 3), QStringList({"", "", ""}));
    EXPECT_EQ(readFirstLine(dir.filePath("missing.ini")), "");
    putBytes(dir.filePath("pic.pic"), raw("my picture, 1.jpg\r\nnext\r\n"));
    EXPECT_EQ(readFirstLine(dir.filePath("pic.pic")), "my picture, 1.jpg");
}

TEST(WriteLines, WritesWindows1251WithCrLf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("out.ini");
    putBytes(path, QByteArray(100, 'z'));  // a longer old file is replaced whole

    const QStringList lines = {QString::fromUtf8("№ 1"), "", QString::fromUtf8("Привет, мир")};
    ASSERT_TRUE(writeLines(path, lines));
    EXPECT_EQ(fileBytes(path), raw("\xB9 1\r\n\r\n\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0\r\n"));
    EXPECT_EQ(readLines(path, 3), lines);
    EXPECT_EQ(entries(dir.path()), QStringList({"out.ini"}));  // no temporary file left

    ASSERT_TRUE(writeLines(path, {}));
    EXPECT_EQ(fileBytes(path), QByteArray());

    ASSERT_TRUE(writeBytes(path, raw("\x00\xFF\r")));
    EXPECT_EQ(fileBytes(path), raw("\x00\xFF\r"));
    EXPECT_EQ(entries(dir.path()), QStringList({"out.ini"}));
}

namespace {

// A place where a write cannot succeed; `prepare` returns the path written to.
struct FailingPlace
{
    const char *name;
    std::function<QString(const QString &root)> prepare;
    bool needsNonRoot;
};

void PrintTo(const FailingPlace &place, std::ostream *out)
{
    *out << place.name;
}

class FailedWrite : public ::testing::TestWithParam<FailingPlace>
{
};

} // namespace

TEST_P(FailedWrite, LeavesTheOldFileAsItWas)
{
    const FailingPlace &place = GetParam();
    if (place.needsNonRoot && geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = place.prepare(dir.path());
    const QString folder = QFileInfo(target).absolutePath();
    const QStringList before = entries(folder);
    const QByteArray old = fileBytes(target);

    const std::pair<const char *, std::function<bool()>> writers[] = {
        {"writeLines", [&] { return writeLines(target, {"new", "lines"}); }},
        {"writeBytes", [&] { return writeBytes(target, "new bytes"); }},
    };
    for (const auto &[name, write] : writers) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(write());
        EXPECT_EQ(fileBytes(target), old);
        EXPECT_EQ(entries(folder), before);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(
    TextFile, FailedWrite,
    ::testing::Values(
        FailingPlace{"MissingFolder",
                     [](const QString &root) { return root + "/gone/user/settings.ini"; }, false},
        FailingPlace{"TargetIsFolder",
                     [](const QString &root) {
                         QDir(root).mkdir("settings.ini");
                         putBytes(root + "/settings.ini/inner.ini", "old\r\n");
                         return root + "/settings.ini";
                     },
                     false},
        FailingPlace{"ReadOnlyFolder",
                     [](const QString &root) {
                         const QString folder = root + "/user";
                         QDir(root).mkdir("user");
                         putBytes(folder + "/settings.ini", "old\r\n");
                         QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
                         return folder + "/settings.ini";
                     },
                     true}),
    [](const ::testing::TestParamInfo<FailingPlace> &place) {
        return std::string(place.param.name);
    });

TEST(WriteLines, AFullDiskLeavesTheOldFileAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("settings.ini");
    putBytes(target, "old\r\n");
    {
        NoFileGrowth full;
        EXPECT_FALSE(writeLines(target, {"new", "lines"}));
        EXPECT_FALSE(writeBytes(target, "new bytes"));
    }
    EXPECT_EQ(fileBytes(target), QByteArray("old\r\n"));
    EXPECT_EQ(entries(dir.path()), QStringList({"settings.ini"}));
}

TEST(AppendLine, AppendsCrLfLinesInWindows1251)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("debug.txt");
    ASSERT_TRUE(appendLine(path, QString::fromUtf8("Старт")));
    ASSERT_TRUE(appendLine(path, "2"));
    EXPECT_EQ(fileBytes(path), raw("\xD1\xF2\xE0\xF0\xF2\r\n" "2\r\n"));
    EXPECT_FALSE(appendLine(dir.filePath("gone/debug.txt"), "x"));
    EXPECT_FALSE(QFile::exists(dir.filePath("gone")));
}
