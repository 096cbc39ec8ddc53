/*
 * Drives a RichTextBox through its own calls and through mouse and key events, then reads back its
 * text, caret, selection and character formats. RTF goes in by LoadFile() or by
 * setRtf(readRtf(...)), and positions in the reader's text are expected to hold in the box as
 * well. formatAt() and pointOf() use cursors of their own, so looking at the box does not move its
 * caret. Selections are made start first and length second, because setting a start drops the
 * selection.
 */
#include "platform/rich_text_box.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace platform;
using namespace Qt::Literals::StringLiterals;

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(LUMIKET_FIXTURES "/rtf/") + QLatin1String(name);
}

// The format of the character at a position of the box.
QTextCharFormat formatAt(const RichTextBox &box, int position)
{
    // charFormat() describes the character before the cursor's position, so the position is put
    // one past the character asked for: for 3 the cursor selects from 3 to 4 and gives character
    // 3. The position must lie before the end of the document.
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    return cursor.charFormat();
}

bool isBold(const QTextCharFormat &format)
{
    return format.fontWeight() >= QFont::Bold;
}

// Sends a press and a release of `button` to the box's viewport at `point`.
void click(RichTextBox &box, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    // A scroll area gets its mouse events through the viewport, so they are sent there and `point`
    // is in its coordinates. sendEvent() delivers at once: the handlers have run when this
    // returns.
    QWidget *viewport = box.viewport();
    const QPointF global = viewport->mapToGlobal(QPointF(point));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(point), global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(point), global, button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
}

// A point inside the left half of the character at `position`.
QPoint pointOf(const RichTextBox &box, int position)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    // A click goes to the nearer edge of a character, hence a quarter of its width: edges at x 40
    // and 48 give 42. The least step is 1, for very narrow characters and for the last one of a
    // line, whose next position lies further left on the line below.
    const QRect here = box.cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect next = box.cursorRect(cursor);
    return {here.x() + std::max((next.x() - here.x()) / 4, 1), here.center().y()};
}

} // namespace

TEST(RichTextBox, LoadsDocumentsWithPositionsOfTheReader)
{
    struct Word { const char16_t *text; bool bold; QColor color; };
    struct Case { const char *file; std::vector<Word> words; };
    const Case cases[] = {
        {"pandoc_bold.rtf", {{u"Работа", false, {}}, {u"целями", true, {}}, {u"Дневник", true, {}},
                             {u"новая", false, {}}, {u"Пункт", false, {}}}},
        {"libreoffice_colour.rtf", {{u"важное", true, QColor(0xC0, 0, 0)}, {u"слово", false, {}},
                                    {u"подчёркиванием", false, {}}, {u"Ещё", false, {}}}},
        {"handmade_1251.rtf", {{u"мир", true, QColor(0, 128, 0)}, {u"строка", false, {}},
                               {u"жирный", true, {}}, {u"синий", false, QColor(0, 0, 255)}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const RtfDocument doc = readRtfFile(fixture(c.file));
        RichTextBox box;
        ASSERT_TRUE(box.LoadFile(fixture(c.file)));
        EXPECT_EQ(box.Text(), doc.text);
        // QTextDocument also counts the separator that ends its last block, which the reader's
        // text does not have, so one is taken off.
        EXPECT_EQ(box.document()->characterCount() - 1, doc.text.size());   // the final \par counts
        EXPECT_EQ(box.SelStart(), 0);
        for (const Word &word : c.words) {
            const QString text = QString::fromUtf16(word.text);
            const int at = static_cast<int>(doc.text.indexOf(text));
            ASSERT_GE(at, 0) << text.toStdString();
            box.setSelStart(at);
            box.setSelLength(static_cast<int>(text.size()));
            EXPECT_EQ(box.SelStart(), at);
            EXPECT_EQ(box.SelLength(), text.size());
            EXPECT_EQ(box.textCursor().selectedText(), text);
            const QTextCharFormat format = formatAt(box, at);
            EXPECT_EQ(isBold(format), word.bold) << text.toStdString();
            if (word.color.isValid())
                EXPECT_EQ(format.foreground().color(), word.color) << text.toStdString();
            else
                EXPECT_EQ(format.foreground().style(), Qt::NoBrush) << text.toStdString();
        }
    }
}

TEST(RichTextBox, SizesAndBreaksOfTheDocument)
{
    RichTextBox box;
    // The positions are a 0, b 1, break 2, c 3, d 4, line separator 5, e 6, tab 7, no-break space
    // 8, f 9 and break 10: eleven characters. \line stays within its block while both \par end
    // one, which leaves three blocks, the last empty. \fs counts half points, so 40 is 20 points.
    box.setRtf(readRtf("{\\rtf1 ab\\par{\\fs40 cd}\\line e\\tab\\~f\\par}"));
    EXPECT_EQ(box.Text(), QString::fromUtf16(u"ab\ncd\u2028e\t\u00A0f\n"));
    EXPECT_EQ(box.document()->blockCount(), 3);
    EXPECT_DOUBLE_EQ(formatAt(box, 0).fontPointSize(), 12.0);
    EXPECT_DOUBLE_EQ(formatAt(box, 3).fontPointSize(), 20.0);
    box.setSelStart(1000);
    EXPECT_EQ(box.SelStart(), 11);   // after the final break
}

TEST(RichTextBox, FileThatIsNotRtfLeavesTheBoxEmpty)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::pair<const char *, QByteArray> files[] = {
        {"plain.res", "Просто текст\r\n"}, {"empty.res", ""}, {"binary.res", QByteArray("\x89PNG\0\1\2", 7)},
    };
    for (const auto &[name, bytes] : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    for (const char *name : {"plain.res", "empty.res", "binary.res", "missing.res"}) {
        RichTextBox box;
        // Old text goes in first: a failed load has to clear it, not just leave an untouched box.
        box.setPlainText(u"Данные не найдены или повреждены"_s);
        EXPECT_FALSE(box.LoadFile(dir.filePath(name))) << name;
        EXPECT_TRUE(box.Text().isEmpty()) << name;
        EXPECT_EQ(box.SelStart(), 0);
    }
}

TEST(RichTextBox, CaretAndSelectionStayInsideTheText)
{
    RichTextBox box;
    box.setRtf(readRtf("{\\rtf1 one\\par two}"));
    // The text is seven characters with the break counted, so carets run from 0 to 7. The start is
    // clamped first, then the length to what is left: 100 becomes 7 with 0 left, and 5 with length
    // 100 keeps 2. A negative length selects nothing.
    struct Case { int start, length, selStart, selLength; };
    const Case cases[] = {
        {4, 3, 4, 3}, {-5, 2, 0, 2}, {100, 2, 7, 0}, {5, 100, 5, 2}, {2, -1, 2, 0}, {3, 1, 3, 1},
    };
    for (const Case &c : cases) {
        box.setSelStart(c.start);
        box.setSelLength(c.length);
        EXPECT_EQ(box.SelStart(), c.selStart) << c.start << "+" << c.length;
        EXPECT_EQ(box.SelLength(), c.selLength) << c.start << "+" << c.length;
    }
    box.setSelStart(3);
    box.setSelLength(1);
    EXPECT_EQ(box.textCursor().selectedText(), QString(QChar::ParagraphSeparator));   // one character
    box.setSelStart(1);   // a new start drops the selection
    EXPECT_EQ(box.SelLength(), 0);
}

TEST(RichTextBox, FormatsOfTheSelectionOnly)
{
    RichTextBox box;
    // Entry 1 is close to black but not equal to it, so the last colour check can tell that it was
    // replaced.
    box.setRtf(readRtf("{\\rtf1{\\colortbl;\\red9\\green9\\blue9;}see {\\i Book} and {\\b\\cf1 book}}"));
    // Marking a title the way the start-up does: black, 9 points, bold, not italic.
    box.setSelStart(4);
    box.setSelLength(4);
    box.setSelColor(Qt::black);
    box.setSelFontSize(9);
    box.setSelBold(true);
    box.setSelItalic(false);
    for (int i = 4; i < 8; ++i) {
        const QTextCharFormat f = formatAt(box, i);
        EXPECT_TRUE(isBold(f));
        EXPECT_FALSE(f.fontItalic());
        EXPECT_DOUBLE_EQ(f.fontPointSize(), 9.0);
        EXPECT_EQ(f.foreground().color(), QColor(Qt::black));
    }
    // 3 and 8 are the spaces on either side of "Book", which lies at 4 to 7.
    for (int i : {3, 8}) {   // the neighbours keep theirs
        const QTextCharFormat f = formatAt(box, i);
        EXPECT_FALSE(isBold(f));
        EXPECT_DOUBLE_EQ(f.fontPointSize(), 12.0);
        EXPECT_EQ(f.foreground().style(), Qt::NoBrush);
    }
    box.setSelStart(13);
    box.setSelLength(4);
    box.setSelBold(false);
    box.setSelColor(QColor());   // the default colour
    EXPECT_FALSE(isBold(formatAt(box, 13)));
    EXPECT_EQ(formatAt(box, 13).foreground().color(), QColor(Qt::black));
    EXPECT_EQ(box.Text(), u"see Book and book"_s);
}

TEST(RichTextBox, ClickPutsTheCaretThenSignals)
{
    RichTextBox box;
    box.resize(400, 200);
    box.setRtf(readRtf("{\\rtf1 first line\\par second line with words\\par}"));
    box.show();
    // The layout must be in place before pointOf() asks for character rectangles.
    QApplication::processEvents();
    std::vector<int> caretAtSignal;
    // Reading the caret inside the handler shows that it had moved before the signal, which a
    // check after the click could not.
    QObject::connect(&box, &RichTextBox::clicked, [&] { caretAtSignal.push_back(box.SelStart()); });

    const int target = static_cast<int>(box.Text().indexOf(u"with"_s));
    click(box, pointOf(box, target));
    EXPECT_EQ(box.SelStart(), target);
    EXPECT_EQ(caretAtSignal, std::vector<int>{target});

    click(box, pointOf(box, 2), Qt::RightButton);   // not a click of the box
    EXPECT_EQ(caretAtSignal.size(), 1u);

    // A handler may move the caret; the click does not undo it.
    QObject::connect(&box, &RichTextBox::clicked, [&] { box.setSelStart(0); });
    // Handlers run in the order they were connected: the first still records 3, then the second
    // moves the caret to 0.
    click(box, pointOf(box, 3));
    EXPECT_EQ(caretAtSignal.back(), 3);
    EXPECT_EQ(box.SelStart(), 0);
}

TEST(RichTextBox, TypingDoesNotChangeTheText)
{
    RichTextBox box;
    box.setRtf(readRtf("{\\rtf1 text}"));
    // With the caret in the middle, both Backspace and Delete have a character they could remove.
    box.setSelStart(2);
    for (Qt::Key key : {Qt::Key_X, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_X ? u"x"_s : QString());
        QCoreApplication::sendEvent(&box, &press);
    }
    EXPECT_EQ(box.Text(), u"text"_s);
}
