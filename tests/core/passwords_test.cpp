/*
 * Checks how a password becomes a line, how that line is kept in a file, and how an answer is
 * matched against it. A line comes in three forms: empty for no password, a hash beginning with
 * '$', or the code made by core::Encode_Text. The tests for damage keep apart a file that gives no
 * line at all and one whose line is empty, because the empty answer matches an empty line.
 */
#include "core/passwords.h"
#include "core/text_coder.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using core::passwordMatches;
using core::readPasswordLine;

namespace {

// True only if the file opened and took the whole of bytes. Without the Text flag the line ends
// reach the file exactly as given.
bool writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

TEST(Password, HashedLineIsOneFieldOutsideTheCoderAndVerifies)
{
    // Holds a comma, quotes and blanks, which must not show up in the line made from it.
    const QString secret = QStringLiteral("Пароль, с \"кавычками\" и пробелом");
    const std::optional<QString> line = core::passwordLine(secret);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->startsWith('$')) << line->toStdString();
    for (QChar forbidden : {QChar(' '), QChar(','), QChar('"'), QChar('\r'), QChar('\n')})
        EXPECT_FALSE(line->contains(forbidden)) << line->toStdString();
    EXPECT_TRUE(core::isHashedPasswordLine(*line));
    EXPECT_EQ(core::Decode_Text(*line), "");   // never mistaken for a coded password
    EXPECT_TRUE(passwordMatches(*line, secret));
    EXPECT_FALSE(passwordMatches(*line, secret.toUpper()));
    EXPECT_FALSE(passwordMatches(*line, ""));
    // A salt of its own: the same password hashes differently every time.
    EXPECT_NE(*core::passwordLine(secret), *line);
    // No password is an empty line, not the hash of an empty text.
    EXPECT_EQ(*core::passwordLine(""), "");
}

TEST(Password, MatchingEveryFormOfTheLine)
{
    const QString hashed = *core::passwordLine("Тайна");
    QString withCommas = hashed;
    // A comma ends the field when the file is read, as "abc,def" gives "abc" below, so the line
    // carries ';' in its place. Matching has to take both spellings.
    withCommas.replace(';', ',');   // as the hashing library writes it
    const QString coded = core::Encode_Text("Секрет");
    struct Case {
        QString line;
        QString answer;
        bool matches;
    };
    // The empty answer fits only the empty line; a line that cannot be decoded or is no hash fits
    // nothing, not even its own text.
    const Case cases[] = {
        {"", "", true},
        {"", "x", false},
        {hashed, "Тайна", true},
        {hashed, "тайна", false},
        {hashed, "Тайна ", false},
        {withCommas, "Тайна", true},
        {coded, "Секрет", true},
        {coded, "секрет", false},            // letter case counts
        {coded, "Секрет1", false},
        {coded, "", false},
        {"abc", "", false},                  // a code that does not decode is no empty password
        {"ab!d", "", false},
        {"$garbage", "", false},             // in the hash's place but no hash
        {"$garbage", "$garbage", false},
        {"#x", "#x", false},
        {hashed.left(hashed.size() - 4), "Тайна", false},   // a torn hash
    };
    for (const Case &c : cases)
        EXPECT_EQ(passwordMatches(c.line, c.answer), c.matches) << '"' << c.line.toStdString() << "\" / \""
                                                                << c.answer.toStdString() << '"';
}

TEST(Password, ReadingTheFileSurvivesDamage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("password.ini");
    struct Case {
        const char *label;
        QByteArray bytes;     // "<none>": no file; "<dir>": a folder in its place
        std::optional<QString> line;
    };
    const Case cases[] = {
        {"missing", "<none>", std::nullopt},
        {"a folder", "<dir>", std::nullopt},
        {"no line at all", "", std::nullopt},
        {"one empty line", "\r\n", QString()},
        {"blanks without a line end", "   ", QString()},
        {"first field only", "abc,def\r\nsecond\r\n", QString("abc")},
        {"second line ignored", "abc\r\ndef\r\n", QString("abc")},
        {"lone LF", "abc\n", QString("abc")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Either a file or a folder may be left from the case before. Each call removes just its
        // own kind and fails harmlessly on the other.
        QFile::remove(path);
        QDir(dir.path()).rmdir("password.ini");
        if (c.bytes == "<dir>") {
            ASSERT_TRUE(QDir(dir.path()).mkdir("password.ini"));
        } else if (c.bytes != "<none>") {
            ASSERT_TRUE(writeRaw(path, c.bytes));
        }
        EXPECT_EQ(readPasswordLine(path), c.line);
    }
}

TEST(Password, OversizedAndGarbageFilesMatchNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("password.ini");
    // No line end anywhere, so only the cap can stop the reading, and the '$' puts the text in the
    // hash's place.
    ASSERT_TRUE(writeRaw(path, QByteArray(3 * core::MaxPasswordFileBytes, '$')));
    std::optional<QString> line = readPasswordLine(path);
    ASSERT_TRUE(line);
    EXPECT_LE(line->size(), core::MaxPasswordFileBytes);
    EXPECT_FALSE(passwordMatches(*line, ""));

    QByteArray garbage;
    // As 37 is odd, the steps run through all 256 byte values, 16 times over, line ends, commas
    // and zero bytes included.
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 37 + 11) % 256));
    ASSERT_TRUE(writeRaw(path, garbage));
    line = readPasswordLine(path);
    ASSERT_TRUE(line);
    EXPECT_FALSE(passwordMatches(*line, ""));
}

TEST(Password, WrittenFileReadsBackAsItsPassword)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("password.ini");
    ASSERT_TRUE(core::writePasswordFile(path, "мой пароль,1"));
    const std::optional<QString> line = readPasswordLine(path);
    ASSERT_TRUE(line);
    EXPECT_TRUE(passwordMatches(*line, "мой пароль,1"));
    EXPECT_EQ(fileLines(path, 2).size(), 1);   // one line

    // Overwrites the hash. What remains is one empty line, which reads as no password, whereas a
    // file of no bytes gives no line.
    ASSERT_TRUE(core::writePasswordFile(path, ""));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\r\n"));

    // The missing folder is not made; the failure is returned.
    EXPECT_FALSE(core::writePasswordFile(dir.filePath("no such folder/password.ini"), "x"));
}
