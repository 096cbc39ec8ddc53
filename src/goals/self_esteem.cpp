/*
 * Builds the menu, traits, motto, roles and energy pages and drives the buttons that lead through
 * the self-esteem techniques. Three tables describe the buttons: which page each stands on, what
 * it saves, what it loads and which page it shows. A click handler looks its button up by member
 * number, saves the page being left, loads the data of the next one and only then switches the
 * tab. Data goes either to a journal or to one of three files with a fixed number of lines, whose
 * texts live in the Text6 cells between load and save.
 */
#include "goals/self_esteem.h"

#include "core/audio.h"
#include "core/runtime.h"
#include "goals/f02.h"
#include "goals/reading_links.h"
#include "goals/self_esteem_journals.h"
#include "goals/text_cell.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace goals {

using SaveResult = Scrol_Journal::SaveResult;

namespace {

// The headings of the techniques' pages, Label3(1) to Label3(4) and Label3(11).
const char *heading(int page)
{
    switch (page) {
    case Page::SelfEsteemMenu: return "Поработать с инструментами для повышения своей самооценки";
    case Page::Traits: return "Выявляем требуемые качества";
    case Page::Motto: return "Вырабатываем нужные качества";
    case Page::Roles: return "Работаем с идеализацией своего несовершенства";
    case Page::Energy: return "Заряжаемся бодростью и энергией";
    default: return "";
    }
}

// These four cells hold captions and lie outside the ranges in fixedPage, so their text is neither
// read from a file nor saved.
bool isHeader(int cell)
{
    return cell == 0 || cell == 1 || cell == 25 || cell == 26;
}

// The number of the journal, 1 to 5, that the data names.
int journalNumber(EsteemData data)
{
    // Counts from Journal1, so the five journal values must stay consecutive and in order:
    // Journal3 gives 2 + 1 = 3. Call it for journal values only; an earlier value would give a
    // number below 1.
    return int(data) - int(EsteemData::Journal1) + 1;
}

} // namespace

// The page a back button leads to, by its member number. The backButtons table and XpB92_Click
// both take the target from here, so a change in this switch reaches both.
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

const std::vector<EsteemButton> &menuButtons()
{
    // Menu buttons save nothing, as the menu has no data of its own. Button 5 loads journal 3
    // although it shows the introduction page, so the journal is already filled when its own page
    // comes up.
    static const std::vector<EsteemButton> buttons = {
        {1, Page::SelfEsteemMenu, QStringLiteral("Выявляем требуемые качества"), EsteemData::Nothing, EsteemData::Traits, Page::Traits},
        {2, Page::SelfEsteemMenu, QStringLiteral("Вырабатываем нужные качества"), EsteemData::Nothing, EsteemData::Motto, Page::Motto},
        {3, Page::SelfEsteemMenu, QStringLiteral("Работаем с идеализацией своего несовершенства"), EsteemData::Nothing, EsteemData::Roles, Page::Roles},
        {4, Page::SelfEsteemMenu, QStringLiteral("Ведем Дневник радости"), EsteemData::Nothing, EsteemData::Journal2, Page::JoyDiary},
        {5, Page::SelfEsteemMenu, QStringLiteral("Наращиваем свои материальные запросы         "), EsteemData::Nothing, EsteemData::Journal3, Page::NeedsIntro},
        {6, Page::SelfEsteemMenu, QStringLiteral("Начинаем заботиться о себе"), EsteemData::Nothing, EsteemData::Journal4, Page::SpendingJournal},
        {7, Page::SelfEsteemMenu, QStringLiteral("Ведем учет своих достижений"), EsteemData::Nothing, EsteemData::Journal5, Page::AchievementsJournal},
        {8, Page::SelfEsteemMenu, QStringLiteral("Заряжаемся бодростью и энергией"), EsteemData::Nothing, EsteemData::Nothing, Page::Energy},
    };
    return buttons;
}

const std::vector<EsteemButton> &nextButtons()
{
    // The fields run: member, page it stands on, caption, data saved, data loaded, page shown.
    // What one button loads is what the button on the following technique page saves, so a step
    // added to the chain needs both neighbours adjusted. Members 6 and 5 stand in page order, not
    // number order; look entries up with findButton, never by position.
    static const std::vector<EsteemButton> buttons = {
        {0, Page::Traits, QStringLiteral("Теперь идем дальше       "), EsteemData::Traits, EsteemData::Motto, Page::Motto},
        {1, Page::Motto, QStringLiteral("Теперь идем дальше       "), EsteemData::Motto, EsteemData::Roles, Page::Roles},
        {2, Page::Roles, QStringLiteral("Продолжим работу с идеализацией       "), EsteemData::Roles, EsteemData::Journal1, Page::ThoughtsJournal},
        {3, Page::ThoughtsJournal, QStringLiteral("Теперь идем дальше       "), EsteemData::Journal1, EsteemData::Journal2, Page::JoyDiary},
        {4, Page::JoyDiary, QStringLiteral("Теперь идем дальше       "), EsteemData::Journal2, EsteemData::Journal3, Page::NeedsIntro},
        {6, Page::NeedsJournal, QStringLiteral("Теперь идем дальше      "), EsteemData::Journal3, EsteemData::Journal4, Page::SpendingJournal},
        {5, Page::SpendingJournal, QStringLiteral("Теперь идем дальше        "), EsteemData::Journal4, EsteemData::Journal5, Page::AchievementsJournal},
        {7, Page::AchievementsJournal, QStringLiteral("Теперь идем дальше         "), EsteemData::Journal5, EsteemData::Nothing, Page::Energy},
        {8, Page::AbilitiesMenu, QStringLiteral("Теперь идем дальше        "), EsteemData::Nothing, EsteemData::Nothing, Page::SpeedListening},
    };
    return buttons;
}

const std::vector<EsteemButton> &backButtons()
{
    // Nothing is loaded on the way back, so each entry names only the data it saves. Members 4 and
    // 3 are in page order here, as lookups go by member.
    static const std::vector<EsteemButton> buttons = {
        {0, Page::Motto, QStringLiteral("       Возврат к  списку приемов"), EsteemData::Motto, EsteemData::Nothing, backPage(0)},
        {1, Page::ThoughtsJournal, QStringLiteral("     Возврат к  списку приемов"), EsteemData::Journal1, EsteemData::Nothing, backPage(1)},
        {2, Page::JoyDiary, QStringLiteral("     Возврат к списку приемов"), EsteemData::Journal2, EsteemData::Nothing, backPage(2)},
        {4, Page::NeedsJournal, QStringLiteral("     Возврат к списку приемов"), EsteemData::Journal3, EsteemData::Nothing, backPage(4)},
        {3, Page::SpendingJournal, QStringLiteral("      Возврат к списку приемов"), EsteemData::Journal4, EsteemData::Nothing, backPage(3)},
        {5, Page::AchievementsJournal, QStringLiteral("       Возврат к списку приемов"), EsteemData::Journal5, EsteemData::Nothing, backPage(5)},
        {6, Page::Energy, QStringLiteral("      Возврат к списку приемов"), EsteemData::Nothing, EsteemData::Nothing, backPage(6)},
        {7, Page::SpeedListening, QStringLiteral("     Следующая страница"), EsteemData::Nothing, EsteemData::Nothing, backPage(7)},
        {8, Page::SpeedReading, QStringLiteral("     Возврат к началу работы"), EsteemData::Nothing, EsteemData::Nothing, backPage(8)},
        {9, Page::Audiobooks, QStringLiteral("     Возврат к началу работы"), EsteemData::Nothing, EsteemData::Nothing, backPage(9)},
        {10, Page::Chapters, QStringLiteral("        Возврат к выбору аудио книг"), EsteemData::Nothing, EsteemData::Nothing, backPage(10)},
    };
    return buttons;
}

// A linear search over a short table. The pointer refers into the vector passed in; the tables
// above are static, so pointers into them stay valid for the whole run. nullptr means no entry has
// that member.
const EsteemButton *findButton(const std::vector<EsteemButton> &buttons, int member)
{
    for (const EsteemButton &button : buttons) {
        if (button.member == member)
            return &button;
    }
    return nullptr;
}

// What a cell shows before anything was saved: captions for the header cells, examples for some of
// the others. Cells without a case, such as the trait cells 2 to 23 and the role cells 30 to 32,
// start empty.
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
    default: return QString();
    }
}

// The line counts 22, 1 and 6 must agree with the cell counts in fixedPage. All builders run here
// because together they create the Text6 cells 0 to 32, which reading, saving and a change of user
// then use without a null check. f02 must already have its page control, since the builders put
// widgets on its pages.
SelfEsteem::SelfEsteem(core::Runtime &runtime, F02 &f02)
    : QObject(&f02), runtime_(runtime), f02_(f02), traits_(runtime, QStringLiteral("131.dat"), 22),
      motto_(runtime, QStringLiteral("132.dat"), 1), roles_(runtime, QStringLiteral("133.dat"), 6)
{
    buildMenuPage();
    buildTraitsPage();
    buildMottoPage();
    buildRolesPage();
    buildEnergyPage();
}

SelfEsteem::~SelfEsteem() = default;

// The data of the techniques' pages.

SelfEsteem::FixedPage SelfEsteem::fixedPage(EsteemData page)
{
    // Gives the file, the first cell and the number of cells: traits use cells 2 to 23, the motto
    // cell 24, the roles cells 27 to 32. Line i of a file belongs to cell firstCell + i, so
    // renumbering cells would move saved texts to other places. Nothing and the journals get a
    // null file, which readPage and savePage take as nothing to do.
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
    // The state is asked for after the read, because it describes the outcome of that read. The
    // loop below takes texts[i] for each cell, so read has to deliver cellCount entries whenever
    // the examples are not used.
    const QStringList texts = page.file->read();
    const core::UserFileState state = page.file->file().state();
    // A file never written shows the examples; one that cannot be read, empty cells.
    const bool initial = state == core::UserFileState::Missing || state == core::UserFileState::NotRead;
    for (int i = 0; i < page.cellCount; ++i) {
        const int cell = page.firstCell + i;
        Text6[cell]->fill(initial ? initialText(cell) : texts[i]);
    }
}

SaveResult SelfEsteem::savePage(EsteemData data)
{
    const FixedPage page = fixedPage(data);
    if (!page.file)
        return SaveResult::NotWritten;
    // Refuses to write unless the file was read for this user and read whole; otherwise the cells
    // could replace stored lines that never reached the page.
    const core::UserFile &file = page.file->file();
    if (!file.readForCurrentUser() || file.state() == core::UserFileState::Unreadable
        || file.state() == core::UserFileState::CutShort)
        return SaveResult::NotWritten;
    QStringList texts;
    // Empty cells are written too, because a text's position is what ties it to its cell. The
    // cells are taken as they stand, so an example the user left in place is saved as an entry.
    for (int i = 0; i < page.cellCount; ++i)
        texts << Text6[page.firstCell + i]->text();
    if (!page.file->save(texts))
        return SaveResult::Failed;
    // The motto in the run state changes only after the write succeeded, so it does not run ahead
    // of the file.
    if (data == EsteemData::Motto)
        runtime_.state().User_Motto = Text6[24]->text();
    return SaveResult::Written;
}

SaveResult SelfEsteem::save(EsteemData data)
{
    // The comparison relies on the journals being the last values of EsteemData. Nothing falls
    // through to savePage, finds no file there and yields NotWritten, which lets a button without
    // data move on.
    if (data >= EsteemData::Journal1)
        return f02_.selfEsteemJournals().journal(journalNumber(data)).save();
    return savePage(data);
}

void SelfEsteem::load(EsteemData data)
{
    if (data >= EsteemData::Journal1)
        f02_.selfEsteemJournals().journal(journalNumber(data)).load();
    else
        readPage(data);
}

// The handlers.

void SelfEsteem::XpB90_Click(int member)
{
    const EsteemButton *button = findButton(menuButtons(), member);
    if (!button)
        return;
    // The data is loaded before the tab changes, so the page appears with its texts in place.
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
    load(button->loads);
    f02_.ATab->setTab(button->shows);
}

void SelfEsteem::XpB92_Click(int member)
{
    // A member missing from the table saves nothing and still leaves the page, by backPage's
    // default to the menu of techniques.
    const EsteemButton *button = findButton(backButtons(), member);
    if (button && save(button->saves) == SaveResult::Failed)
        return;
    f02_.ATab->setTab(backPage(member));
}

void SelfEsteem::XpB95_Click()
{
    core::Play_Track(runtime_, 11);
}

// Puts the fixed pages back to their state before any load, so the previous user's texts and motto
// do not stay behind. It resets the three files and the Text6 cells; the journals are not touched
// here.
void SelfEsteem::currentUserChanged()
{
    for (core::CodedLinesFile *file : {&traits_, &motto_, &roles_})
        file->forget();
    for (int cell = 0; cell < CellCount; ++cell)
        Text6[cell]->fill(initialText(cell));
    runtime_.state().User_Motto.clear();
}

// The pages.

TextCell *SelfEsteem::makeCell(int cell, QWidget *page)
{
    // Creates the cell, shows its initial text and enters it in Text6 under its number. Code that
    // reaches a cell through Text6 must therefore come after this call, as the setFixedHeight
    // lines in the page builders do.
    auto *box = new TextCell(isHeader(cell) ? TextCell::Kind::Header : TextCell::Kind::Line,
                             QStringLiteral("Text6(%1)").arg(cell), page);
    box->fill(initialText(cell));
    Text6[cell] = box;
    return box;
}

void SelfEsteem::placePageButtons(QVBoxLayout *layout, int page)
{
    QWidget *parent = f02_.ATab->page(page);
    platform::CaptionButton *back = nullptr;
    platform::CaptionButton *next = nullptr;
    // Each page has at most one entry in either table, so back and next end up as that entry's
    // button or stay null. The lambdas copy the member number, which is all the handler needs to
    // find the entry again.
    for (const EsteemButton &button : backButtons()) {
        if (button.onPage != page)
            continue;
        back = kit::makeButton(parent, QStringLiteral("XpB92(%1)").arg(button.member), button.caption);
        XpB92[button.member] = back;
        connect(back, &platform::CaptionButton::clicked, this, [this, m = button.member] { XpB92_Click(m); });
    }
    for (const EsteemButton &button : nextButtons()) {
        if (button.onPage != page)
            continue;
        next = kit::makeButton(parent, QStringLiteral("XpB91(%1)").arg(button.member), button.caption);
        XpB91[button.member] = next;
        connect(next, &platform::CaptionButton::clicked, this, [this, m = button.member] { XpB91_Click(m); });
    }
    auto *row = new QHBoxLayout;
    // Keeps back on the left and next on the right even when one is absent. On the motto page the
    // row is back, stretch, next; on the traits page the missing back becomes a stretch that
    // pushes next to the right; on the energy page back is followed by stretches alone.
    for (platform::CaptionButton *button : {back, next}) {
        if (!button) {
            row->addStretch();
            continue;
        }
        kit::fitButton(button, 230);
        row->addWidget(button);
        if (button == back)
            row->addStretch();
    }
    layout->addLayout(row);
}

QLabel *SelfEsteem::addPageHeading(QVBoxLayout *layout, int page)
{
    // The label number follows from the page number: page 20 gives 1, pages 21 to 23 give 2 to 4,
    // and page 30 gives 11. heading returns an empty text for pages it does not list.
    const int member = page - Page::SelfEsteemMenu + 1;
    return kit::addHeading(layout, QStringLiteral("Label3(%1)").arg(member),
                           QString::fromUtf8(heading(page)));
}

void SelfEsteem::buildMenuPage()
{
    const int number = Page::SelfEsteemMenu;
    const auto [page, layout] = f02_.pageToFill(number);
    addPageHeading(layout, number);
    kit::addText(layout, QStringLiteral(
        "Самооценка складывается из того, что мы о себе думаем, и из того, как мы о себе заботимся. Здесь собраны "
        "восемь приёмов, которые помогают поднять её шаг за шагом. Выберите приём и выполняйте его не спеша:"));
    // One button per table entry, in table order. The click passes the member number, so
    // XpB90_Click finds what to load and show in the same table.
    for (const EsteemButton &button : menuButtons()) {
        auto *widget = kit::makeButton(page, QStringLiteral("XpB90(%1)").arg(button.member), button.caption);
        XpB90[button.member] = widget;
        kit::fitButton(widget, 420, 32);
        layout->addWidget(widget, 0, Qt::AlignHCenter);
        connect(widget, &platform::CaptionButton::clicked, this, [this, m = button.member] { XpB90_Click(m); });
    }
    kit::addText(layout, QStringLiteral(
        "Приёмы можно проходить по порядку или возвращаться к любому из них. Всё, что вы запишете, сохранится, "
        "когда вы перейдёте дальше или вернётесь к списку приёмов."));
    layout->addStretch();
}

void SelfEsteem::buildTraitsPage()
{
    const int number = Page::Traits;
    const auto [page, layout] = f02_.pageToFill(number);
    addPageHeading(layout, number);
    kit::addText(layout, QStringLiteral(
        "Подумайте, каких внутренних качеств вам не хватает. Слева запишите черты, от которых хотите избавиться, "
        "справа — те, что хотите приобрести взамен, лучше парами. Подробнее об этом в главе"));
    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label112"), 0,
                                      QStringLiteral("«Какие качества нам нужны»")));
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    grid->addWidget(makeCell(0, page), 0, 0);
    grid->addWidget(makeCell(1, page), 0, 1);
    Text6[0]->setFixedHeight(44);
    Text6[1]->setFixedHeight(44);
    // The left column holds cells 2 to 12 and the right one cells 13 to 23, so a pair on one line
    // is always 11 apart: row 0 has 2 and 13, row 10 has 12 and 23. In the file the whole left
    // column therefore comes before the right one. Grid row 0 is taken by the two captions, hence
    // row + 1.
    for (int row = 0; row < 11; ++row) {
        grid->addWidget(makeCell(2 + row, page), row + 1, 0);
        grid->addWidget(makeCell(13 + row, page), row + 1, 1);
    }
    layout->addLayout(grid);
    layout->addStretch();
    placePageButtons(layout, number);
}

void SelfEsteem::buildMottoPage()
{
    const int number = Page::Motto;
    const auto [page, layout] = f02_.pageToFill(number);
    addPageHeading(layout, number);
    kit::addText(layout, QStringLiteral(
        "Выберите одно из нужных вам качеств и проживите с ним неделю как с девизом: вспоминайте его утром, "
        "перед трудным разговором, перед сном. Через неделю возьмите следующее; двух-трёх недель обычно "
        "хватает. Девиз перейдёт в план вашей недели. Подробнее об этом в главе"));
    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label112"), 1,
                                      QStringLiteral("«Какие качества нам нужны»")));
    auto *row = new QHBoxLayout;
    TextCell *label = makeCell(25, page);
    label->setFixedSize(200, 30);
    row->addWidget(label);
    // The stretch of 1 gives the motto the width left beside its fixed caption. Of the two cells
    // only 24 is saved.
    row->addWidget(makeCell(24, page), 1);
    layout->addLayout(row);
    layout->addStretch();
    placePageButtons(layout, number);
}

void SelfEsteem::buildRolesPage()
{
    const int number = Page::Roles;
    const auto [page, layout] = f02_.pageToFill(number);
    addPageHeading(layout, number);
    kit::addText(layout, QStringLiteral(
        "Каждый из нас играет в цирке жизни свои привычные роли. Дайте им смешные, даже язвительные имена — "
        "вместо примеров ниже. Роль можно написать на бумажном колпаке и держать его на виду: над собой легче "
        "посмеяться, чем себя ругать. Об этом рассказано в главах"));
    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label112"), 2,
                                      QStringLiteral("«Смех как лекарство от идеализаций»")));
    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label112"), 3,
                                      QStringLiteral("«Идеализация своего несовершенства»")));
    layout->addWidget(makeCell(26, page));
    Text6[26]->setFixedHeight(30);
    // These six cells are the range fixedPage gives for the roles; adding one means changing the
    // count there and in the constructor too.
    for (int cell = 27; cell <= 32; ++cell)
        layout->addWidget(makeCell(cell, page));
    layout->addStretch();
    placePageButtons(layout, number);
}

void SelfEsteem::buildEnergyPage()
{
    const int number = Page::Energy;
    const auto [page, layout] = f02_.pageToFill(number);
    addPageHeading(layout, number);
    kit::addText(layout, QStringLiteral(
        "Уверенность в себе трудно сохранить, когда нет сил. Слушайте эту запись как можно чаще, а вместе с ней "
        "делайте упражнения для своей энергии, описанные в главе"));
    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label112"), 7,
                                      QStringLiteral("«Откуда берётся энергия»")));
    XpB95 = kit::makeButton(page, QStringLiteral("XpB95"), QStringLiteral("Нажмите здесь чтобы прослушать аудиозапись"));
    kit::fitButton(XpB95, 320, 34);
    layout->addWidget(XpB95, 0, Qt::AlignHCenter);
    connect(XpB95, &platform::CaptionButton::clicked, this, &SelfEsteem::XpB95_Click);
    layout->addStretch();
    // This page has no cells and no entry in nextButtons, so only the back button appears, and it
    // saves nothing.
    placePageButtons(layout, number);
}

} // namespace goals
