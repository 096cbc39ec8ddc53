#include "selfcorrection/working_off.h"

#include "core/runtime.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"

#include <QHBoxLayout>
#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace selfcorrection {

namespace {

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
const QString FurtherWaysIntro = QStringLiteral(
    "Когда первые способы освоены, попробуйте и другие: чем больше способов вы знаете, тем легче найти "
    "подходящий для каждой идеализации.");
const QString SiteNote =
    QStringLiteral("Другие материалы о работе с идеализациями вы найдете на сайте автора:");

// One way of working off an idealisation: what it is, and the chapter link
// (member of Label63) captioned with the chapter's title.
struct Way {
    const char16_t *text;
    int member;
    const char16_t *chapter;
};
const Way FirstWays[] = {
    {u"Решение воли. Вы сознательно отказываетесь от своего требования к миру и напоминаете себе об этом "
     u"решении всякий раз, когда ситуация повторяется.",
     0, u"Решение воли: я отказываюсь от идеализации"},
    {u"Позитивные утверждения. Короткие фразы, повторенные много раз, постепенно меняют отношение к "
     u"ситуации: «Я принимаю этот мир таким, какой он есть».",
     1, u"Позитивные утверждения"},
    {u"Поиск полезного. В любой неприятности есть то, что она вам дает: опыт, время подумать, новый взгляд.",
     2, u"Поиск полезного в любой ситуации"},
    {u"Юмор. Посмотрите на свои ожидания с улыбкой: смешное перестает быть страшным.", 3,
     u"Юмор как способ снять напряжение"},
};
const Way FurtherWays[] = {
    {u"Изменение своих стандартов. Смягчите представления о том, «как должно быть»: люди и обстоятельства "
     u"имеют право быть другими.",
     4, u"Изменение своих стандартов"},
    {u"Принятие чужих ценностей. У других людей свои цели и свои ценности, и они не обязаны совпадать с "
     u"вашими.",
     5, u"Принятие чужой системы ценностей"},
    {u"Благодарность. Благодарите жизнь за каждый урок, даже неприятный: усвоенный урок не повторяется.", 6,
     u"Благодарность за уроки жизни"},
    {u"Отказ от борьбы. Не воюйте с тем, что уже случилось, а направьте силы на то, что можно изменить.", 7,
     u"Отказ от борьбы с реальностью"},
};

const QString WhyCleanse = QStringLiteral(
    "Обиды, раздражение и страхи не исчезают бесследно: они копятся годами и отравляют нам жизнь и "
    "здоровье. Поэтому от накопленного негатива нужно очиститься. Правила чистки описаны в главе");
const QString HowCleanse = QStringLiteral(
    "Очищаются, многократно повторяя формулу прощения и слушая медитации прощения других людей, самого себя "
    "и прощения у своего тела - их можно послушать прямо отсюда. О формуле прощения:");
const QString Advice = QStringLiteral(
    "Не спешите. Процесс чистки от эмоционального негатива - долгий процесс, на который могут уйти  многие "
    "месяцы, да и потом можно будет возвращаться к нему  после очередного стресса.  Успехов вам на пути к "
    "внутренней гармонии!");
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

platform::ClickableLabel *WorkingOff::makeLink(int member, const QString &caption, QWidget *page)
{
    platform::ClickableLabel *label = kit::makeLinkLabel(page, QStringLiteral("Label63_%1").arg(member), caption);
    Label63[member] = label;
    connect(label, &platform::ClickableLabel::clicked, this, [this, member] { Label63_Click(member); });
    return label;
}

platform::CaptionButton *WorkingOff::makePageTurn(int member, const QString &caption, QWidget *page)
{
    platform::CaptionButton *button = kit::makeButton(page, QStringLiteral("XpB72_%1").arg(member), caption);
    kit::fitButton(button, 230, 30);
    XpB72[member] = button;
    connect(button, &platform::CaptionButton::clicked, this, [this, member] { XpB72_Click(member); });
    return button;
}

void WorkingOff::Label63_Click(int member)
{
    // Stub: the chapter links' handler of the diagnosis pages takes these members
    // over: 0 to 9 open e-book 6 at their chapter, 10 the author's site.
    (void)member;
}

void WorkingOff::XpB72_Click(int member)
{
    // Stub: the page-turning handler of the diagnosis pages takes these members
    // over: 10 turns to page 49, 11 back to page 48.
    (void)member;
}

void WorkingOff::buildFirstWaysPage()
{
    QWidget *page = f01_.ATab->page(Page::WorkingOff);
    QVBoxLayout *layout = f01_.pageLayout(Page::WorkingOff);
    layout->addWidget(kit::pageHeading(Title, page));
    layout->addWidget(kit::pageText(FirstWaysIntro, page));
    for (const Way &way : FirstWays) {
        layout->addWidget(kit::pageText(QString::fromUtf16(way.text), page));
        layout->addWidget(makeLink(way.member, QString::fromUtf16(way.chapter), page));
    }
    layout->addStretch();
    layout->addWidget(makePageTurn(10, QStringLiteral("     Следующая страница"), page), 0, Qt::AlignLeft);
    f01_.dispatchers().placeMembers(Page::WorkingOff, layout);
}

void WorkingOff::buildFurtherWaysPage()
{
    QWidget *page = f01_.ATab->page(Page::WorkingOffSecond);
    QVBoxLayout *layout = f01_.pageLayout(Page::WorkingOffSecond);
    layout->addWidget(kit::pageHeading(Title, page));
    layout->addWidget(kit::pageText(FurtherWaysIntro, page));
    for (const Way &way : FurtherWays) {
        layout->addWidget(kit::pageText(QString::fromUtf16(way.text), page));
        layout->addWidget(makeLink(way.member, QString::fromUtf16(way.chapter), page));
    }
    layout->addSpacing(6);
    layout->addWidget(kit::pageText(SiteNote, page));
    layout->addWidget(makeLink(10, runtime_.endpoints().authorSite, page));
    layout->addStretch();
    layout->addWidget(makePageTurn(11, QStringLiteral("        Предыдущая страница"), page), 0, Qt::AlignLeft);
    f01_.dispatchers().placeMembers(Page::WorkingOffSecond, layout);
}

void WorkingOff::buildCleansingPage()
{
    QWidget *page = f01_.ATab->page(Page::Cleansing);
    QVBoxLayout *layout = f01_.pageLayout(Page::Cleansing);
    layout->addWidget(kit::pageHeading(CleansingTitle, page));
    layout->addWidget(kit::pageText(WhyCleanse, page));
    layout->addWidget(makeLink(8, QStringLiteral("Правила очищения от эмоционального негатива"), page));
    layout->addWidget(kit::pageText(HowCleanse, page));
    layout->addWidget(makeLink(9, QStringLiteral("Формула прощения"), page));
    layout->addWidget(kit::pageText(Advice, page));
    layout->addStretch();
    f01_.dispatchers().placeMembers(Page::Cleansing, layout);
    // The way back goes below the table button and the meditations.
    platform::CaptionButton *back = f01_.dispatchers().XpB74[33];
    if (back && layout->indexOf(back) >= 0) {
        layout->removeWidget(back);
        layout->addWidget(back, 0, Qt::AlignRight);
    }
}

void WorkingOff::buildTablePage()
{
    QWidget *page = f01_.ATab->page(Page::ForgivenessTable);
    QVBoxLayout *layout = f01_.pageLayout(Page::ForgivenessTable);
    layout->addWidget(kit::pageHeading(CleansingTitle, page));
    layout->addWidget(kit::pageText(TableInstructions, page));
    layout->addWidget(kit::pageText(Advice, page));

    ForgivenessTable = new QTableWidget(TableRows, 3, page);
    ForgivenessTable->setObjectName(QStringLiteral("ForgivenessTable"));
    ForgivenessTable->setAccessibleName(QStringLiteral("Таблица прощения"));
    ForgivenessTable->setHorizontalHeaderLabels(
        {QStringLiteral("№"), QStringLiteral("Имя (фамилия)"), QStringLiteral("Учет  времени  прощения \n(мин)")});
    ForgivenessTable->verticalHeader()->hide();
    const int rowHeight = ForgivenessTable->fontMetrics().height() + 8;   // all 13 rows in sight
    ForgivenessTable->verticalHeader()->setMinimumSectionSize(rowHeight);
    ForgivenessTable->verticalHeader()->setDefaultSectionSize(rowHeight);
    ForgivenessTable->setSelectionMode(QAbstractItemView::SingleSelection);
    ForgivenessTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    ForgivenessTable->setWordWrap(false);
    QHeaderView *header = ForgivenessTable->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(MinutesColumn, QHeaderView::ResizeToContents);
    for (int row = 0; row < TableRows; ++row) {
        auto *number = new QTableWidgetItem(QStringLiteral("%1.").arg(row + 1));
        number->setFlags(Qt::ItemIsEnabled);
        ForgivenessTable->setItem(row, 0, number);
        for (int column : {NameColumn, MinutesColumn})
            ForgivenessTable->setItem(row, column, new QTableWidgetItem);
    }
    ForgivenessTable->setMinimumHeight(160);
    layout->addWidget(ForgivenessTable, 1);
    f01_.dispatchers().placeMembers(Page::ForgivenessTable, layout);
}

QString WorkingOff::cellText(int member) const
{
    if (member < FirstCell || member >= FirstCell + CellCount)
        return QString();
    const CellPlace &place = CellPlaces[member - FirstCell];
    return ForgivenessTable->item(place.row, place.column)->text();
}

void WorkingOff::setCell(int member, const QString &text)
{
    const CellPlace &place = CellPlaces[member - FirstCell];
    ForgivenessTable->item(place.row, place.column)->setText(text);
}

QWidget *WorkingOff::openEditor() const
{
    // An editor takes the focus when it opens and is a child of the viewport.
    QWidget *editor = ForgivenessTable->focusWidget();
    return editor && editor->isVisible() && ForgivenessTable->viewport()->isAncestorOf(editor) ? editor : nullptr;
}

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
        emit ForgivenessTable->itemDelegate()->commitData(editor);
        emit ForgivenessTable->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool WorkingOff::fillForgivenessTable()
{
    const core::UserFileLines content = file_.file().read();
    emptyTable();
    if (content.state == core::UserFileState::Unreadable) {
        // Nothing of the file is shown, so nothing may replace it.
        file_.forget();
        return false;
    }
    if (content.lines.isEmpty()) {   // no file, or one of length 0
        setCell(FirstCell, DefaultSelf);
        setCell(FirstCell + 2, DefaultLife);
        return true;
    }
    const QStringList texts = core::decodeLines(content.lines, CellCount);
    for (int k = 0; k < CellCount; ++k)
        setCell(FirstCell + k, texts[k]);
    return true;
}

bool WorkingOff::Save_Tab1416()
{
    commitEditing();
    // A table not opened for this user holds nothing of theirs to keep.
    if (!file_.file().readForCurrentUser())
        return true;
    QStringList texts;
    for (int member = FirstCell; member < FirstCell + CellCount; ++member)
        texts << cellText(member);
    return file_.save(texts);
}

void WorkingOff::currentUserChanged()
{
    file_.forget();
    emptyTable();
}

} // namespace selfcorrection
