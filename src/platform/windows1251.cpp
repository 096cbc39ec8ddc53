/*
 * Converts between UTF-16 text and single bytes, by arithmetic for ASCII and the main Cyrillic
 * block and by a table for the 64 bytes between. Encoding first folds surrogates, so that a
 * character made of two units costs one '?' rather than two; decoding needs no such step. Decoding
 * loses nothing, while encoding turns what the code page lacks into '?'. The line break helpers
 * work on text alone and leave the encoding to their caller.
 */
#include "platform/windows1251.h"

#include <array>

namespace platform {

namespace {

// The characters of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are А..я in order.
// 0x98 is unassigned in the code page and stands for itself, so every byte round-trips.
constexpr std::array<char16_t, 64> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

} // namespace

QChar windows1251Char(unsigned char byte)
{
    if (byte < 0x80)
        return QChar(char16_t(byte));
    // For example, 0xE0 gives 0x0410 + 0x20 = 0x0430, the small а.
    if (byte >= 0xC0)
        return QChar(char16_t(0x0410 + (byte - 0xC0)));
    return QChar(UpperHalf[byte - 0x80]);
}

unsigned char windows1251Byte(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80)
        return static_cast<unsigned char>(u);
    if (u >= 0x0410 && u <= 0x044F)
        return static_cast<unsigned char>(0xC0 + (u - 0x0410));
    // Ё (0x0401) lies outside the А..я block, so it is found here, at index 40, and gives 0xA8.
    for (std::size_t i = 0; i < UpperHalf.size(); ++i) {
        if (UpperHalf[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    }
    return '?';
}

QString foldWideCharacters(const QString &text)
{
    bool any = false;
    for (QChar ch : text)
        any = any || ch.isSurrogate();
    if (!any)
        return text;
    QString folded;
    folded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (!ch.isSurrogate()) {
            folded += ch;
            continue;
        }
        // A lone half, high or low, gives one '?' as well.
        folded += QLatin1Char('?');
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;   // the pair is one character
    }
    return folded;
}

QByteArray toWindows1251(const QString &wideText)
{
    // Folding comes before the buffer is sized, since it can shorten the text.
    const QString text = foldWideCharacters(wideText);
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(windows1251Byte(text[i]));
    return bytes;
}

QString fromWindows1251(const char *bytes, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < size; ++i)
        out[i] = windows1251Char(static_cast<unsigned char>(bytes[i]));
    return text;
}

QString fromWindows1251(const QByteArray &bytes)
{
    return fromWindows1251(bytes.constData(), bytes.size());
}

QString toFileLineBreaks(const QString &widgetText)
{
    QString text = widgetText;
    // Pairs shrink first, or each would count as two breaks; with only LF left, the last step
    // cannot double a CR. "a\r\nb\rc" becomes "a\r\nb\r\nc".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

QString toWidgetLineBreaks(const QString &fileText)
{
    QString text = fileText;
    // Pairs go first here too: otherwise "\r\n" would end as two line feeds.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace platform
