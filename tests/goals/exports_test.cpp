// The plain-text exports of the goals workspace, SD1(1) to SD1(9): what each
// writes into the dated export folder and what it saves first.
#include "esteem_fixture.h"

#include "core/coded_lines.h"
#include "goals/export_texts.h"
#include "goals/goal_benefits.h"
#include "goals/goal_drag.h"
#include "goals/main_goals.h"
#include "goals/main_goals_file.h"
#include "goals/near_and_far_goals.h"
#include "goals/numbered_list.h"
#include "goals/week.h"
#include "platform/clickable_label.h"

#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// The title of SD1(member), which names its file.
QString title(int member)
{
    using namespace goals::export_texts;
    // The empty entry at 0 lets the member number serve as the index: title(5) is MainGoalsTitle.
    // The order must follow the SD1 numbers, and only 1 to 9 name an export, since exported()
    // builds its path from this.
    const QString titles[] = {QString(), NearAndFarGoalsTitle, FarGoalStagesTitle, WeekPlanTitle, WeekResultsTitle,
                              MainGoalsTitle, GoalBenefitsTitle, ThoughtsAndStatementsTitle, JoyDiaryTitle,
                              AchievementsTitle};
    return titles[member];
}

QString blanks(int n) { return QString(n, ' '); }

// Each test starts as Мария with three stored main goals and the clock at 3 February 2025, so the
// path of an export is known beforehand.
class GoalExports : public EsteemTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it makes Мария the current user, whose folder gets
        // the goals below.
        EsteemTest::SetUp();
        // The slash at the end is needed: exported() puts the date folder straight after this
        // string.
        exportDir = test().path("Экспорт/");
        QDir().mkpath(exportDir);
        state().Export_Dir = exportDir;
        test().clock().date = QDate(2025, 2, 3);
        putBytes(goals::mainGoalsPath(userDir("Мария")), codedLines({"1. Дом у моря", "2. Новая работа", "3. Здоровье"}));
        f02().XpB15_Click();
    }

    // Bytes are read rather than text, so a comparison also covers the encoding and the line
    // breaks.
    QByteArray exported(int member) { return fileBytes(exportDir + "03.02.2025/" + title(member) + ".doc"); }
    // Presses the member's button on its page; the export's message is answered.
    void exportWith(int member)
    {
        // The search goes by object name through the whole of f02, so a member can be exported
        // while another page is showing.
        auto *button = f02().findChild<platform::CaptionButton *>(QStringLiteral("SD1(%1)").arg(member));
        ASSERT_NE(button, nullptr);
        // The answer is queued before the click, because the export and its message run inside the
        // click.
        test().dialogs().answerOk();
        button->click();
    }
    goals::NearAndFarGoals &nearAndFar() { return f02().nearAndFarGoals(); }

    QString exportDir;
};

} // namespace

TEST_F(GoalExports, EveryMemberStandsOnItsPageWithItsCaption)
{
    // Each row gives the member, its page and the number of spaces before its caption: {2, 9, 5}
    // is SD1(2) on page 9 with five spaces.
    const struct {
        int member;
        int page;
        int blanks;
    } members[] = {{1, 6, 6}, {2, 9, 5}, {3, 13, 7}, {4, 14, 7}, {5, 5, 5}, {6, 17, 6}, {7, 24, 7}, {8, 25, 7}, {9, 29, 7}};
    for (const auto &m : members) {
        SCOPED_TRACE(m.member);
        // Searching from the page instead of from f02 makes a button on the wrong page count as
        // missing.
        auto *button = f02().ATab->page(m.page)->findChild<platform::CaptionButton *>(
            QStringLiteral("SD1(%1)").arg(m.member));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->caption(), blanks(m.blanks) + "Сохранить данные");
    }
    // The buttons reach the exports.
    test().dialogs().answerOk();
    f02().ATab->page(6)->findChild<platform::CaptionButton *>("SD1(1)")->click();
    EXPECT_FALSE(exported(1).isEmpty());
}

TEST_F(GoalExports, NearAndFarGoalsWithTermsOrTheirAbsence)
{
    f02().XpB7_Click();
    ASSERT_EQ(page(), 6);
    exportWith(1);
    EXPECT_EQ(exported(1), docBytes({blanks(13) + "Разделим цели на дальние и ближние", "", "Мои ближние цели:",
                                     "<отсутствуют>", "", "Мои дальние цели или намерения:", "<отсутствуют>", ""}));

    // List5 holds the terms of List4 row by row. Row 0 joins "3 года" to "1. Дом у моря"; row 1
    // has no term, and its goal is still exported, with empty brackets after "срок".
    nearAndFar().List3->addItem("2. Новая работа");
    nearAndFar().List4->addItem("1. Дом у моря");
    nearAndFar().List4->addItem("3. Здоровье");
    nearAndFar().List5->addItem("3 года");   // the second term is missing
    // The date and title are unchanged, so this export has the same path as the first and must
    // replace that file, not add to it.
    exportWith(1);
    EXPECT_EQ(exported(1), docBytes({blanks(13) + "Разделим цели на дальние и ближние", "", "Мои ближние цели:",
                                     "2. Новая работа", "", "Мои дальние цели или намерения:",
                                     "1. Дом у моря (срок 3 года)", "3. Здоровье (срок )", ""}));
}

TEST_F(GoalExports, StagesOfTheFarGoalsWalkedSoFar)
{
    const QString dir = userDir("Мария") + '/';
    // This file takes two entries for each goal, the goal and then its term, so six entries make
    // three far goals.
    putBytes(dir + "dalceli.ini", codedFile({"1. Дом у моря", "3 года", "2. Новая работа", "1 год", "3. Здоровье", "5 лет"}));
    // The stage file is named from the goal without its number. Three entries make a stage: date,
    // action, results. The empty entry must stay, or the third stage's date would be read as the
    // second stage's results.
    putBytes(dir + core::perTextFileName("Цель: Дом у моря", ".ini"),
             codedFile({"01.02.25", "Копить", "Взнос", "01.06.25", "Искать\nучасток", "", "01.01.26", "Строить", "Дом"}));
    f02().XpB7_Click();
    nearAndFar().XpB47->click();   // the first far goal
    ASSERT_EQ(page(), 9);
    nearAndFar().XpB54->click();   // the second
    ASSERT_EQ(nearAndFar().Far_Goal_Index, 1);
    // Cell 1 is the action of the first stage, as the expected text below shows. The test doesn't
    // save it; the export has to.
    nearAndFar().setStageText(1, "Резюме");

    exportWith(2);
    auto stage = [](const QString &date, const QString &what, const QString &results) {
        return QStringList{"Дата этапа:" + date, "Что делаем:" + what,
                           "Ожидаемые результаты, средства реализации:" + results, ""};
    };
    QStringList expected = {blanks(13) + "Работаем с дальними целями", "", "Моя цель:1. Дом у моря", ""};
    expected << stage("01.02.25", "Копить", "Взнос") << stage("01.06.25", "Искать\nучасток", "")
             << stage("01.01.26", "Строить", "Дом");
    // The goal shown was saved first, so its file is there.
    expected << "Моя цель:2. Новая работа" << "" << stage("", "Резюме", "") << stage("", "", "") << stage("", "", "");
    // With the index at 1 the goals at 0 and 1 are exported. The third is in the list but has not
    // been reached, so it is absent.
    EXPECT_EQ(exported(2), docBytes(expected));

    // An index past the end of the list stops at its last goal, which has no file.
    nearAndFar().Far_Goal_Index = 7;
    exportWith(2);
    // A goal without a file gives its heading and an empty line, whereas the second goal, saved
    // with mostly empty cells, gives three full stages.
    expected << "Моя цель:3. Здоровье" << "";
    EXPECT_EQ(exported(2), docBytes(expected));
}

TEST_F(GoalExports, WeekPlanLeavesOutRowsWithoutActionAndResultsKeepAllSeven)
{
    goals::Week &week = f02().week();
    week.Label63->setText("Дата: с 03.02.2025");
    week.Label64->setText("по 09.02.2025");
    // Plan cells go in pairs, action and then goal number, so row r starts at Plan + 2r. Row 0
    // becomes "(Цель №3)", row 1 has only the number 2 and is dropped, and row 2 has only an
    // action and ends in "(Цель №)".
    week.setCellText(goals::Week::Plan + 0, "Зарядка\nпо утрам");
    week.setCellText(goals::Week::Plan + 1, "3");
    week.setCellText(goals::Week::Plan + 3, "2");   // a goal number without an action
    week.setCellText(goals::Week::Plan + 4, "Резюме");
    week.setCellText(goals::Week::Results + 0, "Сделал");
    // Results cells are paired too: 3 = 2 * 1 + 1 is the second column of row 1, so "Понял"
    // belongs to the second block of the export.
    week.setCellText(goals::Week::Results + 3, "Понял");

    exportWith(3);
    EXPECT_EQ(exported(3), docBytes({blanks(13) + "Работа с целями в течение недели!", "",
                                     "Дата: с 03.02.2025 по 09.02.2025", "",
                                     "Что будете делать в течение недели для достижения ваших целей:",
                                     "Зарядка\nпо утрам (Цель №3)", "Резюме (Цель №)"}));
    exportWith(4);
    QStringList results = {blanks(13) + "Подводим итоги работы за неделю!", ""};
    for (int row = 0; row < 7; ++row)
        results << "Мои достижения на пути к цели на этой неделе:" + QString(row == 0 ? "Сделал" : "")
                << "Что я понял, с чем могу себя поздравить:" + QString(row == 1 ? "Понял" : "") << "";
    EXPECT_EQ(exported(4), docBytes(results));
}

TEST_F(GoalExports, MainGoalsAreStoredAndListed)
{
    f02().XpB6_Click();
    ASSERT_EQ(page(), 5);
    // The list now differs from the three goals stored in SetUp, so the check of the goals file
    // can tell whether the export wrote it.
    f02().mainGoals().List101->fill({"1. Дом у моря", "2. Здоровье"});
    exportWith(5);
    EXPECT_EQ(exported(5), docBytes({blanks(13) + "Выбираем цели", "", "Мои главные цели:", "1. Дом у моря", "2. Здоровье"}));
    EXPECT_EQ(fileBytes(goals::mainGoalsPath(userDir("Мария"))), codedLines({"1. Дом у моря", "2. Здоровье"}));
}

TEST_F(GoalExports, HiddenBenefitsOfEveryGoalAndTheCellsStayFilled)
{
    // The benefits file is named from the goal with its number, unlike the stage files of the far
    // goals.
    const QString dir = userDir("Мария") + '/';
    // The third goal's file is short; the second has none.
    putBytes(dir + core::perTextFileName("3. Здоровье", ".15d"), codedFile({"Лень"}));
    goals::GoalBenefits &benefits = f02().goalBenefits();
    benefits.XpB81_Click();
    ASSERT_EQ(page(), 17);
    // The second cell gets a line break, which must survive both in the exported text and as a
    // single entry of the coded file.
    for (int i = 0; i < 5; ++i)
        benefits.Text23[i]->setPlainText(i == 1 ? "Страх\nперемен" : QString("в%1").arg(i + 1));

    exportWith(6);
    QStringList expected = {blanks(13) + "Ищем скрытые выгоды"};
    auto goal = [](const QString &item) {
        return QStringList{"", "Моя цель: " + item, "Скрытые выгоды или страхи, которые не позволяют мне достичь ее: "};
    };
    expected << goal("1. Дом у моря") << "1. в1" << "2. Страх\nперемен" << "3. в3" << "4. в4" << "5. в5";
    // A goal without a file has only its heading. The third goal's file holds one entry, yet all
    // five numbers are listed, the missing ones with nothing after the number.
    expected << goal("2. Новая работа");
    expected << goal("3. Здоровье") << "1. Лень" << "2. " << "3. " << "4. " << "5. ";
    EXPECT_EQ(exported(6), docBytes(expected));
    EXPECT_EQ(fileBytes(dir + core::perTextFileName("1. Дом у моря", ".15d")),
              codedFile({"в1", "Страх\nперемен", "в3", "в4", "в5"}));
    // The export also reads the other goals' files, but the cells must go on showing the goal of
    // the page.
    EXPECT_EQ(benefits.Text23[4]->toPlainText(), "в5");
}

TEST_F(GoalExports, JournalsExportTheirRowsThatAreNotEmpty)
{
    // A row of this journal is a date and a text, so six entries make three rows, the middle one
    // empty.
    putBytes(journalFile(2), codedFile({"01.02.2025", "Солнце\nи снег", "", "", "03.02.2025", "Письмо"}));
    journal(2).load();
    putBytes(journalFile(5), codedFile({"02.02.2025", "Пробежал 5 км"}));
    journal(5).load();
    // Journals 1, 2 and 5 belong to members 7, 8 and 9. The examples shown in journal 1 are not
    // entries, so its export holds only the heading.
    journal(1).load();   // no file: only the examples are shown

    exportWith(7);
    EXPECT_EQ(exported(7), docBytes({"Мои характерные негативные мысли о себе и позитивные утверждения", ""}));
    exportWith(8);
    EXPECT_EQ(exported(8), docBytes({blanks(29) + "Ведем Дневник радости", "", "Дата: 01.02.2025",
                                     "Какую радость я испытал:", "Солнце\nи снег", "", "Дата: 03.02.2025",
                                     "Какую радость я испытал:", "Письмо", ""}));
    exportWith(9);
    EXPECT_EQ(exported(9), docBytes({blanks(29) + "Ведем учет своих достижений", "", "Дата: 02.02.2025",
                                     "Мои достижения:", "Пробежал 5 км", ""}));
    // Saved first: the empty row closes up.
    EXPECT_EQ(fileBytes(journalFile(2)), codedFile({"01.02.2025", "Солнце\nи снег", "03.02.2025", "Письмо"}));
}

TEST_F(GoalExports, TheNextUserExportsNoneOfThePreviousUsersEntries)
{
    // Мария's texts are left in the lists and cells without a save by the test, so the change of
    // user finds them still on the pages.
    f02().XpB7_Click();
    nearAndFar().List3->addItem("1. Тайна Марии");
    f02().goalBenefits().XpB81_Click();
    f02().goalBenefits().Text23[0]->setPlainText("Тайна Марии");
    f02().week().setCellText(goals::Week::Plan, "Тайна Марии");
    journal(2).load();
    type(journal(2).description().columns[1].cell, "Тайна Марии");

    becomeUser("Пётр");
    for (int member = 1; member <= 9; ++member) {
        SCOPED_TRACE(member);
        exportWith(member);
        // The exports are plain Windows-1251 text, so the name is searched for in that encoding.
        EXPECT_FALSE(exported(member).contains(platform::toWindows1251("Марии")));
    }
    // Some exports save the pages first, so a leftover text could also land in Пётр's own files.
    // Those hold coded lines, so the search is for the coded form; the plain text would not be
    // found there.
    for (const QString &name : QDir(userDir("Пётр")).entryList(QDir::Files))
        EXPECT_FALSE(fileBytes(userDir("Пётр") + '/' + name).contains(
            platform::toWindows1251(core::encodeLines({"Тайна Марии"})[0])))
            << name.toStdString();
}
