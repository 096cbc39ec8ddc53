#include "core/text_coder.h"

#include "platform/windows1251.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace core;

namespace {

// The standard Base64 set: the coder's alphabet holds exactly these characters.
const QString Base64Set =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");

bool onlyCodeCharacters(const QString &coded)
{
    for (const QChar ch : coded) {
        if (ch != QLatin1Char('=') && !Base64Set.contains(ch))
            return false;
    }
    return true;
}

QString cyrillicText(qsizetype length)
{
    const QString phrase = QStringLiteral(
        "Съешь же ещё этих мягких французских булок, да выпей чаю. "
        "Широкая электрификация южных губерний даст мощный толчок подъёму сельского хозяйства.\r\n");
    QString text;
    text.reserve(length + phrase.size());
    while (text.size() < length)
        text += phrase;
    text.truncate(length);
    return text;
}

// Every character of the code page, in byte order.
QString allWindows1251Characters()
{
    QString text;
    for (int b = 0; b < 256; ++b)
        text += platform::windows1251Char(static_cast<unsigned char>(b));
    return text;
}

} // namespace

// These codes are what the program's files hold: a change of the alphabet's
// order makes every existing user file unreadable, and must fail here.
TEST(TextCoder, GoldenCodesPinTheAlphabetOrder)
{
    struct Case { QString text; QString coded; };
    const Case cases[] = {
        {"", ""},
        {"a", "49=="},      // positions 24, 16
        {"Я", "7m=="},      // byte 223: positions 55, 48
        {"ab", "4oj="},
        {"abc", "4obA"},
        {"Привет", "sreL3DZ/"},
        {"Цель: ", "BDZxreLh"},
        {"Цель: Выучить английский язык", "BDZxreLhmHHszQA/rcehXlRxtdvTtDAFjRrvQQL="},
        {"Съешь же ещё этих мягких французских булок, да выпей чаю.",
         "O6xMQRmhwDnhw613jR7/tRnhXRrAtDABjRqm3d7VJQ6TtDABjd8stQX5iceU3cePQQrMtSe73R3D"},
        {"Ёлка, «ель» и \"сосна\"\r\nвторая строка",
         "5dH53cmh5QZxriWhtcpPJlXTXlpPe9xPJDXm3RJhJ6imXDxh"},
        {"№ 5 — €100", "DSpBjbfhPeEmYp=="},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Encode_Text(c.text), c.coded) << c.text.toStdString();
        EXPECT_EQ(Decode_Text(c.coded), c.text) << c.coded.toStdString();
    }
}

TEST(TextCoder, ShortTextsPadTheirLastGroup)
{
    const QString texts[] = {"", "ж", "жи", "жил", "жил-", "жил-б"};
    const qsizetype codedSizes[] = {0, 4, 4, 4, 8, 8};
    const qsizetype pads[] = {0, 2, 1, 0, 2, 1};
    for (int n = 0; n <= 5; ++n) {
        const QString coded = Encode_Text(texts[n]);
        EXPECT_EQ(coded.size(), codedSizes[n]) << n;
        EXPECT_EQ(coded.count(QLatin1Char('=')), pads[n]) << n;
        // The pads, if any, all stand at the end.
        EXPECT_EQ(coded.indexOf(QLatin1Char('=')), pads[n] > 0 ? coded.size() - pads[n] : -1) << n;
        EXPECT_EQ(Decode_Text(coded), texts[n]) << n;
    }
}

TEST(TextCoder, EveryWindows1251CharacterRoundTrips)
{
    const QString all = allWindows1251Characters();
    // Each byte alone, and the whole set shifted so that each byte stands in
    // each of the three places of a group.
    for (const QChar ch : all)
        EXPECT_EQ(Decode_Text(Encode_Text(QString(ch))), QString(ch)) << int(ch.unicode());
    for (int shift = 0; shift < 3; ++shift) {
        const QString text = QString(shift, QLatin1Char('x')) + all;
        const QString coded = Encode_Text(text);
        EXPECT_TRUE(onlyCodeCharacters(coded));
        EXPECT_EQ(Decode_Text(coded), text) << shift;
    }
}

TEST(TextCoder, LineBreaksCommasAndQuotesStayInsideOneLine)
{
    const QString text = QStringLiteral("Первая, \"вторая\"\r\n\r\n'третья',\r\n  конец ,\"");
    const QString coded = Encode_Text(text);
    EXPECT_TRUE(onlyCodeCharacters(coded)) << coded.toStdString();
    EXPECT_EQ(Decode_Text(coded), text);
}

TEST(TextCoder, CharacterOutsideTheCodePageComesBackAsQuestionMark)
{
    EXPECT_EQ(Decode_Text(Encode_Text(QString::fromUtf8("мир\u4e2dдом\u00e9"))), "мир?дом?");
    EXPECT_EQ(Encode_Text(QString::fromUtf8("\u4e2d")), Encode_Text("?"));
    // A character beyond the 16-bit range is one character too.
    EXPECT_EQ(Decode_Text(Encode_Text(QString::fromUtf8("я\U0001F600я"))), "я?я");
}

TEST(TextCoder, LongTextsRoundTrip)
{
    const QString limit = cyrillicText(24573);
    const QString coded = Encode_Text(limit);
    EXPECT_EQ(coded.size(), 32764);
    EXPECT_TRUE(onlyCodeCharacters(coded));
    EXPECT_EQ(Decode_Text(coded), limit);

    // Past that length the coder still codes and decodes exactly.
    const QString longer = cyrillicText(100001);
    const QString longerCoded = Encode_Text(longer);
    EXPECT_EQ(longerCoded.size(), 4 * 33334);
    EXPECT_EQ(Decode_Text(longerCoded), longer);
}

TEST(TextCoder, MalformedCodesDecodeToEmpty)
{
    const QString cases[] = {
        "49=",          // length not a multiple of 4
        "4",
        "4obA4",
        "4obA4ob",
        "4o,A",         // characters outside the alphabet and "="
        "4o-A",
        "4oжA",
        "4obA\t",       // a tab is not a blank
        "4o.A",
        "=9==",         // "=" in the first or second place of a group
        "4===",
        "====",
        "4obA=obA",     // ... of an inner group too
        "4obA4=bA",
        "   ",          // nothing left once blanks are gone
        "\r\n",
    };
    for (const QString &coded : cases)
        EXPECT_EQ(Decode_Text(coded), QString()) << coded.toStdString();
}

TEST(TextCoder, BlanksAndLineBreaksAreRemovedBeforeDecoding)
{
    const QString text = QStringLiteral("Цель: Выучить английский язык");
    const QString coded = Encode_Text(text);
    QString spaced;
    for (const QChar ch : coded)
        spaced += ch + QLatin1Char(' ');
    const QString cases[] = {
        spaced,
        " " + coded + "\r\n",
        coded.left(5) + "\r\n" + coded.mid(5, 3) + "\n\r  " + coded.mid(8),
        coded.left(1) + "\n" + coded.mid(1),
    };
    for (const QString &c : cases)
        EXPECT_EQ(Decode_Text(c), text) << c.toStdString();
    // A blank or break splitting a group does not count towards the length.
    EXPECT_EQ(Decode_Text("4o bA"), "abc");
    EXPECT_EQ(Decode_Text("4o b"), QString());
}

// A "=" in the third or fourth place drops that group's second or third byte,
// in whichever group it stands.
TEST(TextCoder, PadInThirdOrFourthPlaceDropsBytesOfItsGroup)
{
    struct Case { QString coded; QString text; };
    const Case cases[] = {
        {"49==4obA", "aabc"},
        {"4oj=4obA", "ababc"},
        {"4ob=", "ab"},
        {"4o=A", "a#"},   // second byte dropped, third kept
        {"4obA4o=A49==", "abca#a"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Decode_Text(c.coded), c.text) << c.coded.toStdString();
}

TEST(TextCoder, LineLengthBreaksTheCode)
{
    // "abcabc" codes as "4obA4obA".
    struct Case { int lineLength; QString coded; };
    const Case cases[] = {
        {0, "4obA4obA"},
        {-5, "4obA4obA"},
        {3, "4ob\r\nA4o\r\nbA"},
        {4, "4obA\r\n4obA"},
        {2, "4o\r\nbA\r\n4o\r\nbA"},
        {7, "4obA4obA"},          // no break in front of a last single character
        {6, "4obA4o\r\nbA"},
        {8, "4obA4obA"},          // nor at the very end
        {100, "4obA4obA"},
        {1, "4\r\no\r\nb\r\nA\r\n4\r\no\r\nbA"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Encode_Text("abcabc", c.lineLength), c.coded) << c.lineLength;
        EXPECT_EQ(Decode_Text(c.coded), "abcabc") << c.lineLength;
    }

    const QString text = cyrillicText(1000);
    const QStringList lines = Encode_Text(text, 76).split("\r\n");
    ASSERT_EQ(lines.size(), 18);  // 1336 characters
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 76) << i;
    EXPECT_EQ(lines.last().size(), 1336 - 17 * 76);
    EXPECT_EQ(Decode_Text(Encode_Text(text, 76)), text);
}

TEST(TextCoder, GoalKeyIsTheCodeWithoutPlusSlashAndPadCutTo70)
{
    struct Case { QString text; QString key; };
    const Case cases[] = {
        {"", ""},
        {"a", "49"},
        {"Привет", "sreL3DZ"},
        {"Цель: Выучить английский язык", "BDZxreLhmHHszQArcehXlRxtdvTtDAFjRrvQQL"},
        {"Цель: Выучить английский язык и сдать экзамен на сертификат до конца года",
         "BDZxreLhmHHszQArcehXlRxtdvTtDAFjRrvQQLhtceTwderceztD6hXdZajd7hjR8MJRiL"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Goal_Key(c.text), c.key) << c.text.toStdString();

    for (const QString &text : {cyrillicText(40), cyrillicText(500), allWindows1251Characters()}) {
        const QString key = Goal_Key(text);
        EXPECT_LE(key.size(), 70);
        EXPECT_FALSE(key.contains('+') || key.contains('/') || key.contains('='));
        EXPECT_EQ(Goal_Key(QString(text)), key);
    }
    EXPECT_EQ(Goal_Key(cyrillicText(500)).size(), 70);

    // The key reflects only the start of a long text.
    const QString start = cyrillicText(60);
    EXPECT_EQ(Goal_Key(start + "первый"), Goal_Key(start + "второй"));
    EXPECT_NE(Goal_Key("1. Цель"), Goal_Key("2. Цель"));
}
