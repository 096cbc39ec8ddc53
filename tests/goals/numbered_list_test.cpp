/*
 * Drives goals::NumberedList through a real QListWidget and four buttons and checks that the
 * numbers in front of the goals keep matching their places after a move, a deletion, an edit or an
 * addition. The fixture fills the list first and then hands list and buttons to the object under
 * test. Tests pick rows through select(), call the object's methods directly instead of clicking,
 * and read the outcome from items(), the selection and the buttons' enabled states. Answers to
 * questions have to be queued before the call that asks.
 */
#include "goals/numbered_list.h"
#include "support/test_program.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Page 4's list with its buttons, holding twelve numbered goals.
class NumberedList : public testing::Test {
protected:
    void SetUp() override
    {
        list.addItems(twelve());
        numbered = std::make_unique<goals::NumberedList>(test.program(), &list,
                                                         goals::NumberedList::Buttons{{&up, &down, &remove, &edit}, &up, &down});
    }

    static QStringList twelve()
    {
        QStringList items;
        // QString::arg fills both %1 marks with the same value. The number after the word
        // therefore records where a goal started and still tells it apart once the number in front
        // has changed.
        for (int i = 1; i <= 12; ++i)
            items << QStringLiteral("%1. Цель %1").arg(i);
        return items;
    }

    void select(std::initializer_list<int> rows)
    {
        // ClearAndSelect drops the previous selection, then the loop adds the further rows, which
        // takes a list mode that permits several selected items. rows must not be empty, because
        // its first element is read here.
        list.setCurrentRow(*rows.begin(), QItemSelectionModel::ClearAndSelect);
        for (int row : rows)
            list.item(row)->setSelected(true);
    }

    QStringList items() const { return numbered->items(); }

    TestProgram test;
    QListWidget list;
    QPushButton up, down, remove, edit;
    std::unique_ptr<goals::NumberedList> numbered;
};

TEST(NumberedItems, RenumberingStripsEveryLeadingDigit)
{
    // Digits alone are exchanged; the point and the blank stay part of the item. "123. Цель" with
    // 7 loses three digits and keeps ". Цель", while "Без номера" has none to lose and gets the 2
    // directly in front.
    const std::tuple<QString, int, QString> cases[] = {
        {"3. Цель", 4, "4. Цель"},
        {"9. Цель", 10, "10. Цель"},
        {"10. Цель", 9, "9. Цель"},
        {"123. Цель", 7, "7. Цель"},
        {"12. 2024 год", 3, "3. 2024 год"},   // digits after the point are the goal's
        {"", 2, "2"},                         // damaged lines get a number and nothing else
        {"5", 1, "1"},
        {"Без номера", 2, "2Без номера"},
    };
    for (const auto &[item, number, renumbered] : cases)
        EXPECT_EQ(goals::renumberedItem(item, number), renumbered) << item.toStdString();
    EXPECT_EQ(goals::itemEditText("12. Цель"), QStringLiteral(" Цель"));   // a two-digit number leaves the blank
    EXPECT_EQ(goals::itemEditText("3. Цель"), QStringLiteral("Цель"));
    EXPECT_EQ(goals::itemEditText("7"), QString());
}

TEST_F(NumberedList, MovesAcrossTheTwoDigitBoundary)
{
    struct Case {
        int row;
        bool upward;
        // Upper row of the pair that changes places; first is expected there and second in the row
        // below. For row 11 moved up this is 10: goal 12 takes number 11 and goal 11 takes number
        // 12.
        int firstChanged;
        QString first;
        QString second;
        int selected;
    };
    const Case cases[] = {
        {11, true, 10, "11. Цель 12", "12. Цель 11", 10},
        {9, true, 8, "9. Цель 10", "10. Цель 9", 8},
        {8, false, 8, "9. Цель 10", "10. Цель 9", 9},
        {10, false, 10, "11. Цель 12", "12. Цель 11", 11},
        {1, true, 0, "1. Цель 2", "2. Цель 1", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        numbered->fill(twelve());
        select({c.row});
        c.upward ? numbered->moveUp() : numbered->moveDown();
        QStringList expected = twelve();
        expected[c.firstChanged] = c.first;
        expected[c.firstChanged + 1] = c.second;
        EXPECT_EQ(items(), expected);
        EXPECT_EQ(list.currentRow(), c.selected);
        EXPECT_EQ(list.selectedItems().size(), 1);
        EXPECT_EQ(up.isEnabled(), c.selected != 0);
        EXPECT_EQ(down.isEnabled(), c.selected != 11);
        EXPECT_TRUE(remove.isEnabled());
    }
}

TEST_F(NumberedList, TheEndsCannotMoveFurther)
{
    select({0});
    EXPECT_FALSE(up.isEnabled());
    EXPECT_TRUE(down.isEnabled());
    // Called directly although its button is disabled: the method itself has to leave the top item
    // alone. The comparison at the end covers this call and the one for the bottom item.
    numbered->moveUp();
    select({11});
    EXPECT_TRUE(up.isEnabled());
    EXPECT_FALSE(down.isEnabled());
    numbered->moveDown();
    EXPECT_EQ(items(), twelve());
}

TEST_F(NumberedList, AnItemNoLongerSelectedIsNotActedOn)
{
    select({2});
    ASSERT_TRUE(up.isEnabled());
    list.item(2)->setSelected(false);   // a second ctrl-click: still the current item
    ASSERT_EQ(list.currentRow(), 2);
    EXPECT_FALSE(up.isEnabled());
    EXPECT_FALSE(down.isEnabled());
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_FALSE(remove.isEnabled());
    numbered->moveUp();
    numbered->moveDown();
    numbered->edit();      // no box: nothing to edit
    numbered->DblClick();
    EXPECT_EQ(items(), twelve());
    EXPECT_TRUE(test.dialogs().boxes().empty());
}

TEST_F(NumberedList, DeletingRenumbersWhatRemainsAndDisablesTheButtons)
{
    select({2});
    numbered->deleteSelected();
    QStringList expected;
    for (int i = 1; i <= 12; ++i) {
        // Goal 3 is left out and expected.size() + 1 supplies the next free number, so goal 4 is
        // expected as "3. Цель 4".
        if (i != 3)
            expected << QStringLiteral("%1. Цель %2").arg(expected.size() + 1).arg(i);
    }
    EXPECT_EQ(items(), expected);
    EXPECT_EQ(items()[2], QStringLiteral("3. Цель 4"));
    EXPECT_EQ(items().last(), QStringLiteral("11. Цель 12"));
    for (QPushButton *button : {&up, &down, &remove, &edit})
        EXPECT_FALSE(button->isEnabled());

    numbered->fill(twelve());
    // Rows 0, 8, 9 and 11 hold goals 1, 9, 10 and 12. They go in one call, so removing one row
    // must not shift the choice of the others; goals 2 to 8 and 11 remain, numbered 1 to 8.
    select({0, 8, 9, 11});
    numbered->deleteSelected();
    EXPECT_EQ(items(), (QStringList{"1. Цель 2", "2. Цель 3", "3. Цель 4", "4. Цель 5", "5. Цель 6", "6. Цель 7",
                                    "7. Цель 8", "8. Цель 11"}));

    numbered->fill({"", "7", "3. Цель"});   // lines a damaged file can bring
    select({0});
    numbered->deleteSelected();
    EXPECT_EQ(items(), (QStringList{"1", "2. Цель"}));
}

TEST_F(NumberedList, EditingReplacesTheTextUnderItsNumber)
{
    struct Case {
        int row;
        QString answer;
        QString result;
    };
    const Case cases[] = {
        {11, "Новая цель", "12. Новая цель"},
        {0, "С запятой, и \"кавычками\"", "1. С запятой, и \"кавычками\""},
        {4, "   ", "5.    "},        // blanks only are accepted
        {11, " Цель 12", "12.  Цель 12"},   // keeping the default of a two-digit item
        {3, "", "4. Цель 4"},        // Cancel or an empty answer: unchanged
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        numbered->fill(twelve());
        select({c.row});
        // The answer must be waiting before edit() opens its box. The result is number, point,
        // blank and the answer unaltered: three blanks for row 4 give "5." and four blanks.
        test.dialogs().answerText(c.answer);
        numbered->edit();
        EXPECT_EQ(items()[c.row], c.result);
        EXPECT_EQ(test.dialogs().boxes().back().text, QStringLiteral("Отредактируйте текст цели:"));
    }
    EXPECT_TRUE(test.dialogs().allAnswersUsed());
}

TEST_F(NumberedList, DoubleClickAsksFirstAndNoEditsNothing)
{
    select({9});
    test.dialogs().answerNo();
    numbered->DblClick();
    EXPECT_EQ(items(), twelve());
    test.dialogs().answerYes();
    test.dialogs().answerText(QStringLiteral("Другая"));
    numbered->DblClick();
    EXPECT_EQ(items()[9], QStringLiteral("10. Другая"));
    EXPECT_EQ(test.dialogs().texts(), (QStringList{"Редактировать запись?", "Редактировать запись?",
                                                   "Отредактируйте текст цели:"}));

    numbered->fill(twelve());   // nothing selected: no question, no edit
    numbered->DblClick();
    numbered->edit();
    EXPECT_EQ(items(), twelve());
    EXPECT_TRUE(test.dialogs().allAnswersUsed());
}

TEST_F(NumberedList, AddingAppendsUnderTheNextNumber)
{
    test.dialogs().answerText(QStringLiteral("Тринадцатая"));
    // An empty answer adds nothing, so two calls take the list from 12 items to 13.
    test.dialogs().answerText(QString());
    numbered->add();
    numbered->add();
    ASSERT_EQ(items().size(), 13);
    EXPECT_EQ(items().last(), QStringLiteral("13. Тринадцатая"));
    EXPECT_EQ(test.dialogs().boxes().front().text, QStringLiteral("Введите текст:"));
}

TEST_F(NumberedList, FillingLeavesNothingSelectedAndTheButtonsDisabled)
{
    select({4});
    // Shows that the button was on before fill(), so its disabled state afterwards is a real
    // change.
    EXPECT_TRUE(edit.isEnabled());
    numbered->fill({"1. Одна"});
    EXPECT_TRUE(list.selectedItems().isEmpty());
    for (QPushButton *button : {&up, &down, &remove, &edit})
        EXPECT_FALSE(button->isEnabled());
}

} // namespace
