/*
 * Builds four pages of the self-correction window (two of advice on idealisations, one on
 * cleansing, one with the forgiveness table) and moves that table between its cells and 1416.dat.
 * The constructor fills the pages with texts, and with links and buttons that come from other
 * objects of F01 and are only placed here. After that, fillForgivenessTable has to run before the
 * table is shown and Save_Tab1416 on the way back. Both go through the cells in member order by
 * way of CellPlaces, and both depend on file_ for whether the current user's file has been read. A
 * change of user undoes that reading and empties the cells.
 */
#include "selfcorrection/working_off.h"

#include "core/runtime.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "selfcorrection/chapter_links.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/page_turns.h"

#include <QHBoxLayout>
#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace selfcorrection {

namespace {

// Thirteen rows with a name and a minutes cell each make the 26 cells of CellCount. CellPlaces and
// CellCount have to follow any change here: setCell and cellText use the item at a place without
// checking that the table has one.
constexpr int TableRows = 13;
constexpr int NameColumn = 1;
constexpr int MinutesColumn = 2;

const QString Title = QStringLiteral("Отрабатываем  свои  идеализации");
const QString CleansingTitle = QStringLiteral("Чистимся от эмоционального негатива");

const QString FirstWaysIntro = QStringLiteral(
    "Отработать идеализацию - значит перестать держаться за свое завышенное ожидание, сохранив само "
    "желание. Например, вы цените порядок и каждый раз злитесь, когда домашние разбрасывают вещи. Отработав "
    "эту идеализацию, вы по-прежнему будете любить порядок, но беспорядок перестанет выводить вас из себя. "
    "Вот первые способы такой работы.");
const QString FirstWays = QStringLiteral(
    "Решение воли. Осознав свою идеализацию, вы сознательно отказываетесь от своего требования к миру и "
    "напоминаете себе об этом решении всякий раз, когда ситуация повторяется.\n"
    "Позитивные утверждения. Короткие фразы, повторенные много раз, постепенно меняют отношение к "
    "ситуации: «Я принимаю этот мир таким, какой он есть».\n"
    "Отказ от осуждения и принятие. Перестаньте осуждать себя и других за несовпадение с вашими идеалами и "
    "снижайте значимость своих ожиданий: они могут и не сбыться.");
const QString FurtherWaysIntro = QStringLiteral(
    "Когда первые способы освоены, попробуйте и другие: чем больше способов вы знаете, тем легче найти "
    "подходящий для каждой идеализации.");
const QString FurtherWays = QStringLiteral(
    "Изменение своих стандартов. Смягчите представления о том, «как должно быть»: люди и обстоятельства "
    "имеют право быть другими.\n"
    "Благодарность. Благодарите жизнь за каждый урок, даже неприятный: усвоенный урок не повторяется.\n"
    "Сохранение спокойствия. Удерживайте достигнутое спокойствие и не давайте себе накапливать новые "
    "идеализации.");
// Stands above the chapter links on both pages about idealisations.
const QString ChaptersNote = QStringLiteral("Подробнее об этих способах - в главах книги:");
const QString SiteNote =
    QStringLiteral("Другие материалы о работе с идеализациями вы найдете на сайте автора:");

const QString WhyCleanse = QStringLiteral(
    "Обиды, раздражение и страхи не исчезают бесследно: они копятся годами и отравляют нам жизнь и "
    "здоровье. Поэтому от накопленного негатива нужно очиститься.");
const QString HowCleanse = QStringLiteral(
    "Очищаются, многократно повторяя формулу прощения и слушая медитации прощения других людей, самого себя "
    "и прощения у своего тела - их можно послушать прямо отсюда. О правилах чистки и о формуле прощения:");
// Shown on two pages: below the chapter links of the cleansing page and above the forgiveness
// table.
const QString Advice = QStringLiteral(
    "Не спешите. Процесс чистки от эмоционального негатива - долгий процесс, на который могут уйти  многие "
    "месяцы, да и потом можно будет возвращаться к нему  после очередного стресса.  Успехов вам на пути к "
    "внутренней гармонии!");
// The last sentence speaks of the first two rows. They are the ones fillForgivenessTable names
// with DefaultSelf and DefaultLife in a new table, so the advice and the two defaults have to
// agree.
const QString TableInstructions = QStringLiteral(
    "Запишите людей и ситуации, от негатива к которым нужно очиститься. Вычеркивайте человека, только когда "
    "его слова и поступки перестанут вас задевать, и отмечайте, сколько минут ушло на прощение. В первых "
    "двух строках советуем простить себя за самоосуждение и попросить прощения у Жизни.");

const QString UnreadableText = QStringLiteral(
    "Не удалось прочитать файл %1. Таблица прощения не открыта, и программа ничего не запишет в этот файл: "
    "проверьте, можно ли его прочитать, и откройте таблицу еще раз.");

// The names a first table starts with.
const QString DefaultSelf = QStringLiteral("Я сам(а)");
const QString DefaultLife = QStringLiteral("Жизнь");

} // namespace

// Lines 1 to 4 hold rows 1 and 2; then the names of rows 3 to 13; then the
// minutes of rows 7, 8, 5, 6, 3, 4, 12, 13, 10, 11, 9. Stored files keep this order.
const std::array<WorkingOff::CellPlace, WorkingOff::CellCount> WorkingOff::CellPlaces = {{
    {0, NameColumn}, {0, MinutesColumn},   // 30, 31
    {1, NameColumn}, {1, MinutesColumn},   // 32, 33
    {2, NameColumn}, {3, NameColumn}, {4, NameColumn}, {5, NameColumn}, {6, NameColumn}, {7, NameColumn},
    {8, NameColumn}, {9, NameColumn}, {10, NameColumn}, {11, NameColumn}, {12, NameColumn},   // 34 to 44
    {6, MinutesColumn}, {7, MinutesColumn}, {4, MinutesColumn}, {5, MinutesColumn},             // 45 to 48
    {2, MinutesColumn}, {3, MinutesColumn}, {11, MinutesColumn}, {12, MinutesColumn},           // 49 to 52
    {9, MinutesColumn}, {10, MinutesColumn}, {8, MinutesColumn},                                // 53 to 55
}};

// The pages are built before the signal is connected, because currentUserChanged empties the table
// and needs its cells to exist.
WorkingOff::WorkingOff(core::Runtime &runtime, F01 &f01)
    : runtime_(runtime), f01_(f01), file_(runtime, QStringLiteral("1416.dat"), CellCount)
{
    file_.file().setUnreadableText(UnreadableText);
    buildFirstWaysPage();
    buildFurtherWaysPage();
    buildCleansingPage();
    buildTablePage();
    connect(&runtime.userEvents(), &core::UserEvents::currentUserChanged, this, &WorkingOff::currentUserChanged);
}

WorkingOff::~WorkingOff() = default;

// Widgets stand on the page in the order they are added. The stretch takes the spare height, so
// the page turns and the dispatchers' buttons placed after it stay at the bottom.
void WorkingOff::buildFirstWaysPage()
{
    const auto [page, layout] = f01_.pageToFill(Page::WorkingOff);
    layout->addWidget(kit::pageHeading(Title, page));
    layout->addWidget(kit::pageText(FirstWaysIntro, page));
    layout->addWidget(kit::pageText(FirstWays, page));
    layout->addWidget(kit::pageText(ChaptersNote, page));
    f01_.chapterLinks().placeLinks(Page::WorkingOff, layout);   // Label63(0) to Label63(3)
    layout->addStretch();
    f01_.pageTurns().placeMembers(Page::WorkingOff, layout);    // XpB72(10)
    f01_.dispatchers().placeMembers(Page::WorkingOff, layout);
}

void WorkingOff::buildFurtherWaysPage()
{
    const auto [page, layout] = f01_.pageToFill(Page::WorkingOffSecond);
    layout->addWidget(kit::pageHeading(Title, page));
    layout->addWidget(kit::pageText(FurtherWaysIntro, page));
    layout->addWidget(kit::pageText(FurtherWays, page));
    layout->addWidget(kit::pageText(ChaptersNote, page));
    // Label63(4) to Label63(7); the site, Label63(10), goes under a note of its own.
    f01_.chapterLinks().placeLinks(Page::WorkingOffSecond, layout);
    // placeLinks may already have put this label among the chapter links, so it is taken out and
    // added again below SiteNote. If the label is null or not in this layout (indexOf gives -1),
    // the note is left out too and never stands without its link.
    platform::ClickableLabel *site = f01_.chapterLinks().label(QStringLiteral("Label63"), 10);
    if (site && layout->indexOf(site) >= 0) {
        layout->removeWidget(site);
        layout->addSpacing(6);
        layout->addWidget(kit::pageText(SiteNote, page));
        layout->addWidget(site);
    }
    layout->addStretch();
    f01_.pageTurns().placeMembers(Page::WorkingOffSecond, layout);   // XpB72(11)
    f01_.dispatchers().placeMembers(Page::WorkingOffSecond, layout);
}

void WorkingOff::buildCleansingPage()
{
    const auto [page, layout] = f01_.pageToFill(Page::Cleansing);
    layout->addWidget(kit::pageHeading(CleansingTitle, page));
    layout->addWidget(kit::pageText(WhyCleanse, page));
    layout->addWidget(kit::pageText(HowCleanse, page));
    f01_.chapterLinks().placeLinks(Page::Cleansing, layout);   // Label63(8) and Label63(9)
    layout->addWidget(kit::pageText(Advice, page));
    layout->addStretch();
    f01_.dispatchers().placeMembers(Page::Cleansing, layout);
    // The way back goes below the table button and the meditations.
    platform::CaptionButton *back = f01_.dispatchers().XpB74[33];
    // addWidget appends at the end, so removing the button and adding it again moves it below
    // whatever placeMembers put after it. A null button, or one that is not in this layout, is
    // left alone.
    if (back && layout->indexOf(back) >= 0) {
        layout->removeWidget(back);
        layout->addWidget(back, 0, Qt::AlignRight);
    }
}

void WorkingOff::buildTablePage()
{
    const auto [page, layout] = f01_.pageToFill(Page::ForgivenessTable);
    layout->addWidget(kit::pageHeading(CleansingTitle, page));
    layout->addWidget(kit::pageText(TableInstructions, page));
    layout->addWidget(kit::pageText(Advice, page));

    // The page is the table's parent and owns it; the public pointer here only refers to it.
    ForgivenessTable = new QTableWidget(TableRows, 3, page);
    ForgivenessTable->setObjectName(QStringLiteral("ForgivenessTable"));
    ForgivenessTable->setAccessibleName(QStringLiteral("Таблица прощения"));
    ForgivenessTable->setHorizontalHeaderLabels(
        {QStringLiteral("№"), QStringLiteral("Имя (фамилия)"), QStringLiteral("Учет  времени  прощения \n(мин)")});
    ForgivenessTable->verticalHeader()->hide();
    // A row is one line of text plus 8 pixels: a font 16 pixels high gives rows of 24, and 13 of
    // them take 312. The same value is set as minimum and default, so the header's own minimum
    // cannot make the rows higher.
    const int rowHeight = ForgivenessTable->fontMetrics().height() + 8;   // all 13 rows in sight
    ForgivenessTable->verticalHeader()->setMinimumSectionSize(rowHeight);
    ForgivenessTable->verticalHeader()->setDefaultSectionSize(rowHeight);
    ForgivenessTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // A single click or a key press is enough to start editing, so an editor may well be open when
    // the user presses a button to leave. commitEditing exists for that case.
    ForgivenessTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    ForgivenessTable->setWordWrap(false);
    QHeaderView *header = ForgivenessTable->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(MinutesColumn, QHeaderView::ResizeToContents);
    // Each cell gets an item now, even an empty one. QTableWidget gives null for a cell without an
    // item, and cellText and setCell use the result directly.
    for (int row = 0; row < TableRows; ++row) {
        auto *number = new QTableWidgetItem(QStringLiteral("%1.").arg(row + 1));
        // Enabled is the only flag, so the row number can be neither selected nor edited.
        number->setFlags(Qt::ItemIsEnabled);
        ForgivenessTable->setItem(row, 0, number);
        for (int column : {NameColumn, MinutesColumn})
            ForgivenessTable->setItem(row, column, new QTableWidgetItem);
    }
    // 160 pixels is only the lowest height the table may shrink to, where it scrolls. The stretch
    // factor of 1 below gives it the page's spare height.
    ForgivenessTable->setMinimumHeight(160);
    layout->addWidget(ForgivenessTable, 1);
    f01_.dispatchers().placeMembers(Page::ForgivenessTable, layout);
}

// Reads straight from the table, so text still in an open editor is not included until
// commitEditing has run. A number outside 30 to 55 gives an empty string.
QString WorkingOff::cellText(int member) const
{
    if (member < FirstCell || member >= FirstCell + CellCount)
        return QString();
    // For example, member 45 is entry 15 of CellPlaces, which is {6, MinutesColumn}: the minutes
    // in the row numbered 7.
    const CellPlace &place = CellPlaces[member - FirstCell];
    return ForgivenessTable->item(place.row, place.column)->text();
}

// Unlike cellText, this does not check the range; the caller must pass a member from 30 to 55.
void WorkingOff::setCell(int member, const QString &text)
{
    const CellPlace &place = CellPlaces[member - FirstCell];
    ForgivenessTable->item(place.row, place.column)->setText(text);
}

QWidget *WorkingOff::openEditor() const
{
    // An editor takes the focus when it opens and is a child of the viewport.
    QWidget *editor = ForgivenessTable->focusWidget();
    // The focus widget may also be the table itself or an editor that has been hidden, so it
    // counts only when it is visible and lies inside the viewport.
    return editor && editor->isVisible() && ForgivenessTable->viewport()->isAncestorOf(editor) ? editor : nullptr;
}

// The open editor is closed without commitData, so what was typed in it is dropped. Only the name
// and minutes cells are blanked; the row numbers stay.
void WorkingOff::emptyTable()
{
    if (QWidget *editor = openEditor())   // no editor stays open over a text that goes
        emit ForgivenessTable->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    for (int member = FirstCell; member < FirstCell + CellCount; ++member)
        setCell(member, QString());
}

void WorkingOff::commitEditing()
{
    // What is typed into a cell still being edited goes into the cell, as
    // leaving the cell would put it there.
    if (QWidget *editor = openEditor()) {
        // The view listens to these two signals of its delegate. commitData has to come first,
        // because closing the editor alone would lose the typed text.
        emit ForgivenessTable->itemDelegate()->commitData(editor);
        emit ForgivenessTable->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// The outcome has three cases: an unreadable file leaves the table blank and gives false, a
// missing or empty one gives the two default names, and otherwise the 26 lines go into the cells.
bool WorkingOff::fillForgivenessTable()
{
    const core::UserFileLines content = file_.file().read();
    // Emptying comes before the state is looked at, so an unreadable file does not leave the texts
    // of an earlier opening on the page.
    emptyTable();
    if (content.state == core::UserFileState::Unreadable) {
        // Nothing of the file is shown, so nothing may replace it.
        file_.forget();
        return false;
    }
    if (content.lines.isEmpty()) {   // no file, or one of length 0
        // Members 30 and 32 are the names in rows 1 and 2; member 31 between them is the minutes
        // of row 1 and stays empty.
        setCell(FirstCell, DefaultSelf);
        setCell(FirstCell + 2, DefaultLife);
        return true;
    }
    // Line k of the file belongs to member 30 + k. The loop reads texts[0] to texts[25], so it
    // needs decodeLines to give 26 texts even for a shorter file.
    const QStringList texts = core::decodeLines(content.lines, CellCount);
    for (int k = 0; k < CellCount; ++k)
        setCell(FirstCell + k, texts[k]);
    return true;
}

bool WorkingOff::Save_Tab1416()
{
    // Comes before the texts are collected, because cellText sees only what has reached the cells.
    commitEditing();
    // A table not opened for this user holds nothing of theirs to keep.
    if (!file_.file().readForCurrentUser())
        return true;
    // Collected in member order, the same order in which fillForgivenessTable hands the lines out,
    // so a saved table comes back with each text in its own cell.
    QStringList texts;
    for (int member = FirstCell; member < FirstCell + CellCount; ++member)
        texts << cellText(member);
    return file_.save(texts);
}

// Both steps are needed: forgetting the file keeps the emptied table from being saved as the new
// user's, and emptying it takes the former user's texts off the page. Nothing is saved here, so
// changes not yet written are lost.
void WorkingOff::currentUserChanged()
{
    file_.forget();
    emptyTable();
}

} // namespace selfcorrection
