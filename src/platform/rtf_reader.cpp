/*
 * Turns the bytes of an RTF file into plain text plus runs of equal format. readRtf checks the
 * signature and hands the bytes to a Parser, whose run loop sends braces, control sequences and
 * plain bytes to their handlers. Braces push and pop a GroupState, which holds the format, font
 * and destination in force, while the font and colour tables are stored for later text to look up.
 * Text from the handlers ends in addText, which drops it outside the Text destination and
 * otherwise extends or starts a run. A Parser serves one run, since its result is moved out.
 */
#include "platform/rtf_reader.h"

#include "platform/windows1251.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace platform {
namespace {

constexpr int DefaultCodePage = 1251;
constexpr std::size_t MaxGroupDepth = 512;    // deeper groups share the deepest kept state
// No known word is this long, so a cut word matches none.
constexpr int MaxWordLetters = 32;            // longer words are read on but cut there
// Fits an int with either sign, and one more digit on top of it still fits the long long it is
// read into.
constexpr long long MaxParameter = 1'000'000'000;

// Where a group's content goes: into the text, nowhere, or into one of the two tables.
enum class Destination { Text, Skip, FontTable, ColorTable };

enum class Word {
    Unknown,
    Par, Line, Tab, EmDash, EnDash, Bullet, LQuote, RQuote, LDblQuote, RDblQuote,
    Bold, Italic, Underline, UnderlineOn, UnderlineNone, Plain, FontSize, ColorIndex,
    Font, DefaultFont, AnsiCodePage, Unicode, UnicodeSkip, Bin,
    FontCharset, FontCodePage, Red, Green, Blue,
    FontTable, ColorTable, SkippedDestination,
};

struct KnownWord {
    std::string_view name;
    Word word;
};

constexpr std::array knownWords{
    KnownWord{"par", Word::Par},             KnownWord{"line", Word::Line},
    KnownWord{"tab", Word::Tab},             KnownWord{"emdash", Word::EmDash},
    KnownWord{"endash", Word::EnDash},       KnownWord{"bullet", Word::Bullet},
    KnownWord{"lquote", Word::LQuote},       KnownWord{"rquote", Word::RQuote},
    KnownWord{"ldblquote", Word::LDblQuote}, KnownWord{"rdblquote", Word::RDblQuote},
    KnownWord{"b", Word::Bold},              KnownWord{"i", Word::Italic},
    KnownWord{"ul", Word::Underline},        KnownWord{"ulnone", Word::UnderlineNone},
    KnownWord{"uld", Word::UnderlineOn},     KnownWord{"uldash", Word::UnderlineOn},
    KnownWord{"uldashd", Word::UnderlineOn}, KnownWord{"uldashdd", Word::UnderlineOn},
    KnownWord{"uldb", Word::UnderlineOn},    KnownWord{"ulth", Word::UnderlineOn},
    KnownWord{"ulw", Word::UnderlineOn},     KnownWord{"ulwave", Word::UnderlineOn},
    KnownWord{"plain", Word::Plain},         KnownWord{"fs", Word::FontSize},
    KnownWord{"cf", Word::ColorIndex},       KnownWord{"f", Word::Font},
    KnownWord{"deff", Word::DefaultFont},    KnownWord{"ansicpg", Word::AnsiCodePage},
    KnownWord{"u", Word::Unicode},           KnownWord{"uc", Word::UnicodeSkip},
    KnownWord{"bin", Word::Bin},             KnownWord{"fcharset", Word::FontCharset},
    KnownWord{"cpg", Word::FontCodePage},    KnownWord{"red", Word::Red},
    KnownWord{"green", Word::Green},         KnownWord{"blue", Word::Blue},
    KnownWord{"fonttbl", Word::FontTable},   KnownWord{"colortbl", Word::ColorTable},
    // Destinations whose text is not part of the document's text.
    KnownWord{"stylesheet", Word::SkippedDestination},
    KnownWord{"info", Word::SkippedDestination},
    KnownWord{"pict", Word::SkippedDestination},
    KnownWord{"header", Word::SkippedDestination},
    KnownWord{"headerl", Word::SkippedDestination},
    KnownWord{"headerr", Word::SkippedDestination},
    KnownWord{"headerf", Word::SkippedDestination},
    KnownWord{"footer", Word::SkippedDestination},
    KnownWord{"footerl", Word::SkippedDestination},
    KnownWord{"footerr", Word::SkippedDestination},
    KnownWord{"footerf", Word::SkippedDestination},
    KnownWord{"listtable", Word::SkippedDestination},
    KnownWord{"listoverridetable", Word::SkippedDestination},
    KnownWord{"generator", Word::SkippedDestination},
    KnownWord{"filetbl", Word::SkippedDestination},
    KnownWord{"revtbl", Word::SkippedDestination},
    KnownWord{"rsidtbl", Word::SkippedDestination},
};

// ASCII letters alone, whatever the locale, so a byte of 0x80 or more ends a control word.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Compares whole names with case, so \B is not \b. Unknown words have no effect in controlWord.
Word lookUp(std::string_view name)
{
    for (const KnownWord &known : knownWords) {
        if (known.name == name)
            return known.word;
    }
    return Word::Unknown;
}

// The code page of a font's \fcharset; 0 for "the document's code page".
int charsetCodePage(int charset)
{
    switch (charset) {
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
    }
}

// The codec name of a single-byte Windows code page number; empty for one we
// do not map (the double-byte Asian pages, UTF-8, unknown numbers).
QByteArray codecName(int codePage)
{
    if (codePage == 874 || (codePage >= 1250 && codePage <= 1258))
        return "windows-" + QByteArray::number(codePage);
    // The whole range gets a name, whether or not such a codec exists; codePageTable falls back
    // when Qt has no decoder for it.
    if ((codePage >= 437 && codePage <= 869))
        return "IBM" + QByteArray::number(codePage);
    // 28595 gives "ISO-8859-5".
    if (codePage >= 28591 && codePage <= 28605)
        return "ISO-8859-" + QByteArray::number(codePage - 28590);
    switch (codePage) {
    case 10000: return "macintosh";
    case 10007: return "x-mac-cyrillic";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    default: return {};
    }
}

// Copied when a group opens and dropped when it closes, so a change made inside a group ends with
// it.
struct GroupState {
    RtfFormat format;      // the colour is resolved from colorIndex when text is added
    int colorIndex = -1;   // -1: no \cf, the default colour
    int font = -1;         // -1: the default font (\deff)
    int unicodeSkip = 1;   // \uc: bytes of fallback after each \u
    Destination destination = Destination::Text;
};

// Keeps a reference to the bytes, which must outlive it. The run must start at a "{", because that
// pushes the first state, which top() needs.
class Parser {
public:
    explicit Parser(const QByteArray &bytes) : bytes_(bytes) {}

    RtfDocument run(qsizetype start);

private:
    bool atEnd() const { return pos_ >= bytes_.size(); }
    char peek() const { return bytes_.at(pos_); }
    GroupState &top() { return stack_.back(); }

    void openGroup();
    bool closeGroup();   // false once the outermost group has closed
    void controlSequence();
    void controlWord(Word word, bool hasParameter, int parameter);
    void controlSymbol(char symbol);
    void hexByte();
    void textByte(unsigned char byte);
    bool skippingFallback();

    void addText(QChar ch);
    void addByte(unsigned char byte);
    int codePageNow() const;
    const QString &codePageTable(int codePage);

    const QByteArray &bytes_;
    qsizetype pos_ = 0;
    RtfDocument doc_;
    std::vector<GroupState> stack_;
    // Groups open beyond MaxGroupDepth, counted so that their closing braces do not pop a kept
    // state.
    std::size_t overflowDepth_ = 0;
    int pendingFallback_ = 0;
    int documentCodePage_ = DefaultCodePage;
    int defaultFont_ = -1;
    int tableFont_ = -1;                       // the font entry being read in \fonttbl
    std::map<int, int> fontCodePages_;         // font number -> code page (0: the document's)
    // In table order, indexed by \cf; an invalid colour means the default.
    std::vector<QColor> colors_;
    // Red, green and blue of the entry being read, -1 for one not given.
    std::array<int, 3> colorParts_{-1, -1, -1};
    std::map<int, QString> codePageTables_;    // 256 characters per code page
};

// Stops when the outermost group closes and leaves what follows unread. Bytes that end earlier
// give the text gathered so far, still marked valid.
RtfDocument Parser::run(qsizetype start)
{
    doc_.valid = true;
    pos_ = start;
    while (!atEnd()) {
        const char c = bytes_.at(pos_++);
        switch (c) {
        case '{': openGroup(); break;
        case '}':
            if (!closeGroup())
                return std::move(doc_);
            break;
        case '\\': controlSequence(); break;
        case '\r': case '\n': break;   // raw line ends are not text
        default: textByte(static_cast<unsigned char>(c));
        }
    }
    return std::move(doc_);
}

void Parser::openGroup()
{
    // A brace ends the fallback, so a short one does not swallow text beyond its group.
    pendingFallback_ = 0;
    // With 600 groups open, 512 states are kept and 88 are counted; the first 88 closing braces
    // then just count down.
    if (stack_.size() >= MaxGroupDepth) {
        ++overflowDepth_;
        return;
    }
    stack_.push_back(stack_.empty() ? GroupState{} : top());
}

bool Parser::closeGroup()
{
    pendingFallback_ = 0;
    if (overflowDepth_ > 0) {
        --overflowDepth_;
        return true;
    }
    if (!stack_.empty())
        stack_.pop_back();
    return !stack_.empty();
}

void Parser::controlSequence()
{
    if (atEnd())
        return;
    const char first = peek();
    if (!isLetter(first)) {
        ++pos_;
        controlSymbol(first);
        return;
    }
    // The name is a view into the bytes, lengthened letter by letter up to the cap, while the
    // position moves past all the letters.
    std::string_view name(bytes_.constData() + pos_, 0);
    int letters = 0;
    while (!atEnd() && isLetter(peek())) {
        if (letters < MaxWordLetters)
            name = std::string_view(name.data(), static_cast<std::size_t>(++letters));
        ++pos_;
    }
    bool negative = false;
    // A hyphen is a sign just when a digit follows; otherwise it is left to be read as text.
    if (!atEnd() && peek() == '-' && pos_ + 1 < bytes_.size() && isDigit(bytes_.at(pos_ + 1))) {
        negative = true;
        ++pos_;
    }
    bool hasParameter = false;
    long long value = 0;
    while (!atEnd() && isDigit(peek())) {
        hasParameter = true;
        value = std::min(value * 10 + (peek() - '0'), MaxParameter);
        ++pos_;
    }
    if (!atEnd() && peek() == ' ')
        ++pos_;   // the delimiting space belongs to the word
    const int parameter = static_cast<int>(negative ? -value : value);
    const Word word = lookUp(name);
    // The data may hold braces and backslashes, so it is passed over before the loop can read it.
    // The length is held between 0 and the bytes left.
    if (word == Word::Bin) {   // binary data is skipped whatever the state
        pos_ += std::min<qsizetype>(std::max(parameter, 0), bytes_.size() - pos_);
        return;
    }
    if (skippingFallback())
        return;
    controlWord(word, hasParameter, parameter);
}

bool Parser::skippingFallback()
{
    if (pendingFallback_ <= 0)
        return false;
    --pendingFallback_;
    return true;
}

void Parser::controlWord(Word word, bool hasParameter, int parameter)
{
    GroupState &state = top();
    // \b and \b1 turn a format on, \b0 turns it off.
    const bool on = !hasParameter || parameter != 0;
    // Inside a table just that table's words count, so \f there names an entry instead of choosing
    // a font. Under Skip no word can change the destination before the group closes.
    switch (state.destination) {
    case Destination::Skip:
        return;
    case Destination::FontTable:
        if (word == Word::Font)
            tableFont_ = parameter;
        else if (word == Word::FontCharset)
            fontCodePages_[tableFont_] = charsetCodePage(parameter);
        else if (word == Word::FontCodePage && !codecName(parameter).isEmpty())
            fontCodePages_[tableFont_] = parameter;
        return;
    case Destination::ColorTable:
        if (word == Word::Red || word == Word::Green || word == Word::Blue)
            colorParts_[word == Word::Red ? 0 : word == Word::Green ? 1 : 2] = std::clamp(parameter, 0, 255);
        return;
    case Destination::Text:
        break;
    }
    switch (word) {
    case Word::Par: addText(u'\n'); break;
    case Word::Line: addText(QChar::LineSeparator); break;
    case Word::Tab: addText(u'\t'); break;
    case Word::EmDash: addText(u'\u2014'); break;
    case Word::EnDash: addText(u'\u2013'); break;
    case Word::Bullet: addText(u'\u2022'); break;
    case Word::LQuote: addText(u'\u2018'); break;
    case Word::RQuote: addText(u'\u2019'); break;
    case Word::LDblQuote: addText(u'\u201C'); break;
    case Word::RDblQuote: addText(u'\u201D'); break;
    case Word::Bold: state.format.bold = on; break;
    case Word::Italic: state.format.italic = on; break;
    case Word::Underline: state.format.underline = on; break;
    case Word::UnderlineOn: state.format.underline = true; break;
    case Word::UnderlineNone: state.format.underline = false; break;
    case Word::Plain:
        state.format = RtfFormat{};
        // Colour index and font are kept beside the format, so they need a reset of their own.
        state.colorIndex = -1;
        state.font = -1;
        break;
    case Word::FontSize:
        // Zero, which a missing parameter also gives, and negative sizes leave the size as it was.
        if (parameter > 0)
            state.format.halfPoints = std::min(parameter, 3276);
        break;
    case Word::ColorIndex: state.colorIndex = parameter; break;
    case Word::Font: state.font = parameter; break;
    case Word::DefaultFont: defaultFont_ = parameter; break;
    case Word::AnsiCodePage:
        // A page without a codec name leaves the earlier one in force.
        if (!codecName(parameter).isEmpty())
            documentCodePage_ = parameter;
        break;
    case Word::Unicode:
        // RTF writes the parameter as a signed 16-bit number: -4064 becomes 65536 - 4064 = 61472,
        // U+F020. A character beyond U+FFFF comes as two such words, one for each surrogate.
        addText(QChar(static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter)));
        pendingFallback_ = state.unicodeSkip;
        break;
    case Word::UnicodeSkip: state.unicodeSkip = std::clamp(parameter, 0, 16); break;
    // The destination is set on the group's own state, so the closing brace brings back the outer
    // one.
    case Word::FontTable: state.destination = Destination::FontTable; break;
    case Word::ColorTable: state.destination = Destination::ColorTable; break;
    case Word::SkippedDestination: state.destination = Destination::Skip; break;
    default: break;
    }
}

void Parser::controlSymbol(char symbol)
{
    // Goes ahead of the fallback check because the hex digits must be consumed even when the byte
    // is dropped; left behind, they would be read as text.
    if (symbol == '\'') {
        hexByte();
        return;
    }
    if (skippingFallback())
        return;
    switch (symbol) {
    case '\\': case '{': case '}': addText(QLatin1Char(symbol)); break;
    case '~': addText(QChar::Nbsp); break;
    case '_': addText(u'\u2011'); break;
    // Of a CR LF pair the CR is taken here and the main loop drops the LF, so one break results.
    case '\r': case '\n': addText(u'\n'); break;   // a backslash before a line end is \par
    // The rest of the group is skipped, even when a known destination word follows.
    case '*': top().destination = Destination::Skip; break;
    default: break;                                 // \- optional hyphen and the rest: nothing
    }
}

void Parser::hexByte()
{
    int value = 0;
    int digits = 0;
    // Takes up to two digits: \'cf gives 12 * 16 + 15 = 207. With no digit nothing is added and no
    // fallback item is used up.
    while (digits < 2 && !atEnd()) {
        const int digit = isDigit(peek()) ? peek() - '0'
                        : (peek() >= 'a' && peek() <= 'f') ? peek() - 'a' + 10
                        : (peek() >= 'A' && peek() <= 'F') ? peek() - 'A' + 10 : -1;
        if (digit < 0)
            break;
        value = value * 16 + digit;
        ++digits;
        ++pos_;
    }
    if (digits == 0 || skippingFallback())
        return;
    // Goes straight to addByte, so \'3b is not taken for the ";" that ends a table entry.
    addByte(static_cast<unsigned char>(value));
}

void Parser::textByte(unsigned char byte)
{
    if (skippingFallback())
        return;
    GroupState &state = top();
    // Font names are dropped; the ";" ends the entry.
    if (state.destination == Destination::FontTable) {
        if (byte == ';')
            tableFont_ = -1;
        return;
    }
    if (state.destination == Destination::ColorTable) {
        if (byte == ';') {
            // An entry with no components becomes an invalid colour, and in others a component
            // left out counts as 0. With {\colortbl;\red255;}, \cf0 is the default colour and \cf1
            // is red.
            const bool set = colorParts_ != std::array<int, 3>{-1, -1, -1};
            colors_.push_back(set ? QColor(std::max(colorParts_[0], 0), std::max(colorParts_[1], 0),
                                           std::max(colorParts_[2], 0))
                                  : QColor());
            colorParts_ = {-1, -1, -1};
        }
        return;
    }
    addByte(byte);
}

void Parser::addByte(unsigned char byte)
{
    // Control bytes other than the tab are dropped; the rest go through the code page in force.
    if (byte == '\t')
        addText(u'\t');
    else if (byte >= 0x20)
        addText(codePageTable(codePageNow()).at(byte));
}

void Parser::addText(QChar ch)
{
    if (top().destination != Destination::Text)
        return;
    // Leaves '\n' as the one paragraph mark, which is what RichTextBox splits at.
    if (ch == QChar::ParagraphSeparator)
        ch = u'\n';
    else if (ch.unicode() < 0x20 && ch != u'\t' && ch != u'\n')
        return;
    const GroupState &state = top();
    RtfFormat format = state.format;
    // The colour is looked up now, so the table must come before the text that uses it. An index
    // outside the table leaves the default colour.
    if (state.colorIndex >= 0 && static_cast<std::size_t>(state.colorIndex) < colors_.size())
        format.color = colors_[static_cast<std::size_t>(state.colorIndex)];
    const int position = static_cast<int>(doc_.text.size());
    doc_.text.append(ch);
    // Formats are compared with the colour resolved, so two indices of one colour can share a run.
    // Each character added goes into a run, so the runs cover the text without gaps.
    if (!doc_.runs.empty() && doc_.runs.back().format == format)
        ++doc_.runs.back().length;
    else
        doc_.runs.push_back(RtfRun{position, 1, format});
}

// The group's font comes first, then the default font. A font that is not listed, or is recorded
// as 0, uses the document's page.
int Parser::codePageNow() const
{
    const int font = stack_.back().font >= 0 ? stack_.back().font : defaultFont_;
    const auto found = fontCodePages_.find(font);
    return found != fontCodePages_.end() && found->second != 0 ? found->second : documentCodePage_;
}

// Decodes the 256 byte values once per page, so addByte just indexes by byte. The reference stays
// valid as other pages are added, since map nodes do not move.
const QString &Parser::codePageTable(int codePage)
{
    auto found = codePageTables_.find(codePage);
    if (found != codePageTables_.end())
        return found->second;
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    QString table;
    // The default page needs no Qt codec and stands in for pages that cannot be decoded. The size
    // check below matters because addByte may ask for any index up to 255.
    if (codePage != DefaultCodePage) {
        QStringDecoder decoder(codecName(codePage).constData());
        if (decoder.isValid())
            table = decoder.decode(all);
    }
    if (table.size() != 256)   // no codec here, or not one byte a character
        table = fromWindows1251(all);
    return codePageTables_.emplace(codePage, table).first->second;
}

} // namespace

RtfDocument readRtf(const QByteArray &bytes)
{
    qsizetype start = 0;
    while (start < bytes.size() && (bytes.at(start) == ' ' || bytes.at(start) == '\t'
                                    || bytes.at(start) == '\r' || bytes.at(start) == '\n'))
        ++start;
    // The run relies on this check, which ensures that the byte at the start is a "{".
    if (!QByteArrayView(bytes).sliced(start).startsWith("{\\rtf"))
        return {};
    return Parser(bytes).run(start);
}

RtfDocument readRtfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A longer file is cut at the cap, and the parser then gives the text it found up to there.
    return readRtf(file.read(MaxRtfFileBytes));
}

} // namespace platform
