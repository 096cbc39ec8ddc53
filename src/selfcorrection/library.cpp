/*
 * Builds the e-book library, the reading order and the method summary on pages supplied by F01,
 * and answers their clicks. The constructor creates the widgets once; after that the handlers
 * switch tabs, show or hide widgets, or pass a book number on to be opened. Tables drive the
 * button rows and the reading steps, but the click handlers hold their own book numbers, so the
 * two must change together. Order_Page keeps the current step, and showStep turns a step into the
 * visible box, mark and arrows. Marking the titles and loading the summary are separate calls that
 * need the finished widgets.
 */
#include "selfcorrection/library.h"

#include "core/book_titles.h"
#include "core/ebooks.h"
#include "core/runtime.h"
#include "core/windows.h"
#include "kit/calm_picture.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/library_pictures.h"
#include "selfcorrection/reading_order_texts.h"
#include "selfcorrection/start_pages.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace selfcorrection {

namespace {

// The e-book buttons of page 0 in the reading order: button number, e-book,
// hover picture and its colour.
struct BookButton {
    // Also the index into XpB and highlight, so it must stay within 4 to 9, the range that
    // eventFilter and hideBookHighlights walk.
    int number;
    // Supplies the caption only. The click goes to the handler of the button's number, which names
    // the book itself: row {5, 6} shows the title of e-book 6, and XpB5_Click opens 6.
    int book;
    const char *highlight;
    QRgb colour;
};
constexpr std::array<BookButton, 6> BookButtons = {{
    {4, 1, "Image55", 0x3a7cc8},
    {5, 6, "Image66", 0x4a9a5a},
    {6, 2, "Image77", 0xc88a2a},
    {7, 5, "Image88", 0x8a4ac8},
    {8, 4, "Image99", 0xc84a4a},
    {9, 3, "Image100", 0x2a9aa8},
}};

// The reading order, one row a step: the text box and the step mark shown,
// and whether the live arrows (not their greyed twins) stand there.
struct StepRow {
    // Row n - 1 belongs to step n. The box number equals the step and the mark is the step plus 4,
    // so step 3 has box 3 and mark 7.
    int box;
    int mark;
    bool next;
    bool previous;
};
constexpr std::array<StepRow, ReadingOrderSteps> StepRows = {{
    {1, 5, true, false},
    {2, 6, true, true},
    {3, 7, true, true},
    {4, 8, true, true},
    {5, 9, true, true},
    {6, 10, false, true},
}};

// The fixed size keeps a layout from stretching or squeezing the label around its picture.
QLabel *pictureLabel(QWidget *parent, const QString &name, const QPixmap &picture)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(picture);
    label->setFixedSize(picture.size());
    return label;
}

platform::ClickableLabel *clickablePicture(QWidget *parent, const QString &name, const QPixmap &picture)
{
    auto *label = new platform::ClickableLabel(parent);
    label->setObjectName(name);
    label->setPixmap(picture);
    label->setFixedSize(picture.size());
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

// Find_Pos lives in the shared run state and counts from 1, with 0 meaning "not found", while
// QString and the selection count from 0; hence the steps of one in both directions. It is 0 again
// when the method returns.
void markTitle(core::RunState &state, platform::RichTextBox &box, const QString &title)
{
    // One copy of the text serves the whole loop, because the formatting below changes no
    // characters and the positions stay valid.
    const QString text = box.Text();
    state.Find_Pos = 1;
    while (state.Find_Pos != 0) {
        // An empty title counts as not found. indexOf would otherwise match it on the spot,
        // Find_Pos would advance by 0 and the loop would never end.
        const qsizetype found = title.isEmpty() ? -1 : text.indexOf(title, state.Find_Pos - 1, Qt::CaseInsensitive);
        state.Find_Pos = found < 0 ? 0 : int(found) + 1;
        if (state.Find_Pos == 0)
            break;
        box.setSelStart(state.Find_Pos - 1);
        box.setSelLength(int(title.size()));
        box.setSelColor(Qt::black);
        box.setSelFontSize(9);
        box.setSelBold(true);
        box.setSelItalic(false);
        // Continues behind the match, so occurrences do not overlap. A title of 4 characters found
        // at index 10 gives Find_Pos 11, then 15, and the next search starts at index 14.
        state.Find_Pos += int(title.size());
    }
}

// The builders use F01's pages, dispatchers and start pages at once, so these must be ready before
// a Library is made. Both references are kept and must outlive it.
Library::Library(core::Runtime &runtime, F01 &f01) : runtime_(runtime), f01_(f01)
{
    buildBooksPage();
    buildReadingOrderPage();
    buildSummaryPage();
}

void Library::buildBooksPage()
{
    const auto [page, layout] = f01_.pageToFill(Page::Books);

    Image12 = new QLabel(page);
    Image12->setObjectName(QStringLiteral("Image12(0)"));
    Image12->setPixmap(kit::calmPicture(440, 64, QStringLiteral("Библиотека")));
    // Without mouse tracking, Qt sends move events only while a button is held, and eventFilter
    // needs them for plain hovering too.
    Image12->setMouseTracking(true);
    Image12->installEventFilter(this);
    layout->addWidget(Image12, 0, Qt::AlignHCenter);

    QLabel *intro = kit::addText(layout,
        QStringLiteral("Здесь собраны электронные книги А. Лумикета, автора методики Велиорной жизни. "
                       "Нажмите на название книги, чтобы открыть ее. Две из них можно не только "
                       "почитать, но и послушать."));
    intro->setObjectName(QStringLiteral("Label1"));

    for (const BookButton &entry : BookButtons) {
        auto *row = new QHBoxLayout;
        platform::CaptionButton *button =
            kit::makeButton(page, QStringLiteral("XpB%1").arg(entry.number), core::BookTitle(entry.book));
        button->setFixedSize(340, 30);
        button->installEventFilter(this);
        QLabel *picture = pictureLabel(page, QLatin1String(entry.highlight),
                                       pictures::bookHighlight(QColor::fromRgb(entry.colour)));
        // The picture keeps its place while hidden, so the buttons stand still.
        QSizePolicy policy = picture->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        picture->setSizePolicy(policy);
        picture->hide();
        row->addStretch();
        row->addWidget(picture);
        row->addWidget(button);
        row->addStretch();
        layout->addLayout(row);
        XpB[entry.number] = button;
        highlight[entry.number] = picture;
    }
    // The loop above fills these slots, so the connections have to come after it.
    connect(XpB[4], &QPushButton::clicked, this, &Library::XpB4_Click);
    connect(XpB[5], &QPushButton::clicked, this, &Library::XpB5_Click);
    connect(XpB[6], &QPushButton::clicked, this, &Library::XpB6_Click);
    connect(XpB[7], &QPushButton::clicked, this, &Library::XpB7_Click);
    connect(XpB[8], &QPushButton::clicked, this, &Library::XpB8_Click);
    connect(XpB[9], &QPushButton::clicked, this, &Library::XpB9_Click);

    layout->addSpacing(8);
    Label3 = kit::makeLinkLabel(page, QStringLiteral("Label3"),
        QStringLiteral("Нужна ли вам какая-то рекомендация по последовательности ознакомления с этими книгами?"));
    connect(Label3, &platform::ClickableLabel::clicked, this, &Library::Label3_Click);
    layout->addWidget(Label3);
    layout->addStretch();

    platform::CaptionButton *summary = kit::makeButton(page, QStringLiteral("XpB10"),
        QStringLiteral("Краткий конспект идей методики Велиорной жизни"));
    kit::fitButton(summary, 360);
    connect(summary, &QPushButton::clicked, this, &Library::XpB10_Click);
    layout->addWidget(summary, 0, Qt::AlignHCenter);
    f01_.dispatchers().placeMembers(Page::Books, layout);
}

void Library::buildReadingOrderPage()
{
    const auto [page, layout] = f01_.pageToFill(Page::ReadingOrder);

    auto *top = new QHBoxLayout;
    top->addWidget(pictureLabel(page, QStringLiteral("Im2"), kit::calmPicture(120, 60)));
    QLabel *heading = kit::pageHeading(QStringLiteral("В какой последовательности читать книги"), page);
    top->addWidget(heading, 1);
    layout->addLayout(top);

    auto *marks = new QHBoxLayout;
    marks->addStretch();
    for (const StepRow &row : StepRows) {
        // The box number serves as the step here, since the two are equal in each row of StepRows.
        const int step = row.box;
        stepMark[row.mark] = pictureLabel(page, QStringLiteral("Image%1").arg(row.mark),
                                          pictures::stepMark(step, ReadingOrderSteps));
        marks->addWidget(stepMark[row.mark]);
    }
    marks->addStretch();
    layout->addLayout(marks);

    for (int box = 1; box <= ReadingOrderSteps; ++box) {
        TextBox[box] = new platform::RichTextBox(page);
        TextBox[box]->setObjectName(QStringLiteral("TextBox%1").arg(box));
        TextBox[box]->setPlainText(ReadingOrderText(box));
        // The marking of the titles leaves a selection, which shows only while
        // the box has the focus.
        QPalette palette = TextBox[box]->palette();
        palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
        TextBox[box]->setPalette(palette);
        // All six boxes share this place with the same stretch. Hidden widgets take no room in a
        // layout, so the one box that showStep leaves visible gets the whole height.
        layout->addWidget(TextBox[box], 1);
    }

    auto *arrows = new QHBoxLayout;
    // Each live arrow stands next to its greyed twin, and showStep shows exactly one of each pair.
    // The twins are plain labels without a click connection.
    Image1 = clickablePicture(page, QStringLiteral("Image1(0)"), pictures::arrow(false, false));
    Image3 = pictureLabel(page, QStringLiteral("Image3"), pictures::arrow(false, true));
    Image2 = clickablePicture(page, QStringLiteral("Image2"), pictures::arrow(true, false));
    Image4 = pictureLabel(page, QStringLiteral("Image4"), pictures::arrow(true, true));
    arrows->addWidget(Image1);
    arrows->addWidget(Image3);
    arrows->addStretch();
    arrows->addWidget(Image2);
    arrows->addWidget(Image4);
    layout->addLayout(arrows);
    connect(Image2, &platform::ClickableLabel::clicked, this, &Library::Image2_Click);
    connect(Image1, &platform::ClickableLabel::clicked, this, [this] { Image1_Click(0); });
    // The start page's picture may be absent. When present, it passes index 1, which Image1_Click
    // ignores.
    if (platform::ClickableLabel *startPicture = f01_.startPages().startPicture)
        connect(startPicture, &platform::ClickableLabel::clicked, this, [this] { Image1_Click(1); });

    platform::CaptionButton *back = kit::makeButton(page, QStringLiteral("XpB11"),
                                                    QStringLiteral("Вернуться к списку книг"));
    kit::fitButton(back, 230);
    connect(back, &QPushButton::clicked, this, &Library::XpB11_Click);
    layout->addWidget(back, 0, Qt::AlignRight);
    f01_.dispatchers().placeMembers(Page::ReadingOrder, layout);
    // Brings the widgets into a consistent state but leaves Order_Page at 0, so neither arrow
    // reacts until Label3_Click sets the step to 1.
    showStep(1);
}

void Library::buildSummaryPage()
{
    const auto [page, layout] = f01_.pageToFill(Page::MethodSummary);
    // Created empty; the content arrives through loadSummary.
    TextBox[7] = new platform::RichTextBox(page);
    TextBox[7]->setObjectName(QStringLiteral("TextBox7"));
    layout->addWidget(TextBox[7], 1);
    platform::CaptionButton *back = kit::makeButton(page, QStringLiteral("XpB20"),
                                                    QStringLiteral("     Вернуться к списку книг"));
    kit::fitButton(back, 230);
    connect(back, &QPushButton::clicked, this, &Library::XpB20_Click);
    layout->addWidget(back, 0, Qt::AlignRight);
    f01_.dispatchers().placeMembers(Page::MethodSummary, layout);
}

// Returns false on each path, so the watched widgets still receive their events and the buttons
// keep their normal hover and click behaviour.
bool Library::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image12) {
        // Moving over the header clears all hover pictures at once, including one whose button did
        // not report a Leave.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            hideBookHighlights();
        return false;
    }
    for (int number = 4; number <= 9; ++number) {
        if (watched != XpB[number])
            continue;
        if (event->type() == QEvent::Enter)
            highlight[number]->show();
        else if (event->type() == QEvent::Leave)
            highlight[number]->hide();
        break;
    }
    return false;
}

// Open_Book takes the book number as text, so 6 is passed as "6".
void Library::openBook(int book)
{
    core::Open_Book(runtime_, QString::number(book), QStringLiteral("0"));
}

void Library::XpB4_Click() { runtime_.windows().showBookChooser(1); }
void Library::XpB5_Click() { openBook(6); }
void Library::XpB6_Click() { openBook(2); }
void Library::XpB7_Click() { runtime_.windows().showBookChooser(5); }
void Library::XpB8_Click() { openBook(4); }
void Library::XpB9_Click() { openBook(3); }

// Only switches the tab; the summary must have been loaded by loadSummary beforehand.
void Library::XpB10_Click()
{
    f01_.ATab->setTab(Page::MethodSummary);
}

// Starts again from the first step on each opening, whatever step was reached before. The step is
// set before the tab changes, so the page appears in its final state.
void Library::Label3_Click()
{
    Order_Page = 1;
    showStep(Order_Page);
    f01_.ATab->setTab(Page::ReadingOrder);
}

void Library::hideBookHighlights()
{
    for (int number = 4; number <= 9; ++number)
        highlight[number]->hide();
}

void Library::Image2_Click()
{
    // Refuses both the unopened state 0 and the last step. From step 5 a click leads to 6, where
    // showStep replaces the live arrow with its grey twin.
    if (Order_Page < 1 || Order_Page >= ReadingOrderSteps)
        return;
    ++Order_Page;
    showStep(Order_Page);
}

void Library::Image1_Click(int index)
{
    // At step 1 or 0 there is nothing before, and going on would give showStep an index outside
    // StepRows.
    if (index != 0 || Order_Page <= 1)
        return;
    --Order_Page;
    showStep(Order_Page);
}

// The step must be from 1 to ReadingOrderSteps; it is not checked here, the callers keep to the
// range. Step 1 selects row 0: box 1, mark 5, the live next arrow and the greyed previous one.
// TextBox[7] is not in the table and stays untouched.
void Library::showStep(int step)
{
    const StepRow &shown = StepRows[std::size_t(step - 1)];
    for (const StepRow &row : StepRows) {
        TextBox[row.box]->setVisible(row.box == shown.box);
        stepMark[row.mark]->setVisible(row.mark == shown.mark);
    }
    Image2->setVisible(shown.next);
    Image4->setVisible(!shown.next);
    Image1->setVisible(shown.previous);
    Image3->setVisible(!shown.previous);
}

// Both back buttons share F01's handler, so a change there affects the two pages alike.
void Library::XpB11_Click() { f01_.XpB1_Click(); }
void Library::XpB20_Click() { f01_.XpB1_Click(); }

// Needs the texts the constructor put into the boxes, since markTitle searches what a box
// currently holds. ReadingOrderBook gives the e-book of each step, so each box has just its own
// book's title marked.
void Library::markReadingOrderTitles()
{
    for (int box = 1; box <= 6; ++box) {
        platform::RichTextBox &textBox = *TextBox[box];
        markTitle(runtime_.state(), textBox, core::BookTitle(ReadingOrderBook(box)));
        if (box > 1)
            textBox.setSelStart(1);
    }
}

// Fills the box that XpB10_Click brings into view; it does not switch the page itself.
void Library::loadSummary(const QString &file)
{
    TextBox[7]->LoadFile(file);
}

} // namespace selfcorrection
