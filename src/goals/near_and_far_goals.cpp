/*
 * Builds and drives two linked pages: one sorts the main goals into near and far lists, the other
 * holds three dated stages for one far goal at a time. Goals and terms pass from the coded files
 * into the lists, change there through drops, clicks and prompts, and return to disk in saveGoals.
 * The stages page follows Far_Goal_Index through the far list, and its heading decides which stage
 * file is read and written. Rows of List4 and List5 belong together by position, so whatever adds
 * or removes a far goal must do the same to its term. Prompts run while the lists can still
 * change, hence the repeated checks of generation_ and rows.
 */
#include "goals/near_and_far_goals.h"

#include "core/runtime.h"
#include "core/save_doc.h"
#include "core/text_coder.h"
#include "goals/export_texts.h"
#include "goals/f02.h"
#include "goals/goal_drag.h"
#include "goals/main_goals.h"
#include "goals/main_goals_file.h"
#include "goals/pages.h"
#include "goals/reading_links.h"
#include "kit/page_kit.h"
#include "kit/window_helpers.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace goals {

using platform::MessageAnswer;
using platform::MessageButtons;

const QString NearAndFarGoals::EditQuestion =
    QStringLiteral("Если Вы хотите отредактировать или удалить текущую запись, то нажмите на кнопку 'Да'");
// The wording has to agree with editGoal, which removes the entry whenever the answer comes back
// empty.
const QString NearAndFarGoals::EditPrompt = QStringLiteral(
    "Отредактируйте текст цели (чтобы удалить надпись сотрите весь текст или нажмите на кнопку 'Отмена'):");
const QString NearAndFarGoals::TermQuestion = QStringLiteral("Изменить сроки реализации?");
const QString NearAndFarGoals::TermPrompt = QStringLiteral("Введите допустимые сроки реализации (годы):");

namespace {

const QString PageSaveQuestion = QStringLiteral("Сохранить изменения на данной странице?");
// Part of the stage file's name as well as of the heading, because Tab_156 and Save_PodCeli build
// the name from the whole text of Label36. With another caption, stages already stored under the
// old name would not be found.
const QString GoalCaption = QStringLiteral("Цель: ");

QStringList listItems(const QListWidget *list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

// The number an answer begins with, blanks anywhere ignored: an optional sign,
// digits and at most one point; 0 when it begins with none.
double leadingNumber(const QString &answer)
{
    QString text = answer;
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    QString number;
    int i = 0;
    // A sign counts only in front: "-3" reads as -3, while "5-7" stops at the minus and reads as
    // 5. Since blanks are already gone, "1 0 лет" reads as 10.
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        number += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            number += ch;
        } else if (ch == QLatin1Char('.') && !point) {
            point = true;
            number += ch;
        } else {
            // A comma ends the number like a letter does, so "1,5" reads as 1, and so does a
            // second point.
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    // With no digits collected, as for "", "+" or "скоро", the conversion fails and the result is
    // 0, which wordTerm takes as no usable term.
    return ok ? value : 0;
}

// A list item without its "N. " number.
QString withoutNumber(const QString &item) { return item.mid(3); }

// The font is copied, changed and set again, because a widget's font cannot be altered in place.
QLabel *boldCaption(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = kit::pageText(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// The size of the number comes from the start of the answer, but the ending comes from its last
// character. So "1-3" has the value 1 and becomes "1-3 года", and "21" becomes "21 год".
QString wordTerm(const QString &answer)
{
    QString term = answer;
    double value = leadingNumber(term);
    // An empty answer has the value 0 and is replaced here, so term has at least one character
    // when back() is called below.
    if (value <= 0) {
        term = QStringLiteral("1");
        value = 1;
    }
    const QChar last = term.back();
    // isDigit() also accepts digits of other scripts, and the second test leaves only 0 to 9 to be
    // given a word. "5 лет" ends in a letter and returns unchanged.
    if (!last.isDigit() || last.unicode() > '9')
        return term;   // a number followed by its own word
    // The teens must be tested before the last digit: 12 ends in 2 but takes " лет", whereas 22
    // goes on to " года".
    if (value > 10 && value < 20)
        return term + QStringLiteral(" лет");
    if (last == QLatin1Char('1'))
        return term + QStringLiteral(" год");
    if (last >= QLatin1Char('2') && last <= QLatin1Char('4'))
        return term + QStringLiteral(" года");
    return term + QStringLiteral(" лет");
}

// The object is a child of f02 and is deleted with it. A far goal takes two lines, so its file is
// allowed twice the lines and bytes of the others. stages_ starts without a file name; Tab_156 and
// Save_PodCeli set one before they read or save.
NearAndFarGoals::NearAndFarGoals(core::Runtime &runtime, F02 &f02)
    : QObject(&f02), runtime_(runtime), f02_(f02),
      mainGoals_(runtime, MainGoalsFileName, MaxMainGoalLines, MaxMainGoalBytes),
      nearGoals_(runtime, QStringLiteral("blizhceli.ini"), MaxMainGoalLines, MaxMainGoalBytes),
      farGoals_(runtime, QStringLiteral("dalceli.ini"), 2 * MaxMainGoalLines, 2 * MaxMainGoalBytes),
      stages_(runtime, QString(), StageCells)
{
    buildGoalsPage();
    buildStagesPage();
    for (int k = 0; k < 3; ++k) {
        // Calendar targets 7, 8 and 9 belong to stages 0, 1 and 2, the same numbers Cal1_Click
        // passes to showCalendar. Target 8, for instance, writes its date into cell 3 and hides
        // the button of stage 1.
        f02_.dateTargets().set(7 + k, {QStringLiteral("dd.MM.yy"), [this, k](const QString &date) {
                                           setStageText(3 * k, date);
                                           Cal1[k]->hide();
                                       }});
    }
}

void NearAndFarGoals::buildGoalsPage()
{
    const auto [page, layout] = f02_.pageToFill(Page::NearAndFarGoals);
    kit::addHeading(layout, QStringLiteral("Label336"), QStringLiteral("Разделим цели на дальние и ближние"));
    kit::addText(layout, QStringLiteral(
        "Ближние цели - те, что могут исполниться за несколько дней или месяцев; дальние требуют лет. Перенесите в "
        "табличку ближних целей те главные цели, которых можно достичь в ближайшее время. "
        "Оставшиеся цели переместите в табличку дальних целей."));
    kit::addText(layout, QStringLiteral(
        "Чтобы перенести цель, выделите её, нажмите на неё ещё раз и, не отпуская кнопку мыши, перетащите в "
        "нужную табличку. Подробнее об этом - в главе"));
    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label111"), 1,
                                      QStringLiteral("«Ближние и дальние цели: у каждой свой срок»")));

    // The main goals list has to exist first, since both drop lists are constructed with a pointer
    // to it.
    List2 = new GoalSourceList(page);
    List2->setObjectName(QStringLiteral("List2"));
    List3 = new GoalDropList(page, List2);
    List3->setObjectName(QStringLiteral("List3"));
    List4 = new GoalDropList(page, List2);
    List4->setObjectName(QStringLiteral("List4"));
    List5 = new QListWidget(page);
    List5->setObjectName(QStringLiteral("List5"));
    for (QListWidget *list : {static_cast<QListWidget *>(List2), static_cast<QListWidget *>(List3),
                              static_cast<QListWidget *>(List4), List5})
        list->setWordWrap(true);
    // The page stays in sight at 800 x 600; the lists scroll.
    for (QListWidget *list : {static_cast<QListWidget *>(List3), static_cast<QListWidget *>(List4), List5})
        list->setFixedHeight(130);

    auto *grid = new QGridLayout;
    grid->addWidget(boldCaption(page, QStringLiteral("Label14"), QStringLiteral("Мои главные цели:")), 0, 0);
    grid->addWidget(boldCaption(page, QStringLiteral("Label15"), QStringLiteral("Мои ближние цели:")), 0, 1, 1, 2);
    grid->addWidget(List2, 1, 0, 3, 1);
    grid->addWidget(List3, 1, 1, 1, 2);
    grid->addWidget(boldCaption(page, QStringLiteral("Label16"), QStringLiteral("Мои дальние цели или намерения:")),
                    2, 1);
    grid->addWidget(boldCaption(page, QStringLiteral("Label21"), QStringLiteral("Сроки:")), 2, 2);
    grid->addWidget(List4, 3, 1);
    grid->addWidget(List5, 3, 2);
    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid, 1);

    XpB46 = kit::makeButton(page, QStringLiteral("XpB46"), QStringLiteral("        Вернуться"));
    XpB47 = kit::makeButton(page, QStringLiteral("XpB47"), QStringLiteral("Идем дальше        "));
    SD1_1 = kit::makeButton(page, QStringLiteral("SD1(1)"), QStringLiteral("      Сохранить данные"));
    auto *buttons = new QHBoxLayout;
    for (platform::CaptionButton *button : {XpB46, SD1_1, XpB47}) {
        kit::fitButton(button, 160);
        buttons->addWidget(button);
        if (button != XpB47)
            buttons->addStretch();
    }
    layout->addLayout(buttons);

    connect(List3, &GoalDropList::rowsDropped, this, &NearAndFarGoals::dropOnNearGoals);
    connect(List4, &GoalDropList::rowsDropped, this, &NearAndFarGoals::dropOnFarGoals);
    connect(List3, &QListWidget::itemClicked, this, &NearAndFarGoals::List3_Click);
    connect(List4, &QListWidget::itemClicked, this, &NearAndFarGoals::List4_Click);
    connect(List5, &QListWidget::itemClicked, this, &NearAndFarGoals::List5_Click);
    // A double click has asked through its first click already. Where the
    // release that ends it reports one more click, that click is no new one;
    // the next press starts anew.
    connect(List5, &QListWidget::itemDoubleClicked, this, [this] { skipNextTermClick_ = true; });
    // Mouse events of a list go to its viewport, so a filter on the list itself would not see the
    // press that resets skipNextTermClick_.
    List5->viewport()->installEventFilter(this);
    connect(XpB46, &platform::CaptionButton::clicked, this, &NearAndFarGoals::XpB46_Click);
    connect(XpB47, &platform::CaptionButton::clicked, this, &NearAndFarGoals::XpB47_Click);
    connect(SD1_1, &platform::CaptionButton::clicked, this, [this] { SD1_Click(1); });
}

void NearAndFarGoals::buildStagesPage()
{
    const auto [page, layout] = f02_.pageToFill(Page::Stages);
    Label36 = kit::addHeading(layout, QStringLiteral("Label36"), QString());

    auto *grid = new QGridLayout;
    grid->addWidget(boldCaption(page, QStringLiteral("Label37"), QStringLiteral("Даты этапов")), 0, 0);
    grid->addWidget(boldCaption(page, QStringLiteral("Label38"), QStringLiteral("Что делаете")), 0, 1);
    grid->addWidget(boldCaption(page, QStringLiteral("Label39"),
                                QStringLiteral("Ожидаемые результаты, средства реализации")), 0, 2);
    for (int k = 0; k < 3; ++k) {
        auto *dateColumn = new QVBoxLayout;
        for (int c = 0; c < 3; ++c) {
            // Cells are numbered row by row: 3 * k is the date of stage k, the next one what is
            // done, the one after it the expected results. The stage file keeps the same order, so
            // cell 5 is the results text of stage 1 and the sixth line of the file.
            const int member = 3 * k + c;
            auto *cell = new QPlainTextEdit(page);
            cell->setObjectName(QStringLiteral("Text5(%1)").arg(member));
            cell->setTabChangesFocus(true);
            if (c == 0) {
                // The date cannot be typed; it comes from the calendar or the stage file. A click
                // on the cell opens the calendar too, which leaves a way to change a date once its
                // button is hidden.
                cell->setReadOnly(true);
                cell->setFixedSize(90, 30);
                cell->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                cell->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                cell->viewport()->installEventFilter(this);
                dateColumn->addWidget(cell);
            } else {
                cell->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                cell->setFixedHeight(110);   // three rows in sight at 800 x 600
                // Grid row 0 holds the captions, so stage k goes into row k + 1.
                grid->addWidget(cell, k + 1, c);
            }
            Text5[member] = cell;
        }
        Cal1[k] = kit::makeButton(page, QStringLiteral("Cal1(%1)").arg(k), QStringLiteral("Выбрать"));
        kit::fitButton(Cal1[k], 90);
        dateColumn->addWidget(Cal1[k]);
        dateColumn->addStretch();
        grid->addLayout(dateColumn, k + 1, 0);
        connect(Cal1[k], &platform::CaptionButton::clicked, this, [this, k] { Cal1_Click(k); });
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid, 1);

    kit::addText(layout, QStringLiteral("Как разбить дальнюю цель на этапы, рассказано в главе"));
    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label111"), 0,
                                      QStringLiteral("«Ближние и дальние цели: у каждой свой срок»")));

    XpB54 = kit::makeButton(page, QStringLiteral("XpB54"), QStringLiteral("Переходим к следующей дальней цели"));
    XpB55 = kit::makeButton(page, QStringLiteral("XpB55"), QStringLiteral("        Возврат к перечню целей"));
    XpB56 = kit::makeButton(page, QStringLiteral("XpB56"), QStringLiteral("Идем дальше     "));
    SD1_2 = kit::makeButton(page, QStringLiteral("SD1(2)"), QStringLiteral("     Сохранить данные"));
    kit::addButtonRow(layout, SD1_2, XpB54);
    kit::addButtonRow(layout, XpB55, XpB56);

    connect(XpB54, &platform::CaptionButton::clicked, this, &NearAndFarGoals::XpB54_Click);
    connect(XpB55, &platform::CaptionButton::clicked, this, &NearAndFarGoals::XpB55_Click);
    connect(XpB56, &platform::CaptionButton::clicked, this, &NearAndFarGoals::XpB56_Click);
    connect(SD1_2, &platform::CaptionButton::clicked, this, [this] { SD1_Click(2); });
}

bool NearAndFarGoals::eventFilter(QObject *watched, QEvent *event)
{
    // The second press of a double click arrives as MouseButtonDblClick, not as MouseButtonPress.
    // The flag set by itemDoubleClicked therefore lasts until the release that follows, and the
    // next ordinary press clears it.
    if (event->type() == QEvent::MouseButtonPress && watched == List5->viewport())
        skipNextTermClick_ = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int k = 0; k < 3; ++k) {
            if (watched == Text5[3 * k]->viewport()) {
                Cal1_Click(k);
                break;
            }
        }
    }
    // The filter only watches: the event goes on to the cell or list after the calendar has been
    // asked for.
    return QObject::eventFilter(watched, event);
}

QString NearAndFarGoals::stageText(int index) const
{
    return index >= 0 && index < StageCells ? Text5[index]->toPlainText() : QString();
}

void NearAndFarGoals::setStageText(int index, const QString &text)
{
    if (index >= 0 && index < StageCells)
        Text5[index]->setPlainText(text);
}

void NearAndFarGoals::clearLists()
{
    // Must change together with the clearing, because clear() deletes the items that waiting
    // PendingTerm entries point to. askTerms compares this number with the one it was given and
    // stops when they differ.
    ++generation_;   // a term question still to come is no longer asked
    List2->clear();
    List3->clear();
    List4->clear();
    List5->clear();
}

void NearAndFarGoals::fill()
{
    clearLists();
    for (const QString &line : mainGoals_.read().lines)
        List2->addItem(core::Decode_Text(line));
    for (const QString &line : nearGoals_.read().lines)
        List3->addItem(core::Decode_Text(line));
    const QStringList far = farGoals_.read().lines;
    // Lines come in pairs of goal and term. If the last goal has no term line, an empty term is
    // added, so List4 and List5 keep the same number of rows.
    for (int i = 0; i < far.size(); i += 2) {
        List4->addItem(core::Decode_Text(far[i]));
        List5->addItem(i + 1 < far.size() ? core::Decode_Text(far[i + 1]) : QString());
    }
    // Marks the lists as belonging to this folder; saveGoals writes nothing unless this still
    // equals the current one.
    filledFor_ = runtime_.state().User_Dir;
}

void NearAndFarGoals::XpB7_Click()
{
    if (!f02_.mainGoals().checkMainGoals())
        return;
    // Reads the files again each time, so list changes that were not saved are replaced;
    // showAsLeft is the way in that keeps them.
    fill();
    f02_.ATab->setTab(Page::NearAndFarGoals);
}

void NearAndFarGoals::showAsLeft()
{
    const QString &dir = runtime_.state().User_Dir;
    if (dir.isEmpty() || filledFor_ != dir)
        fill();
    f02_.ATab->setTab(Page::NearAndFarGoals);
}

QStringList NearAndFarGoals::droppedGoals(const QString &rows) const
{
    QStringList goals;
    // The drop arrives as row numbers of List2 joined by "|": "0|2" gives the first and third main
    // goals. Parts that are not numbers or lie outside the list are passed over, so an empty
    // string gives no goals.
    for (const QString &part : rows.split(QLatin1Char('|'))) {
        bool ok = false;
        const int row = part.toInt(&ok);
        if (ok && row >= 0 && row < List2->count())
            goals << List2->item(row)->text();
    }
    return goals;
}

void NearAndFarGoals::dropOnNearGoals(const QString &rows)
{
    for (const QString &goal : droppedGoals(rows)) {
        // Only this list is searched, so a goal already among the far goals can be added here as
        // well. The main goals list keeps its row.
        if (!kit::Find_Item(List3, goal))
            List3->addItem(goal);
    }
}

void NearAndFarGoals::dropOnFarGoals(const QString &rows)
{
    QList<PendingTerm> pending;
    for (const QString &goal : droppedGoals(rows)) {
        if (kit::Find_Item(List4, goal))
            continue;
        List4->addItem(goal);
        // The term's place, kept beside its goal until the question is answered.
        List5->addItem(QString());
        pending.append({List5->item(List5->count() - 1), goal});
    }
    if (pending.isEmpty())
        return;
    // A box asked here would run inside the drag's own loop: the terms are
    // asked once the drop has ended.
    QTimer::singleShot(0, this, [this, generation = generation_, pending] { askTerms(generation, pending); });
}

void NearAndFarGoals::askTerms(int generation, const QList<PendingTerm> &pending)
{
    for (const PendingTerm &term : pending) {
        if (generation != generation_)
            return;   // the lists were emptied: another user, or page 6 opened again
        int row = -1;
        for (int i = 0; i < List5->count(); ++i) {
            // Looks for the placeholder by address without reading through the pointer, since its
            // item may have been deleted while an earlier question was open.
            if (List5->item(i) == term.term)
                row = i;
        }
        if (row < 0)
            continue;   // the goal has gone meanwhile
        const QString answer = runtime_.dialogs().input(
            QStringLiteral("Введите для цели '") + withoutNumber(term.goal)
            + QStringLiteral("' допустимые сроки реализации (годы):"));
        // The lists may have changed while the prompt was open, so the placeholder must still
        // stand in the same row before it is written to. If it does not, the remaining questions
        // are dropped too and their terms stay empty.
        if (generation != generation_ || row >= List5->count() || List5->item(row) != term.term)
            return;
        term.term->setText(wordTerm(answer));
    }
}

void NearAndFarGoals::editGoal(QListWidget *list, QListWidgetItem *item)
{
    if (!item || runtime_.dialogs().message(EditQuestion, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    const int row = list->row(item);
    if (row < 0)
        return;
    // The item is offered whole, number included, and the answer replaces it whole.
    const QString answer = runtime_.dialogs().input(EditPrompt, QString(), item->text());
    if (list->row(item) != row)
        return;
    if (!answer.isEmpty()) {
        item->setText(answer);
        return;
    }
    // The term goes together with its far goal; otherwise the terms below would move to the wrong
    // goals. takeItem hands the item over to the caller, hence the delete.
    if (list == List4 && row < List5->count())
        delete List5->takeItem(row);
    delete list->takeItem(row);
}

void NearAndFarGoals::List3_Click(QListWidgetItem *item) { editGoal(List3, item); }
void NearAndFarGoals::List4_Click(QListWidgetItem *item) { editGoal(List4, item); }

void NearAndFarGoals::List5_Click(QListWidgetItem *item)
{
    if (skipNextTermClick_) {
        skipNextTermClick_ = false;
        return;
    }
    if (!item || runtime_.dialogs().message(TermQuestion, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    const int row = List5->row(item);
    const QString answer = runtime_.dialogs().input(TermPrompt);
    if (row >= 0 && List5->row(item) == row)
        item->setText(wordTerm(answer));
}

bool NearAndFarGoals::saveGoals()
{
    QStringList near;
    // The limit counts rows, not goals written: with seven rows, the last two are not stored, and
    // an empty row among the first five still uses up a place.
    for (int i = 0; i < SavedGoals && i < List3->count(); ++i) {
        if (!List3->item(i)->text().isEmpty())
            near << core::Encode_Text(List3->item(i)->text());
    }
    QStringList far;
    for (int i = 0; i < SavedGoals && i < List4->count(); ++i) {
        // An empty goal is skipped together with its term, so the file keeps its strict goal and
        // term pairs.
        if (List4->item(i)->text().isEmpty())
            continue;
        far << core::Encode_Text(List4->item(i)->text());
        far << core::Encode_Text(i < List5->count() ? List5->item(i)->text() : QString());
    }
    // Lists that were not filled for the current user hold nothing of theirs:
    // their files stay as they are.
    if (filledFor_.isEmpty() || filledFor_ != runtime_.state().User_Dir)
        return true;
    const bool nearSaved = nearGoals_.save(near);
    // Both files are written before the results are combined, so a failure with the near goals
    // does not keep the far goals from being saved.
    const bool farSaved = farGoals_.save(far);
    return nearSaved && farSaved;
}

void NearAndFarGoals::XpB46_Click()
{
    // Answering no leaves without writing, but the lists keep their contents and showAsLeft can
    // show them again for the same user.
    if (runtime_.dialogs().message(PageSaveQuestion, MessageButtons::YesNo) == MessageAnswer::Yes && !saveGoals())
        return;   // the failure has been reported; the lists stay as they are
    f02_.XpB15_Click();
}

void NearAndFarGoals::XpB47_Click()
{
    if (!saveGoals())
        return;
    // Without far goals there are no stages to fill in, so the stages page is passed over.
    if (List4->count() == 0) {
        f02_.XpB79_Click();
        return;
    }
    Far_Goal_Index = 0;
    Tab_156();
}

void NearAndFarGoals::Tab_156()
{
    // Hidden on the last far goal: with three goals, index 2 gives 3 == 3. This is what keeps
    // XpB54_Click from stepping beyond the list.
    XpB54->setVisible(Far_Goal_Index + 1 != List4->count());
    for (int i = 0; i < StageCells; ++i)
        setStageText(i, QString());
    f02_.ATab->setTab(Page::Stages);
    const QString goal = Far_Goal_Index >= 0 && Far_Goal_Index < List4->count()
                             ? List4->item(Far_Goal_Index)->text() : QString();
    Label36->setText(GoalCaption + withoutNumber(goal));
    // The name comes from the heading just set, so the order matters: heading, file name, forget,
    // then read. Otherwise the lines of the goal shown before could be taken for this one.
    stages_.setFileName(core::perTextFileName(Label36->text(), QStringLiteral(".ini")));
    stages_.forget();
    const QStringList texts = stages_.read();
    for (int i = 0; i < StageCells; ++i)
        setStageText(i, texts.value(i));
    for (int k = 0; k < 3; ++k)
        Cal1[k]->setVisible(stageText(3 * k).isEmpty());
}

// Returns true whenever the caller may leave the page, which includes the two early exits where
// nothing is written. The file name is taken from the heading rather than from Far_Goal_Index, so
// the texts go to the goal shown even if List4 has changed since.
bool NearAndFarGoals::Save_PodCeli()
{
    if (core::Goal_Key(Label36->text()).isEmpty())
        return true;   // no goal shown: nothing to keep
    stages_.setFileName(core::perTextFileName(Label36->text(), QStringLiteral(".ini")));
    if (!stages_.file().readForCurrentUser())
        return true;   // the stages shown are not the current user's
    QStringList texts;
    for (int i = 0; i < StageCells; ++i)
        texts << stageText(i);
    return stages_.save(texts);
}

void NearAndFarGoals::XpB54_Click()
{
    if (!Save_PodCeli())
        return;
    // The index may move only after the save, since Tab_156 clears all nine cells before it reads
    // the next goal.
    ++Far_Goal_Index;
    Tab_156();
}

void NearAndFarGoals::XpB55_Click()
{
    if (Save_PodCeli())
        f02_.ATab->setTab(Page::NearAndFarGoals);
}

void NearAndFarGoals::XpB56_Click()
{
    if (Save_PodCeli())
        f02_.XpB79_Click();
}

void NearAndFarGoals::Cal1_Click(int index)
{
    if (index >= 0 && index < 3)
        f02_.showCalendar(7 + index);
}

void NearAndFarGoals::SD1_Click(int index)
{
    if (index == 1) {
        core::Save_Doc(runtime_, export_texts::NearAndFarGoalsTitle,
                       export_texts::nearAndFarGoals(listItems(List3), listItems(List4), listItems(List5)));
    } else if (index == 2) {
        Save_PodCeli();
        // The far goals walked so far, never past the end of the list.
        const QStringList farGoals = listItems(List4).mid(0, qMax(0, Far_Goal_Index + 1));
        // With Far_Goal_Index 1 the first two far goals are exported; goals not yet reached are
        // left out.
        core::Save_Doc(runtime_, export_texts::FarGoalStagesTitle,
                       export_texts::farGoalStages(export_texts::goalsWithFiles(
                           runtime_.state().User_Dir, farGoals, GoalCaption, 3, QStringLiteral(".ini"), StageCells)));
    }
}

void NearAndFarGoals::currentUserChanged()
{
    // Also raises generation_, so term questions waiting for the previous user are not asked.
    clearLists();
    mainGoals_.forget();
    nearGoals_.forget();
    farGoals_.forget();
    stages_.forget();
    // Until fill runs again, saveGoals finds no folder here and leaves the new user's goal files
    // untouched.
    filledFor_.clear();
    Far_Goal_Index = 0;
    Label36->clear();
    for (int i = 0; i < StageCells; ++i)
        setStageText(i, QString());
    // The date cells have just been emptied, so every stage needs its button again, by the same
    // rule as in Tab_156.
    for (platform::CaptionButton *button : Cal1)
        button->show();
}

} // namespace goals
