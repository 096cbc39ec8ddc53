/*
 * Checks the conversion between Qt strings and Windows-1251 bytes in both directions, for whole
 * strings and for single characters, together with the line-break conversions used at the file and
 * widget boundary.
 */
#include "platform/windows1251.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Windows1251, EveryByteRoundTrips)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    const QString text = fromWindows1251(all);
    // The conversion is one byte to one UTF-16 unit, so a byte that vanished or grew into two
    // units shows here before the bytes are compared.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toWindows1251(text), all);
}

TEST(Windows1251, KnownCharacters)
{
    struct Case { char16_t ch; unsigned char byte; };
    const Case cases[] = {
        {u'№', 0xB9}, {u'А', 0xC0}, {u'Я', 0xDF}, {u'а', 0xE0}, {u'я', 0xFF},
        {u'Ё', 0xA8}, {u'ё', 0xB8}, {u'«', 0xAB}, {u'»', 0xBB}, {u'—', 0x97},
        {u'€', 0x88}, {u'A', 0x41},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(windows1251Byte(QChar(c.ch)), c.byte) << int(c.ch);
        EXPECT_EQ(windows1251Char(c.byte), QChar(c.ch)) << int(c.byte);
    }
    // The whole Cyrillic range А..я lies on 0xC0..0xFF in order.
    for (char16_t u = 0x0410; u <= 0x044F; ++u)
        EXPECT_EQ(windows1251Byte(QChar(u)), 0xC0 + (u - 0x0410));
}

TEST(Windows1251, CharactersOutsideBecomeQuestionMarks)
{
    // U+4E2D and U+00E9 have no byte in the code page, so each becomes one "?".
    EXPECT_EQ(toWindows1251(QString::fromUtf8("a\u4e2db\u00e9")), QByteArray("a?b?"));
    // A character beyond the 16-bit range is one character, so one "?".
    EXPECT_EQ(toWindows1251(QString::fromUtf8("я\U0001F600я")), QByteArray("\xFF?\xFF"));
    EXPECT_EQ(toWindows1251(QString(QChar(0xD83D)) + "a"), QByteArray("?a"));  // a lone half
}

TEST(Windows1251, LineBreaksAtTheBoundary)
{
    // An existing "\r\n" must stay a single break and not grow into "\r\r\n".
    EXPECT_EQ(toFileLineBreaks("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(toWidgetLineBreaks("a\r\nb\rc\nd"), "a\nb\nc\nd");
}
