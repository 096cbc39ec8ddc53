/*
 * Drives the pages on which the main goals are chosen, changed and stored, calling the window's
 * handlers or clicking its buttons and then comparing the page number, the lists and the exact
 * bytes of mainceli.ini. The fixture makes a named user current before it opens the goal block.
 * Answers to message boxes are queued before the click that raises them, because the box comes up
 * inside that click. File contents are compared in coded form, one coded line per goal.
 */
#include "core/text_coder.h"
#include "goals/goals_fixture.h"
#include "goals/goals_menu.h"
#include "goals/main_goals.h"
#include "goals/main_goals_file.h"
#include "goals/numbered_list.h"
#include "platform/caption_button.h"
#include "support/no_file_growth.h"

#include <QLabel>
#include <QListWidget>

namespace {

const QString NoGoals = QStringLiteral("Чтобы работать с целями необходимо сначала их обозначить в разделе "
                                       "'Выбираем ту цель, реализацией которой мы будем заниматься'");

QStringList numbered(std::initializer_list<const char *> texts)
{
    QStringList items;
    // The number is worked out before the item is appended, so the first text finds size 0 and
    // gets number 1.
    for (const char *text : texts)
        items << goals::numberedItem(int(items.size()) + 1, QString::fromUtf8(text));
    return items;
}

class MainGoals : public GoalsTest {
protected:
    void SetUp() override
    {
        GoalsTest::SetUp();
        // The user has to be current before the goal block opens: with nobody current that button
        // leads to the prompt on page 1, not to page 0.
        becomeUser("Мария");
        f02().XpB15_Click();
    }

    goals::MainGoals &room() { return f02().mainGoals(); }
    QString goalsFile() { return userDir("Мария") + "/mainceli.ini"; }
    void storeGoals(const QStringList &items) { putBytes(goals::mainGoalsPath(userDir("Мария")), codedLines(items)); }
    void selectAll(goals::NumberedList &list)
    {
        list.list()->setCurrentRow(0);
        list.list()->selectAll();
    }
};

TEST_F(MainGoals, TheFirstFiveWishesBecomeTheMainGoals)
{
    const QStringList seven = numbered({"Дом, у моря", "Работа", "\"Семья\"", "Здоровье", "Книга", "Шестая", "Седьмая"});
    room().showWishList(seven);
    ASSERT_EQ(page(), 4);
    room().XpB40->click();
    EXPECT_EQ(page(), 5);
    EXPECT_EQ(room().Label335->text(), f02().menu().XpB6->caption());
    EXPECT_EQ(room().List101->items(), seven.mid(0, 5));
    EXPECT_FALSE(room().XpB42->isEnabled());
    EXPECT_FALSE(room().XpB43->isEnabled());
    // Each goal is one coded line, the whole item, commas and quotes included.
    EXPECT_EQ(fileBytes(goalsFile()), codedLines(seven.mid(0, 5)));
}

TEST_F(MainGoals, ADamagedLineShownEmptyIsNoLineOnceTheGoalsAreStored)
{
    // The middle line cannot be decoded. It keeps its row as an empty item while shown, and the
    // save that XpB45 makes drops it. The third goal keeps its number 3, so storing does not
    // renumber.
    putBytes(goalsFile(), codedLines({"1. Первая"}) + "@@@@\r\n" + codedLines({"3. Третья"}));
    f02().XpB6_Click();
    ASSERT_EQ(room().List101->items(), (QStringList{"1. Первая", "", "3. Третья"}));
    room().XpB45->click();
    EXPECT_EQ(page(), 6);
    EXPECT_EQ(fileBytes(goalsFile()), codedLines({"1. Первая", "3. Третья"}));
    EXPECT_TRUE(goals::mainGoalsStored(userDir("Мария")));
}

TEST_F(MainGoals, TheStoredGoalsAreReadLineByLineUpToTheCaps)
{
    // The second case is a coded line cut after nine characters, with no line end: it still counts
    // as one line and shows empty. The third gives its length explicitly, because a literal that
    // starts with a zero byte would otherwise be taken as an empty string.
    const std::pair<QByteArray, QStringList> cases[] = {
        {core::Encode_Text("1. Цель").toLatin1() + "\r\n@@@@\r\n" + core::Encode_Text("3. Ещё").toLatin1(),
         {"1. Цель", "", "3. Ещё"}},
        {core::Encode_Text("1. Оборванная цель").toLatin1().left(9), {""}},
        {QByteArray("\x00\xff\r\n", 4), {""}},
    };
    for (const auto &[bytes, goals] : cases) {
        putBytes(goalsFile(), bytes);
        f02().XpB85_Click();
        EXPECT_EQ(room().List7->items(), goals);
    }
    // A file past the size cap is read only as far as the cap.
    putBytes(goalsFile(), core::Encode_Text("1. Первая").toLatin1() + "\r\n" + QByteArray(2 * 1024 * 1024, 'A')
                              + "\r\n" + core::Encode_Text("2. За пределом").toLatin1() + "\r\n");
    f02().XpB85_Click();
    // The filler makes the last line start more than two megabytes into the file, so the test
    // holds only while the size cap is below that. What the filler line itself shows as is left
    // open.
    const QStringList capped = room().List7->items();
    ASSERT_FALSE(capped.isEmpty());
    EXPECT_EQ(capped.first(), "1. Первая");
    EXPECT_FALSE(capped.contains("2. За пределом"));
    QByteArray manyLines;
    for (int i = 0; i < 500; ++i)
        manyLines += core::Encode_Text("цель").toLatin1() + "\r\n";
    putBytes(goalsFile(), manyLines);
    f02().XpB85_Click();
    // The 500 lines have to stay more than this cap, or the check would only prove that the whole
    // file was read.
    EXPECT_EQ(room().List7->items().size(), goals::MaxMainGoalLines);

    // No folder current: nothing is read, and no goals count as stored.
    state().User_Dir.clear();
    // The file with 500 lines still lies in the user's folder, so an empty list shows that it was
    // not read and that the earlier items were cleared.
    f02().XpB85_Click();
    EXPECT_TRUE(room().List7->items().isEmpty());
    EXPECT_FALSE(goals::mainGoalsStored(state().User_Dir));
}

TEST_F(MainGoals, AFailedSaveIsReportedAndTheListStaysOnItsPage)
{
    storeGoals(numbered({"Старая цель"}));
    const QByteArray before = fileBytes(goalsFile());
    room().showWishList(numbered({"Новая цель", "Вторая"}));
    test().dialogs().answerOk();
    {
        // The limit on file growth lasts to the end of this block, so it is lifted before the
        // checks. The old bytes have to survive, so a failed save may not empty the file first.
        NoFileGrowth full;
        room().XpB40->click();
    }
    ASSERT_EQ(test().dialogs().boxes().size(), 1u);
    EXPECT_EQ(test().dialogs().boxes()[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(page(), 4);
    EXPECT_EQ(room().List1->items(), numbered({"Новая цель", "Вторая"}));
    EXPECT_EQ(fileBytes(goalsFile()), before);
}

TEST_F(MainGoals, NoGoalsLeftOnTheWishListGivesTheMessageAndStays)
{
    room().showWishList(numbered({"Один", "Два"}));
    selectAll(*room().List1);
    room().XpB37->click();
    test().dialogs().answerOk();
    room().XpB40->click();
    EXPECT_EQ(test().dialogs().texts(), QStringList{NoGoals});
    EXPECT_EQ(page(), 4);
    // An empty file, not a missing one: fileBytes gives "<missing>" for a file that does not
    // exist. The emptied list is therefore written even though the step is refused.
    EXPECT_EQ(fileBytes(goalsFile()), QByteArray());
}

TEST_F(MainGoals, TheStepsAfterTheWishesNeedStoredGoals)
{
    struct Case {
        void (goals::F02::*press)();
        int page;
    };
    const Case cases[] = {
        {&goals::F02::XpB6_Click, 5}, {&goals::F02::XpB7_Click, 6}, {&goals::F02::XpB8_Click, 7},
        {&goals::F02::XpB79_Click, 16},
    };
    // Each press is tried with the file missing, empty and filled. The first two are refused,
    // which over four presses makes the eight messages counted at the end.
    for (const Case &c : cases) {
        QFile::remove(goalsFile());
        f02().ATab->setTab(0);
        test().dialogs().answerOk();
        (f02().*c.press)();
        EXPECT_EQ(page(), 0);
        putBytes(goalsFile(), QByteArray());   // empty counts as none
        test().dialogs().answerOk();
        (f02().*c.press)();
        EXPECT_EQ(page(), 0);
        storeGoals({"1. Цель"});
        (f02().*c.press)();
        EXPECT_EQ(page(), c.page);
    }
    EXPECT_EQ(test().dialogs().texts(), QStringList(8, NoGoals));
}

TEST_F(MainGoals, LeavingPage5WithNoKeepsTheFileButTheListShowsTheChanges)
{
    storeGoals(numbered({"Первая", "Вторая"}));
    f02().XpB6_Click();
    room().List101->list()->setCurrentRow(0);
    room().XpB43->click();
    test().dialogs().answerNo();
    room().XpB44->click();
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(fileBytes(goalsFile()), codedLines(numbered({"Первая", "Вторая"})));
    // Removing the first goal renumbers the rest: the second item, number 2 before, now has number
    // 1. The answer No only skips the write, so the second press still has the change to save.
    EXPECT_EQ(room().List101->items(), numbered({"Вторая"}));

    test().dialogs().answerYes();
    room().XpB44->click();
    EXPECT_EQ(fileBytes(goalsFile()), codedLines(numbered({"Вторая"})));
    EXPECT_EQ(test().dialogs().texts(), QStringList(2, "Сохранить изменения на данной странице?"));
}

TEST_F(MainGoals, GoingOnFromPage5WithNoGoalsStaysThere)
{
    storeGoals(numbered({"Первая"}));
    f02().XpB6_Click();
    selectAll(*room().List101);
    room().XpB43->click();
    test().dialogs().answerOk();
    room().XpB45->click();
    EXPECT_EQ(page(), 5);
    EXPECT_EQ(fileBytes(goalsFile()), QByteArray());
}

TEST_F(MainGoals, TheEditPageReturnsWhereItWasOpenedFrom)
{
    struct Case {
        int returnCode;
        int page;
    };
    // Codes 7 to 10 lead to pages 7, 10, 11 and 0; the codes 0 and 3, which have no page of their
    // own, leave the edit page open.
    const Case cases[] = {{7, 7}, {8, 10}, {9, 11}, {10, 0}, {0, 8}, {3, 8}};
    for (const bool save : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "code " << c.returnCode << (save ? ", saved" : ""));
            storeGoals(numbered({"Первая", "Вторая", "Третья"}));
            f02().Udal_Izm(c.returnCode);
            ASSERT_EQ(page(), 8);
            EXPECT_EQ(room().Izm_Return, c.returnCode);
            room().List7->list()->setCurrentRow(1);
            test().dialogs().answerText(QStringLiteral("Иная"));
            room().XpB51->click();
            test().dialogs().answerMessage(save ? platform::MessageAnswer::Yes : platform::MessageAnswer::No);
            room().XpB53->click();
            EXPECT_EQ(test().dialogs().boxes().back().text, QStringLiteral("Сохранить изменения?"));
            EXPECT_EQ(page(), c.page);
            EXPECT_EQ(fileBytes(goalsFile()), codedLines(numbered({"Первая", save ? "Иная" : "Вторая", "Третья"})));
        }
    }
}

TEST_F(MainGoals, SavingAnEmptyEditListBeforeTheFirstWayStaysOnTheEditPage)
{
    storeGoals(numbered({"Первая"}));
    f02().Udal_Izm(7);
    selectAll(*room().List7);
    room().XpB52->click();
    EXPECT_FALSE(room().XpB51->isEnabled());
    // Two boxes follow one click: the question whether to save, then the message that no goals are
    // left. With goals in the list code 7 would lead to page 7.
    test().dialogs().answerYes();
    test().dialogs().answerOk();
    room().XpB53->click();
    EXPECT_EQ(test().dialogs().texts().last(), NoGoals);
    EXPECT_EQ(page(), 8);
}

TEST_F(MainGoals, TheEditPageFromTheHiddenBenefitsReadsWhatThereIs)
{
    // Unlike the steps to pages 5, 6, 7 and 16, this way in does not ask for stored goals; with no
    // file the page opens with an empty list.
    f02().XpB85_Click();
    EXPECT_EQ(page(), 8);
    EXPECT_EQ(room().Izm_Return, 10);
    EXPECT_TRUE(room().List7->items().isEmpty());
    storeGoals(numbered({"Первая"}));
    f02().XpB85_Click();
    EXPECT_EQ(room().List7->items(), numbered({"Первая"}));
}

TEST_F(MainGoals, AChangeOfUserEmptiesTheListsAndTheReturn)
{
    storeGoals(numbered({"Личная цель"}));
    room().showWishList(numbered({"Желание"}));
    f02().XpB6_Click();
    // Gives Izm_Return a value other than 0, so that the check below can tell a reset from an
    // untouched field.
    f02().Udal_Izm(9);
    becomeUser("Борис");
    EXPECT_TRUE(room().List1->items().isEmpty());
    EXPECT_TRUE(room().List101->items().isEmpty());
    EXPECT_TRUE(room().List7->items().isEmpty());
    EXPECT_EQ(room().Izm_Return, 0);
}

} // namespace
