/*
 * Builds five journal pages and the introductory page that stands before one of them, and routes
 * their clicks. One constant table describes every journal (file, page, columns, date button,
 * calendar code), and page building, initial texts and click handling all look journals up in it.
 * Each built page hands its cells, scroll bar and date button to a Scrol_Journal, which does the
 * loading, saving and row keeping. The constructor has to fill journals_ before journal() can be
 * used, and it needs the block's SelfEsteem in place, because that object adds its own buttons to
 * each journal page.
 */
#include "goals/self_esteem_journals.h"

#include "core/save_doc.h"
#include "goals/export_texts.h"
#include "goals/f02.h"
#include "goals/reading_links.h"
#include "goals/self_esteem.h"
#include "goals/text_cell.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace goals {

using SaveResult = Scrol_Journal::SaveResult;

namespace {

// The headings of the journals' pages, Label3(5) to Label3(10).
const char *heading(int page)
{
    // A page that is not listed gets an empty heading. The literals are narrow strings, so
    // addPageHeading() converts them with fromUtf8.
    switch (page) {
    case Page::ThoughtsJournal: return "Работаем с идеализацией своего несовершенства";
    case Page::JoyDiary: return "Ведем Дневник радости";
    case Page::NeedsIntro: return "Наращиваем свои материальные запросы       стр.1 из 2      ";
    case Page::NeedsJournal: return "Наращиваем свои материальные запросы       стр.2 из 2      ";
    case Page::SpendingJournal: return "Начинаем заботиться о себе ";
    case Page::AchievementsJournal: return "Ведем учет своих достижений";
    default: return "";
    }
}

// The button is made 6 pixels narrower than this, 126, and centred, so 3 pixels of the date cell
// show on each side of it.
constexpr int DateWidth = 132;   // the date column, and the date button over its cell

// The rows of a journal that are not empty, two columns each.
QList<export_texts::TwoCells> journalRows(const Scrol_Journal &journal)
{
    // lastRow() is an index and not a count, so the loop includes it. Only columns 0 and 1 are
    // taken, which is all there is in journals 1, 2 and 5, the ones exported; journals 3 and 4
    // have five and four columns and would lose the rest.
    QList<export_texts::TwoCells> rows;
    for (int row = 0; row <= journal.lastRow(); ++row) {
        if (!journal.rowEmpty(row))
            rows << export_texts::TwoCells{journal.entry(0, row), journal.entry(1, row)};
    }
    return rows;
}

// A journal's header cells, its date cells and its entries.
TextCell::Kind cellKind(int cell)
{
    // The first match in the table decides. In journal 2 the cell of column 0 stands at dateColumn
    // and becomes a Date, the cell of column 1 an Entry. Journal 1 has dateColumn -1, which no
    // column index equals, so both its cells are entries.
    for (const JournalDescription &journal : journalDescriptions()) {
        for (int c = 0; c < int(journal.columns.size()); ++c) {
            if (journal.columns[c].header == cell)
                return TextCell::Kind::Header;
            if (journal.columns[c].cell == cell)
                return c == journal.dateColumn ? TextCell::Kind::Date : TextCell::Kind::Entry;
        }
    }
    return TextCell::Kind::Entry;
}

// The journals stand in the order of their numbers, because journals_ is indexed by number - 1 and
// buildJournalPages() picks them by position. The columns use each Text6 number from 33 to 62
// exactly once: cellKind() and initialText() stop at the first match and Text6 has one slot per
// number, so a repeated number would hide a cell. Journal 1 keeps no dates: its date column and
// date button are -1 and its calendar code is 0.
std::array<JournalDescription, 5> makeDescriptions()
{
    const QString date = QStringLiteral("Дата ");
    return {{
        {1, QStringLiteral("134.dat"), Page::ThoughtsJournal, QStringLiteral("Scrol1"),
         {{"Neg_Thoughts", 33, 34, QStringLiteral("Мои характерные негативные мысли о себе"),
           QStringLiteral("Я недостойна любви\n\nЯ не могу никому отказать!\n(пример)")},
          {"Pos_Statements", 35, 36, QStringLiteral("Мои позитивные утверждения"),
           QStringLiteral("Я достойна любви такой, какая я есть.\nМеня любят и ценят близкие люди.\n"
                          "Я имею право говорить «нет».\nМои желания так же важны, как желания других.\n"
                          "Я спокойно отказываю, когда мне это нужно. (пример)")}},
         -1, -1, 0, true},
        {2, QStringLiteral("135.dat"), Page::JoyDiary, QStringLiteral("Scrol2"),
         {{"Joy_Dates", 40, 37, QStringLiteral("Дата"), QString()},
          {"Joy_Texts", 38, 39, QStringLiteral("Какую радость я испытал"), QString()}},
         0, 0, 3, false},
        {3, QStringLiteral("136.dat"), Page::NeedsJournal, QStringLiteral("Scrol3"),
         {{"Needs_Dates", 45, 41, QStringLiteral("Дата записи"), QString()},
          {"Needs_Worth", 47, 42, QStringLiteral("Чего я достоин"),
           QStringLiteral("Я достойна пользоваться дорогой косметикой известной марки. (пример)")},
          {"Needs_Plus", 44, 43, QStringLiteral("Плюсы от обладания"),
           QStringLiteral("Кожа станет ухоженной, я буду чувствовать себя уверенней и красивее. (пример)")},
          {"Needs_Minus", 49, 46, QStringLiteral("Минусы от обладания"),
           QStringLiteral("Придётся тратить на себя больше денег, а мне пока жалко. (пример)")},
          {"Needs_When", 50, 48, QStringLiteral("Когда я буду\nготов сделать\nэто своей\nцелью"),
           QStringLiteral("Через два месяца, когда привыкну к этой мысли. (пример)")}},
         0, 1, 4, false},
        {4, QStringLiteral("137.dat"), Page::SpendingJournal, QStringLiteral("Scrol4"),
         {{"Spend_Dates", 58, 53, date, QString()},
          {"Spend_Sums", 56, 54, QStringLiteral("Сумма"), QStringLiteral("1200 руб.")},
          {"Spend_What", 52, 55, QStringLiteral("На что потрачено"), QStringLiteral("Продукты питания для семьи")},
          {"Spend_Whom", 51, 57, QStringLiteral("На себя или на других"),
           QStringLiteral("Из них купила себе шоколадку за 80 руб. (7%)")}},
         0, 2, 5, false},
        {5, QStringLiteral("138.dat"), Page::AchievementsJournal, QStringLiteral("Scrol5"),
         {{"Achieve_Dates", 59, 60, date, QString()},
          {"Achieve_Texts", 61, 62, QStringLiteral("Мои достижения"),
           QStringLiteral("Закончил среднюю школу с хорошими отметками. Молодец!\n"
                          "Сам научился плавать, хотя долго боялся воды.\n"
                          "Помирился с другом после долгой ссоры. (пример)")}},
         0, 3, 6, false},
    }};
}

} // namespace

const std::array<JournalDescription, 5> &journalDescriptions()
{
    // Built on the first call and kept until the program ends, so references to a description stay
    // valid after the call.
    static const std::array<JournalDescription, 5> descriptions = makeDescriptions();
    return descriptions;
}

const std::vector<JournalButton> &journalButtons()
{
    const QString add = QStringLiteral("Добавить новую запись");
    // Position and member are different things here: the entry at position 5 has member 2.
    // buildNeedsIntroPage() takes that entry by its position, so new entries belong at the end.
    // The order is also the order of the buttons within a page: on the needs page "add" comes
    // before "previous".
    static const std::vector<JournalButton> buttons = {
        {0, Page::ThoughtsJournal, add, JournalStep::AddRow, 1},
        {1, Page::JoyDiary, add, JournalStep::AddRow, 2},
        {3, Page::NeedsJournal, add, JournalStep::AddRow, 3},
        {5, Page::SpendingJournal, add, JournalStep::AddRow, 4},
        {6, Page::AchievementsJournal, add, JournalStep::AddRow, 5},
        {2, Page::NeedsIntro, QStringLiteral("      Следующая страница"), JournalStep::NextPage, 3},
        {4, Page::NeedsJournal, QStringLiteral("      Предыдущая страница"), JournalStep::PreviousPage, 3},
    };
    return buttons;
}

QString SelfEsteemJournals::initialText(int cell)
{
    // Each column answers for two numbers, its header's and its cell's. Text6(0) to Text6(32) are
    // not in the table and give an empty string.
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

// Being a child of f02, this object is deleted by Qt together with it. SelfEsteem has to exist
// already, since every journal page built here calls f02.selfEsteem().
SelfEsteemJournals::SelfEsteemJournals(core::Runtime &runtime, F02 &f02) : QObject(&f02), runtime_(runtime), f02_(f02)
{
    // The date picker fills the shown row's date of journals 2 to 5 (codes 3 to 6).
    for (const JournalDescription &description : journalDescriptions()) {
        // Skips journal 1, whose code is 0. Codes 1 and 2 of the same target table are taken by
        // the first and last day of the week plan (Week).
        if (description.kalTarget < 3 || description.kalTarget > 6)
            continue;
        const int code = description.kalTarget;
        // The text is parsed with the same format that is registered with the target. A text that
        // does not fit it gives an invalid QDate, which journalDatePicked() turns into an empty
        // string.
        f02.dateTargets().set(code, {QStringLiteral("dd.MM.yyyy"), [this, code](const QString &date) {
                                         journalDatePicked(code, QDate::fromString(date, QStringLiteral("dd.MM.yyyy")));
                                     }});
    }
    buildNeedsIntroPage();
    buildJournalPages();
}

SelfEsteemJournals::~SelfEsteemJournals() = default;

// The handlers.

void SelfEsteemJournals::XpB93_Click(int member)
{
    // Members are unique in the table, so at most one entry acts; the breaks below leave the
    // switch and not the loop. An unknown member does nothing.
    for (const JournalButton &button : journalButtons()) {
        if (button.member != member)
            continue;
        switch (button.step) {
        case JournalStep::AddRow:
            journal(button.journal).addRow();
            break;
        case JournalStep::NextPage:
            // The journal is loaded before the tab changes, so its cells are filled by the time
            // the page comes up.
            journal(button.journal).load();
            f02_.ATab->setTab(Page::NeedsJournal);
            break;
        case JournalStep::PreviousPage:
            // Only a failed save keeps the user on the page, where the entries still stand; any
            // other result lets the page turn.
            if (journal(button.journal).save() != SaveResult::Failed)
                f02_.ATab->setTab(Page::NeedsIntro);
            break;
        }
    }
}

void SelfEsteemJournals::XpB94_Click(int member)
{
    // The member is matched with dateButton, and the journal's calendar code goes to the picker.
    // Member 2 belongs to journal 4 and opens the calendar with code 5; the chosen date then comes
    // back through the target set in the constructor.
    for (const JournalDescription &description : journalDescriptions()) {
        if (description.dateButton == member) {
            f02_.showCalendar(description.kalTarget);
        }
    }
}

void SelfEsteemJournals::Text6_Click(int cell)
{
    // Clicks of all the journal cells arrive here, headers and entries too, and only a date cell
    // leads on. This keeps the date reachable by a click on the cell itself as well as on its
    // button. The test for dateColumn >= 0 must come first: with journal 1 the index would be -1.
    for (const JournalDescription &description : journalDescriptions()) {
        if (description.dateColumn >= 0 && description.columns[description.dateColumn].cell == cell)
            XpB94_Click(description.dateButton);
    }
}

void SelfEsteemJournals::SD1_Click(int member)
{
    // The rows are gathered from the journal object after the save call, not read back from the
    // file. Journals 3 and 4 have no export, so other members do nothing.
    switch (member) {
    case 7:
        Save_Scrol1();
        core::Save_Doc(runtime_, export_texts::ThoughtsAndStatementsTitle,
                       export_texts::thoughtsAndStatements(journalRows(journal(1))));
        break;
    case 8:
        Save_Scrol2();
        core::Save_Doc(runtime_, export_texts::JoyDiaryTitle, export_texts::joyDiary(journalRows(journal(2))));
        break;
    case 9:
        Save_Scrol5();
        core::Save_Doc(runtime_, export_texts::AchievementsTitle, export_texts::achievements(journalRows(journal(5))));
        break;
    default:
        break;
    }
}

void SelfEsteemJournals::journalDatePicked(int kalTarget, const QDate &date)
{
    // Code 4, for example, finds journal 3 and sets the date of the row it shows. Journal 1 has
    // code 0 and no date column, so the second test keeps setDate() away from it.
    for (const JournalDescription &description : journalDescriptions()) {
        if (description.kalTarget == kalTarget && description.dateColumn >= 0)
            journal(description.number).setDate(date.toString(QStringLiteral("dd.MM.yyyy")));
    }
}

void SelfEsteemJournals::currentUserChanged()
{
    // The constructor fills all five slots, so the pointers are used without a check.
    for (const std::unique_ptr<Scrol_Journal> &journal : journals_)
        journal->reset();
}

// The pages.

TextCell *SelfEsteemJournals::makeCell(int cell, QWidget *page)
{
    // The cell is filled before its click is connected, and its parent is the page, which owns it.
    // Text6 is indexed by the cell's own number, so slots 0 to 32 stay null in this object. Every
    // cell gets the same connection, because Text6_Click() sorts out which ones carry a date.
    auto *box = new TextCell(cellKind(cell), QStringLiteral("Text6(%1)").arg(cell), page);
    box->fill(initialText(cell));
    Text6[cell] = box;
    connect(box, &TextCell::clicked, this, [this, cell] { Text6_Click(cell); });
    return box;
}

QLabel *SelfEsteemJournals::addPageHeading(QVBoxLayout *layout, int page)
{
    // Label numbers count from the menu page, which is Label3(1). With the menu on page 20, page
    // 24 gives 24 - 20 + 1 = 5.
    const int member = page - Page::SelfEsteemMenu + 1;
    return kit::addHeading(layout, QStringLiteral("Label3(%1)").arg(member), QString::fromUtf8(heading(page)));
}

void SelfEsteemJournals::buildNeedsIntroPage()
{
    const int number = Page::NeedsIntro;
    const auto [page, layout] = f02_.pageToFill(number);
    addPageHeading(layout, number);
    kit::addText(layout, QStringLiteral(
        "Тот, кто низко себя ценит, обычно и хочет для себя немногого. Попробуйте поднять свои материальные "
        "запросы. На следующей странице записывайте, чего вы достойны, чем вам будет хорошо обладать этим и "
        "что может мешать, и когда вы будете готовы сделать это своей целью."));
    kit::addText(layout, QStringLiteral(
        "Возвращайтесь к этому журналу время от времени и записывайте желания всё дороже: пусть растут вместе "
        "с вами. Почему это важно, рассказано в главе"));
    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label112"), 5,
                                      QStringLiteral("«Чего я достоин»")));
    layout->addStretch();
    // Taken by position in journalButtons(), not by member: position 5 is the only entry whose
    // page is the needs introduction. buildJournalPage() never runs for this page, so the button
    // has to be made here.
    const JournalButton &next = journalButtons()[5];
    XpB93[next.member] = kit::makeButton(page, QStringLiteral("XpB93(%1)").arg(next.member), next.caption);
    kit::fitButton(XpB93[next.member], 230);
    layout->addWidget(XpB93[next.member], 0, Qt::AlignRight);
    connect(XpB93[next.member], &platform::CaptionButton::clicked, this, [this, m = next.member] { XpB93_Click(m); });
}

void SelfEsteemJournals::buildJournalPages()
{
    // Texts and journals are paired by position, so changing the order of the descriptions would
    // put guidance on the wrong page. An empty subheading leaves that line out, and link -1 leaves
    // the reading link out.
    const auto &journals = journalDescriptions();
    buildJournalPage(journals[0], QString(), QStringLiteral(
        "Запишите в левой колонке свои привычные негативные мысли о себе, а напротив каждой, справа, — "
        "позитивное утверждение. Повторяйте утверждения про себя и вслух, пока они не станут вашими. В верхней "
        "строке — примеры. Как составлять утверждения, рассказано в главе"),
        4, QStringLiteral("«Позитивные утверждения»"));
    buildJournalPage(journals[1], QStringLiteral("ДНЕВНИК РАДОСТИ"), QStringLiteral(
        "Каждый день записывайте не меньше десяти радостей, даже самых маленьких: вкусный завтрак, тёплое "
        "слово, солнце за окном. Так вы учитесь замечать хорошее в своей жизни и в себе."),
        -1, QString());
    buildJournalPage(journals[2], QStringLiteral("УЧЕТ РОСТА МОИХ ПОТРЕБНОСТЕЙ"), QStringLiteral(
        "Запишите, чего вы достойны, плюсы и минусы обладания этим и когда вы будете готовы сделать это целью. "
        "В верхней строке — пример. Подробнее в главе"),
        6, QStringLiteral("«Растём вместе со своими желаниями»"));
    buildJournalPage(journals[3], QString(), QStringLiteral(
        "Записывайте, на что вы тратите деньги и на кого: на себя или на других. Доля трат на себя, в процентах "
        "от всех трат, показывает, насколько вы себя цените. Если она меньше 10%, есть о чём задуматься."),
        -1, QString());
    buildJournalPage(journals[4], QStringLiteral("МОИ ДОСТИЖЕНИЯ"), QStringLiteral(
        "Записывайте каждое своё достижение, новые — внизу, и каждый раз просматривайте весь список заново. "
        "В верхней строке — примеры."),
        -1, QString());
}

void SelfEsteemJournals::buildJournalPage(const JournalDescription &description, const QString &subHeading,
                                          const QString &guidance, int link, const QString &linkCaption)
{
    const int number = description.page;
    const auto [page, layout] = f02_.pageToFill(number);
    addPageHeading(layout, number);
    if (!subHeading.isEmpty()) {
        QLabel *sub = kit::addHeading(layout, QStringLiteral("SubHeading%1").arg(number), subHeading);
        sub->setAlignment(Qt::AlignHCenter);
    }
    kit::addText(layout, guidance);
    if (link >= 0)
        layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label112"), link, linkCaption));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    // Filled in column order, so the index in this vector is the column index of the description.
    std::vector<TextCell *> cells;
    platform::CaptionButton *dateButton = nullptr;
    const int columns = int(description.columns.size());
    for (int c = 0; c < columns; ++c) {
        const JournalColumn &column = description.columns[c];
        TextCell *header = makeCell(column.header, page);
        // Two columns leave room for titles in a 40-pixel header; with four or five the columns
        // are narrow and titles run over several lines, as the last title of journal 3 with its
        // four.
        header->setFixedHeight(columns == 2 ? 40 : 96);
        grid->addWidget(header, 0, c);
        TextCell *cell = makeCell(column.cell, page);
        cells.push_back(cell);
        // Never true for journal 1, whose dateButton therefore stays null and is passed on as null
        // below.
        if (c == description.dateColumn) {
            cell->setFixedWidth(DateWidth);
            header->setFixedWidth(DateWidth);
            dateButton = kit::makeButton(page, QStringLiteral("XpB94(%1)").arg(description.dateButton),
                                         QStringLiteral("нажмите здесь"));
            // The height comes from the cell's maximum height, so this relies on a date cell
            // having a limited one; a widget without a limit reports 16777215.
            dateButton->setFixedSize(DateWidth - 6, cell->maximumHeight() - 4);
            XpB94[description.dateButton] = dateButton;
            connect(dateButton, &platform::CaptionButton::clicked, this,
                    [this, m = description.dateButton] { XpB94_Click(m); });
            // Cell and button share one place in the grid. The button is created after the cell
            // and so lies above it. Both are held at the top, because row 1 stretches with the
            // entries beside them.
            grid->addWidget(cell, 1, c, Qt::AlignTop);
            grid->addWidget(dateButton, 1, c, Qt::AlignTop | Qt::AlignHCenter);
        } else {
            grid->addWidget(cell, 1, c);
            grid->setColumnStretch(c, 1);
        }
    }
    // Stands in the column after the last one and in row 1 only, so it runs beside the entries and
    // not beside the titles.
    auto *scrollBar = new QScrollBar(Qt::Vertical, page);
    scrollBar->setObjectName(description.scrollBar);
    Scrol[description.number - 1] = scrollBar;
    grid->addWidget(scrollBar, 1, columns);
    grid->setRowStretch(1, 1);
    layout->addLayout(grid, 1);

    // The journal is made last, when its cells, scroll bar and date button exist. From here on
    // journal(number) works for this page.
    journals_[description.number - 1] =
        std::make_unique<Scrol_Journal>(runtime_, description, cells, scrollBar, dateButton, this);

    auto *row = new QHBoxLayout;
    for (const JournalButton &button : journalButtons()) {
        if (button.onPage != number)
            continue;
        auto *widget = kit::makeButton(page, QStringLiteral("XpB93(%1)").arg(button.member), button.caption);
        XpB93[button.member] = widget;
        kit::fitButton(widget, 200);
        row->addWidget(widget);
        connect(widget, &platform::CaptionButton::clicked, this, [this, m = button.member] { XpB93_Click(m); });
    }
    // The exports of journals 1, 2 and 5.
    const int exportMember = description.number == 1 ? 7 : description.number == 2 ? 8 : description.number == 5 ? 9 : 0;
    // Zero stands for a journal without export, 3 or 4; the slots of SD1 in use are 7 to 9.
    if (exportMember != 0) {
        auto *widget = kit::makeButton(page, QStringLiteral("SD1(%1)").arg(exportMember),
                                       QStringLiteral("       Сохранить данные"));
        SD1[exportMember] = widget;
        kit::fitButton(widget, 200);
        row->addWidget(widget);
        connect(widget, &platform::CaptionButton::clicked, this, [this, exportMember] { SD1_Click(exportMember); });
    }
    row->addStretch();
    layout->addLayout(row);
    // Comes last so that the block's "back" and "next" row lies below the journal's own buttons.
    f02_.selfEsteem().placePageButtons(layout, number);
}

} // namespace goals
