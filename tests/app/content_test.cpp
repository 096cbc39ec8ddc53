// The shipped content files: the click handlers of the start window and the
// start-up depend on what lies where in them.

#include "core/book_titles.h"
#include "core/jokes.h"
#include "goals/pictures.h"
#include "platform/rtf_reader.h"
#include "platform/text_file.h"
#include "platform/windows1251.h"
#include "selfcorrection/reading_order_texts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// LUMIKET_CONTENT must be a string literal set by the build, as it is joined to "/Data/" by the
// compiler and not at run time.
QString contentFile(const char *name)
{
    return QStringLiteral(LUMIKET_CONTENT "/Data/") + QLatin1String(name);
}

// Gives the format of the run that covers a character, or null when no run does. A run takes in
// its start but not its end: start 10 and length 5 cover 10 to 14. The pointer leads into the
// document's own runs, so it must not outlive the document.
const platform::RtfFormat *formatAt(const platform::RtfDocument &doc, int pos)
{
    for (const platform::RtfRun &run : doc.runs) {
        if (pos >= run.start && pos < run.start + run.length)
            return &run.format;
    }
    return nullptr;
}

// Link text is underlined and blue.
bool isLink(const platform::RtfDocument &doc, int pos)
{
    // A position outside the runs, such as -1 before the first character, gives null here and so
    // counts as no link; callers may ask about a range's neighbours without checking.
    const platform::RtfFormat *format = formatAt(doc, pos);
    if (!format || !format->underline || !format->color.isValid())
        return false;
    const QColor &c = format->color;
    // Bounds and not one exact shade: red 0, green 0, blue 255 passes and so does blue 160, while
    // blue 159 or red 80 does not.
    return c.blue() >= 160 && c.red() < 80 && c.green() < 80;
}

// With both ends inclusive, the length is last - first + 1: the help link from 188 to 211 has 24
// characters.
struct LinkRange {
    int first;     // caret positions, inclusive
    int last;
    QString word;  // a word the link's text holds, naming what it opens
};

// Every range is link text from end to end, the characters on both sides are
// not, and no link text lies outside the ranges.
void expectLinksExactly(const platform::RtfDocument &doc, const std::vector<LinkRange> &ranges)
{
    // A fatal check in a helper ends only the helper; the calling test goes on with its next line.
    ASSERT_TRUE(doc.valid);
    std::vector<bool> inRange(doc.text.size(), false);
    for (const LinkRange &range : ranges) {
        SCOPED_TRACE(testing::Message() << range.first << ".." << range.last);
        // Keeps the look at the character after the range, and the marks set in inRange, inside
        // the text. A range that fails it ends the helper, so later ranges are not looked at.
        ASSERT_LT(range.last + 1, doc.text.size());
        EXPECT_FALSE(isLink(doc, range.first - 1));
        EXPECT_FALSE(isLink(doc, range.last + 1));
        // Counted first and checked once, so a shifted range gives one failure with the number of
        // wrong characters instead of one for each.
        int notLink = 0;
        for (int pos = range.first; pos <= range.last; ++pos) {
            notLink += isLink(doc, pos) ? 0 : 1;
            inRange[pos] = true;
        }
        EXPECT_EQ(notLink, 0);
        const QString words = doc.text.mid(range.first, range.last - range.first + 1);
        // The link must begin and end on a visible character; a range that takes in a space at
        // either edge fails.
        EXPECT_EQ(words, words.trimmed()) << words.toStdString();
        // The words in the tables may be mere stems, such as "расслаб", so that any ending and
        // either case will do.
        EXPECT_TRUE(words.contains(range.word, Qt::CaseInsensitive))
            << words.toStdString() << " / " << range.word.toStdString();
    }
    std::vector<int> stray;
    // Second pass over the whole text for links that no range claims. They are collected so that
    // one message can name the first of them.
    for (int pos = 0; pos < int(doc.text.size()); ++pos) {
        if (!inRange[pos] && isLink(doc, pos))
            stray.push_back(pos);
    }
    EXPECT_TRUE(stray.empty()) << "link text outside the ranges, first at "
                               << (stray.empty() ? -1 : stray.front());
}

// The ranges are plain character offsets, so editing the text ahead of a link moves it. One
// character added at the start would put the first link at 326 to 394: 325 would no longer be link
// text and 394 would be, and both are reported.
TEST(ShippedContent, RecommendationLinksLieOnTheirCaretRanges)
{
    const std::vector<LinkRange> ranges = {
        {325, 393, "самоанализ"},          {447, 492, core::BookTitle(1)},
        {534, 559, "лекции"},              {698, 740, "медитации"},
        {937, 998, "целями"},              {1101, 1137, "расслаб"},
        {1324, 1380, "самооценки"},        {1659, 1690, "книг"},
        {1982, 2029, "ответы на вопросы"}, {2054, 2078, "Энциклопеди"},
        {2241, 2265, "способности"},
    };
    expectLinksExactly(platform::readRtfFile(contentFile("7.res")), ranges);
}

// The books are linked in the order 1, 5, 3, so the title numbers here must not be sorted to match
// the ranges.
TEST(ShippedContent, SpeedListeningLinksLieOnTheirCaretRanges)
{
    const std::vector<LinkRange> ranges = {
        {2793, 2830, core::BookTitle(1)},
        {2837, 2862, core::BookTitle(5)},
        {2868, 2937, core::BookTitle(3)},
    };
    expectLinksExactly(platform::readRtfFile(contentFile("6.res")), ranges);
    const platform::RtfDocument audiobooks = platform::readRtfFile(contentFile("17.res"));
    ASSERT_TRUE(audiobooks.valid);
    EXPECT_TRUE(audiobooks.text.contains(QStringLiteral("аудиокниг")));
}

TEST(ShippedContent, HelpLinkLiesOnItsCaretRange)
{
    expectLinksExactly(platform::readRtfFile(contentFile("8.res")), {{188, 211, "сайт"}});
}

TEST(ShippedContent, DiaryIntroductionLinksTheChapterOnItsCaretRange)
{
    // The diary's page opens e-book 6 for a click on 1946 to 1983.
    const platform::RtfDocument doc = platform::readRtfFile(contentFile("5.res"));
    EXPECT_GE(doc.text.size(), 2000);
    expectLinksExactly(doc, {{1946, 1983, QStringLiteral("Дневник самонаблюдений")}});
    // This search minds the case, unlike the one for the link's word: the title has to stand in
    // the text exactly as BookTitle gives it.
    EXPECT_TRUE(doc.text.contains(core::BookTitle(6)));
}

TEST(ShippedContent, SummaryOfTheMethodHasABoldTitle)
{
    const platform::RtfDocument doc = platform::readRtfFile(contentFile("1.res"));
    ASSERT_TRUE(doc.valid);
    EXPECT_GT(doc.text.size(), 2000);
    EXPECT_TRUE(doc.text.contains(QStringLiteral("идеализац")));
    // A position that no run covers counts as not bold, so the null format is never dereferenced.
    const auto isBold = [&doc](int pos) {
        const platform::RtfFormat *format = formatAt(doc, pos);
        return format && format->bold;
    };
    // The whole first paragraph is the title; the text ends in plain words.
    const int titleEnd = int(doc.text.indexOf(QLatin1Char('\n')));
    // indexOf gives -1 when there is no line break; stopping here keeps titleEnd - 1 from becoming
    // a negative position.
    ASSERT_GT(titleEnd, 0);
    EXPECT_TRUE(isBold(0));
    EXPECT_TRUE(isBold(titleEnd - 1));
    EXPECT_FALSE(isBold(int(doc.text.size()) - 2));
}

TEST(ShippedContent, JokesFileIsWindows1251InTheJokesFormat)
{
    // Opened without the Text flag, so the CR LF pairs arrive unchanged for the count of line ends
    // below.
    QFile file(contentFile("4.res"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString text = platform::fromWindows1251(bytes);
    // Read as Windows-1251 the Russian words come out whole (a UTF-8 file would not).
    EXPECT_TRUE(text.contains(QStringLiteral("Психолог")));
    EXPECT_FALSE(bytes.contains('\x98'));  // unassigned in the code page

    // Lines end in CR LF; a comma would split a joke into fields and a quote
    // would be dropped, so neither appears.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_FALSE(bytes.contains(','));
    EXPECT_FALSE(bytes.contains('"'));
    // Dropping empty parts removes the one after a final CR LF, and it makes at(0) valid for each
    // line further down.
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith(QLatin1Char('&')));
    EXPECT_FALSE(lines.last().startsWith(QLatin1Char('&')));  // no empty last joke
    // A line starting with "&" is counted as a marker, and the first line must be one.
    const auto markers = std::count_if(lines.begin(), lines.end(), [](const QString &line) {
        return line.startsWith(QLatin1Char('&'));
    });
    EXPECT_GE(markers, 30);

    platform::FieldReader reader(bytes);
    // One slot more than the limit of 10000, because the jokes are numbered from 1 and slot 0
    // stays empty.
    std::vector<QString> jokes(10001);
    const int count = core::readJokes(reader, jokes, 10000);
    EXPECT_GE(count, 30);
    EXPECT_TRUE(jokes[0].isEmpty());
    int dialogues = 0;
    int joinedLines = 0;
    for (int i = 1; i <= count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(jokes[i].isEmpty());
        EXPECT_FALSE(jokes[i].contains(QLatin1Char('#')));
        // A joke counts as a dialogue when one of its later lines starts with a dash and a space.
        dialogues += jokes[i].contains(QStringLiteral("\r\n- ")) ? 1 : 0;
    }
    // Some jokes run over several file lines that continue one sentence.
    for (int i = 1; i < lines.size(); ++i) {
        const QChar first = lines[i].at(0);
        // Only a lower-case letter changes under toUpper: "а" becomes "А" and counts as a
        // continued sentence, while "&", "-" or a digit stays the same and does not.
        joinedLines += first.toUpper() != first ? 1 : 0;
    }
    EXPECT_GE(dialogues, 5);
    EXPECT_GE(joinedLines, 5);
}

TEST(ShippedContent, BookTitles)
{
    QSet<QString> titles;
    for (int book = 1; book <= core::BookCount; ++book) {
        EXPECT_FALSE(core::BookTitle(book).isEmpty()) << book;
        // Lower-cased before it goes into the set, so two titles that differ only in case collapse
        // into one and the size check below fails.
        titles.insert(core::BookTitle(book).toLower());
    }
    EXPECT_EQ(titles.size(), core::BookCount);
    // The numbers just outside 1 to BookCount give an empty title and not a neighbour's.
    EXPECT_TRUE(core::BookTitle(0).isEmpty());
    EXPECT_TRUE(core::BookTitle(core::BookCount + 1).isEmpty());
}

TEST(ShippedContent, EachReadingOrderBoxNamesItsOwnBook)
{
    // Indexed by box - 1, so box 3 stands for book 2. The loop runs to ReadingOrderSteps, which
    // therefore must not exceed the six entries here.
    const int books[] = {1, 6, 2, 5, 4, 3};
    int boxesNamingTwice = 0;
    for (int box = 1; box <= selfcorrection::ReadingOrderSteps; ++box) {
        SCOPED_TRACE(box);
        ASSERT_EQ(selfcorrection::ReadingOrderBook(box), books[box - 1]);
        const QString text = selfcorrection::ReadingOrderText(box);
        const int own = int(text.count(core::BookTitle(books[box - 1]), Qt::CaseInsensitive));
        EXPECT_GE(own, 1);
        // One naming per box is required above; this tally only asks that some box names its book
        // at least twice.
        boxesNamingTwice += own >= 2 ? 1 : 0;
    }
    EXPECT_GE(boxesNamingTwice, 1);
    EXPECT_EQ(selfcorrection::ReadingOrderBook(0), 0);
    EXPECT_TRUE(selfcorrection::ReadingOrderText(7).isEmpty());
}

TEST(ShippedContent, TheGalleryPicturesLoadAndTheirNamesCanBeStored)
{
    const QString folder = QStringLiteral(LUMIKET_CONTENT "/Pictures");
    const QStringList names = goals::pictureNames(folder, 1000);
    EXPECT_GE(names.size(), 6);
    // The plain listing takes in hidden entries and folders as well, so whatever lies in the
    // folder must also be among the gallery's names, in the same order by name regardless of case.
    // A stray file or subfolder then fails the image check below.
    EXPECT_EQ(names, QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                             QDir::Name | QDir::IgnoreCase));
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(goals::isStorablePictureName(name));
        EXPECT_FALSE(QImage(folder + '/' + name).isNull());
    }
}

} // namespace
