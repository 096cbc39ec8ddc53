/*
 * Builds the three diary pages and keeps the rows of the two forms in step with their boxes and
 * files. Both forms run through the same code on a Form, whose scroll bar value picks the row on
 * show. Text goes from the file through open() into the column arrays and from there through
 * showRow() into the boxes; typing sends it back through the textChanged connection, and save()
 * codes it into lines again. The pages have to be built before connectForm() runs, because
 * building fills in the bar and the boxes it connects.
 */
#include "selfcorrection/diary.h"

#include "core/coded_lines.h"
#include "core/ebooks.h"
#include "core/runtime.h"
#include "core/save_doc.h"
#include "core/user_file.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"
#include "platform/text_file.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/export_texts.h"
#include "selfcorrection/f01.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace selfcorrection {

namespace {

constexpr int LastRow = DiaryRows - 1;

const QString ExportCaption = QStringLiteral("     Сохранить данные");

// The form's export button, on the left above the page's own buttons.
void placeExportButton(platform::CaptionButton *button, QVBoxLayout *layout)
{
    kit::fitButton(button, 180);
    layout->addWidget(button, 0, Qt::AlignLeft);
}

// Row 0 of the table form: how a row is filled in.
const QString TableExample[3] = {
    QStringLiteral("Пример заполнения: На работе навалилось сразу несколько срочных заданий, а тут еще "
                   "сломался принтер и завис компьютер. Весь день я раздражался на технику и на начальника, "
                   "который торопил, и злился, что все мои планы на день развалились."),
    QStringLiteral("Пример самоанализа: Я слишком высокого мнения о себе и о своих планах: мне кажется, что "
                   "все должно идти так, как я наметил. Я хочу контролировать мир вокруг себя, даже технику "
                   "и чужие решения. И я идеализирую свое несовершенство: ругаю себя за то, что не успеваю."),
    QStringLiteral("Пример отработки: Прошу прощения у Жизни за то, что осуждал ее за сломанную технику и "
                   "срочную работу, и у себя - за то, что злился и ругал себя. Разрешаю себе ошибаться и не "
                   "успевать сделать все. Я не обязан управлять всем, что меня окружает."),
};

const QString TableNote = QStringLiteral(
    "Здесь вы можете записывать свои переживания и их анализ в табличной форме. В первой строке приведен "
    "пример работы с табличной формой Дневника");
const QString TableResult = QStringLiteral(
    "В результате такой работы через два-три месяца вы выявите все свои идеализации.  Если у вас уже есть "
    "первые результаты, то вы можете перейти к отработке своих идеализаций.");
const QString ExpandedNote =
    QStringLiteral("Заполняйте эту табличку по мере возникновения новых стрессовых ситуаций.");
const QString ExpandedExplanation = QStringLiteral(
    "Под каждым заголовком: 1. Что случилось? - событие, которое вас задело. 2. За что воспитывают? - какое "
    "ваше ожидание оно разрушило. 3. Зачем мне это нужно? - чему оно учит. 4. Спасибо за урок! - "
    "благодарность жизни и прощение.");

// The 1001 in this text is typed out, so it has to be changed together with DiaryRows.
const QString RowLimitText = QStringLiteral(
    "В форме дневника помещается не более 1001 строки, и все они уже есть: новая строка не добавлена.");
const QString UnreadableText = QStringLiteral(
    "Не удалось прочитать файл %1. Дневник не открыт, и программа ничего не запишет в этот файл: "
    "проверьте, можно ли его прочитать, и откройте дневник еще раз.");

// The headings of the two forms: member, text (lines separated by "\n").
struct Heading {
    int member;
    const char16_t *text;
};
// The order has to match the columns given to table_ in the constructor, since boxes and columns
// are paired by index. The box below a heading is its member plus 3: heading 1 stands above box 4.
const Heading TableHeadings[] = {
    {0, u"Событие моей жизни, \nвызвавшее негативные \nпереживания"},
    {1, u"Выявленные \nидеализации"},
    {2, u"Отработка \nидеализаций"},
};
// Top to bottom, each above its answer box (members 6 to 9).
const Heading ExpandedHeadings[] = {
    {11, u"1. ЧТО СЛУЧИЛОСЬ?"},
    {10, u"2. ЗА ЧТО \"ВОСПИТЫВАЮТ?"},
    {12, u"3. ЗАЧЕМ МНЕ ЭТО НУЖНО?  "},
    {13, u"4. СПАСИБО ЗА УРОК!"},
};

const QColor ExampleBackground(0xE0, 0xE0, 0xE0);
const QColor ExampleText(0x00, 0x00, 0xFF);

void setColours(QPlainTextEdit *box, const QColor &background, const QColor &text)
{
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, text);
    box->setPalette(colours);
}

} // namespace

// One form: its columns (or sections), the boxes that show them, the scroll
// bar whose value is the row on show, and its file.
struct Diary::Form {
    // The parameter columns_ is empty once moved from, so the other initialisers take the size
    // from the member columns, which is declared and therefore set first. The file is given the
    // number of cells: 3 * 1001 = 3003 for the table form, 4 * 1001 = 4004 for the expanded one.
    Form(core::Runtime &runtime, const QString &fileName, std::vector<DiaryColumn *> columns_, bool example_)
        : columns(std::move(columns_)),
          file(runtime, fileName, int(columns.size()) * DiaryRows, platform::MaxReadBytes),
          example(example_), coded(std::size_t(DiaryRows) * columns.size()),
          codedKnown(std::size_t(DiaryRows) * columns.size(), false)
    {
        file.setUnreadableText(UnreadableText);
    }

    int width() const { return int(columns.size()); }
    // Cells are numbered row by row, the order in which the file holds its lines: in the table
    // form, row 2, column 1 is 2 * 3 + 1 = 7.
    std::size_t at(int row, int column) const { return std::size_t(row) * columns.size() + column; }
    void forgetCoded() { std::fill(codedKnown.begin(), codedKnown.end(), false); }

    std::vector<DiaryColumn *> columns;
    std::vector<QPlainTextEdit *> cells;
    QScrollBar *bar = nullptr;
    core::UserFile file;
    bool example;   // row 0 is the fixed example, never edited
    // The line each cell is stored as, where known: read from the file or
    // written last, until the cell changes. A save codes only what changed.
    std::vector<QString> coded;
    // coded[i] counts only while codedKnown[i] is true. Code that changes a cell's text has to set
    // its mark to false, otherwise save() writes the old line.
    std::vector<bool> codedKnown;
};

// The order of the columns here is the order of a row's lines in the file. The table form is
// emptied with its example and shown at once, so row 0 has its text, colours and read-only state
// before a file is opened; the expanded form's strings and boxes start empty anyway.
Diary::Diary(core::Runtime &runtime, F01 &f01)
    : runtime_(runtime), f01_(f01),
      table_(std::make_unique<Form>(runtime, QStringLiteral("1413.dat"),
                                    std::vector<DiaryColumn *>{&Tab1413_Event, &Tab1413_Ideal, &Tab1413_Work}, true)),
      expanded_(std::make_unique<Form>(
          runtime, QStringLiteral("1414.dat"),
          std::vector<DiaryColumn *>{&Tab1414_What, &Tab1414_Why, &Tab1414_WhatFor, &Tab1414_Thanks}, false))
{
    buildIntroduction();
    buildTableForm();
    buildExpandedForm();
    connectForm(*table_);
    connectForm(*expanded_);
    empty(*table_, true);
    showRow(*table_);
    connect(&runtime.userEvents(), &core::UserEvents::currentUserChanged, this, &Diary::currentUserChanged);
}

// Defaulted here and not in the header, because std::unique_ptr<Form> needs the complete Form to
// delete it.
Diary::~Diary() = default;

void Diary::buildIntroduction()
{
    const auto [page, layout] = f01_.pageToFill(Page::DiaryIntro);
    layout->addWidget(kit::pageHeading(QStringLiteral("Ведем Дневник самонаблюдений"), page));
    RTB1 = new platform::RichTextBox(page);
    RTB1->setObjectName(QStringLiteral("RTB1"));
    // The mouse events of a text box go to its viewport, so the tracking and the event filter are
    // set there. Without tracking, Qt sends moves only while a button is held, and the pointer
    // would not change over the link.
    RTB1->viewport()->setMouseTracking(true);
    RTB1->viewport()->installEventFilter(this);
    layout->addWidget(RTB1, 1);
    connect(RTB1, &platform::RichTextBox::clicked, this, &Diary::RTB1_Click);

    const QString captions[2] = {QStringLiteral("Переход к табличной форме Дневника самонаблюдений"),
                                 QStringLiteral("Переход к развернутой форме  Дневника самонаблюдений")};
    for (int i = 0; i < 2; ++i) {
        XpB76[i] = kit::makeButton(page, QStringLiteral("XpB76_%1").arg(i), captions[i]);
        kit::fitButton(XpB76[i], 400, 30);
        layout->addWidget(XpB76[i], 0, Qt::AlignRight);
        connect(XpB76[i], &platform::CaptionButton::clicked, this, [this, i] { XpB76_Click(i); });
    }
    f01_.dispatchers().placeMembers(Page::DiaryIntro, layout);
}

QPlainTextEdit *Diary::makeHeading(int member, const QString &text, QWidget *page, bool expanded)
{
    auto *box = new QPlainTextEdit(text, page);
    box->setObjectName(QStringLiteral("Text41_%1").arg(member));
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFrameShape(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = box->font();
    font.setBold(true);
    if (!expanded)
        font.setPointSizeF(font.pointSizeF() - 1);   // three columns side by side
    box->setFont(font);
    // The height is fixed from the line breaks, which works because wrapping is off: two breaks
    // make three lines, so the box gets 3 * lineSpacing + 8 pixels. The font has to be set before
    // this, since the metrics are taken from it.
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 8);
    setColours(box, expanded ? QColor(0xE8, 0xEE, 0xF6) : QColor(0xF0, 0xF0, 0xF0), QColor(0x1F, 0x3F, 0x7A));
    Text41[member] = box;
    return box;
}

QPlainTextEdit *Diary::makeCell(int member, const QString &heading, QWidget *page)
{
    auto *box = new QPlainTextEdit(page);
    box->setObjectName(QStringLiteral("Text41_%1").arg(member));
    box->setAccessibleName(heading.simplified());
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setTabChangesFocus(true);
    // The cells share what height the page has, so the form fits without the
    // page scrolling beside the form's own scroll bar.
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    box->setMinimumHeight(40);
    Text41[member] = box;
    return box;
}

void Diary::makeExportButton(QWidget *page, int index)
{
    // Made before the page's other controls, so that it comes first in their tab order.
    Command2[index] = kit::makeButton(page, QStringLiteral("Command2(%1)").arg(index), ExportCaption);
    connect(Command2[index], &platform::CaptionButton::clicked, this, [this, index] { Command2_Click(index); });
}

void Diary::buildTableForm()
{
    const auto [page, layout] = f01_.pageToFill(Page::TableDiary);
    makeExportButton(page, 2);
    layout->addWidget(kit::pageHeading(QStringLiteral("Табличная форма Дневника самонаблюдений"), page));
    layout->addWidget(kit::pageText(TableNote, page));

    auto *headings = new QHBoxLayout;
    auto *cells = new QHBoxLayout;
    headings->setSpacing(2);
    cells->setSpacing(2);
    for (const Heading &heading : TableHeadings) {
        const QString text = QString::fromUtf16(heading.text);
        headings->addWidget(makeHeading(heading.member, text, page, false), 1);
        QPlainTextEdit *cell = makeCell(heading.member + 3, text, page);
        table_->cells.push_back(cell);
        cells->addWidget(cell, 1);
    }
    VScroll1 = new QScrollBar(Qt::Vertical, page);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setAccessibleName(QStringLiteral("Строка дневника"));
    VScroll1->setRange(0, 0);
    VScroll1->setPageStep(1);
    table_->bar = VScroll1;
    // The heading row has no scroll bar, so it leaves the bar's width plus the 2 pixels of spacing
    // free; otherwise the headings would be wider than the columns below them.
    headings->addSpacing(VScroll1->sizeHint().width() + 2);
    cells->addWidget(VScroll1);
    layout->addLayout(headings);
    layout->addLayout(cells, 1);
    layout->addWidget(kit::pageText(TableResult, page));
    placeExportButton(Command2[2], layout);
    f01_.dispatchers().placeMembers(Page::TableDiary, layout);
}

void Diary::buildExpandedForm()
{
    const auto [page, layout] = f01_.pageToFill(Page::ExpandedDiary);
    makeExportButton(page, 3);
    layout->addWidget(kit::pageHeading(QStringLiteral("Развернутая форма Дневника самонаблюдений"), page));
    layout->addWidget(kit::pageText(ExpandedNote, page));
    layout->addWidget(kit::pageText(ExpandedExplanation, page));

    auto *form = new QHBoxLayout;
    auto *sections = new QVBoxLayout;
    sections->setSpacing(2);
    int answer = 6;
    for (const Heading &heading : ExpandedHeadings) {
        const QString text = QString::fromUtf16(heading.text);
        sections->addWidget(makeHeading(heading.member, text, page, true));
        QPlainTextEdit *cell = makeCell(answer++, text, page);
        expanded_->cells.push_back(cell);
        sections->addWidget(cell, 1);
    }
    VScroll2 = new QScrollBar(Qt::Vertical, page);
    VScroll2->setObjectName(QStringLiteral("VScroll2"));
    VScroll2->setAccessibleName(QStringLiteral("Строка дневника"));
    VScroll2->setRange(0, 0);
    VScroll2->setPageStep(1);
    expanded_->bar = VScroll2;
    form->addLayout(sections, 1);
    form->addWidget(VScroll2);
    layout->addLayout(form, 1);
    placeExportButton(Command2[3], layout);
    f01_.dispatchers().placeMembers(Page::ExpandedDiary, layout);
}

void Diary::connectForm(Form &form)
{
    // Change and Scroll alike: the row the bar stands on is shown.
    connect(form.bar, &QScrollBar::valueChanged, this, [this, &form] { showRow(form); });
    for (int column = 0; column < form.width(); ++column) {
        QPlainTextEdit *cell = form.cells[column];
        connect(cell, &QPlainTextEdit::textChanged, this, [&form, column, cell] {
            // The row is read from the bar at the time of the edit, not when the connection is
            // made. As memory follows each change, moving the bar needs no step that stores the
            // old row first.
            const int row = form.bar->value();
            (*form.columns[column])[row] = cell->toPlainText();
            form.codedKnown[form.at(row, column)] = false;
        });
    }
}

void Diary::loadIntroduction(const QString &file)
{
    RTB1->LoadFile(file);
}

// Leaves the form with one row. The bar's signals are blocked, so the boxes still show the old
// text afterwards and the caller has to follow with showRow().
void Diary::empty(Form &form, bool withExample)
{
    for (DiaryColumn *column : form.columns)
        column->fill(QString());
    form.forgetCoded();
    if (withExample && form.example) {
        for (int column = 0; column < form.width(); ++column)
            (*form.columns[column])[0] = TableExample[column];
    }
    const QSignalBlocker blocker(form.bar);
    form.bar->setMaximum(0);
    form.bar->setValue(0);
}

void Diary::showRow(Form &form)
{
    const int row = form.bar->value();
    const bool example = form.example && row == 0;
    for (int column = 0; column < form.width(); ++column) {
        QPlainTextEdit *cell = form.cells[column];
        {
            // Without the block, setPlainText() would fire textChanged, and the handler would
            // clear the cell's mark in codedKnown: just scrolling through the rows would make
            // save() code them again.
            const QSignalBlocker blocker(cell);
            cell->setPlainText((*form.columns[column])[row]);
        }
        // The same boxes serve all rows, so leaving row 0 of the table form has to undo its
        // read-only state and its colours. The expanded form has no such row.
        if (form.example) {
            cell->setReadOnly(example);
            setColours(cell, example ? ExampleBackground : QColor(Qt::white),
                       example ? ExampleText : QColor(Qt::black));
        }
    }
}

// Replaces the rows in memory with the file's and goes to row 0. If the file gives no lines, the
// one row made by empty() stays: the example in the table form, a blank row in the expanded one.
bool Diary::open(Form &form)
{
    const core::UserFileLines content = form.file.read();
    if (content.state == core::UserFileState::Unreadable) {
        // Nothing of the file is shown, so nothing may replace it.
        form.file.forget();
        empty(form, false);
        showRow(form);
        return false;
    }
    empty(form, true);
    const int width = form.width();
    // Rounds up so that a last row with lines missing still counts: 7 lines at width 3 give (7 +
    // 2) / 3 = 3 rows, the last with one line. Lines beyond DiaryRows rows are left out.
    const int rows = std::min<int>(DiaryRows, int((content.lines.size() + width - 1) / width));
    const QStringList texts = core::decodeLines(content.lines, rows * width);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < width; ++column) {
            // Row 0 is read from the file as well and takes the place of the built-in example,
            // because save() writes the example row like the others.
            const int line = row * width + column;
            (*form.columns[column])[row] = texts[line];
            // A line that gives its cell back is kept as it is; a damaged
            // one is coded afresh (empty).
            const QString stored = line < content.lines.size() ? content.lines[line] : QString();
            // True when both are empty or both hold something. A stored line that decodes to
            // nothing fails the test, and its mark stays false from empty(). Past the end of the
            // file both are empty, and the empty line is kept.
            if (stored.isEmpty() == texts[line].isEmpty()) {
                form.coded[form.at(row, column)] = stored;
                form.codedKnown[form.at(row, column)] = true;
            }
        }
    }
    {
        // 3 rows give a maximum of 2, and no rows give 0. The value is already 0, so no
        // valueChanged could be counted on, and showRow() is called directly afterwards.
        const QSignalBlocker blocker(form.bar);
        form.bar->setMaximum(std::max(rows - 1, 0));
        form.bar->setValue(0);
    }
    showRow(form);
    return true;
}

bool Diary::save(Form &form)
{
    // A form not opened for this user holds nothing of theirs to keep.
    if (!form.file.readForCurrentUser())
        return true;
    QStringList lines;
    for (int row = 0; row <= form.bar->maximum(); ++row) {
        bool empty = true;
        for (const DiaryColumn *column : form.columns)
            empty = empty && (*column)[row].isEmpty();
        // A row with all cells empty is not written, so later rows move up in the file: with row 1
        // blank, row 2 is row 1 at the next opening. Memory keeps the gap until then.
        if (empty)
            continue;
        // A row that is kept writes all its cells, the empty ones too. open() finds the cells by
        // counting lines, so one line left out would shift all that follow.
        for (int column = 0; column < form.width(); ++column) {
            const std::size_t cell = form.at(row, column);
            if (!form.codedKnown[cell]) {
                form.coded[cell] = core::encodeLines({(*form.columns[column])[row]}).constFirst();
                form.codedKnown[cell] = true;
            }
            lines << form.coded[cell];
        }
    }
    return form.file.save(lines);
}

// With the maximum at 1000 the new row would be 1001, above LastRow, so the message is shown and
// nothing changes.
void Diary::addRow(Form &form)
{
    const int row = form.bar->maximum() + 1;
    if (row > LastRow) {
        runtime_.dialogs().message(RowLimitText, platform::MessageButtons::Ok, platform::MessageIcon::Information);
        return;
    }
    for (int column = 0; column < form.width(); ++column) {
        (*form.columns[column])[row].clear();
        form.codedKnown[form.at(row, column)] = false;
    }
    // The maximum goes first, since setValue() is limited to the range. The value is new, so
    // valueChanged fires and the handler from connectForm() shows the row, which therefore has to
    // be cleared by now.
    form.bar->setMaximum(row);
    form.bar->setValue(row);
}

bool Diary::openTableForm() { return open(*table_); }
bool Diary::openExpandedForm() { return open(*expanded_); }
bool Diary::Save_Tab1413() { return save(*table_); }
bool Diary::Save_Tab1414() { return save(*expanded_); }
void Diary::addTableRow() { addRow(*table_); }
void Diary::addExpandedRow() { addRow(*expanded_); }
int Diary::tableLastRow() const { return VScroll1->maximum(); }
int Diary::expandedLastRow() const { return VScroll2->maximum(); }

// The export takes its text from the arrays in memory and not from the file, so it goes ahead
// whatever the save returns.
void Diary::Command2_Click(int index)
{
    if (index == 2) {
        Save_Tab1413();
        core::Save_Doc(runtime_, export_texts::TableDiaryTitle,
                       export_texts::tableDiary(Tab1413_Event, Tab1413_Ideal, Tab1413_Work, tableLastRow()));
    } else if (index == 3) {
        Save_Tab1414();
        core::Save_Doc(runtime_, export_texts::ExpandedDiaryTitle,
                       export_texts::expandedDiary(Tab1414_What, Tab1414_Why, Tab1414_WhatFor, Tab1414_Thanks,
                                                   expandedLastRow()));
    }
}

void Diary::XpB76_Click(int index)
{
    if (index == 0)
        f01_.XpB56_Click();
    else if (index == 1)
        f01_.XpB57_Click();
}

void Diary::RTB1_Click()
{
    const int position = RTB1->SelStart();
    if (position >= LinkFirst && position <= LinkLast)
        core::Open_Book(runtime_, QStringLiteral("6"), QStringLiteral("286"));
    // The caret goes back to the start; the text stays where it was scrolled to.
    const int top = RTB1->verticalScrollBar()->value();
    const int left = RTB1->horizontalScrollBar()->value();
    RTB1->setSelStart(0);
    RTB1->verticalScrollBar()->setValue(top);
    RTB1->horizontalScrollBar()->setValue(left);
}

int Diary::characterAt(const QPoint &point) const
{
    // hitTest() wants document coordinates, while the point is relative to the visible part. With
    // the text scrolled down by 300, a point at y = 20 is tested at y = 320.
    const QPointF inDocument(point.x() + RTB1->horizontalScrollBar()->value(),
                             point.y() + RTB1->verticalScrollBar()->value());
    const int hit = RTB1->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    if (hit < 0)
        return -1;
    // The hit is the caret position nearest the point: the character under it
    // is the one before or the one after.
    for (int position : {hit - 1, hit}) {
        // Over the left half of character 1946 the hit is 1946, and the second candidate fits;
        // over its right half the hit is 1947, and the first one does. A hit of 0 has no character
        // before it.
        if (position < 0)
            continue;
        QTextCursor before(RTB1->document());
        before.setPosition(position);
        QTextCursor after = before;
        if (!after.movePosition(QTextCursor::NextCharacter))
            continue;
        // cursorRect() answers in viewport coordinates, so these are compared with point and not
        // with inDocument.
        const QRect from = RTB1->cursorRect(before);
        const QRect to = RTB1->cursorRect(after);
        if (from.top() != to.top())
            continue;   // a paragraph break, or the last character of a line
        // The right edge is left out, so neighbours cannot both claim a point: edges at 100 and
        // 108 match x from 100 to 107. min and max cover right-to-left text, where the next caret
        // lies to the left.
        if (point.x() >= std::min(from.left(), to.left()) && point.x() < std::max(from.left(), to.left())
            && point.y() >= from.top() && point.y() <= from.bottom())
            return position;
    }
    return -1;
}

bool Diary::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RTB1->viewport() && event->type() == QEvent::MouseMove) {
        const int position = characterAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        RTB1->viewport()->setCursor(position >= LinkFirst && position <= LinkLast ? Qt::PointingHandCursor
                                                                                  : Qt::ArrowCursor);
    }
    return QObject::eventFilter(watched, event);
}

void Diary::currentUserChanged()
{
    // Nothing of the previous user stays in memory or on show, and nothing is
    // saved before the new user opens the form.
    for (Form *form : {table_.get(), expanded_.get()}) {
        form->file.forget();
        // The example is left out as well, so row 0 of the table form stays blank, though
        // read-only and grey, until openTableForm() brings it back.
        empty(*form, false);
        showRow(*form);
    }
}

} // namespace selfcorrection
