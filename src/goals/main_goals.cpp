/*
 * Runs the three pages on which the main goals are chosen, reworded and later changed, each with
 * its own NumberedList. The pages pass goals on through the file, not from list to list: a page
 * stores its list, and the next one reads the goals back. All three share file_, which is read for
 * the current user before a page can save and is forgotten when the user changes. Moves to other
 * pages go through F02. A handler that stores before moving on stays on its page when the write
 * fails.
 */
#include "goals/main_goals.h"

#include "core/runtime.h"
#include "core/save_doc.h"
#include "kit/page_kit.h"
#include "goals/export_texts.h"
#include "goals/f02.h"
#include "goals/goals_menu.h"
#include "goals/main_goals_file.h"
#include "goals/numbered_list.h"
#include "kit/page_kit.h"
#include "goals/reading_links.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace goals {

using platform::MessageAnswer;
using platform::MessageButtons;

const QString MainGoals::NoMainGoalsMessage =
    QStringLiteral("Чтобы работать с целями необходимо сначала их обозначить в разделе 'Выбираем ту цель, "
                   "реализацией которой мы будем заниматься'");
// The text promises that the list is still on its page. XpB40_Click, XpB44_Click, XpB45_Click and
// XpB53_Click keep that promise by not moving on when store returns false.
const QString MainGoals::SaveFailedMessage =
    QStringLiteral("Не удалось сохранить главные цели: файл недоступен для записи. "
                   "Список остался на странице, попробуйте сохранить его ещё раз.");

namespace {

const QString PageSaveQuestion = QStringLiteral("Сохранить изменения на данной странице?");
const QString EditSaveQuestion = QStringLiteral("Сохранить изменения?");
const QString LeaveWishListQuestion =
    QStringLiteral("Если Вы вернетесь в предыдущий раздел, то все изменения на текущей странице будут утеряны.\r\n"
                   "Вы действительно хотите вернуться?");

constexpr int SideButtonWidth = 230;

QListWidget *makeList(QWidget *parent, const QString &name)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setWordWrap(true);
    return list;
}

// Changes a copy of the label's own font, so that only the weight differs from the surrounding
// text.
QLabel *listCaption(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(QStringLiteral("Мои главные цели:"), parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// The pages are built here so that the lists and buttons exist before a handler uses them. The
// build methods call pageToFill, so F02 must have its pages ready by then; as the parent it also
// deletes this object.
MainGoals::MainGoals(core::Runtime &runtime, F02 &f02)
    : QObject(&f02), program_(runtime), f02_(f02),
      file_(runtime, MainGoalsFileName, MaxMainGoalLines, MaxMainGoalBytes, SaveFailedMessage)
{
    buildWishListPage();
    buildMainGoalsPage();
    buildEditPage();
}

void MainGoals::buildWishListPage()
{
    const auto [page, layout] = f02_.pageToFill(Page::WishList);
    Label334 = kit::addHeading(layout, QStringLiteral("Label334"), QStringLiteral("Выбираем цели"));
    kit::addText(layout, QStringLiteral(
        "Здесь мы предлагаем вам выбрать из ваших желаний  самые важные. Их количество должно быть не более пяти, "
        "иначе скорость достижения ваших целей будет минимальной. Расставьте  ваши желания  по степени важности. "
        "(Если в  приведенные ниже пункты не попали очень важные для вас цели, то вернитесь в предыдущий раздел и "
        "добавьте цели в необходимые разделы)."));

    // The caption is in row 0, the list below it and the side column to the right of the list.
    // Stretch goes to column 0 and to the grid as a whole, so the list takes the spare room.
    auto *grid = new QGridLayout;
    grid->addWidget(listCaption(page, QStringLiteral("Label100")), 0, 0);
    QListWidget *list = makeList(page, QStringLiteral("List1"));
    grid->addWidget(list, 1, 0);
    auto *side = new QVBoxLayout;
    auto *aside = new QLabel(QStringLiteral(
        "В дальнейшем мы будем работать только с теми желаниями, которые попали в пункты 1-5. Остальные ваши желания "
        "мы пока оставляем на будущее. Не исключено, что они реализуются сами  собой, так что не тревожьтесь о них."),
        page);
    aside->setTextFormat(Qt::PlainText);
    aside->setWordWrap(true);
    side->addWidget(aside);
    side->addStretch();
    XpB35 = kit::makeButton(page, QStringLiteral("XpB35"), QStringLiteral("      Поднять цель на уровень вверх"));
    XpB36 = kit::makeButton(page, QStringLiteral("XpB36"), QStringLiteral("     Опустить цель на уровень вниз"));
    XpB38 = kit::makeButton(page, QStringLiteral("XpB38"), QStringLiteral("Редактировать запись"));
    XpB37 = kit::makeButton(page, QStringLiteral("XpB37"), QStringLiteral("Удалить запись"));
    XpB41 = kit::makeButton(page, QStringLiteral("XpB41"), QStringLiteral("Добавить новую цель"));
    // The order here is the order on the page: up, down, edit, delete, add.
    for (platform::CaptionButton *button : {XpB35, XpB36, XpB38, XpB37, XpB41}) {
        kit::fitButton(button, SideButtonWidth);
        side->addWidget(button);
    }
    grid->addLayout(side, 1, 1);
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid, 1);

    XpB39 = kit::makeButton(page, QStringLiteral("XpB39"), QStringLiteral("Вернуться"));
    XpB40 = kit::makeButton(page, QStringLiteral("XpB40"), QStringLiteral("Идем дальше    "));
    kit::addButtonRow(layout, XpB39, XpB40);

    // Has to follow the makeButton calls, as the button pointers are null until then. The list is
    // given the four buttons that work on an existing row, with up and down named once more on
    // their own; the add button is only connected.
    List1 = new NumberedList(program_, list, {{XpB35, XpB36, XpB37, XpB38}, XpB35, XpB36});
    connect(XpB35, &platform::CaptionButton::clicked, List1, &NumberedList::moveUp);
    connect(XpB36, &platform::CaptionButton::clicked, List1, &NumberedList::moveDown);
    connect(XpB37, &platform::CaptionButton::clicked, List1, &NumberedList::deleteSelected);
    connect(XpB38, &platform::CaptionButton::clicked, List1, &NumberedList::edit);
    connect(XpB41, &platform::CaptionButton::clicked, List1, &NumberedList::add);
    connect(XpB39, &platform::CaptionButton::clicked, this, &MainGoals::XpB39_Click);
    connect(XpB40, &platform::CaptionButton::clicked, this, &MainGoals::XpB40_Click);
}

void MainGoals::buildMainGoalsPage()
{
    const auto [page, layout] = f02_.pageToFill(Page::MainGoals);
    // Left empty here; XpB6_Click sets the text each time it opens the page.
    Label335 = kit::addHeading(layout, QStringLiteral("Label335"), QString());
    layout->addWidget(listCaption(page, QStringLiteral("Label101")));
    QListWidget *list = makeList(page, QStringLiteral("List101"));
    layout->addWidget(list, 1);
    kit::addText(layout, QStringLiteral("Запомните их. Это те цели, к которым мы будем идти вместе ближайшее время."));
    kit::addText(layout, QStringLiteral("Теперь сформулируйте каждую цель как можно точнее: коротко, в настоящем времени и "
                                   "так, чтобы было ясно, когда она достигнута. Как это сделать, рассказано в главе "
                                   "книги «Ловушки завышенных ожиданий»"));
    // This link and the next spell out one chapter title in two halves, the same words as
    // GoalsMenu::MainGoalsChapter. A change of the title has to be made in both places.
    layout->addWidget(makeReadingLink(program_, f02_, page, QStringLiteral("Label7"), 2,
                                      QStringLiteral("«Как точно сформулировать")));
    layout->addWidget(makeReadingLink(program_, f02_, page, QStringLiteral("Label7"), 6,
                                      QStringLiteral("свои главные цели»")));
    kit::addText(layout, QStringLiteral("Другие материалы о работе с целями есть на сайте программы:"));
    layout->addWidget(makeReadingLink(program_, f02_, page, QStringLiteral("Label7"), 0,
                                      program_.endpoints().updateServer));

    XpB42 = kit::makeButton(page, QStringLiteral("XpB42"), QStringLiteral("Редактировать запись"));
    XpB43 = kit::makeButton(page, QStringLiteral("XpB43"), QStringLiteral("Удалить запись"));
    XpB44 = kit::makeButton(page, QStringLiteral("XpB44"), QStringLiteral("     Вернуться     "));
    XpB45 = kit::makeButton(page, QStringLiteral("XpB45"), QStringLiteral("Идем дальше     "));
    kit::addButtonRow(layout, XpB42, XpB43);
    SD1 = kit::makeButton(page, QStringLiteral("SD1(5)"), QStringLiteral("     Сохранить данные"));
    kit::fitButton(SD1, 230);
    layout->addWidget(SD1, 0, Qt::AlignHCenter);
    connect(SD1, &platform::CaptionButton::clicked, this, &MainGoals::SD1_Click);
    kit::addButtonRow(layout, XpB44, XpB45);

    // This page offers editing and deleting only; the order of the goals is chosen on the wish
    // list page.
    List101 = new NumberedList(program_, list, {{XpB42, XpB43}});
    connect(XpB42, &platform::CaptionButton::clicked, List101, &NumberedList::edit);
    connect(XpB43, &platform::CaptionButton::clicked, List101, &NumberedList::deleteSelected);
    connect(XpB44, &platform::CaptionButton::clicked, this, &MainGoals::XpB44_Click);
    connect(XpB45, &platform::CaptionButton::clicked, this, &MainGoals::XpB45_Click);
}

void MainGoals::buildEditPage()
{
    const auto [page, layout] = f02_.pageToFill(Page::EditGoals);
    Label30 = makeReadingLink(program_, f02_, page, QStringLiteral("Label30"), 0,
                              QStringLiteral("Убираем или изменяем цель"));
    // Restyles the finished link as a heading: 4 points larger, so 9 becomes 13, bold and without
    // underline. It must come after makeReadingLink, which creates the label.
    QFont font = Label30->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    font.setUnderline(false);
    Label30->setFont(font);
    kit::setTextColour(Label30, QColor(0x1f, 0x3f, 0x7a));
    Label30->setToolTip(QStringLiteral("Энциклопедия идеализаций"));
    layout->addWidget(Label30);
    kit::addText(layout, QStringLiteral("Цели меняются вместе с нами. Если какая-то цель вам больше не нужна, изменилась "
                                   "или уже исполнилась, смело сотрите её или запишите по-новому. Освободившееся "
                                   "место займёт то, что для вас важно сейчас."));
    layout->addWidget(listCaption(page, QStringLiteral("Label32")));
    QListWidget *list = makeList(page, QStringLiteral("List7"));
    layout->addWidget(list, 1);

    XpB51 = kit::makeButton(page, QStringLiteral("XpB51"), QStringLiteral("Редактировать запись"));
    XpB52 = kit::makeButton(page, QStringLiteral("XpB52"), QStringLiteral("Удалить запись"));
    XpB53 = kit::makeButton(page, QStringLiteral("XpB53"), QStringLiteral("      Вернуться     "));
    kit::addButtonRow(layout, XpB51, XpB52);
    kit::fitButton(XpB53, SideButtonWidth);
    layout->addWidget(XpB53, 0, Qt::AlignLeft);

    List7 = new NumberedList(program_, list, {{XpB51, XpB52}});
    connect(XpB51, &platform::CaptionButton::clicked, List7, &NumberedList::edit);
    connect(XpB52, &platform::CaptionButton::clicked, List7, &NumberedList::deleteSelected);
    connect(XpB53, &platform::CaptionButton::clicked, this, &MainGoals::XpB53_Click);
}

// Looks at the file, not at the lists, so goals that are typed but not yet stored do not count. On
// false the user has already seen the message and the caller only has to stop.
bool MainGoals::checkMainGoals()
{
    if (mainGoalsStored(program_.state().User_Dir))
        return true;
    program_.dialogs().message(NoMainGoalsMessage);
    return false;
}

// Writes no more than the first MainGoalCount rows and leaves the list itself unchanged. Of twelve
// wishes on page 4 the first five can reach the file, and page 5 then shows what was stored.
bool MainGoals::store(const NumberedList &list)
{
    // A failed write has been reported; the list stays on its page as the
    // user left it, to be saved again.
    return file_.save(mainGoalLines(list.items()));
}

QStringList MainGoals::readGoals()
{
    return mainGoalsFromLines(file_.read().lines);
}

void MainGoals::showWishList(const QStringList &items)
{
    // Called for its effect on file_, not for its result. XpB40_Click saves List1 with no other
    // read on the way, and the file has to be read for the current user before it is saved.
    readGoals();   // the list replaces the stored goals when the user goes on
    List1->fill(items);
    Label334->setText(QStringLiteral("Выбираем цели"));
    f02_.ATab->setTab(Page::WishList);
}

void MainGoals::XpB6_Click()
{
    if (!checkMainGoals())
        return;
    // The heading repeats the menu button's caption, so GoalsMenu must have been built before this
    // runs.
    Label335->setText(f02_.menu().XpB6->caption());
    List101->fill(readGoals());
    f02_.ATab->setTab(Page::MainGoals);
}

void MainGoals::Udal_Izm(int returnCode)
{
    // Emptied before the read, so that rows from an earlier visit are gone while a failed read is
    // being reported.
    List7->fill({});
    Izm_Return = returnCode;
    List7->fill(readGoals());
    f02_.ATab->setTab(Page::EditGoals);
}

// The code 10 makes XpB53_Click return to the goals menu. Unlike XpB6_Click, this opens the page
// without asking checkMainGoals.
void MainGoals::XpB85_Click()
{
    Udal_Izm(10);   // a missing file reads as an empty list
}

// Nothing is stored on this way back, hence the question; any answer but Yes stays on the page
// with the list as it is.
void MainGoals::XpB39_Click()
{
    if (program_.dialogs().message(LeaveWishListQuestion, MessageButtons::YesNo) == MessageAnswer::Yes)
        f02_.XpB5_Click();
}

void MainGoals::XpB40_Click()
{
    if (store(*List1))
        f02_.XpB6_Click();
}

void MainGoals::XpB44_Click()
{
    // The order of the two tests matters: store runs only after Yes. Without Yes the page is left
    // and the edits are not written, so the next XpB6_Click fills the list from the file again.
    if (program_.dialogs().message(PageSaveQuestion, MessageButtons::YesNo) == MessageAnswer::Yes
        && !store(*List101))
        return;
    f02_.XpB15_Click();
}

void MainGoals::SD1_Click()
{
    store(*List101);
    // Exports the rows on the page, not the file, so the export does not depend on the result of
    // the store before it.
    core::Save_Doc(program_, export_texts::MainGoalsTitle, export_texts::mainGoals(List101->items()));
}

// Stores without a question, unlike the way back in XpB44_Click.
void MainGoals::XpB45_Click()
{
    if (store(*List101))
        f02_.XpB7_Click();
}

void MainGoals::XpB53_Click()
{
    if (program_.dialogs().message(EditSaveQuestion, MessageButtons::YesNo) == MessageAnswer::Yes
        && !store(*List7))
        return;
    // Reached after a successful store or when the user declined to save. After Udal_Izm(8), for
    // example, the page leads to Tab_157. A new caller of Udal_Izm with a code of its own needs a
    // case here.
    switch (Izm_Return) {
    case 7: f02_.XpB8_Click(); break;
    case 8: f02_.Tab_157(); break;
    case 9: f02_.Tab_158(); break;
    case 10: f02_.XpB15_Click(); break;
    default: break;   // stays on page 8
    }
}

void MainGoals::currentUserChanged()
{
    file_.forget();
    List1->fill({});
    List101->fill({});
    List7->fill({});
    // 0 matches no case in XpB53_Click, so the next user is not sent to the page the previous one
    // came from.
    Izm_Return = 0;
}

} // namespace goals
