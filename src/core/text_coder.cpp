#include "core/text_coder.h"

#include "platform/windows1251.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace core {

namespace {

// The program's own order of the 64 Base64 characters: the character at
// position p stands for the 6-bit value p. Every user file and every per-goal
// file name was written with this order and can be read only with it.
constexpr std::string_view Alphabet =
    "pkceEK+8jbCiYudR9ISqnNoZ42g0fGl6hyPAUM1vLF5xWaDHmT/sOBV73wtXJzQr";

constexpr std::string_view StandardAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr char Pad = '=';

// What a character below 128 means to the decoder.
constexpr std::int8_t Invalid = -1;
constexpr std::int8_t Skipped = -2;  // blank, CR, LF
constexpr std::int8_t PadValue = 64; // 64 & 63 == 0: a pad counts as the value 0

constexpr std::array<std::int8_t, 128> makeDecodeTable()
{
    std::array<std::int8_t, 128> table{};
    table.fill(Invalid);
    for (std::size_t p = 0; p < Alphabet.size(); ++p)
        table[static_cast<unsigned char>(Alphabet[p])] = static_cast<std::int8_t>(p);
    table[static_cast<unsigned char>(Pad)] = PadValue;
    table[' '] = Skipped;
    table['\r'] = Skipped;
    table['\n'] = Skipped;
    return table;
}

constexpr std::array<std::int8_t, 128> DecodeTable = makeDecodeTable();

// The order must be a permutation of the standard set, and not the standard order.
constexpr bool isOwnPermutationOfStandardSet()
{
    if (Alphabet.size() != 64 || Alphabet == StandardAlphabet)
        return false;
    for (char ch : StandardAlphabet) {
        if (Alphabet.find(ch) == std::string_view::npos)
            return false;
    }
    return true;
}
static_assert(isOwnPermutationOfStandardSet());

// The code page as two lookup tables, read once from the platform's own
// conversion: the bytes of the characters below U+0500 (ASCII, the Latin-1
// signs and Cyrillic, which make nearly all user text) and the characters of
// the 256 bytes. The rarer characters above U+0500 ask the platform directly.
struct CodePage {
    static constexpr char16_t TableEnd = 0x0500;
    std::array<unsigned char, TableEnd> byteOf{};
    std::array<QChar, 256> charOf{};

    unsigned char byte(QChar ch) const
    {
        const char16_t u = ch.unicode();
        return u < TableEnd ? byteOf[u] : platform::windows1251Byte(ch);
    }
};

const CodePage &codePage()
{
    static const CodePage tables = [] {
        CodePage t;
        for (char16_t u = 0; u < CodePage::TableEnd; ++u)
            t.byteOf[u] = platform::windows1251Byte(QChar(u));
        for (int b = 0; b < 256; ++b)
            t.charOf[b] = platform::windows1251Char(static_cast<unsigned char>(b));
        return t;
    }();
    return tables;
}

inline QChar codeChar(std::uint32_t value)
{
    return QLatin1Char(Alphabet[value & 63]);
}

// CR LF after every lineLength characters, counted afresh after each break;
// none at the very end and none in front of a last single character.
QString breakLines(const QString &coded, qsizetype lineLength)
{
    const qsizetype size = coded.size();
    if (size <= lineLength + 1)
        return coded;
    QString broken;
    broken.reserve(size + 2 * ((size - 2) / lineLength));
    qsizetype pos = 0;
    while (size - pos > lineLength + 1) {
        broken.append(QStringView(coded).mid(pos, lineLength));
        broken.append(QLatin1String("\r\n"));
        pos += lineLength;
    }
    broken.append(QStringView(coded).mid(pos));
    return broken;
}

} // namespace

QString Encode_Text(const QString &wideText, int lineLength)
{
    if (wideText.isEmpty())
        return {};
    const QString text = platform::foldWideCharacters(wideText);
    // One Windows-1251 byte per character.
    const CodePage &page = codePage();
    const QChar *in = text.constData();
    const qsizetype size = text.size();

    QString coded(4 * ((size + 2) / 3), Qt::Uninitialized);
    QChar *out = coded.data();
    qsizetype i = 0;
    for (; i + 2 < size; i += 3) {
        const std::uint32_t group = std::uint32_t(page.byte(in[i])) << 16
                                  | std::uint32_t(page.byte(in[i + 1])) << 8 | page.byte(in[i + 2]);
        out[0] = codeChar(group >> 18);
        out[1] = codeChar(group >> 12);
        out[2] = codeChar(group >> 6);
        out[3] = codeChar(group);
        out += 4;
    }
    if (size - i == 1) {
        const std::uint32_t group = std::uint32_t(page.byte(in[i])) << 16;
        out[0] = codeChar(group >> 18);
        out[1] = codeChar(group >> 12);
        out[2] = QLatin1Char(Pad);
        out[3] = QLatin1Char(Pad);
    } else if (size - i == 2) {
        const std::uint32_t group = std::uint32_t(page.byte(in[i])) << 16
                                  | std::uint32_t(page.byte(in[i + 1])) << 8;
        out[0] = codeChar(group >> 18);
        out[1] = codeChar(group >> 12);
        out[2] = codeChar(group >> 6);
        out[3] = QLatin1Char(Pad);
    }

    if (lineLength > 0)
        return breakLines(coded, lineLength);
    return coded;
}

QString Decode_Text(const QString &coded)
{
    // The 6-bit values of the code, blanks and line breaks left out.
    QByteArray values(coded.size(), Qt::Uninitialized);
    auto *value = reinterpret_cast<std::uint8_t *>(values.data());
    qsizetype count = 0;
    for (const QChar ch : coded) {
        const char16_t u = ch.unicode();
        if (u >= DecodeTable.size())
            return {};
        const std::int8_t v = DecodeTable[u];
        if (v == Skipped)
            continue;
        if (v == Invalid)
            return {};
        value[count++] = static_cast<std::uint8_t>(v);
    }
    if (count == 0 || count % 4 != 0)
        return {};

    const CodePage &page = codePage();
    QString text(count / 4 * 3, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < count; i += 4) {
        const std::uint8_t c1 = value[i], c2 = value[i + 1], c3 = value[i + 2], c4 = value[i + 3];
        if (c1 == PadValue || c2 == PadValue)
            return {};
        const std::uint32_t group = std::uint32_t(c1) << 18 | std::uint32_t(c2) << 12
                                  | std::uint32_t(c3 & 63) << 6 | (c4 & 63);
        *out++ = page.charOf[(group >> 16) & 0xFF];
        if (c3 != PadValue)
            *out++ = page.charOf[(group >> 8) & 0xFF];
        if (c4 != PadValue)
            *out++ = page.charOf[group & 0xFF];
    }
    text.resize(out - text.constData());
    return text;
}

QString Goal_Key(const QString &text)
{
    QString key = Encode_Text(text);
    key.remove(QLatin1Char('+'));
    key.remove(QLatin1Char('/'));
    key.remove(QLatin1Char(Pad));
    return key.left(70);
}

} // namespace core
