/*
 * Walks the user through the main goals one at a time and keeps a set of texts about hidden
 * benefits for each goal in a file of its own. A hidden list holds the decoded goals of a walk,
 * and its current row is the position; a caption shows the goal at that row, and the file name is
 * derived from that caption. Leaving a goal therefore runs in a fixed order: store the boxes,
 * empty them, move the row and caption, load the next goal's texts. A second list and caption walk
 * the same goals on the decision page, where no text is entered. A failed save stops the step, so
 * the user stays with the text typed.
 */
#include "goals/goal_benefits.h"

#include "core/runtime.h"
#include "core/save_doc.h"
#include "core/text_coder.h"
#include "goals/export_texts.h"
#include "goals/f02.h"
#include "goals/main_goals.h"
#include "goals/main_goals_file.h"
#include "goals/pages.h"
#include "goals/reading_links.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "platform/windows1251.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace goals {

const QString GoalBenefits::NoGoalsCaption = QStringLiteral("< Цели не определены >");
// Handed to benefitsFile_ in the constructor. Its promise that the text stays on the page holds
// because Save_15d empties the boxes after a successful store only.
const QString GoalBenefits::SaveFailedText =
    QStringLiteral("Не удалось сохранить скрытые выгоды этой цели: папка пользователя недоступна для записи. "
                   "Всё введённое осталось на странице, попробуйте сохранить ещё раз.");

namespace {

// Put before the goal by startWalk and stepWalk and cut off again by its length in
// benefitsFileName, so all three must use this same constant.
const QString GoalPrefix = QStringLiteral("Цель: ");
const QString GoOn = QStringLiteral("Теперь идем дальше       ");
const QString Back = QStringLiteral("       Назад             ");
constexpr int ButtonWidth = 230;

// The list is never shown: it serves as the store of a walk, its items being the goals and its
// current row the goal in hand. The page owns it.
QListWidget *hiddenList(QWidget *page, const QString &name)
{
    auto *list = new QListWidget(page);
    list->setObjectName(name);
    list->hide();
    return list;
}

} // namespace

// F02 is the parent of this object and also hands out the pages filled here, so it must be able to
// do so while this constructor runs. benefitsFile_ starts with no file name; storeBoxes and
// Load_15d set the name of the goal in hand before they use it.
GoalBenefits::GoalBenefits(core::Runtime &runtime, F02 &f02)
    : QObject(&f02), runtime_(runtime), f02_(f02),
      goalsFile_(runtime, MainGoalsFileName, MaxMainGoalLines, MaxMainGoalBytes),
      benefitsFile_(runtime, QString(), BenefitCount, SaveFailedText)
{
    buildInnerBlocks();
    buildBenefits();
    buildDecision();
}

void GoalBenefits::buildInnerBlocks()
{
    const auto [page, layout] = f02_.pageToFill(Page::InnerBlocks);
    kit::addHeading(layout, QStringLiteral("Label96"), QStringLiteral("Проверим свои цели на отсутствие внутренних блокировок"));
    kit::addNamedText(layout, QStringLiteral("Label1(23)"),
              QStringLiteral("Бывает, что цель желанна, а дело не движется. Часто мешают скрытые выгоды: то, чем "
                             "нам дорого нынешнее положение, или то, чем придётся заплатить за исполнение цели. "
                             "Пока они не осознаны, они тихо держат нас на месте. Прежде чем заявлять о целях, "
                             "честно поищите такие выгоды для каждой из них."));
    kit::addText(layout, QStringLiteral("Об этом подробно рассказано в главах книги «Ловушки завышенных ожиданий»:"));
    const char *chapters[] = {"«Чего мы хотим на самом деле»", "«Скрытые выгоды нынешнего положения»",
                              "«Страхи на пути к цели»", "«Как отпустить то, что держит»"};
    for (int member = 0; member < 4; ++member)
        layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label98"), member,
                                          QString::fromUtf8(chapters[member])));
    // Belongs to the walk of the next page, Page::GoalBenefits: XpB81_Click fills it when the user
    // goes on from here.
    List13 = hiddenList(page, QStringLiteral("List13"));
    layout->addStretch();
    XpB81 = kit::makeButton(page, QStringLiteral("XpB81"), GoOn);
    kit::fitButton(XpB81, ButtonWidth);
    layout->addWidget(XpB81, 0, Qt::AlignRight);
    connect(XpB81, &platform::CaptionButton::clicked, this, &GoalBenefits::XpB81_Click);
}

void GoalBenefits::buildBenefits()
{
    const auto [page, layout] = f02_.pageToFill(Page::GoalBenefits);
    kit::addHeading(layout, QStringLiteral("Label100"), QStringLiteral("Ищем скрытые выгоды"));
    kit::addNamedText(layout, QStringLiteral("Label99"),
              QStringLiteral("Найдите для этой цели не меньше пяти скрытых выгод или страхов. Будьте искренни: "
                             "эти записи видите только вы."));
    kit::addNamedText(layout, QStringLiteral("Label105"),
              QStringLiteral("Что хорошего в том, что цель пока не достигнута? Чего вы лишитесь, чего боитесь, "
                             "когда она исполнится?"));
    Label102 = kit::boldCaption(GoalBenefits::NoGoalsCaption, page, QStringLiteral("Label102"));
    layout->addWidget(Label102);

    auto *table = new QGridLayout;
    table->setVerticalSpacing(3);
    auto *number = kit::pageText(QStringLiteral("№"), page);
    number->setObjectName(QStringLiteral("Label103"));
    table->addWidget(number, 0, 0);
    auto *heading = kit::pageText(QStringLiteral("Скрытые выгоды или страхи, которые не позволяют мне достичь ее"), page);
    heading->setObjectName(QStringLiteral("Label104"));
    table->addWidget(heading, 0, 1);
    // Grid row 0 holds the headings, so box i stands in row i + 1 beside the number i + 1, while
    // its object name counts from FirstBox.
    for (int i = 0; i < BenefitCount; ++i) {
        auto *row = kit::pageText(QStringLiteral("%1.").arg(i + 1), page);
        table->addWidget(row, i + 1, 0, Qt::AlignTop);
        Text23[i] = new QPlainTextEdit(page);
        Text23[i]->setObjectName(QStringLiteral("Text23(%1)").arg(FirstBox + i));
        // Tab moves on to the next field instead of putting a tab character into the text.
        Text23[i]->setTabChangesFocus(true);
        Text23[i]->setFixedHeight(Text23[i]->fontMetrics().lineSpacing() * 2 + 12);
        table->addWidget(Text23[i], i + 1, 1);
    }
    table->setColumnStretch(1, 1);
    layout->addLayout(table);
    layout->addStretch();

    XpB84 = kit::makeButton(page, QStringLiteral("XpB84"), QStringLiteral("        Переход к следующей цели"));
    SD1 = kit::makeButton(page, QStringLiteral("SD1(6)"), QStringLiteral("      Сохранить данные"));
    kit::addButtonRow(layout, SD1, XpB84);
    XpB83 = kit::makeButton(page, QStringLiteral("XpB83"), Back);
    XpB82 = kit::makeButton(page, QStringLiteral("XpB82"), QStringLiteral("Теперь идем дальше        "));
    kit::addButtonRow(layout, XpB83, XpB82);

    connect(XpB82, &platform::CaptionButton::clicked, this, &GoalBenefits::XpB82_Click);
    connect(XpB83, &platform::CaptionButton::clicked, this, &GoalBenefits::XpB83_Click);
    connect(XpB84, &platform::CaptionButton::clicked, this, &GoalBenefits::XpB84_Click);
    connect(SD1, &platform::CaptionButton::clicked, this, &GoalBenefits::SD1_Click);
}

void GoalBenefits::buildDecision()
{
    const auto [page, layout] = f02_.pageToFill(Page::BenefitsDecision);
    kit::addHeading(layout, QStringLiteral("Label106"), QStringLiteral("Отрабатываем  скрытые выгоды"));
    kit::addNamedText(layout, QStringLiteral("Label107"),
              QStringLiteral("Теперь для каждой цели решите, что для вас важнее: оставить её скрытые выгоды или "
                             "идти к цели. Если на пути стоят страхи или неуверенность в себе, прочитайте сначала "
                             "две главы книги «Перемены начинаются с себя»:"));
    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label109"), -1,
                                      QStringLiteral("«Откуда берутся страхи»")));
    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label110"), -1,
                                      QStringLiteral("«Как поверить в себя»")));
    auto *encyclopedia = new QHBoxLayout;
    QLabel *words = kit::pageText(QStringLiteral("Поможет и чтение"), page);
    words->setWordWrap(false);
    encyclopedia->addWidget(words);
    platform::ClickableLabel *link = makeReadingLink(runtime_, f02_, page, QStringLiteral("Label30"), 15,
                                                     QStringLiteral("Энциклопедии идеализаций"));
    link->setWordWrap(false);
    encyclopedia->addWidget(link);
    encyclopedia->addStretch();
    layout->addLayout(encyclopedia);
    Label108 = kit::boldCaption(GoalBenefits::NoGoalsCaption, page, QStringLiteral("Label108"));
    layout->addWidget(Label108);
    List14 = hiddenList(page, QStringLiteral("List14"));
    layout->addStretch();

    XpB85 = kit::makeButton(page, QStringLiteral("XpB85"), QStringLiteral("Редактировать цели"));
    XpB88 = kit::makeButton(page, QStringLiteral("XpB88"), QStringLiteral("         Переход к следующей цели"));
    kit::addButtonRow(layout, XpB85, XpB88);
    XpB87 = kit::makeButton(page, QStringLiteral("XpB87"), Back);
    XpB86 = kit::makeButton(page, QStringLiteral("XpB86"), GoOn);
    kit::addButtonRow(layout, XpB87, XpB86);

    // Three of the buttons go straight to F02, since this page has no text to store before it is
    // left; moving to the next goal is the one step handled here.
    connect(XpB85, &platform::CaptionButton::clicked, &f02_, &F02::XpB85_Click);
    connect(XpB86, &platform::CaptionButton::clicked, &f02_, &F02::XpB8_Click);
    connect(XpB87, &platform::CaptionButton::clicked, &f02_, &F02::XpB15_Click);
    connect(XpB88, &platform::CaptionButton::clicked, this, &GoalBenefits::XpB88_Click);
}

// Empty lines are dropped before decoding, so a row of the list is not a line number of the file:
// the lines "a", "", "b" give rows 0 and 1.
QStringList GoalBenefits::readGoals()
{
    QStringList goals;
    for (const QString &line : goalsFile_.read().lines) {
        if (!line.isEmpty())
            goals << core::Decode_Text(line);
    }
    return goals;
}

// Reads the goals afresh, so changes made to them since the last walk are seen, and begins again
// at the first one. The button for the next goal is enabled from two goals on; with none the list
// stays empty and has no current row, which benefitsFileName takes as no goal.
void GoalBenefits::startWalk(QListWidget *list, QLabel *caption, platform::CaptionButton *next)
{
    list->clear();
    list->addItems(readGoals());
    if (list->count() == 0) {
        caption->setText(NoGoalsCaption);
        next->setEnabled(false);
        return;
    }
    list->setCurrentRow(0);
    caption->setText(GoalPrefix + list->item(0)->text());
    next->setEnabled(list->count() > 1);
}

// Moves one goal on and disables the button at the last. With three goals, the step from row 0
// gives row 1, and 1 < 2 keeps the button enabled; the next gives row 2, and 2 < 2 disables it.
// Without a current row (-1) the sum is 0, and nothing happens, as past the end.
void GoalBenefits::stepWalk(QListWidget *list, QLabel *caption, platform::CaptionButton *next)
{
    const int row = list->currentRow() + 1;
    if (row < 1 || row >= list->count())
        return;
    list->setCurrentRow(row);
    caption->setText(GoalPrefix + list->item(row)->text());
    next->setEnabled(row < list->count() - 1);
}

void GoalBenefits::XpB79_Click()
{
    if (f02_.mainGoals().checkMainGoals())
        f02_.ATab->setTab(Page::InnerBlocks);
}

// The walk must start first, because it sets the caption that Load_15d turns into a file name. The
// boxes are emptied in between since Load_15d leaves them untouched when there is no goal or its
// file was not read.
void GoalBenefits::XpB81_Click()
{
    startWalk(List13, Label102, XpB84);
    emptyBoxes();
    Load_15d(Label102->text());
    f02_.ATab->setTab(Page::GoalBenefits);
}

// The save has to come before the step: the caption still names the goal being left, and after the
// step its texts would go into the next goal's file. Save_15d also leaves the boxes empty for the
// load.
void GoalBenefits::XpB84_Click()
{
    if (!Save_15d(Label102->text()))
        return;
    stepWalk(List13, Label102, XpB84);
    Load_15d(Label102->text());
}

void GoalBenefits::XpB82_Click()
{
    if (Save_15d(Label102->text()))
        f02_.XpB80_Click();
}

void GoalBenefits::XpB83_Click()
{
    if (Save_15d(Label102->text()))
        f02_.XpB15_Click();
}

// The document is built from the files in the user's folder and not from the boxes, so the boxes
// are stored first.
void GoalBenefits::SD1_Click()
{
    // As Save_15d, but the boxes stay filled.
    storeBoxes(Label102->text());
    QStringList goals;
    for (int row = 0; row < List13->count(); ++row)
        goals << List13->item(row)->text();
    core::Save_Doc(runtime_, export_texts::GoalBenefitsTitle,
                   export_texts::goalBenefits(export_texts::goalsWithFiles(
                       runtime_.state().User_Dir, goals, QString(), 0, QStringLiteral(".15d"), BenefitCount)));
}

void GoalBenefits::XpB80_Click()
{
    startWalk(List14, Label108, XpB88);
    f02_.ATab->setTab(Page::BenefitsDecision);
}

void GoalBenefits::XpB88_Click()
{
    stepWalk(List14, Label108, XpB88);
}

void GoalBenefits::emptyBoxes()
{
    for (QPlainTextEdit *box : Text23)
        box->clear();
}

// Gives the file name for the goal in the caption, or an empty string when there is none to store
// for: no current row, or a goal text that yields an empty key. The prefix is cut off by length,
// so "Цель: Дом" loses six characters and leaves "Дом". The name is made from the goal's text and
// not its row, so reordering the goals does not mix up their files.
QString GoalBenefits::benefitsFileName(const QString &caption) const
{
    // The placeholder caption names no goal: only the walk's position tells one.
    const int row = List13->currentRow();
    if (row < 0 || row >= List13->count())
        return QString();
    const QString goal = caption.mid(GoalPrefix.size());
    return core::Goal_Key(platform::toFileLineBreaks(goal)).isEmpty()
               ? QString()
               : core::perTextFileName(goal, QStringLiteral(".15d"));
}

// Returns false, with the boxes still filled, only when storing fails; callers then stay on the
// page.
bool GoalBenefits::Save_15d(const QString &caption)
{
    if (!storeBoxes(caption))
        return false;
    emptyBoxes();
    return true;
}

// Having nothing to store counts as success, so a missing goal does not block the buttons. The
// boxes are also not written when the file was not read for the current user: they would then not
// reflect what it holds, and saving would overwrite it unseen.
bool GoalBenefits::storeBoxes(const QString &caption)
{
    const QString fileName = benefitsFileName(caption);
    if (!fileName.isEmpty()) {
        benefitsFile_.setFileName(fileName);
        // The file was read when the walk came to the goal.
        if (benefitsFile_.file().readForCurrentUser()) {
            QStringList texts;
            for (QPlainTextEdit *box : Text23)
                texts << box->toPlainText();
            if (!benefitsFile_.save(texts))
                return false;
        }
    }
    return true;
}

// Fills the boxes only if the file was read, wholly or cut short. In any other state they keep
// what they hold, so callers empty them beforehand.
void GoalBenefits::Load_15d(const QString &caption)
{
    const QString fileName = benefitsFileName(caption);
    if (fileName.isEmpty())
        return;
    benefitsFile_.setFileName(fileName);
    const QStringList texts = benefitsFile_.read();
    // The state tells how the read just above went, so it is asked for after it.
    const core::UserFileState state = benefitsFile_.file().state();
    if (state != core::UserFileState::Read && state != core::UserFileState::CutShort)
        return;
    for (int i = 0; i < BenefitCount; ++i)
        Text23[i]->setPlainText(texts[i]);
}

// Drops everything of the former user without saving. With List13 cleared there is no current row,
// so storeBoxes writes nothing until XpB81_Click starts a new walk, and the former user's texts
// cannot reach the new user's files.
void GoalBenefits::currentUserChanged()
{
    goalsFile_.forget();
    benefitsFile_.forget();
    List13->clear();
    List14->clear();
    Label102->setText(NoGoalsCaption);
    Label108->setText(NoGoalsCaption);
    XpB84->setEnabled(false);
    XpB88->setEnabled(false);
    emptyBoxes();
}

} // namespace goals
