/*
 * Feeds joke files to the reader as bytes and checks which text lands in which slot. A line that
 * starts with an ampersand opens the next joke, and the fields after it are joined onto that slot
 * until the next marker; slot 0 takes what comes before the first one. The caller sizes the vector
 * beforehand, and the reader returns the number of the last joke it opened.
 */
#include "core/jokes.h"
#include "platform/text_file.h"
#include "platform/windows1251.h"

#include <gtest/gtest.h>

namespace {

struct JokesCase {
    const char *name;
    const char *file;          // UTF-8 here; stored as Windows-1251 like the real file
    int count;
    std::vector<QString> expected;   // slots 0..count
};

// Allocates one slot more than the jokes asked for, because slot 0 is not a joke.
std::vector<QString> read(const QByteArray &bytes, int maxJokes, int &count)
{
    std::vector<QString> jokes(maxJokes + 1);
    platform::FieldReader reader(bytes);
    count = core::readJokes(reader, jokes, maxJokes);
    return jokes;
}

} // namespace

TEST(Jokes, FileRulesOverFixtures)
{
    // How a field joins depends on its first character: a lower-case letter continues the line
    // after a blank, while a capital, a dash or a digit starts a new line. In "А,б" the comma
    // splits the line into "А" and "б", and the lower-case "б" joins as "А б". The comma itself is
    // lost, so a joke that needs one carries a hash in the file.
    const JokesCase cases[] = {
        {"text before the first marker lands in slot 0",
         "Вступление\r\n&\r\nПервая\r\n", 1, {"Вступление", "Первая"}},
        {"first line a marker starts joke 1 at once",
         "&\r\nРаз\r\n&\r\nДва\r\n", 2, {"", "Раз", "Два"}},
        {"hash becomes comma, lower-case line joins with a blank",
         "&\r\nОн сказал# что\r\nпридёт завтра\r\n", 1, {"", "Он сказал, что придёт завтра"}},
        {"dash and capital lines join with CR LF",
         "&\r\n- Привет!\r\n- Пока!\r\nКонец\r\n", 1, {"", "- Привет!\r\n- Пока!\r\nКонец"}},
        {"a digit starts a new line",
         "&\r\nСчёт:\r\n3 и 4\r\n", 1, {"", "Счёт:\r\n3 и 4"}},
        {"marker with text after & drops that text",
         "&потеряно\r\nОстаток\r\n", 1, {"", "Остаток"}},
        {"empty fields are ignored",
         "&\r\n\r\nОдин\r\n\r\n  \r\nдва\r\n", 1, {"", "Один два"}},
        {"a comma in the file splits a line into fields",
         "&\r\nА,б\r\n", 1, {"", "А б"}},
        {"empty file", "", 0, {""}},
    };
    for (const JokesCase &c : cases) {
        int count = -1;
        const auto jokes = read(platform::toWindows1251(QString::fromUtf8(c.file)), 10000, count);
        EXPECT_EQ(count, c.count) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(jokes[i], c.expected[i]) << c.name << " slot " << i;
    }
}

TEST(Jokes, StopsAfterTheLastSlot)
{
    QByteArray file;
    // Three jokes more than fit, so the reader meets further markers when the last slot is taken.
    for (int i = 1; i <= 10003; ++i)
        file += "&\r\nJoke " + QByteArray::number(i) + "\r\n";
    int count = 0;
    const auto jokes = read(file, 10000, count);
    EXPECT_EQ(count, 10000);
    // Slot 10000 must hold its own text alone, with nothing from joke 10001 joined onto it.
    EXPECT_EQ(jokes[10000], "Joke 10000");
    EXPECT_EQ(jokes[1], "Joke 1");
}

TEST(Jokes, RunsTheCallbackAfterEveryField)
{
    std::vector<QString> jokes(11);
    platform::FieldReader reader(QByteArray("&\r\nA,B\r\n&\r\nC\r\n"));
    int calls = 0;
    core::readJokes(reader, jokes, 10, [&calls] { ++calls; });
    // Markers count as fields too: &, A, B, & and C make five.
    EXPECT_EQ(calls, 5);
}

TEST(Jokes, MoreMarkersThanTheVectorHoldsStayInsideIt)
{
    // A caller whose vector is smaller than the most it asks for: the jokes
    // fill the slots there are, and the rest of the file is dropped.
    QByteArray file;
    for (int i = 1; i <= 50; ++i)
        file += "&\r\nJoke " + QByteArray::number(i) + "\r\n";
    // Size 0 lacks even slot 0, and size 1 has no room for a joke. Size 4 gives 3 jokes.
    for (const std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(4), std::size_t(11)}) {
        SCOPED_TRACE(size);
        std::vector<QString> jokes(size);
        platform::FieldReader reader(file);
        const int count = core::readJokes(reader, jokes, 10000);
        EXPECT_EQ(jokes.size(), size);
        // An empty vector must give 0, not the -1 that the subtraction would yield.
        EXPECT_EQ(count, size == 0 ? 0 : int(size) - 1);
        if (size > 1) {
            EXPECT_EQ(jokes[size - 1], QString("Joke %1").arg(size - 1));
        }
    }
}
