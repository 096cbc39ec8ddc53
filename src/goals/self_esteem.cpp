/*
 * Runs the self-esteem pages from tables of buttons. The menu, next and back handlers look up a
 * button by its member, save the data its row names, load the data of the page to come and only
 * then switch the tab. The fixed pages move their texts between a coded file and a run of Text6
 * cells, while the journals load and save through their own objects. A save that ends in Failed
 * keeps the user on the page; NotWritten lets the move go on. currentUserChanged drops what is
 * held for the previous user.
 */
#include "goals/self_esteem.h"

#include "core/audio.h"
#include "core/runtime.h"
#include "core/windows.h"
#include "goals/f02.h"
#include "goals/text_cell.h"
#include "platform/page_control.h"

#include <QDate>

namespace goals {

using SaveResult = Scrol_Journal::SaveResult;

// backButtons takes its target pages from here and XpB92_Click asks here too, so table and click
// agree. Members 7 and 10 lead to page 34, 8 and 9 to page 31, and any other number to page 20.
int backPage(int member)
{
    switch (member) {
    case 7:
    case 10: return Page::Audiobooks;
    case 8:
    case 9: return Page::AbilitiesMenu;
    default: return Page::SelfEsteemMenu;
    }
}

// The rows read member, page, caption, what to save, what to load and the page to show. The menu
// holds no data of its own, so nothing is saved here. Member 5 loads journal 3 although page 26
// comes first; the journal's rows stand on page 27.
const std::vector<EsteemButton> &menuButtons()
{
    static const std::vector<EsteemButton> buttons = {
        {1, 20, QStringLiteral("Выявляем требуемые качества"), EsteemData::Nothing, EsteemData::Traits, 21},
        {2, 20, QStringLiteral("Вырабатываем нужные качества"), EsteemData::Nothing, EsteemData::Motto, 22},
        {3, 20, QStringLiteral("Работаем с идеализацией своего несовершенства"), EsteemData::Nothing, EsteemData::Roles, 23},
        {4, 20, QStringLiteral("Ведем Дневник радости"), EsteemData::Nothing, EsteemData::Journal2, 25},
        {5, 20, QStringLiteral("Наращиваем свои материальные запросы         "), EsteemData::Nothing, EsteemData::Journal3, 26},
        {6, 20, QStringLiteral("Начинаем заботиться о себе"), EsteemData::Nothing, EsteemData::Journal4, 28},
        {7, 20, QStringLiteral("Ведем учет своих достижений"), EsteemData::Nothing, EsteemData::Journal5, 29},
        {8, 20, QStringLiteral("Заряжаемся бодростью и энергией"), EsteemData::Nothing, EsteemData::Nothing, 30},
    };
    return buttons;
}

// Each row saves its own page and loads the one after it, which makes a chain from page 21 to 26
// and from 27 to 30. The step from 26 to 27 belongs to journalButtons. Members do not follow the
// page order: 6 stands on page 27 and 5 on page 28.
const std::vector<EsteemButton> &nextButtons()
{
    static const std::vector<EsteemButton> buttons = {
        {0, 21, QStringLiteral("Теперь идем дальше       "), EsteemData::Traits, EsteemData::Motto, 22},
        {1, 22, QStringLiteral("Теперь идем дальше       "), EsteemData::Motto, EsteemData::Roles, 23},
        {2, 23, QStringLiteral("Продолжим работу с идеализацией       "), EsteemData::Roles, EsteemData::Journal1, 24},
        {3, 24, QStringLiteral("Теперь идем дальше       "), EsteemData::Journal1, EsteemData::Journal2, 25},
        {4, 25, QStringLiteral("Теперь идем дальше       "), EsteemData::Journal2, EsteemData::Journal3, 26},
        {6, 27, QStringLiteral("Теперь идем дальше      "), EsteemData::Journal3, EsteemData::Journal4, 28},
        {5, 28, QStringLiteral("Теперь идем дальше        "), EsteemData::Journal4, EsteemData::Journal5, 29},
        {7, 29, QStringLiteral("Теперь идем дальше         "), EsteemData::Journal5, EsteemData::Nothing, 30},
        {8, 31, QStringLiteral("Теперь идем дальше        "), EsteemData::Nothing, EsteemData::Nothing, 32},
    };
    return buttons;
}

// A back button only saves, because the pages it leads to need nothing loaded.
const std::vector<EsteemButton> &backButtons()
{
    static const std::vector<EsteemButton> buttons = {
        {0, 22, QStringLiteral("       Возврат к  списку приемов"), EsteemData::Motto, EsteemData::Nothing, backPage(0)},
        {1, 24, QStringLiteral("     Возврат к  списку приемов"), EsteemData::Journal1, EsteemData::Nothing, backPage(1)},
        {2, 25, QStringLiteral("     Возврат к списку приемов"), EsteemData::Journal2, EsteemData::Nothing, backPage(2)},
        {4, 27, QStringLiteral("     Возврат к списку приемов"), EsteemData::Journal3, EsteemData::Nothing, backPage(4)},
        {3, 28, QStringLiteral("      Возврат к списку приемов"), EsteemData::Journal4, EsteemData::Nothing, backPage(3)},
        {5, 29, QStringLiteral("       Возврат к списку приемов"), EsteemData::Journal5, EsteemData::Nothing, backPage(5)},
        {6, 30, QStringLiteral("      Возврат к списку приемов"), EsteemData::Nothing, EsteemData::Nothing, backPage(6)},
        {7, 32, QStringLiteral("     Следующая страница"), EsteemData::Nothing, EsteemData::Nothing, backPage(7)},
        {8, 33, QStringLiteral("     Возврат к началу работы"), EsteemData::Nothing, EsteemData::Nothing, backPage(8)},
        {9, 34, QStringLiteral("     Возврат к началу работы"), EsteemData::Nothing, EsteemData::Nothing, backPage(9)},
        {10, 35, QStringLiteral("        Возврат к выбору аудио книг"), EsteemData::Nothing, EsteemData::Nothing, backPage(10)},
    };
    return buttons;
}

// The pointer leads into the vector passed in, so that vector must outlive it; the three static
// tables do. An unknown member gives nullptr.
const EsteemButton *findButton(const std::vector<EsteemButton> &buttons, int member)
{
    for (const EsteemButton &button : buttons) {
        if (button.member == member)
            return &button;
    }
    return nullptr;
}

// Journal 3 is the one with buttons on two pages: member 2 goes on from page 26 to its rows on
// page 27, and member 4 goes back.
const std::vector<JournalButton> &journalButtons()
{
    const QString add = QStringLiteral("Добавить новую запись");
    static const std::vector<JournalButton> buttons = {
        {0, 24, add, JournalStep::AddRow, 1},
        {1, 25, add, JournalStep::AddRow, 2},
        {3, 27, add, JournalStep::AddRow, 3},
        {5, 28, add, JournalStep::AddRow, 4},
        {6, 29, add, JournalStep::AddRow, 5},
        {2, 26, QStringLiteral("      Следующая страница"), JournalStep::NextPage, 3},
        {4, 27, QStringLiteral("      Предыдущая страница"), JournalStep::PreviousPage, 3},
    };
    return buttons;
}

// The fixed pages' texts are listed here; those of the journals come from their descriptions,
// where a cell may be a column's header or its entry. A cell found in neither place starts empty.
QString SelfEsteem::initialText(int cell)
{
    switch (cell) {
    case 0: return QStringLiteral("Черты моего характера, от которых я хотел(а) бы избавиться");
    case 1: return QStringLiteral("Черты  характера, которые я хотел(а) бы приобрести");
    case 24: return QStringLiteral(" Я - решительный! (пример)");
    case 25: return QStringLiteral("Мой девиз на эту неделю:");
    case 26: return QStringLiteral("Мои характерные роли в цирке жизни");
    case 27: return QStringLiteral("\"Вечная спасательница\" (пример)");
    case 28: return QStringLiteral("\"Мистер Всё-Знаю\" (пример)");
    case 29: return QStringLiteral("\"Тише воды\" (пример)");
    default: break;
    }
    for (const JournalDescription &journal : journalDescriptions()) {
        for (const JournalColumn &column : journal.columns) {
            if (column.header == cell)
                return column.headerText;
            if (column.cell == cell)
                return column.initialText;
        }
    }
    return QString();
}

// F02 becomes the QObject parent and so deletes this object. The 22, 1 and 6 given to the files
// recur as cell counts in fixedPage and must be changed together with them.
SelfEsteem::SelfEsteem(core::Runtime &runtime, F02 &f02)
    : QObject(&f02), runtime_(runtime), f02_(f02), traits_(runtime, QStringLiteral("131.dat"), 22),
      motto_(runtime, QStringLiteral("132.dat"), 1), roles_(runtime, QStringLiteral("133.dat"), 6)
{
    // The date picker fills the shown row's date of journals 2 to 5 (codes 3 to 6).
    for (const JournalDescription &description : journalDescriptions()) {
        if (description.kalTarget < 3 || description.kalTarget > 6)
            continue;
        const int code = description.kalTarget;
        // The date arrives as text, and the lambda parses it with the same pattern that it is
        // registered under. If the two differed, the parsed date would be invalid and the row
        // would get an empty text.
        f02.dateTargets().set(code, {QStringLiteral("dd.MM.yyyy"), [this, code](const QString &date) {
                                         journalDatePicked(code, QDate::fromString(date, QStringLiteral("dd.MM.yyyy")));
                                     }});
    }
    // Text6 and journals_ start as null pointers that the handlers and load functions use
    // directly, so none of those may run before the pages are built.
    buildMenuPage();
    buildTraitsPage();
    buildMottoPage();
    buildRolesPage();
    buildNeedsIntroPage();
    buildEnergyPage();
    buildJournalPages();
}

SelfEsteem::~SelfEsteem() = default;

// The data of the pages.

SelfEsteem::FixedPage SelfEsteem::fixedPage(EsteemData page)
{
    // Gives the file, the first cell and the number of cells: Roles has 27 and 6, hence cells 27
    // to 32. A null file marks data with no fixed page, and readPage and savePage return at once
    // on it.
    switch (page) {
    case EsteemData::Traits: return {&traits_, 2, 22};
    case EsteemData::Motto: return {&motto_, 24, 1};
    case EsteemData::Roles: return {&roles_, 27, 6};
    default: return {nullptr, 0, 0};
    }
}

void SelfEsteem::readPage(EsteemData data)
{
    const FixedPage page = fixedPage(data);
    if (!page.file)
        return;
    const QStringList texts = page.file->read();
    // Asked after read(), so that it tells how this reading went.
    const core::UserFileState state = page.file->file().state();
    // A file never written shows the examples; one that cannot be read, empty cells.
    const bool initial = state == core::UserFileState::Missing || state == core::UserFileState::NotRead;
    for (int i = 0; i < page.cellCount; ++i) {
        const int cell = page.firstCell + i;
        // Text i of the file belongs to cell firstCell + i, the same order in which savePage
        // collects them: text 3 of the roles goes to cell 30.
        Text6[cell]->fill(initial ? initialText(cell) : texts[i]);
    }
}

SaveResult SelfEsteem::savePage(EsteemData data)
{
    const FixedPage page = fixedPage(data);
    if (!page.file)
        return SaveResult::NotWritten;
    const core::UserFile &file = page.file->file();
    // Cells are written back only over a file that was read for this user and read whole.
    // Otherwise the save would replace stored text that the cells never showed. The result is
    // NotWritten rather than Failed, so the user can still leave the page.
    if (!file.readForCurrentUser() || file.state() == core::UserFileState::Unreadable
        || file.state() == core::UserFileState::CutShort)
        return SaveResult::NotWritten;
    QStringList texts;
    for (int i = 0; i < page.cellCount; ++i)
        texts << Text6[page.firstCell + i]->text();
    if (!page.file->save(texts))
        return SaveResult::Failed;
    // The run state takes the motto only once it is on disk, so a failed save leaves the earlier
    // one in place.
    if (data == EsteemData::Motto)
        runtime_.state().User_Motto = Text6[24]->text();
    return SaveResult::Written;
}

SaveResult SelfEsteem::save(EsteemData data)
{
    // The journals stand last in EsteemData and in order, which lets one comparison pick them out
    // and a subtraction number them: Journal3 gives 3. A new value must not be put among or after
    // them.
    if (data >= EsteemData::Journal1)
        return journal(int(data) - int(EsteemData::Journal1) + 1).save();
    return savePage(data);
}

// Numbers the journals as save does. Nothing falls to readPage, which leaves the cells alone.
void SelfEsteem::load(EsteemData data)
{
    if (data >= EsteemData::Journal1)
        journal(int(data) - int(EsteemData::Journal1) + 1).load();
    else
        readPage(data);
}

// The handlers.

void SelfEsteem::XpB90_Click(int member)
{
    const EsteemButton *button = findButton(menuButtons(), member);
    if (!button)
        return;
    // Loaded before the tab changes, so that the page appears already filled: member 4 loads
    // journal 2 and then shows page 25.
    load(button->loads);
    f02_.ATab->setTab(button->shows);
}

void SelfEsteem::XpB91_Click(int member)
{
    const EsteemButton *button = findButton(nextButtons(), member);
    if (!button)
        return;
    // A failed write has been reported; the page stays with what was typed.
    if (save(button->saves) == SaveResult::Failed)
        return;
    // Follows the save, since a failed one must leave the next page's data untouched. Member 6 on
    // page 27 saves journal 3, loads journal 4 and shows page 28.
    load(button->loads);
    f02_.ATab->setTab(button->shows);
}

void SelfEsteem::XpB92_Click(int member)
{
    const EsteemButton *button = findButton(backButtons(), member);
    if (button && save(button->saves) == SaveResult::Failed)
        return;
    // The page comes from the member alone, so a member without a row in the table saves nothing
    // and still leads to a page.
    f02_.ATab->setTab(backPage(member));
}

void SelfEsteem::XpB93_Click(int member)
{
    for (const JournalButton &button : journalButtons()) {
        if (button.member != member)
            continue;
        // A break here leaves only the switch. The loop runs on, which does no harm while each
        // member has a single row.
        switch (button.step) {
        case JournalStep::AddRow:
            journal(button.journal).addRow();
            break;
        case JournalStep::NextPage:
            journal(button.journal).load();
            // The menu is page 20, so this is page 27; the step back below goes to 26, after
            // journal 3 has been saved.
            f02_.ATab->setTab(Page::SelfEsteemMenu + 7);
            break;
        case JournalStep::PreviousPage:
            if (journal(button.journal).save() != SaveResult::Failed)
                f02_.ATab->setTab(Page::SelfEsteemMenu + 6);
            break;
        }
    }
}

void SelfEsteem::XpB94_Click(int member)
{
    for (const JournalDescription &description : journalDescriptions()) {
        if (description.dateButton == member) {
            // The code handed to the calendar is the one the constructor registered for journals
            // with codes 3 to 6; the chosen date then returns through that target to
            // journalDatePicked.
            f02_.showCalendar(description.kalTarget);
        }
    }
}

void SelfEsteem::Text6_Click(int cell)
{
    for (const JournalDescription &description : journalDescriptions()) {
        // A click on a journal's date cell acts like its date button. A negative dateColumn means
        // that the journal has no date, and it must be ruled out before it serves as an index.
        if (description.dateColumn >= 0 && description.columns[description.dateColumn].cell == cell)
            XpB94_Click(description.dateButton);
    }
}

void SelfEsteem::XpB95_Click()
{
    core::Play_Track(runtime_, 11);
}

// Finds the journal by its code and hands it the date as text. An invalid date becomes an empty
// text.
void SelfEsteem::journalDatePicked(int kalTarget, const QDate &date)
{
    for (const JournalDescription &description : journalDescriptions()) {
        if (description.kalTarget == kalTarget && description.dateColumn >= 0)
            journal(description.number).setDate(date.toString(QStringLiteral("dd.MM.yyyy")));
    }
}

void SelfEsteem::currentUserChanged()
{
    // With the files forgotten, savePage refuses to write until a page has been read for the new
    // user, so the old user's texts cannot land in the new user's files.
    for (core::CodedLinesFile *file : {&traits_, &motto_, &roles_})
        file->forget();
    // Cell 32 is the last of the roles, so the loop covers the fixed pages and stops there. The
    // journals are reset through their own objects.
    for (int cell = 0; cell < 33; ++cell)
        Text6[cell]->fill(initialText(cell));
    for (const std::unique_ptr<Scrol_Journal> &journal : journals_)
        journal->reset();
    // Cleared as well, or the previous user's motto would stay in the run state.
    runtime_.state().User_Motto.clear();
}

} // namespace goals
