/*
 * Runs the weekly work with goals on three pages: an introduction, a plan with its dates and the
 * list of goals, and the results. The constructor builds the pages; opening one fills its cells
 * from the user's files, and the buttons that leave a page save its cells first. All tables share
 * the array Text23, where each block of cells is addressed by its first member. The plan exists
 * twice, editable on its own page and read-only on the results page, through two objects over the
 * same file. The period and the motto are also kept in the runtime's state.
 */
#include "goals/week.h"

#include "core/runtime.h"
#include "core/save_doc.h"
#include "core/text_coder.h"
#include "goals/export_texts.h"
#include "goals/f02.h"
#include "goals/main_goals_file.h"
#include "goals/pages.h"
#include "goals/reading_links.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace goals {

using platform::MessageAnswer;
using platform::MessageButtons;

const QString Week::NoGoalsMessage = QStringLiteral(
    "Чтобы планироватьсвою деятельность сначала необходимо разделить цели на ближние и дальние в разделе "
    "'Разделим цели на дальние и ближние'");
const QString Week::NoPlanMessage = QStringLiteral(
    "Чтобы подводить итоги необходимо сначала запланировать деятельность в разделе 'Планируем свою деятельность "
    "на неделю'");

namespace {

const QString WeekTitle = QStringLiteral("Работа с целями в течение недели!");
const QString FirstDayText = QStringLiteral("Дата: с ");
const QString LastDayText = QStringLiteral("по");
const QString MottoText = QStringLiteral("Я живу под девизом: ");
const QString ClearResultsQuestion = QStringLiteral("Вы уверены что хотите очистить таблицу?");
const QString ExportCaption = QStringLiteral("       Сохранить данные");
const QString PlanHeading = QStringLiteral("Что будете делать в течение недели для достижения ваших целей");

// table() and cellRows() both go by this count with two text cells to a row, so a block spans 14
// members from its first one.
constexpr int RowCount = 7;
constexpr int CellHeight = 34;

// An empty name leaves the cell unnamed, as for row numbers that are not members of Text23. Tab
// moves on to the next cell; by default a QPlainTextEdit would insert a tab character into the
// text.
QPlainTextEdit *makeCell(QWidget *parent, const QString &name, bool readOnly)
{
    auto *cell = new QPlainTextEdit(parent);
    if (!name.isEmpty())
        cell->setObjectName(name);
    cell->setReadOnly(readOnly);
    cell->setFixedHeight(CellHeight);
    cell->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    cell->setTabChangesFocus(true);
    return cell;
}

QLabel *columnHeading(QWidget *parent, const QString &text)
{
    QLabel *label = kit::pageText(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QListWidget *makeList(QWidget *parent, const QString &name)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setWordWrap(true);
    list->setFixedHeight(60);
    return list;
}

// A table of seven rows: the row numbers, a wide column and a narrow or
// second wide column, with the members given (row r at first + 2r and first + 2r + 1).
QGridLayout *table(QWidget *parent, const QStringList &headings, std::array<QPlainTextEdit *, Week::MemberCount> &cells,
                   int first, bool readOnly, int rowNumbers, bool secondWide)
{
    // The cells are created here and stored through the reference into the caller's array, so each
    // table must be given a block of members that no other table uses.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // The headings take grid row 0, which is why the rows below are added at r + 1. The list must
    // hold three headings, one for the number column as well.
    for (int column = 0; column < 3; ++column)
        grid->addWidget(columnHeading(parent, headings[column]), 0, column);
    for (int r = 0; r < RowCount; ++r) {
        // A negative rowNumbers means that the number cells are only drawn: they get no name and
        // no slot in the array. The plan's table passes a real first member, the two tables of the
        // results page pass -1.
        const QString numberName = rowNumbers >= 0 ? QStringLiteral("Text23(%1)").arg(rowNumbers + r) : QString();
        QPlainTextEdit *number = makeCell(parent, numberName, true);
        number->setPlainText(QStringLiteral("%1.").arg(r + 1));
        number->setFixedWidth(36);
        number->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (rowNumbers >= 0)
            cells[rowNumbers + r] = number;
        grid->addWidget(number, r + 1, 0);
        for (int k = 0; k < 2; ++k) {
            // The second column of the third row (r = 2, k = 1) is first + 5.
            const int member = first + 2 * r + k;
            cells[member] = makeCell(parent, QStringLiteral("Text23(%1)").arg(member), readOnly);
            // A narrow second column holds just a goal's number, so it is fixed at 70 pixels and
            // gets no stretch below; the first column takes the free width.
            if (k == 1 && !secondWide)
                cells[member]->setFixedWidth(70);
            grid->addWidget(cells[member], r + 1, 1 + k);
        }
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, secondWide ? 1 : 0);
    return grid;
}

} // namespace

// dela_ and lastPlan_ work on the same file, one for the editable plan and one for its read-only
// copy. The far goals get twice the lines and bytes of the near ones, because each far goal takes
// two lines, the goal and its term. The motto is a single line from the file that the self-esteem
// block's motto page keeps.
Week::Week(core::Runtime &runtime, F02 &f02)
    : QObject(&f02), runtime_(runtime), f02_(f02),
      nearGoals_(runtime, QStringLiteral("blizhceli.ini"), MaxMainGoalLines, MaxMainGoalBytes),
      farGoals_(runtime, QStringLiteral("dalceli.ini"), 2 * MaxMainGoalLines, 2 * MaxMainGoalBytes),
      motto_(runtime, QStringLiteral("132.dat"), 1, MaxMainGoalBytes),
      dela_(runtime, QStringLiteral("dela.ini"), CellCount),
      lastPlan_(runtime, QStringLiteral("dela.ini"), CellCount),
      itogi_(runtime, QStringLiteral("itogi.ini"), CellCount)
{
    buildIntroPage();
    buildPlanPage();
    buildResultsPage();

    // The callbacks use the labels and buttons made by buildPlanPage(), so a date may arrive only
    // after the pages are built. The chosen date goes into the label and into the state, from
    // which showDates() can restore it later.
    f02_.dateTargets().set(1, {QStringLiteral("dd.MM.yyyy"), [this](const QString &date) {
                                   XpB71->hide();
                                   Label63->setText(FirstDayText + date);
                                   runtime_.state().Period_Start = date;
                               }});
    // The prefix is written out with a space here, since LastDayText, shown while no date is
    // chosen, ends without one.
    f02_.dateTargets().set(2, {QStringLiteral("dd.MM.yyyy"), [this](const QString &date) {
                                   XpB72->hide();
                                   Label64->setText(QStringLiteral("по ") + date);
                                   runtime_.state().Period_End = date;
                               }});
}

void Week::buildIntroPage()
{
    const auto [page, layout] = f02_.pageToFill(Page::WeekIntro);
    kit::addHeading(layout, QStringLiteral("Label62"), WeekTitle);
    kit::addText(layout, QStringLiteral(
        "Теперь, когда цели поставлены, спланируйте конкретные шаги к своим ближним и дальним целям на следующую "
        "неделю. Это могут быть серьёзные дела в мире или просто повторение формулы цели и её визуализация, но "
        "каждое из них должно быть запланировано и выполнено."));
    kit::addText(layout, QStringLiteral(
        "Обязательно заполните таблицу на следующей странице. Для дальней цели планируйте то, что приближает её "
        "ближайший этап, а для ближней цели - то, что ведёт прямо к желанному результату."));
    kit::addText(layout, QStringLiteral("Как лучше планировать свою неделю, рассказано в главе книги "
                                        "«Ловушки завышенных ожиданий»"));
    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label7"), 5,
                                      QStringLiteral("«Шаг за шагом: неделя на пути к цели»")));
    layout->addStretch();
    XpB89 = kit::makeButton(page, QStringLiteral("XpB89"), QStringLiteral("Далее"));
    kit::fitButton(XpB89, 230);
    layout->addWidget(XpB89, 0, Qt::AlignRight);
    connect(XpB89, &platform::CaptionButton::clicked, this, &Week::XpB89_Click);
}

void Week::buildPlanPage()
{
    const auto [page, column] = f02_.pageToFill(Page::WeekPlan);
    kit::addHeading(column, QStringLiteral("Label65"), WeekTitle);

    // Each date is a label followed by a button; once a date is known the button is hidden and the
    // label alone shows it.
    auto *dates = new QHBoxLayout;
    Label63 = new platform::ClickableLabel(FirstDayText, page);
    Label63->setObjectName(QStringLiteral("Label63"));
    Label63->setTextFormat(Qt::PlainText);
    XpB71 = kit::makeButton(page, QStringLiteral("XpB71"), QStringLiteral("Выбрать"));
    Label64 = new platform::ClickableLabel(LastDayText, page);
    Label64->setObjectName(QStringLiteral("Label64"));
    Label64->setTextFormat(Qt::PlainText);
    XpB72 = kit::makeButton(page, QStringLiteral("XpB72"), QStringLiteral("Выбрать"));
    for (platform::CaptionButton *button : {XpB71, XpB72})
        kit::fitButton(button, 90);
    dates->addWidget(Label63);
    dates->addWidget(XpB71);
    dates->addSpacing(24);
    dates->addWidget(Label64);
    dates->addWidget(XpB72);
    dates->addStretch();
    column->addLayout(dates);
    column->addWidget(kit::pageText(QStringLiteral("(лучше планировать с понедельника по понедельник)"), page));

    auto *goals = new QGridLayout;
    goals->addWidget(columnHeading(page, QStringLiteral("Мои ближние цели:")), 0, 0);
    goals->addWidget(columnHeading(page, QStringLiteral("Мои дальние цели или намерения:")), 0, 1);
    goals->addWidget(columnHeading(page, QStringLiteral("Сроки:")), 0, 2);
    List10 = makeList(page, QStringLiteral("List10"));
    List11 = makeList(page, QStringLiteral("List11"));
    List12 = makeList(page, QStringLiteral("List12"));
    goals->addWidget(List10, 1, 0);
    goals->addWidget(List11, 1, 1);
    goals->addWidget(List12, 1, 2);
    goals->setColumnStretch(0, 3);
    goals->setColumnStretch(1, 3);
    goals->setColumnStretch(2, 1);
    column->addLayout(goals);

    // The editable plan, with a narrow column for the goal's number. This is the table whose row
    // numbers are members of Text23 too.
    column->addLayout(table(page, {QStringLiteral("№"), PlanHeading, QStringLiteral("Цель №")}, Text23, Plan, false,
                            RowNumbers, false));

    Label113 = new QLabel(page);
    Label113->setObjectName(QStringLiteral("Label113"));
    // The label shows text the user wrote. Plain text format keeps Qt from rendering it as rich
    // text if it happens to look like markup.
    Label113->setTextFormat(Qt::PlainText);
    Label113->setWordWrap(true);
    QFont motto = Label113->font();
    motto.setBold(true);
    motto.setItalic(true);
    Label113->setFont(motto);
    column->addWidget(Label113);

    column->addStretch(1);
    XpB69 = kit::makeButton(page, QStringLiteral("XpB69"), QStringLiteral("   Вернуться"));
    SD1_3 = kit::makeButton(page, QStringLiteral("SD1(3)"), ExportCaption);
    kit::addButtonRow(column, XpB69, SD1_3);

    // Label and button open the same calendar. The label must be clickable as well, because the
    // button disappears once a date is chosen and the date could not be changed otherwise.
    connect(Label63, &platform::ClickableLabel::clicked, &f02_, [this] { f02_.showCalendar(1); });
    connect(XpB71, &platform::CaptionButton::clicked, &f02_, [this] { f02_.showCalendar(1); });
    connect(Label64, &platform::ClickableLabel::clicked, &f02_, [this] { f02_.showCalendar(2); });
    connect(XpB72, &platform::CaptionButton::clicked, &f02_, [this] { f02_.showCalendar(2); });
    connect(XpB69, &platform::CaptionButton::clicked, this, &Week::XpB69_Click);
    connect(SD1_3, &platform::CaptionButton::clicked, this, [this] { SD1_Click(3); });
}

void Week::buildResultsPage()
{
    const auto [page, column] = f02_.pageToFill(Page::WeekResults);
    kit::addHeading(column, QStringLiteral("Label66"), QStringLiteral("Подводим итоги работы за неделю!"));
    column->addWidget(kit::pageText(QStringLiteral(
        "Если неделя закончилась, то обязательно нужно  подвести ее итоги.  Если неделя не закончилась, то "
        "пропустите эту страницу."), page));
    column->addWidget(kit::pageText(
        QStringLiteral("Напоминаю, что на  прошедшую неделю вы планировали себе следующие дела:"), page));
    // Last week's plan is shown for reading only, in its own block LastPlan, so editing the plan
    // and showing it here use different cells.
    column->addLayout(table(page, {QStringLiteral("№"), PlanHeading, QStringLiteral("Цель №")}, Text23, LastPlan,
                            true, -1, false));
    column->addSpacing(8);
    // Both columns hold free text here, so both are wide and share the stretch equally.
    column->addLayout(table(page,
                            {QStringLiteral("№"), QStringLiteral("Мои достижения на пути к цели на этой неделе"),
                             QStringLiteral("Что я понял, с чем могу себя поздравить")},
                            Text23, Results, false, -1, true));
    column->addWidget(kit::pageText(QStringLiteral(
        "Не стесняйтесь, записывайте даже мельчайшие свои достижения - это укрепляет уверенность в себе  повышает "
        "самооценку. А это отличный путь к достижению желанного результата! "), page));
    column->addStretch(1);

    XpB73 = kit::makeButton(page, QStringLiteral("XpB73"), QStringLiteral("Переход к планированию на следующую неделю "));
    XpB75[0] = kit::makeButton(page, QStringLiteral("XpB75(0)"), QStringLiteral("Если не получается"));
    XpB75[1] = kit::makeButton(page, QStringLiteral("XpB75(1)"), QStringLiteral("Очистить таблицу"));
    SD1_4 = kit::makeButton(page, QStringLiteral("SD1(4)"), ExportCaption);
    kit::addButtonRow(column, XpB75[1], SD1_4);
    kit::addButtonRow(column, XpB75[0], XpB73);

    connect(XpB73, &platform::CaptionButton::clicked, this, &Week::XpB73_Click);
    connect(XpB75[0], &platform::CaptionButton::clicked, this, [this] { XpB75_Click(0); });
    connect(XpB75[1], &platform::CaptionButton::clicked, this, [this] { XpB75_Click(1); });
    connect(SD1_4, &platform::CaptionButton::clicked, this, [this] { SD1_Click(4); });
}

QString Week::cellText(int member) const
{
    // A member out of range or a slot without a cell gives an empty string. The range is tested
    // before the array is touched.
    return member >= 0 && member < MemberCount && Text23[member] ? Text23[member]->toPlainText() : QString();
}

void Week::setCellText(int member, const QString &text)
{
    if (member >= 0 && member < MemberCount && Text23[member])
        Text23[member]->setPlainText(text);
}

void Week::fillCells(int first, const QStringList &texts)
{
    // Always writes the whole block: three texts fill the first three cells and blank the others,
    // an empty list clears the block, and texts beyond CellCount are ignored.
    for (int k = 0; k < CellCount; ++k)
        setCellText(first + k, k < texts.size() ? texts[k] : QString());
}

QStringList Week::cells(int first) const
{
    // Returns exactly CellCount texts with the empty ones kept, so a text's position tells its
    // cell and fillCells() can put it back in the same place.
    QStringList texts;
    for (int k = 0; k < CellCount; ++k)
        texts << cellText(first + k);
    return texts;
}

bool Week::storedNotEmpty(const QString &fileName) const
{
    // Without a user directory the path would become "/" plus the file name, at the root of the
    // file system, so that case ends here.
    const QString &dir = runtime_.state().User_Dir;
    if (dir.isEmpty())
        return false;
    const QFileInfo file(dir + QLatin1Char('/') + fileName);
    // Judges by size in bytes and not by content: a file holding nothing but a line break counts
    // as not empty.
    return file.isFile() && file.size() > 0;
}

void Week::showDates()
{
    // Rebuilds what the two date callbacks leave behind: prefix and date in the label, and the
    // button visible only as long as no date is chosen.
    const core::RunState &state = runtime_.state();
    Label63->setText(state.Period_Start.isEmpty() ? FirstDayText : FirstDayText + state.Period_Start);
    XpB71->setVisible(state.Period_Start.isEmpty());
    Label64->setText(state.Period_End.isEmpty() ? LastDayText : QStringLiteral("по ") + state.Period_End);
    XpB72->setVisible(state.Period_End.isEmpty());
}

void Week::XpB31_Click()
{
    // One kind of goal is enough; the message appears only when both files are missing or empty.
    // It is given before anything on the pages changes.
    if (!storedNotEmpty(nearGoals_.fileName()) && !storedNotEmpty(farGoals_.fileName())) {
        runtime_.dialogs().message(NoGoalsMessage);
        return;
    }
    // The lists are filled by appending, so without clearing a second visit would show every goal
    // twice.
    List11->clear();
    List12->clear();
    List10->clear();
    for (const QString &line : nearGoals_.read().lines)
        List10->addItem(core::Decode_Text(line));
    const QStringList far = farGoals_.read().lines;
    // The lines come in pairs, goal and then term. Five lines give three goals, the last one
    // without a term; it gets an empty item, so that List11 and List12 keep equal lengths and goal
    // and term stay on the same row.
    for (int i = 0; i < far.size(); i += 2) {
        List11->addItem(core::Decode_Text(far[i]));
        List12->addItem(i + 1 < far.size() ? core::Decode_Text(far[i + 1]) : QString());
    }
    // Replaces whatever stands in the plan's cells with the stored plan, unsaved typing included.
    // A caller that wants to keep the cells has to save them first.
    fillCells(Plan, dela_.read());
    showDates();
    f02_.ATab->setTab(Page::WeekIntro);
}

void Week::XpB89_Click()
{
    // first() needs a list that is not empty, so this relies on decodeLines() giving one line for
    // a count of 1 even when the file has none. Reading on every pass picks up a motto stored in
    // the meantime.
    const QStringList motto = core::decodeLines(motto_.read().lines, 1);
    runtime_.state().User_Motto = motto.first();
    // Without a motto the label is left empty, prefix included.
    Label113->setText(motto.first().isEmpty() ? QString() : MottoText + motto.first());
    f02_.ATab->setTab(Page::WeekPlan);
}

bool Week::Save_Dela()
{
    return dela_.save(cells(Plan));
}

bool Week::Save_Itogi()
{
    return itogi_.save(cells(Results));
}

void Week::Clear_Dela()
{
    // Clears the cells only; the stored plan stays in its file until the next save.
    fillCells(Plan, {});
}

bool Week::planHoldsText() const
{
    // Looks at the cells on the page and not at the file. The text is not trimmed, so a single
    // space counts.
    for (int k = 0; k < CellCount; ++k) {
        if (!cellText(Plan + k).isEmpty())
            return true;
    }
    return false;
}

void Week::XpB69_Click()
{
    // A plan that was not read for the current user has nothing of theirs to save.
    if (dela_.file().readForCurrentUser() && !Save_Dela())
        return;   // the failure has been reported; the plan stays on the page
    f02_.XpB15_Click();
}

void Week::XpB32_Click()
{
    // Asks for a stored plan: text typed into the plan page but not saved yet does not count.
    if (!storedNotEmpty(dela_.file().fileName())) {
        runtime_.dialogs().message(NoPlanMessage);
        return;
    }
    Fill_Itogi_Page();
    f02_.ATab->setTab(Page::WeekResults);
}

void Week::openResultsFromStartWindow()
{
    // Goes straight to the page without the check and the message of XpB32_Click().
    Fill_Itogi_Page();
    f02_.ATab->setTab(Page::WeekResults);
}

void Week::Fill_Itogi_Page()
{
    // Reads through lastPlan_ and not dela_, so the editable plan and the test in XpB69_Click()
    // are left alone.
    fillCells(LastPlan, lastPlan_.read());
    fillCells(Results, itogi_.read());
}

void Week::XpB73_Click()
{
    // The save is tried only when the results were read for the current user; otherwise the cells
    // hold nothing of theirs. A failed save stops here and the results stay on the page.
    if (itogi_.file().readForCurrentUser() && !Save_Itogi())
        return;
    // This may still end with the message about missing goals, and then the results page stays
    // open.
    XpB31_Click();
}

void Week::XpB75_Click(int index)
{
    // Index 0 leaves the page and saves first, by the same rule as XpB73_Click(). Any other index
    // takes the path below, which clears the table.
    if (index == 0) {
        if (itogi_.file().readForCurrentUser() && !Save_Itogi())
            return;
        f02_.XpB33_Click();
        return;
    }
    // Clears only after a yes, and only the cells. The file keeps the old results until one of the
    // buttons that save them is used, so the change becomes lasting only then.
    if (runtime_.dialogs().message(ClearResultsQuestion, MessageButtons::YesNo) == MessageAnswer::Yes)
        fillCells(Results, {});
}

QList<export_texts::TwoCells> Week::cellRows(int first) const
{
    QList<export_texts::TwoCells> rows;
    // Gives all seven rows, empty ones too. The third row pairs members first + 4 and first + 5.
    for (int row = 0; row < RowCount; ++row)
        rows << export_texts::TwoCells{cellText(first + 2 * row), cellText(first + 2 * row + 1)};
    return rows;
}

void Week::SD1_Click(int index)
{
    // The export takes what the page shows. The dates are passed as the label texts, so they carry
    // their prefixes, and while no date is chosen they consist of the prefix alone.
    if (index == 3) {
        Save_Dela();
        core::Save_Doc(runtime_, export_texts::WeekPlanTitle,
                       export_texts::weekPlan(Label63->text(), Label64->text(), cellRows(Plan)));
    } else if (index == 4) {
        Save_Itogi();
        core::Save_Doc(runtime_, export_texts::WeekResultsTitle, export_texts::weekResults(cellRows(Results)));
    }
}

void Week::currentUserChanged()
{
    // Forgetting comes with emptying the cells: until a file is read again, the buttons that leave
    // a page skip its save, so these blank cells are not written into the new user's files.
    for (core::UserFile *file : {&nearGoals_, &farGoals_, &motto_})
        file->forget();
    dela_.forget();
    lastPlan_.forget();
    itogi_.forget();
    List10->clear();
    List11->clear();
    List12->clear();
    fillCells(Plan, {});
    fillCells(LastPlan, {});
    fillCells(Results, {});
    // The labels and buttons go back to their look without dates; the next XpB31_Click() sets them
    // from the state again.
    Label63->setText(FirstDayText);
    Label64->setText(LastDayText);
    XpB71->show();
    XpB72->show();
    Label113->clear();
}

} // namespace goals
