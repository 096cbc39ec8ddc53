/*
 * Exercises reading and writing of line-based text files in Windows-1251. A reader is built from
 * bytes or by opening a file; tests pull fields or whole lines from it until it reports its end,
 * and also check the cap on bytes read and the limit on line length. Both kinds of read move the
 * same position, so they can be mixed within a line. The writing tests replace a file or append to
 * it, then compare bytes and folder listings, also after writes that must fail. Helpers supply
 * numbered data, a pipe of unknown size and the memory in use.
 */
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/no_file_growth.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>
#include <thread>
#include <utility>
#include <vector>

using namespace platform;

namespace {

QStringList allFields(FieldReader &reader)
{
    QStringList fields;
    while (!reader.atEnd())
        fields << reader.nextField();
    return fields;
}

// Hidden entries are listed because a leftover temporary file may have a name that starts with a
// dot. Sorting by name makes two listings comparable.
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
    // A line end closes a field just as a comma does, so the result does not show where a line
    // stopped. CR LF counts as one end, LF CR as two. The empty field after a trailing comma
    // appears only if a line end follows: "a," with CR LF gives a and an empty field, while "a,"
    // at the very end gives a alone.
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
    // Reading 2 also consumes its CR LF. If the line end were left behind, a loop on atEnd() would
    // return one empty field too many.
    EXPECT_EQ(reader.nextField(), "2");
    EXPECT_TRUE(reader.atEnd());
}

TEST(FieldReader, NextLineTakesTheRestOfTheLineWhole)
{
    // nextField() stops right after its comma, so the line read that follows starts with the
    // blank. Line reads leave blanks, commas and quotes as they stand and drop just the line end.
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
            // Each read must take at least one byte, so 300 bytes allow at most 300 reads. A
            // reader that stands still leaves the loop after 301 reads, and the atEnd() check then
            // reports it instead of the test hanging.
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

    // A missing file and a folder both give a reader that is already at its end, so reading needs
    // no check first. exists() is what tells them from an empty file.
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
    // The five bytes are the two letters, the comma, the 1 and the CR. The CR alone ends the line,
    // so no empty field follows.
    EXPECT_EQ(allFields(capped), QStringList({QString::fromUtf8("Да"), "1"}));
}

namespace {

// Lines "0000000" to the given count, each ending in CR LF: a misplaced or
// repeated chunk shows in the lines.
QByteArray numberedLines(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += QByteArray::number(i).rightJustified(7, '0') + "\r\n";
    return bytes;
}

QStringList allLines(FieldReader &reader)
{
    QStringList lines;
    while (!reader.atEnd())
        lines << reader.nextLine();
    return lines;
}

// The lines of the first `cap` bytes, read from memory.
QStringList linesWithin(const QByteArray &bytes, qint64 cap)
{
    // left() returns all the bytes when the cap exceeds their number, so one call serves capped
    // and uncapped cases. A line torn by the cap stays in the result as a shorter last line.
    FieldReader reader(bytes.left(cap));
    return allLines(reader);
}

// The address space the process holds now.
rlim_t addressSpaceInUse()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return rlim_t(statm.readAll().split(' ').value(0).toULongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
}

// Feeds the bytes to a pipe from another thread, for a reader that opens the
// pipe by its /proc path: a file whose size is unknown.
class PipeFeed
{
public:
    // Writing needs its own thread: a pipe holds a limited amount, so a large write made before
    // the reader starts would block. If pipe() fails, no thread starts and isValid() stays false.
    explicit PipeFeed(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        if (::pipe(m_ends) != 0)
            return;
        m_writer = std::thread([this] {
            const char *data = m_bytes.constData();
            qsizetype left = m_bytes.size();
            // write() may take just a part, so the loop goes on from where it stopped. Closing the
            // write end afterwards is what gives the reader its end of file.
            while (left > 0) {
                const ssize_t done = ::write(m_ends[1], data, std::size_t(left));
                if (done <= 0)
                    break;
                data += done;
                left -= done;
            }
            ::close(m_ends[1]);
        });
    }
    ~PipeFeed()
    {
        // Takes what the reader left, so the writer can finish.
        char rest[4096];
        // A reader with a cap stops early and can leave the writer blocked on a full pipe, so
        // joining first would wait for ever. The loop drains the pipe until the writer closes its
        // end and read() returns 0. The read end is closed last, because a write to a pipe without
        // a reader raises SIGPIPE and would end the process.
        while (m_ends[0] >= 0 && ::read(m_ends[0], rest, sizeof rest) > 0) {
        }
        if (m_writer.joinable())
            m_writer.join();
        if (m_ends[0] >= 0)
            ::close(m_ends[0]);
    }
    PipeFeed(const PipeFeed &) = delete;
    PipeFeed &operator=(const PipeFeed &) = delete;

    bool isValid() const { return m_writer.joinable(); }
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(m_ends[0]); }

private:
    QByteArray m_bytes;
    int m_ends[2] = {-1, -1};
    std::thread m_writer;
};

} // namespace

TEST(FieldReaderDeathTest, ReadersTakeOnlyWhatTheFileHolds)
{
    // The child starts anew rather than forking a process with Qt's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openMany = [] {
        bool whole = false;
        {
            // std::exit() does not destroy local objects. The inner block ends before it, so the
            // readers are freed and the temporary folder is removed.
            QTemporaryDir dir;
            const QString small = dir.filePath("small.ini");
            putBytes(small, "abc");
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            // The limit is set on top of what the process already holds, since its libraries take
            // address space before the test begins. It applies to the child, so the test process
            // keeps its own limit.
            limit.rlim_cur = addressSpaceInUse() + rlim_t(256) * 1024 * 1024;
            setrlimit(RLIMIT_AS, &limit);

            // Twenty of each held at once would need 2.5 GB if each took the cap.
            std::vector<FieldReader> readers;
            for (int i = 0; i < 20; ++i) {
                readers.push_back(FieldReader::open(small, MaxReadBytes));
                readers.push_back(FieldReader::open("/proc/self/status", MaxReadBytes));
            }
            whole = true;
            for (std::size_t i = 0; i < readers.size(); i += 2) {
                whole = whole && readers[i].nextLine() == "abc" && !readers[i].cutByCap();
                whole = whole && readers[i + 1].nextLine().startsWith("Name:")
                        && !readers[i + 1].cutByCap();
            }
        }
        std::exit(whole ? 0 : 1);
    };
    // A reader that fails to get memory either ends the child early or gives a wrong text and exit
    // code 1; neither is 0.
    EXPECT_EXIT(openMany(), ::testing::ExitedWithCode(0), "");
}

TEST(FieldReader, TellsWhenTheCapCutItShort)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray bytes = numberedLines(40000);  // 360,000 bytes
    const qint64 size = bytes.size();
    const QString path = dir.filePath("data.ini");
    putBytes(path, bytes);
    putBytes(dir.filePath("empty.ini"), {});

    struct Case { const char *what; QByteArray bytes; qint64 cap; bool cut; };
    const Case cases[] = {
        {"under the default cap", bytes, MaxReadBytes, false},
        {"one byte under the cap", bytes, size + 1, false},
        {"exactly the cap", bytes, size, false},
        {"one byte over the cap", bytes, size - 1, true},
        {"a third of it", bytes, size / 3, true},
        {"a cap of one byte", bytes, 1, true},
        {"a cap of nothing", bytes, 0, true},
        {"an empty file, a cap of nothing", {}, 0, false},
        {"an empty file", {}, MaxReadBytes, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = c.bytes.isEmpty() ? dir.filePath("empty.ini") : path;
        FieldReader reader = FieldReader::open(file, c.cap);
        EXPECT_TRUE(reader.exists());
        EXPECT_EQ(reader.cutByCap(), c.cut);
        EXPECT_EQ(allLines(reader), linesWithin(c.bytes, c.cap));

        // A pipe tells nothing of its size: it is read in chunks.
        PipeFeed pipe(c.bytes);
        ASSERT_TRUE(pipe.isValid());
        // With a small cap the reader stops while the writer may still be blocked; the destructor
        // of pipe releases it at the end of the round.
        FieldReader piped = FieldReader::open(pipe.path(), c.cap);
        EXPECT_TRUE(piped.exists());
        EXPECT_EQ(piped.cutByCap(), c.cut);
        EXPECT_EQ(allLines(piped), linesWithin(c.bytes, c.cap));
    }

    // A /proc file says it is empty but is not.
    FieldReader status = FieldReader::open("/proc/self/status");
    EXPECT_FALSE(status.cutByCap());
    EXPECT_TRUE(status.nextLine().startsWith("Name:"));
    FieldReader statusCapped = FieldReader::open("/proc/self/status", 5);
    EXPECT_TRUE(statusCapped.cutByCap());
    EXPECT_EQ(allLines(statusCapped), QStringList({"Name:"}));

    // A file that cannot be opened has no bytes past the cap, so it is not reported as cut, even
    // with a cap of 0.
    EXPECT_FALSE(FieldReader::open(dir.filePath("missing.ini"), 0).cutByCap());
    EXPECT_FALSE(FieldReader(bytes).cutByCap());
}

TEST(FieldReader, ALineLongerThanTheLimitReadsAsEmpty)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const qsizetype limit = MaxLineBytes;
    const auto bytesOf = [](qsizetype size) { return QByteArray(size, 'a'); };
    struct Line { QString text; bool tooLong = false; };
    const auto lineOf = [](qsizetype size) { return Line{QString(size, 'a')}; };
    // An overlong line comes back with an empty text, just as an empty line does; the flag is what
    // tells them apart.
    const Line damaged{{}, true};
    const QByteArray greeting = raw("\xCF\xF0\xE8\xE2\xE5\xF2, \"1\"");
    const Line greetingLine{QString::fromUtf8("Привет, \"1\"")};

    struct Case { const char *what; QByteArray bytes; std::vector<Line> lines; };
    // The limit counts the bytes before the line end, so limit bytes plus CR LF still fit. An
    // overlong line is skipped together with its line end, and the line after it must come back
    // intact. Skipping just the CR of a CR LF would show up as an extra empty line.
    const Case cases[] = {
        {"one byte under the limit", bytesOf(limit - 1) + "\r\nnext\r\n", {lineOf(limit - 1), {"next"}}},
        {"at the limit", bytesOf(limit) + "\r\nnext\r\n", {lineOf(limit), {"next"}}},
        {"at the limit, LF", bytesOf(limit) + "\nnext", {lineOf(limit), {"next"}}},
        {"at the limit, CR", bytesOf(limit) + "\rnext", {lineOf(limit), {"next"}}},
        {"one byte over, CR LF", bytesOf(limit + 1) + "\r\nnext\r\n", {damaged, {"next"}}},
        {"one byte over, LF", bytesOf(limit + 1) + "\nnext\n", {damaged, {"next"}}},
        {"one byte over, CR", bytesOf(limit + 1) + "\rnext\r", {damaged, {"next"}}},
        {"5 MB, then a normal line", bytesOf(5'000'000) + "\r\n" + greeting + "\r\n",
         {damaged, greetingLine}},
        {"5 MB, CR only", bytesOf(5'000'000) + "\r" + greeting + "\r", {damaged, greetingLine}},
        {"5 MB, LF then CR is two line ends", bytesOf(5'000'000) + "\n\r" + greeting,
         {damaged, {""}, greetingLine}},
        {"between empty lines", "\r\n" + bytesOf(limit + 1) + "\r\n\r\nx",
         {{""}, damaged, {""}, {"x"}}},
        {"two in a row", bytesOf(limit + 1) + "\r\n" + bytesOf(3 * limit) + "\nend",
         {damaged, damaged, {"end"}}},
        {"the last line, without a line end", "first\r\n" + bytesOf(limit + 1),
         {{"first"}, damaged}},
        {"at the limit, the last line without a line end", "first\r\n" + bytesOf(limit),
         {{"first"}, lineOf(limit)}},
    };
    const QString path = dir.filePath("lines.ini");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList texts;
        FieldReader reader(c.bytes);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            // Starts as the opposite of the expected answer, so a read that does not write the
            // flag fails the check below.
            bool tooLong = !c.lines[i].tooLong;
            const QString text = reader.nextLine(limit, &tooLong);
            // Comparing inside EXPECT_TRUE and printing the sizes keeps a mismatch from putting
            // megabytes of text into the log.
            EXPECT_TRUE(text == c.lines[i].text)
                << "line " << i << ": " << text.size() << " characters, not " << c.lines[i].text.size();
            EXPECT_EQ(tooLong, c.lines[i].tooLong) << "line " << i;
            texts << c.lines[i].text;
        }
        EXPECT_TRUE(reader.atEnd());

        // The same bytes in a file read the same.
        putBytes(path, c.bytes);
        FieldReader file = FieldReader::open(path);
        for (const QString &text : texts)
            EXPECT_TRUE(file.nextLine(limit) == text);
        EXPECT_TRUE(file.atEnd());
    }
}

TEST(FieldReader, TheLimitCountsTheRestOfTheLine)
{
    // nextField() has already consumed "ab,", so those three bytes do not count: cdef has 4 bytes
    // and fits, cdefg has 5 and does not.
    FieldReader reader(raw("ab,cdef\r\nab,cdefg\r\n\r\nx"));
    bool tooLong = true;
    EXPECT_EQ(reader.nextField(), "ab");
    EXPECT_EQ(reader.nextLine(4, &tooLong), "cdef");
    EXPECT_FALSE(tooLong);
    EXPECT_EQ(reader.nextField(), "ab");
    EXPECT_EQ(reader.nextLine(4, &tooLong), "");
    EXPECT_TRUE(tooLong);
    EXPECT_EQ(reader.nextLine(0, &tooLong), "");  // an empty line fits any limit
    EXPECT_FALSE(tooLong);
    EXPECT_EQ(reader.nextLine(0, &tooLong), "");
    EXPECT_TRUE(tooLong);
    EXPECT_TRUE(reader.atEnd());
    // The flag is written at the end too, which clears the true left by the read before.
    EXPECT_EQ(reader.nextLine(0, &tooLong), "");  // at the end
    EXPECT_FALSE(tooLong);

    // Without a limit a line of any length comes back whole.
    FieldReader unbounded(QByteArray(MaxLineBytes + 1, 'a') + "\r\nnext");
    EXPECT_EQ(unbounded.nextLine().size(), MaxLineBytes + 1);
    EXPECT_EQ(unbounded.nextLine(), "next");
}

TEST(FieldReader, FindsLineEndsAtAnyDistance)
{
    // Lines end at every kind of line end, at distances around the steps in
    // which a line end is searched for.
    for (const qsizetype size : {0, 1, 255, 256, 257, 767, 768, 769, 65535, 65536, 65537, 200000}) {
        for (const char *end : {"\r\n", "\n", "\r"}) {
            SCOPED_TRACE(testing::Message() << size << " bytes, line end " << QByteArray(end).toHex().constData());
            const QByteArray bytes = QByteArray(size, 'a') + end + "b" + end + QByteArray(size, 'c');
            // The first limit just fits the long line and is at least 1 because the line b needs a
            // byte. The second, 2^40, lies far past the data, so the search has to stop at the end
            // of the data as well as at the limit.
            for (const qsizetype maxLineBytes : {qMax<qsizetype>(size, 1), qsizetype(1) << 40}) {
                FieldReader reader(bytes);
                EXPECT_EQ(reader.nextLine(maxLineBytes), QString(size, 'a'));
                EXPECT_EQ(reader.nextLine(maxLineBytes), "b");
                EXPECT_EQ(reader.nextLine(maxLineBytes), QString(size, 'c'));
                EXPECT_TRUE(reader.atEnd());
            }
        }
    }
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
    FieldReader written = FieldReader::open(path);
    for (const QString &line : lines)
        EXPECT_EQ(written.nextLine(), line);
    EXPECT_TRUE(written.atEnd());
    EXPECT_EQ(entries(dir.path()), QStringList({"out.ini"}));  // no temporary file left

    ASSERT_TRUE(writeLines(path, {}));
    EXPECT_EQ(fileBytes(path), QByteArray());

    // writeBytes() neither converts the bytes nor adds a line end, so the NUL and the lone CR stay
    // as given.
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
    // Set where the failure rests on folder permissions, which do not hold root back.
    bool needsNonRoot;
};

// GoogleTest finds this function by its name and uses it to print the parameter; without it the
// struct would appear as raw bytes.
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
    // prepare() creates the old content, so it has to run before the listing and the bytes are
    // taken for comparison.
    const QString target = place.prepare(dir.path());
    const QString folder = QFileInfo(target).absolutePath();
    const QStringList before = entries(folder);
    const QByteArray old = fileBytes(target);

    // Both writers run on the same place in turn, so anything the first one leaves behind shows in
    // the comparison.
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
    // Gives back the write permission that ReadOnlyFolder took away; without it the temporary
    // folder could not delete the file inside. The checks above do not end the test when they
    // fail, so this line is still reached.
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
                         // The old file has to be written before the folder loses its write
                         // permission, or it could not be created. That permission governs adding
                         // and renaming entries, while the file itself stays writable. The
                         // expected failure therefore also shows that the writers do not fall back
                         // to overwriting the old file in place.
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
        // Lives in its own block, so it is destroyed before the checks and the removal of the
        // temporary folder.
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
    // Appending creates a missing file, as the first call above shows, but not a missing folder.
    EXPECT_FALSE(appendLine(dir.filePath("gone/debug.txt"), "x"));
    EXPECT_FALSE(QFile::exists(dir.filePath("gone")));
}
