/*
 * Feeds RTF to readRtf() and readRtfFile() and checks the plain text and the format runs of the
 * RtfDocument they return. Three fixture files stand for whole documents, and tables of short
 * inputs pin down single control words, code pages and damaged input. expectRunsCoverText() checks
 * the rule the other helpers lean on: a character lies in exactly one run, so formatAt() can find
 * its format by position, formatOf() by word, and stretches() can collect text by property.
 */
#include "platform/rtf_reader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;
using namespace Qt::Literals::StringLiterals;

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(LUMIKET_FIXTURES "/rtf/") + QLatin1String(name);
}

// The runs cover the text in order, without gaps, overlaps or empty runs.
void expectRunsCoverText(const RtfDocument &doc)
{
    // `next` is where the coming run has to start, namely the end of the one before. Runs of 0+3
    // and 3+2 pass for a text of five characters; an empty text must have no runs.
    int next = 0;
    for (const RtfRun &run : doc.runs) {
        EXPECT_EQ(run.start, next);
        EXPECT_GT(run.length, 0);
        next = run.start + run.length;
    }
    EXPECT_EQ(next, doc.text.size());
}

const RtfFormat &formatAt(const RtfDocument &doc, int position)
{
    // The result refers into `doc`, so it must not outlive it. A position without a run, such as
    // -1 for a word that was not found, fails the test and gives the default format.
    for (const RtfRun &run : doc.runs) {
        if (position >= run.start && position < run.start + run.length)
            return run.format;
    }
    ADD_FAILURE() << "no run at " << position;
    static const RtfFormat none;
    return none;
}

// The format of a word found in the text; the word must be in one format.
RtfFormat formatOf(const RtfDocument &doc, const QString &word)
{
    const int at = static_cast<int>(doc.text.indexOf(word));
    EXPECT_GE(at, 0) << word.toStdString();
    // EXPECT_GE does not leave the function, so a missing word has to return here before its
    // position is used.
    if (at < 0)
        return {};
    for (int i = at; i < at + word.size(); ++i)
        EXPECT_EQ(formatAt(doc, i), formatAt(doc, at)) << word.toStdString() << " at " << i;
    return formatAt(doc, at);
}

// The stretches of text for which `has` holds, in order.
template <typename Has>
QStringList stretches(const RtfDocument &doc, Has has)
{
    QStringList found;
    bool inside = false;
    // Neighbouring runs that both match are joined, even when they differ in something else: bold
    // B followed by bold italic C gives one stretch "BC". A run that does not match closes the
    // stretch, and the next match starts a new string.
    for (const RtfRun &run : doc.runs) {
        if (!has(run.format)) {
            inside = false;
            continue;
        }
        if (!inside)
            found.append(QString());
        found.last() += doc.text.mid(run.start, run.length);
        inside = true;
    }
    return found;
}

QStringList boldStretches(const RtfDocument &doc)
{
    return stretches(doc, [](const RtfFormat &f) { return f.bold; });
}

} // namespace

TEST(RtfReader, DocumentWrittenByPandoc)
{
    const RtfDocument doc = readRtfFile(fixture("pandoc_bold.rtf"));
    ASSERT_TRUE(doc.valid);
    EXPECT_EQ(doc.text, QString::fromUtf16(u"Работа с целями начинается здесь.\n"
                                u"Второй абзац: Дневник и «кавычки» — тире,\u2028новая строка.\n"
                                u"•\tПункт первый\n"));
    expectRunsCoverText(doc);
    EXPECT_EQ(boldStretches(doc), QStringList({u"целями"_s, u"Дневник"_s}));
    EXPECT_EQ(stretches(doc, [](const RtfFormat &f) { return f.italic; }), QStringList{u"первый"_s});
    EXPECT_EQ(formatOf(doc, u"Работа"_s), RtfFormat{});
}

TEST(RtfReader, DocumentWrittenByLibreOffice)
{
    const RtfDocument doc = readRtfFile(fixture("libreoffice_colour.rtf"));
    ASSERT_TRUE(doc.valid);
    EXPECT_EQ(doc.text, QString::fromUtf16(u"Первое важное слово.\n"
                                u"Вторая строка с курсивом, крупно и подчёркиванием.\u2028Ещё строка.\n"));
    expectRunsCoverText(doc);
    EXPECT_EQ(boldStretches(doc), QStringList{u"важное"_s});
    EXPECT_EQ(formatOf(doc, u"важное"_s).color, QColor(0xC0, 0x00, 0x00));
    EXPECT_FALSE(formatOf(doc, u"слово"_s).color.isValid());
    EXPECT_TRUE(formatOf(doc, u"курсивом"_s).italic);
    // Sizes are kept in half points, as \fs gives them: 32 is 16 points.
    EXPECT_EQ(formatOf(doc, u"крупно"_s).halfPoints, 32);
    EXPECT_TRUE(formatOf(doc, u"подчёркиванием"_s).underline);
    EXPECT_EQ(formatOf(doc, u"Ещё"_s), RtfFormat{});
}

TEST(RtfReader, HandMadeWindows1251Document)
{
    const RtfDocument doc = readRtfFile(fixture("handmade_1251.rtf"));
    ASSERT_TRUE(doc.valid);
    EXPECT_EQ(doc.text, QString::fromUtf16(u"Привет, мир!\n"
                                u"«Вторая»\tстрока –\u00A0подчёркнуто.\n"
                                u"курсив вложенный\u2028жирный снова синий\n"));
    expectRunsCoverText(doc);
    // The line separator between the last two words is bold as well, which makes them one stretch.
    EXPECT_EQ(boldStretches(doc), QStringList({u"мир"_s, u"вложенный\u2028жирный"_s}));
    EXPECT_EQ(formatOf(doc, u"мир"_s).color, QColor(0, 128, 0));
    EXPECT_FALSE(formatOf(doc, u"Привет"_s).color.isValid());   // \cf0: the automatic entry
    EXPECT_EQ(formatOf(doc, u"синий"_s).color, QColor(0, 0, 255));
    EXPECT_EQ(formatOf(doc, u"Привет"_s).halfPoints, 22);
    EXPECT_EQ(formatOf(doc, u"строка"_s).halfPoints, 28);
    EXPECT_TRUE(formatOf(doc, u"подчёркнуто"_s).underline);
    EXPECT_FALSE(formatOf(doc, u"."_s).underline);
    // The inner group's bold ends with it, the outer italic with its own group.
    RtfFormat italic;
    italic.italic = true;
    italic.halfPoints = 22;
    RtfFormat both = italic;
    both.bold = true;
    // The spaces are part of the words looked up, so the bold is pinned to begin and end exactly
    // with the inner group's text.
    EXPECT_EQ(formatOf(doc, u"курсив "_s), italic);
    EXPECT_EQ(formatOf(doc, u"вложенный"_s), both);
    EXPECT_EQ(formatOf(doc, u" снова"_s), italic);
    EXPECT_FALSE(formatOf(doc, u"синий"_s).italic);
}

TEST(RtfReader, InputThatIsNotRtfGivesAnInvalidEmptyDocument)
{
    // The header has to be `{\rtf` in small letters with nothing but white space before it; a byte
    // order mark or a space after the brace already spoils it. The case with a leading NUL gives
    // its length, since a QByteArray made from the plain literal would stop there and be empty.
    const QByteArray cases[] = {
        "", "   \r\n", "plain text", "{\\rt", "x{\\rtf1 a}", "{\\RTF1 a}", "{ \\rtf1 a}",
        "\xEF\xBB\xBF{\\rtf1 a}", QByteArray("\x00\x01\xFF{\\rtf1", 8), QByteArray(4096, '\xFF'),
    };
    for (const QByteArray &bytes : cases) {
        const RtfDocument doc = readRtf(bytes);
        EXPECT_FALSE(doc.valid) << bytes.toStdString();
        EXPECT_TRUE(doc.text.isEmpty());
        EXPECT_TRUE(doc.runs.empty());
    }
    const RtfDocument missing = readRtfFile(fixture("no_such_file.rtf"));
    EXPECT_FALSE(missing.valid);
    EXPECT_TRUE(missing.text.isEmpty());
}

TEST(RtfReader, PlainTextOfControlWordsAndSymbols)
{
    // Both sides are NUL-terminated, so a zero byte can only be written as the escape \'00.
    struct Case { const char *rtf; const char16_t *text; };
    const Case cases[] = {
        {" \r\n\t{\\rtf1 a}", u"a"},                                  // white space before the header
        {"{\\rtf1 one\\par two\\line three\\tab four}", u"one\ntwo\u2028three\tfour"},
        {"{\\rtf1 a\\par}", u"a\n"},                                    // a final \par is kept
        {"{\\rtf1 a\\par\\par b}", u"a\n\nb"},
        {"{\\rtf1 a\\\nb\\\r\nc}", u"a\nb\nc"},                         // backslash + line end = \par
        {"{\\rtf1 li\r\nne\rs\n}", u"lines"},                          // raw line ends are not text
        {"{\\rtf1 \\b bold\\b0  space}", u"bold space"},                // one delimiting space
        {"{\\rtf1 \\\\ \\{ \\} a\\~b co\\-op non\\_stop}", u"\\ { } a\u00A0b coop non\u2011stop"},
        {"{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}",
         u"\u2014\u2013\u2022\u2018\u2019\u201C\u201D"},
        {"{\\rtf1 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 \\'b9\\'a8}", u"Привет №Ё"},    // Windows-1251
        {"{\\rtf1 \xcf\xf0\xe8}", u"При"},                                   // raw bytes too
        {"{\\rtf1\\ansi\\ansicpg1252 \\'e9\\'c0}", u"éÀ"},                   // another code page
        {"{\\rtf1\\ansi\\ansicpg1250 \\'9a}", u"š"},
        {"{\\rtf1\\ansi\\ansicpg932 \\'e9}", u"й"},                           // not single-byte: 1251
        {"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}"
         "\\'e9{\\f1 \\'e9}\\f1 \\'e9\\f0 \\'e9}", u"éййé"},                 // a Cyrillic font
        {"{\\rtf1\\deff1{\\fonttbl{\\f1\\fcharset238 X;}}\\ansicpg1252 \\'9a}", u"š"},  // \deff
        {"{\\rtf1 \\u1055?\\u1088 ?\\u-3913?}", u"Пр\uF0B7"},               // fallback skipped
        {"{\\rtf1 \\uc2\\u1055\\'cf\\'cf!\\uc0\\u1088!}", u"П!р!"},
        {"{\\rtf1 \\uc1\\u8212\\emdash x}", u"\u2014x"},                      // a word is the fallback
        {"{\\rtf1 {\\uc2 \\u1055?}?\\u1088??}", u"П?р?"},                    // \uc ends with its group
        {"{\\rtf1 \\u1055{\\b x}}", u"Пx"},                                  // a brace ends the fallback
        {"{\\rtf1 \\u-10179?\\u-8704?}", u"\U0001F600"},                     // a surrogate pair
        {"{\\rtf1 a\\unknownword12 b}", u"ab"},                                // unknown words: nothing
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
         "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}{\\*\\generator G;}"
         "{\\header H}{\\headerl H}{\\headerr H}{\\headerf H}"
         "{\\footer F}{\\footerl F}{\\footerr F}{\\footerf F}"
         "{\\listtable{\\list L}}{\\listoverridetable{\\listoverride O}}"
         "{\\pict\\pngblip 89504e47}{\\*\\anything {\\nested X}Y}text}", u"text"},
        {"{\\rtf1 a{\\pict\\bin5 }}}}}}b}", u"ab"},                            // \bin bytes are data
        {"{\\rtf1 a}b{c}", u"a"},                                             // after the document
        {"{\\rtf1 a\x01\x1f\\'00\\'0d\\'09b}", u"a\tb"},                       // control characters
    };
    for (const Case &c : cases) {
        const RtfDocument doc = readRtf(QByteArray(c.rtf));
        EXPECT_TRUE(doc.valid) << c.rtf;
        EXPECT_EQ(doc.text, QString::fromUtf16(c.text)) << c.rtf;
        expectRunsCoverText(doc);
    }
}

TEST(RtfReader, CharacterFormats)
{
    // Each capital letter shows the format in force where it is written, and occurs once, so its
    // index finds it. The colour table opens without a semicolon, which makes (10, 20, 30) entry
    // 0, red entry 1 and an empty entry 2; entry 9 does not exist. Closing a group brings back the
    // format from before its brace.
    const RtfDocument doc = readRtf(
        "{\\rtf1{\\colortbl\\red10\\green20\\blue30;\\red255\\green0\\blue0;;}"
        "A{\\b B{\\i C\\b0 D}E}F\\ul G\\ul0 H\\ul I\\ulnone J\\uldb K\\ulc1 L\\plain M"
        "\\fs40 N\\fs0 O\\cf0 P\\cf1 Q\\cf2 R\\cf9 S\\b\\i\\ul\\cf1\\fs10\\plain T}");
    ASSERT_TRUE(doc.valid);
    EXPECT_EQ(doc.text, "ABCDEFGHIJKLMNOPQRST");
    expectRunsCoverText(doc);
    struct Case { char ch; bool bold, italic, underline; int halfPoints; QColor color; };
    const Case cases[] = {
        {'A', false, false, false, 24, {}},
        {'B', true, false, false, 24, {}},
        {'C', true, true, false, 24, {}},
        {'D', false, true, false, 24, {}},
        {'E', true, false, false, 24, {}},      // the group's bold again, not the inner \b0
        {'F', false, false, false, 24, {}},
        {'G', false, false, true, 24, {}},
        {'H', false, false, false, 24, {}},
        {'I', false, false, true, 24, {}},
        {'J', false, false, false, 24, {}},
        {'K', false, false, true, 24, {}},
        {'L', false, false, true, 24, {}},      // \ulc is the underline's colour only
        {'M', false, false, false, 24, {}},
        {'N', false, false, false, 40, {}},
        {'O', false, false, false, 40, {}},     // \fs0 is no size
        {'P', false, false, false, 40, QColor(10, 20, 30)},   // a table without an automatic entry
        {'Q', false, false, false, 40, QColor(255, 0, 0)},
        {'R', false, false, false, 40, {}},     // an empty entry is automatic
        {'S', false, false, false, 40, {}},     // beyond the table
        {'T', false, false, false, 24, {}},     // \plain undoes them all
    };
    for (const Case &c : cases) {
        const RtfFormat &f = formatAt(doc, static_cast<int>(doc.text.indexOf(QLatin1Char(c.ch))));
        EXPECT_EQ(f.bold, c.bold) << c.ch;
        EXPECT_EQ(f.italic, c.italic) << c.ch;
        EXPECT_EQ(f.underline, c.underline) << c.ch;
        EXPECT_EQ(f.halfPoints, c.halfPoints) << c.ch;
        EXPECT_EQ(f.color, c.color) << c.ch;
    }
}

TEST(RtfReader, DamagedInputGivesWhatWasRead)
{
    struct Case { QByteArray rtf; QString text; };
    // Once `{\rtf` has been seen the document counts as valid, however it breaks off, and the text
    // read so far is kept. A \bin count larger than the input takes the rest of it. \'zz has no
    // hex digits, so only the \' goes and "zz" is text. The 100,000 nested groups show that depth
    // alone must not stop the reader, and 200,000 backslashes make 100,000 escaped pairs.
    const Case cases[] = {
        {"{\\rtf", ""},
        {"{\\rtf1 abc", "abc"},                                  // no closing brace
        {"{\\rtf1 a{\\b b{\\i c", "abc"},
        {"{\\rtf1 a}}}}b", "a"},
        {"{\\rtf1 a{\\fonttbl{\\f0 Arial", "a"},                 // cut inside a table
        {"{\\rtf1 a{\\colortbl;\\red255", "a"},
        {"{\\rtf1 a\\", "a"},                                    // cut after a backslash
        {"{\\rtf1 a\\'", "a"},
        {"{\\rtf1 a\\'c", "a"},                                   // half a byte, and a control one
        {"{\\rtf1 a\\'zz", "azz"},
        {"{\\rtf1 a\\u1055", QString::fromUtf16(u"aП")},
        {"{\\rtf1 a\\u", "a"},                                   // \u without a number is nothing
        {"{\\rtf1 a\\par", "a\n"},
        {"{\\rtf1 a\\bin999999999", "a"},
        {"{\\rtf1 a\\fs99999999999999999999 b", "ab"},
        {"{\\rtf1 a" + QByteArray(100000, '{') + "b" + QByteArray(100000, '}') + "c}", "abc"},
        {"{\\rtf1 a\\" + QByteArray(100000, 'x') + " b}", "ab"},   // a very long word
        {"{\\rtf1 " + QByteArray(200000, '\\') + "}", QString(100000, u'\\')},
    };
    for (const Case &c : cases) {
        const RtfDocument doc = readRtf(c.rtf);
        EXPECT_TRUE(doc.valid) << c.rtf.left(60).toStdString();
        EXPECT_EQ(doc.text, c.text) << c.rtf.left(60).toStdString();
        expectRunsCoverText(doc);
    }
}

TEST(RtfReader, ArbitraryBytesAfterTheHeaderDoNotBreakTheReader)
{
    QByteArray bytes = "{\\rtf1 ";
    quint32 seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        // A linear congruential generator with a fixed seed: the sum wraps modulo 2 to the 32, and
        // the bytes are the same in each run. The top byte is taken because the low bits of such a
        // generator repeat after short periods.
        seed = seed * 1664525u + 1013904223u;
        bytes.append(static_cast<char>(seed >> 24));
    }
    const RtfDocument doc = readRtf(bytes);
    // What the text should be is not known here; the check is that reading ends, the header still
    // counts and the runs fit the text.
    EXPECT_TRUE(doc.valid);
    expectRunsCoverText(doc);
}

TEST(RtfReader, FileIsReadUpToTheCap)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("big.rtf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray head = "{\\rtf1 ";
    file.write(head);
    // Header and filler reach exactly the cap, so "TAIL}" is the first thing past it and the text
    // is the cap less the seven header bytes. The closing brace is cut off too, which still gives
    // a valid document.
    file.write(QByteArray(MaxRtfFileBytes - head.size(), 'a'));
    file.write("TAIL}");
    // Closing writes out what QFile still buffers, before the file is read by its path.
    file.close();
    const RtfDocument doc = readRtfFile(path);
    EXPECT_TRUE(doc.valid);
    EXPECT_EQ(doc.text.size(), MaxRtfFileBytes - head.size());
    EXPECT_FALSE(doc.text.endsWith(u"TAIL"_s));
    // Text in one format stays one run, whatever its length.
    EXPECT_EQ(doc.runs.size(), 1u);
}
