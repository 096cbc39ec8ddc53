/*
 * Exercises sorting the main goals into near and far ones on page 6 and writing down the stages of
 * the far ones on page 9. Goals go from List2 into List3 or List4 by synthetic drag and drop
 * events, List5 holds the term of the far goal in the same row, and leaving the page writes
 * blizhceli.ini and dalceli.ini. The term is asked only when the event loop runs after the drop,
 * so the tests queue an answer and then process events. Page 9 walks through the far goals in
 * turn, keeping the stages in a file named after the goal's text.
 */
#include "core/coded_lines.h"
#include "goals/goal_drag.h"
#include "goals/goals_fixture.h"
#include "goals/main_goals_file.h"
#include "goals/near_and_far_goals.h"
#include "goals/reading_links.h"
#include "platform/caption_button.h"
#include "support/list_texts.h"
#include "support/no_file_growth.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QMouseEvent>

#include <memory>

namespace {

using goals::NearAndFarGoals;

// What a drop onto a list does, as the windowing system delivers it: the
// enter, then the drop, to the list's viewport.
void drop(QListWidget *list, QMimeData *data)
{
    // sendEvent handles both events before it returns, so the caller keeps ownership of the data
    // and may delete it straight afterwards.
    QWidget *viewport = list->viewport();
    const QPoint at = viewport->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &dropped);
}

// The mouse events of a click, and of a double click as the windowing system
// delivers it: press, release, press, double click, release.
void mouse(QWidget *widget, QPoint at, std::initializer_list<QEvent::Type> types)
{
    const QPointF global = widget->mapToGlobal(QPointF(at));
    for (QEvent::Type type : types) {
        // Qt reports the buttons still down after the event, so a release carries none while a
        // press or double click carries the left one.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}
void click(QWidget *widget, QPoint at) { mouse(widget, at, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}); }
void doubleClick(QWidget *widget, QPoint at)
{
    mouse(widget, at, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                       QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
}

TEST(TermWording, TheNumberAndItsLastDigitChooseTheWord)
{
    // A last digit of 1 gives the first form (21), 2 to 4 the second (22), other digits the third,
    // and the numbers 11 to 19 take the third whatever their last digit. That exception is for the
    // whole number, so 111 is not under it. Digits with something between them, as in 2.5 or 1 5,
    // take the third form as typed. A term that already has its word is kept, and empty, zero,
    // negative or non-numeric input becomes one year.
    const std::pair<const char *, const char *> cases[] = {
        {"1", "1 год"},       {"21", "21 год"},     {"111", "111 год"},   {"4", "4 года"},
        {"22", "22 года"},    {"5", "5 лет"},       {"10", "10 лет"},     {"20", "20 лет"},
        {"2.5", "2.5 лет"},   {"11", "11 лет"},     {"12", "12 лет"},     {"14", "14 лет"},
        {"19", "19 лет"},     {"1 5", "1 5 лет"},   {"12 лет", "12 лет"}, {"3 года", "3 года"},
        {"", "1 год"},        {"abc", "1 год"},     {"0", "1 год"},       {"-3", "1 год"},
        {"3", "3 года"},      {"+7", "+7 лет"},
    };
    for (const auto &[answer, term] : cases)
        EXPECT_EQ(goals::wordTerm(QString::fromUtf8(answer)), QString::fromUtf8(term)) << answer;
}

class NearAndFar : public GoalsTest {
protected:
    void SetUp() override
    {
        GoalsTest::SetUp();
        becomeUser("Мария");
        // Page 6 is refused without stored main goals, so they are written before a test can call
        // open().
        storeGoals({"1. Дом у моря", "2. Новая работа", "3. Здоровье"});
        f02().XpB15_Click();
    }

    NearAndFarGoals &room() { return f02().nearAndFarGoals(); }
    QString file(const QString &name) { return userDir("Мария") + '/' + name; }
    void storeGoals(const QStringList &items) { putBytes(goals::mainGoalsPath(userDir("Мария")), codedLines(items)); }
    void open()
    {
        f02().XpB7_Click();
        // A failed ASSERT in a helper ends the helper only; the test that called open() goes on.
        ASSERT_EQ(page(), 6);
    }
    // The data of a drag of the main goal in the row, as the list of main goals makes it.
    std::unique_ptr<QMimeData> dragOf(int row)
    {
        QAbstractItemModel *model = room().List2->model();
        // mimeData hands over a new object that the caller has to delete, hence the unique_ptr.
        return std::unique_ptr<QMimeData>(model->mimeData({model->index(row, 0)}));
    }
    // The temporary from dragOf lives to the end of the full expression, which covers both events.
    void dragInto(QListWidget *list, int row) { drop(list, dragOf(row).get()); }
    // A far goal dragged in, its term answered once the drop has ended.
    void dragFar(int row, const QString &term)
    {
        // Queued before the drop, because the question comes up inside processEvents and takes the
        // answer that is waiting.
        test().dialogs().answerText(term);
        dragInto(room().List4, row);
        QApplication::processEvents();
    }
};

TEST_F(NearAndFar, OpeningFillsTheListsFromTheFiles)
{
    putBytes(file("blizhceli.ini"), codedLines({"2. Новая работа"}) + "@@@@\r\n");
    // A last goal without its term line gets an empty term.
    putBytes(file("dalceli.ini"), codedLines({"1. Дом у моря", "3 года", "3. Здоровье"}));
    open();
    EXPECT_EQ(texts(room().List2), (QStringList{"1. Дом у моря", "2. Новая работа", "3. Здоровье"}));
    EXPECT_EQ(texts(room().List3), (QStringList{"2. Новая работа", ""}));
    EXPECT_EQ(texts(room().List4), (QStringList{"1. Дом у моря", "3. Здоровье"}));
    // List4 and List5 match row by row: the three lines in the file make two goals and two terms,
    // the second term empty.
    EXPECT_EQ(texts(room().List5), (QStringList{"3 года", ""}));

    // Opening again shows the files anew, not what the lists held.
    room().List3->addItem("лишнее");
    QFile::remove(file("dalceli.ini"));
    open();
    EXPECT_EQ(room().List3->count(), 2);
    EXPECT_EQ(room().List4->count(), 0);
    EXPECT_EQ(room().List5->count(), 0);
}

TEST_F(NearAndFar, DroppedMainGoalsAreAddedOnceAndOnlyFromTheMainGoalsList)
{
    open();
    dragInto(room().List3, 1);
    dragInto(room().List3, 1);
    EXPECT_EQ(texts(room().List3), QStringList{"2. Новая работа"});
    // Another letter case is the same goal.
    room().List3->item(0)->setText("2. НОВАЯ РАБОТА");
    dragInto(room().List3, 1);
    EXPECT_EQ(room().List3->count(), 1);

    // The data says which rows, in ascending order.
    room().List2->setCurrentRow(2);
    EXPECT_EQ(static_cast<goals::GoalDragData *>(dragOf(2).get())->rows(), "2");

    // Plain text, the program's type from another source, and rows that are none add nothing.
    QMimeData plain;
    plain.setText("0");
    drop(room().List3, &plain);
    QMimeData plainRows;
    plainRows.setText("0|2");
    drop(room().List4, &plainRows);
    QListWidget stranger;
    stranger.addItem("1. Чужая цель");
    // Of the right type and with a valid row, but its source is not List2; the source decides, not
    // the text.
    goals::GoalDragData foreign(&stranger, "0");
    drop(room().List3, &foreign);
    // Qt's number conversion gives 0 on failure, so text such as x must not pass for row 0, which
    // is the first main goal.
    for (const char *rows : {"7", "-1", "x", "", "1|", "0x1"}) {
        goals::GoalDragData garbage(room().List2, rows);
        drop(room().List3, &garbage);
    }
    QApplication::processEvents();
    EXPECT_EQ(texts(room().List3), QStringList{"2. НОВАЯ РАБОТА"});
    EXPECT_EQ(room().List4->count(), 0);
    EXPECT_EQ(room().List5->count(), 0);

    // Rows out of range are skipped, the others taken in order, at the end.
    goals::GoalDragData some(room().List2, "9|2|0");
    drop(room().List3, &some);
    // List2 has rows 0 to 2, so 9 is skipped; 2 and then 0 add "3. Здоровье" before "1. Дом у
    // моря", the order of the data and not of the main list.
    EXPECT_EQ(texts(room().List3), (QStringList{"2. НОВАЯ РАБОТА", "3. Здоровье", "1. Дом у моря"}));
}

TEST_F(NearAndFar, AFarGoalsTermIsAskedOnceTheDropHasEnded)
{
    open();
    dragInto(room().List3, 0);   // a goal may be near and far at once
    dragInto(room().List4, 0);
    // Nothing is asked yet although the goal is already in List4, so an answer queued only now is
    // still in time.
    EXPECT_TRUE(test().dialogs().boxes().empty());
    EXPECT_EQ(texts(room().List4), QStringList{"1. Дом у моря"});
    test().dialogs().answerText("12");
    QApplication::processEvents();
    ASSERT_EQ(test().dialogs().boxes().size(), 1u);
    EXPECT_EQ(test().dialogs().boxes()[0].text,
              "Введите для цели 'Дом у моря' допустимые сроки реализации (годы):");
    EXPECT_EQ(texts(room().List5), QStringList{"12 лет"});

    dragInto(room().List4, 0);
    QApplication::processEvents();
    EXPECT_EQ(test().dialogs().boxes().size(), 1u);
    dragFar(2, "");   // Cancel
    // Cancel gives an empty answer, which the wording turns into "1 год" as in the table of terms;
    // the goal stays in the list with it.
    EXPECT_EQ(texts(room().List5), (QStringList{"12 лет", "1 год"}));
    EXPECT_EQ(texts(room().List3), QStringList{"1. Дом у моря"});
}

TEST_F(NearAndFar, AChangeOfUserBeforeTheTermQuestionCancelsIt)
{
    open();
    // Leaves a question pending. No answer is queued, since the change of user has to drop both
    // the question and the row.
    dragInto(room().List4, 1);
    becomeUser("Борис");
    QApplication::processEvents();
    EXPECT_TRUE(test().dialogs().boxes().empty());
    EXPECT_EQ(room().List4->count(), 0);
    EXPECT_EQ(room().List5->count(), 0);
}

TEST_F(NearAndFar, ClickingAGoalEditsOrRemovesIt)
{
    open();
    dragInto(room().List3, 0);
    dragFar(1, "3");
    dragFar(2, "5");

    // No changes nothing; Yes with a text replaces it as typed, without renumbering.
    test().dialogs().answerNo();
    emit room().List3->itemClicked(room().List3->item(0));
    // Yes leads to a second box for the new text, so a change takes two queued answers and No only
    // one.
    test().dialogs().answerYes();
    test().dialogs().answerText("7. Дом в горах");
    emit room().List3->itemClicked(room().List3->item(0));
    EXPECT_EQ(texts(room().List3), QStringList{"7. Дом в горах"});
    EXPECT_EQ(test().dialogs().boxes().back().text, NearAndFarGoals::EditPrompt);

    // Clearing a far goal takes its term with it.
    test().dialogs().answerYes();
    test().dialogs().answerText("");
    emit room().List4->itemClicked(room().List4->item(0));
    EXPECT_EQ(texts(room().List4), QStringList{"3. Здоровье"});
    // The far goals were "2. Новая работа" with 3 years and "3. Здоровье" with 5. Taking row 0 out
    // of both lists leaves the 5 years beside the goal they were given for.
    EXPECT_EQ(texts(room().List5), QStringList{"5 лет"});
}

TEST_F(NearAndFar, ATermChangesOnAClickAndADoubleClickAsksOnce)
{
    open();
    dragFar(0, "3");
    test().dialogs().answerNo();
    emit room().List5->itemClicked(room().List5->item(0));
    EXPECT_EQ(texts(room().List5), QStringList{"3 года"});

    test().dialogs().answerYes();
    test().dialogs().answerText("2 десятилетия");
    emit room().List5->itemClicked(room().List5->item(0));
    EXPECT_EQ(texts(room().List5), QStringList{"2 десятилетия"});
    EXPECT_EQ(test().dialogs().boxes().back().text, NearAndFarGoals::TermPrompt);

    // A real double click on the term.
    f02().resize(800, 600);
    f02().show();
    f02().ATab->setTab(6);
    // The list has to be visible and laid out by now; otherwise visualItemRect gives no place that
    // the clicks could hit.
    QApplication::processEvents();
    const size_t before = test().dialogs().boxes().size();
    test().dialogs().answerYes();
    test().dialogs().answerText("21");
    const QPoint at = room().List5->visualItemRect(room().List5->item(0)).center();
    doubleClick(room().List5->viewport(), at);
    QApplication::processEvents();
    // The two boxes are one question and one text input: the two presses of a double click may not
    // ask twice.
    EXPECT_EQ(test().dialogs().boxes().size(), before + 2);
    EXPECT_EQ(texts(room().List5), QStringList{"21 год"});
    // A later single click asks again.
    test().dialogs().answerNo();
    click(room().List5->viewport(), at);
    EXPECT_EQ(test().dialogs().boxes().size(), before + 3);
}

TEST_F(NearAndFar, LeavingThePageWritesTheFirstFiveGoalsWithTheirTerms)
{
    open();
    // Back with No writes nothing; with Yes on empty lists two empty files.
    test().dialogs().answerNo();
    room().XpB46->click();
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(fileBytes(file("blizhceli.ini")), "<missing>");
    EXPECT_EQ(fileBytes(file("dalceli.ini")), "<missing>");
    open();
    test().dialogs().answerYes();
    room().XpB46->click();
    EXPECT_EQ(fileBytes(file("blizhceli.ini")), QByteArray());
    EXPECT_EQ(fileBytes(file("dalceli.ini")), QByteArray());

    open();
    for (const char *goal : {"1. А", "2. Б", "", "3. В", "4. Г", "5. Д", "6. Е"})
        room().List3->addItem(QString::fromUtf8(goal));
    dragFar(0, "3");
    dragFar(1, "15");
    room().List4->addItem("");   // an emptied goal is no line
    room().List5->addItem("");
    room().List4->addItem("3. Здоровье");   // its term is still to be given
    room().XpB47->click();
    // The cut to five comes before empty rows are left out: of "1. А", "2. Б", an empty row, "3.
    // В" and "4. Г" four lines remain, and "5. Д" does not move up into the gap.
    EXPECT_EQ(fileBytes(file("blizhceli.ini")), codedLines({"1. А", "2. Б", "3. В", "4. Г"}));
    // An empty goal is left out together with its term, whereas a goal with an empty term keeps an
    // empty line for it, or the pairs in the file would shift.
    EXPECT_EQ(fileBytes(file("dalceli.ini")),
              codedLines({"1. Дом у моря", "3 года", "2. Новая работа", "15 лет", "3. Здоровье", ""}));
    EXPECT_EQ(page(), 9);
}

TEST_F(NearAndFar, SixNearGoalsKeepFiveAndAFailedWriteKeepsTheOldFiles)
{
    open();
    for (const char *goal : {"1. А", "2. Б", "3. В", "4. Г", "5. Д", "6. Е"})
        room().List3->addItem(QString::fromUtf8(goal));
    test().dialogs().answerYes();
    room().XpB46->click();
    EXPECT_EQ(fileBytes(file("blizhceli.ini")), codedLines({"1. А", "2. Б", "3. В", "4. Г", "5. Д"}));

    open();
    // Five goals were read back, so this is the sixth row. It is still there after the failed
    // write, which shows that the list on the page is not cut along with what goes to the file.
    room().List3->addItem("7. Ж");
    dragFar(0, "3");
    const QByteArray near = fileBytes(file("blizhceli.ini"));
    test().dialogs().answerOk();
    test().dialogs().answerOk();
    {
        NoFileGrowth full;
        room().XpB47->click();
    }
    ASSERT_EQ(test().dialogs().boxes().size(), 4u);   // the question, the term, then both files
    // Two critical boxes: a failure with the first file does not stop the attempt on the second.
    EXPECT_EQ(test().dialogs().boxes()[2].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(test().dialogs().boxes()[3].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(page(), 6);
    EXPECT_EQ(fileBytes(file("blizhceli.ini")), near);
    EXPECT_EQ(room().List3->count(), 6);
}

TEST_F(NearAndFar, WithoutFarGoalsTheWalkGoesToTheCheckForInnerBlocks)
{
    open();
    room().XpB47->click();
    EXPECT_EQ(page(), 16);
}

TEST_F(NearAndFar, TheStagesOfEachFarGoalInTurn)
{
    open();
    dragFar(0, "3");
    room().XpB47->click();
    ASSERT_EQ(page(), 9);
    EXPECT_EQ(room().Label36->text(), "Цель: Дом у моря");
    EXPECT_TRUE(room().XpB54->isHidden());
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(room().Cal1[k]->isHidden());

    // A stage file with the first date only: that date shows, its button goes.
    const QString stageFile = file(core::perTextFileName("Цель: Дом у моря", ".ini"));
    // The page was filled before this file existed, so its cells are still empty and the press
    // below writes them over the date.
    putBytes(stageFile, codedLines({"03.03.08"}));
    room().XpB55->click();   // writes the stages shown: nine empty lines
    EXPECT_EQ(page(), 6);
    EXPECT_EQ(fileBytes(stageFile), QByteArray("\r\n").repeated(9));
    putBytes(stageFile, codedLines({"03.03.08"}));
    dragFar(1, "5");
    room().XpB47->click();
    // Read from the file this time: its one line fills cell 0. XpB54 is now shown because a second
    // far goal follows this one.
    EXPECT_EQ(room().stageText(0), "03.03.08");
    EXPECT_TRUE(room().Cal1[0]->isHidden());
    EXPECT_FALSE(room().Cal1[1]->isHidden());
    EXPECT_FALSE(room().Cal1[2]->isHidden());
    EXPECT_FALSE(room().XpB54->isHidden());

    // Typed stages are kept with CR LF line breaks, the next goal starts empty.
    room().setStageText(1, "Найти участок\nКупить");
    room().XpB54->click();
    // The line break sits inside one coded line, so the file keeps its nine lines, one for each
    // stage cell.
    EXPECT_EQ(fileBytes(stageFile), codedLines({"03.03.08", "Найти участок\r\nКупить", "", "", "", "", "", "", ""}));
    EXPECT_EQ(room().Label36->text(), "Цель: Новая работа");
    EXPECT_EQ(room().Far_Goal_Index, 1);
    EXPECT_TRUE(room().XpB54->isHidden());
    for (int i = 0; i < NearAndFarGoals::StageCells; ++i)
        EXPECT_EQ(room().stageText(i), "");
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(room().Cal1[k]->isHidden());
    room().XpB56->click();
    EXPECT_EQ(page(), 16);
    EXPECT_TRUE(QFileInfo::exists(file(core::perTextFileName("Цель: Новая работа", ".ini"))));
}

TEST_F(NearAndFar, AFailedWriteOfTheStagesIsToldAndThePageStays)
{
    open();
    dragFar(0, "3");
    dragFar(1, "4");
    room().XpB47->click();
    room().setStageText(2, "задуманное");
    test().dialogs().answerOk();
    {
        NoFileGrowth full;
        room().XpB54->click();
    }
    EXPECT_EQ(test().dialogs().boxes().back().icon, platform::MessageIcon::Critical);
    // The index, heading and cells move on only after a successful write, so the typed text is
    // still there to be saved again.
    EXPECT_EQ(room().Far_Goal_Index, 0);
    EXPECT_EQ(room().Label36->text(), "Цель: Дом у моря");
    EXPECT_EQ(room().stageText(2), "задуманное");
    EXPECT_FALSE(QFileInfo::exists(file(core::perTextFileName("Цель: Дом у моря", ".ini"))));
}

TEST_F(NearAndFar, GoalsAlikeInTheirFirstSixtyCharactersShareOneStageFile)
{
    // With the six characters of "Цель: " in front the texts agree for 63 characters, past the
    // sixty that count, and differ only after them.
    const QString common = QString(57, QChar(u'ж'));
    storeGoals({"1. " + common + "один", "2. " + common + "два"});
    open();
    dragFar(0, "3");
    dragFar(1, "4");
    room().XpB47->click();
    room().setStageText(2, "общее");
    room().XpB54->click();
    // The second goal reads the file the first one has just written.
    EXPECT_EQ(room().stageText(2), "общее");
}

TEST_F(NearAndFar, TheLinkBackFillsThePageOnlyWhenItWasNotFilledForThisUser)
{
    putBytes(file("blizhceli.ini"), codedLines({"2. Новая работа"}));
    putBytes(file("dalceli.ini"), codedLines({"1. Дом у моря", "3 года"}));
    const goals::ReadingLink *link = goals::findReadingLink("Label87");
    ASSERT_NE(link, nullptr);
    goals::followReadingLink(program(), f02(), *link);
    EXPECT_EQ(page(), 6);
    EXPECT_EQ(texts(room().List3), QStringList{"2. Новая работа"});
    // Stands for unsaved work: following the link again must not refill the page and lose it.
    room().List3->addItem("набрано");
    goals::followReadingLink(program(), f02(), *link);
    EXPECT_EQ(room().List3->count(), 2);   // as it was left

    // Another user: the page shows that user's goals, and going on writes them back unchanged.
    becomeUser("Борис");
    const QString boris = userDir("Борис");
    putBytes(goals::mainGoalsPath(boris), codedLines({"1. Книга"}));
    putBytes(boris + "/blizhceli.ini", codedLines({"1. Книга"}));
    putBytes(boris + "/dalceli.ini", codedLines({"1. Книга", "10 лет"}));
    const QByteArray nearBefore = fileBytes(boris + "/blizhceli.ini");
    const QByteArray farBefore = fileBytes(boris + "/dalceli.ini");
    // The page counts as not filled again once the user changes. Were it shown empty instead, the
    // press of XpB47 below would store empty lists over this user's files.
    goals::followReadingLink(program(), f02(), *link);
    EXPECT_EQ(texts(room().List2), QStringList{"1. Книга"});
    EXPECT_EQ(texts(room().List4), QStringList{"1. Книга"});
    room().XpB47->click();
    EXPECT_EQ(fileBytes(boris + "/blizhceli.ini"), nearBefore);
    EXPECT_EQ(fileBytes(boris + "/dalceli.ini"), farBefore);
    EXPECT_EQ(room().Label36->text(), "Цель: Книга");
}

TEST_F(NearAndFar, AChangeOfUserEmptiesBothPages)
{
    open();
    dragFar(0, "3");
    room().XpB47->click();
    room().setStageText(3, "03.03.08");
    // Hidden by hand so that the reset has something to undo, as with the text typed into cell 3.
    room().Cal1[1]->hide();
    becomeUser("Борис");
    for (QListWidget *list : {static_cast<QListWidget *>(room().List2), static_cast<QListWidget *>(room().List3),
                              static_cast<QListWidget *>(room().List4), room().List5})
        EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(room().Label36->text(), "");
    EXPECT_EQ(room().Far_Goal_Index, 0);
    EXPECT_EQ(room().stageText(3), "");
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(room().Cal1[k]->isHidden());
    // The stages page left open writes nothing for the new user.
    test().dialogs().answerOk();   // the new user has no main goals
    room().XpB56->click();
    EXPECT_TRUE(QDir(userDir("Борис")).entryList(QDir::Files).isEmpty());
}

} // namespace
