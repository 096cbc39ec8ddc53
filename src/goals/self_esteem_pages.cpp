// The fixed pages of the self-esteem block (20 to 23, 26 and 30), the cells
// of every page and the buttons that leave a page.
#include "goals/self_esteem.h"

#include "goals/f02.h"
#include "goals/reading_links.h"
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
namespace {

// The headings of pages 20 to 30, Label3(1) to Label3(11).
const char *const Headings[] = {
    "Поработать с инструментами для повышения своей самооценки",
    "Выявляем требуемые качества",
    "Вырабатываем нужные качества",
    "Работаем с идеализацией своего несовершенства",
    "Работаем с идеализацией своего несовершенства",
    "Ведем Дневник радости",
    "Наращиваем свои материальные запросы       стр.1 из 2      ",
    "Наращиваем свои материальные запросы       стр.2 из 2      ",
    "Начинаем заботиться о себе ",
    "Ведем учет своих достижений",
    "Заряжаемся бодростью и энергией",
};

// Decides the kind of a cell from its number alone. The special numbers come first because 0, 1,
// 25 and 26 would otherwise pass the test for numbers below 33 and become editable lines. Cell 24
// falls through to Line, cell 40 is a Date.
TextCell::Kind cellKind(int cell)
{
    switch (cell) {
    case 0: case 1: case 25: case 26:
        return TextCell::Kind::Header;
    case 40: case 45: case 58: case 59:
        return TextCell::Kind::Date;
    default:
        break;
    }
    if (cell < 33)
        return TextCell::Kind::Line;
    // From 33 on the cells belong to the journals, and a title is recognised by being the header
    // of some column. A number that no column names as its header ends up as an Entry, so a new
    // title needs its place in the descriptions and a new date cell needs its number in the switch
    // above.
    for (const JournalDescription &journal : journalDescriptions()) {
        for (const JournalColumn &column : journal.columns) {
            if (column.header == cell)
                return TextCell::Kind::Header;
        }
    }
    return TextCell::Kind::Entry;
}

} // namespace

// Creates a cell, fills it with its initial text and registers it in Text6, where the builders and
// handlers find it by number. A second call with the same number would replace the pointer in
// Text6 while the first cell stayed on its page, so each number is to be built once. The journal
// pages get their cells here too.
TextCell *SelfEsteem::makeCell(int cell, QWidget *page)
{
    auto *box = new TextCell(cellKind(cell), QStringLiteral("Text6(%1)").arg(cell), page);
    box->fill(initialText(cell));
    Text6[cell] = box;
    connect(box, &TextCell::clicked, this, [this, cell] { Text6_Click(cell); });
    return box;
}

// Adds the bottom row of a page, with the back button at the left and the next button at the
// right. The buttons are looked up by page in backButtons() and nextButtons(); a page may have
// one, both or neither. Were a list to name the same page twice, both buttons would be created but
// only the last would enter the row.
void SelfEsteem::placePageButtons(QVBoxLayout *layout, int page)
{
    QWidget *parent = f02_.ATab->page(page);
    platform::CaptionButton *back = nullptr;
    platform::CaptionButton *next = nullptr;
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
    // A missing button leaves a stretch in its place, so the other one keeps its side. Back alone
    // gives button, stretch, stretch; next alone gives stretch, button; both give button, stretch,
    // button.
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

// Turns the page number into a label number counted from 1 and takes the heading one place lower
// in the table. Page 20 gives Label3(1) and Headings[0], page 30 gives Label3(11) and
// Headings[10]. There is no range check, so a page outside 20 to 30 must not be passed.
QLabel *SelfEsteem::addPageHeading(QVBoxLayout *layout, int page)
{
    const int member = page - Page::SelfEsteemMenu + 1;
    return kit::addHeading(layout, QStringLiteral("Label3(%1)").arg(member),
                           QString::fromUtf8(Headings[member - 1]));
}

// Builds the list of techniques with one button for each entry of menuButtons(), in the order of
// that list. This page has no row from placePageButtons; the technique buttons are the ones
// created here.
void SelfEsteem::buildMenuPage()
{
    const int number = Page::SelfEsteemMenu;
    QWidget *page = f02_.ATab->page(number);
    QVBoxLayout *layout = f02_.pageLayout(number);
    addPageHeading(layout, number);
    kit::addText(layout, QStringLiteral(
        "Самооценка складывается из того, что мы о себе думаем, и из того, как мы о себе заботимся. Здесь собраны "
        "восемь приёмов, которые помогают поднять её шаг за шагом. Выберите приём и выполняйте его не спеша:"));
    for (const EsteemButton &button : menuButtons()) {
        auto *widget = kit::makeButton(page, QStringLiteral("XpB90(%1)").arg(button.member), button.caption);
        XpB90[button.member] = widget;
        kit::fitButton(widget, 420, 32);
        layout->addWidget(widget, 0, Qt::AlignHCenter);
        // Each button carries its own copy of the member number, so one handler can serve the
        // whole menu.
        connect(widget, &platform::CaptionButton::clicked, this, [this, m = button.member] { XpB90_Click(m); });
    }
    kit::addText(layout, QStringLiteral(
        "Приёмы можно проходить по порядку или возвращаться к любому из них. Всё, что вы запишете, сохранится, "
        "когда вы перейдёте дальше или вернётесь к списку приёмов."));
    layout->addStretch();
}

// Shows the unwanted and the wanted traits side by side in eleven rows below two titles.
void SelfEsteem::buildTraitsPage()
{
    const int number = Page::SelfEsteemMenu + 1;
    QWidget *page = f02_.ATab->page(number);
    QVBoxLayout *layout = f02_.pageLayout(number);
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
    // A title gets no fixed height from its constructor, unlike a one-line cell, so it is limited
    // here. Text6[0] and Text6[1] are valid only after the makeCell calls above.
    Text6[0]->setFixedHeight(44);
    Text6[1]->setFixedHeight(44);
    for (int row = 0; row < 11; ++row) {
        // The left column takes cells 2 to 12 and the right one 13 to 23. A pair is therefore
        // always 11 apart: the first row holds 2 and 13, the last 12 and 23.
        grid->addWidget(makeCell(2 + row, page), row + 1, 0);
        grid->addWidget(makeCell(13 + row, page), row + 1, 1);
    }
    layout->addLayout(grid);
    layout->addStretch();
    placePageButtons(layout, number);
}

// Puts the title cell 25 and the motto cell 24 on one line. The numbers run against the order on
// the screen: 25 is the read-only title at the left, 24 the line the user edits.
void SelfEsteem::buildMottoPage()
{
    const int number = Page::SelfEsteemMenu + 2;
    QWidget *page = f02_.ATab->page(number);
    QVBoxLayout *layout = f02_.pageLayout(number);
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
    // The stretch of 1 gives the motto all the width that the fixed 200 pixels of the title leave.
    row->addWidget(makeCell(24, page), 1);
    layout->addLayout(row);
    layout->addStretch();
    placePageButtons(layout, number);
}

// Stacks a title, cell 26, and six one-line cells, 27 to 32, for the role names. They are the last
// cells below 33, the limit under which cellKind makes plain lines, so a seventh role could not
// simply take the next number.
void SelfEsteem::buildRolesPage()
{
    const int number = Page::SelfEsteemMenu + 3;
    QWidget *page = f02_.ATab->page(number);
    QVBoxLayout *layout = f02_.pageLayout(number);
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
    for (int cell = 27; cell <= 32; ++cell)
        layout->addWidget(makeCell(cell, page));
    layout->addStretch();
    placePageButtons(layout, number);
}

// Builds the first of the two pages about material wishes, which holds text and a link but no
// cells.
void SelfEsteem::buildNeedsIntroPage()
{
    const int number = Page::SelfEsteemMenu + 6;
    QWidget *page = f02_.ATab->page(number);
    QVBoxLayout *layout = f02_.pageLayout(number);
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
    // The way forward is a journal button here, so it goes through XpB93_Click and
    // placePageButtons is not called. It is picked by position, so journalButtons() must hold at
    // least six entries and keep this one sixth.
    const JournalButton &next = journalButtons()[5];
    XpB93[next.member] = kit::makeButton(page, QStringLiteral("XpB93(%1)").arg(next.member), next.caption);
    kit::fitButton(XpB93[next.member], 230);
    layout->addWidget(XpB93[next.member], 0, Qt::AlignRight);
    connect(XpB93[next.member], &platform::CaptionButton::clicked, this, [this, m = next.member] { XpB93_Click(m); });
}

// Builds the last page of the block. Its audio button is a single member and not part of an array,
// so the click goes straight to the handler without a number.
void SelfEsteem::buildEnergyPage()
{
    const int number = Page::LastSelfEsteem;
    QWidget *page = f02_.ATab->page(number);
    QVBoxLayout *layout = f02_.pageLayout(number);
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
    placePageButtons(layout, number);
}

} // namespace goals
