/*
 * Follows the weekly work through its pages: goals and plan, then last week's plan with the
 * results, then the next week. Each test stores coded files in the user's folder, presses the
 * buttons and compares cells, page number, dialogs and files. The week opens when near or far
 * goals are stored, and the results button needs a stored plan, so most tests write blizhceli.ini
 * or dela.ini first. Plan, last plan and results are blocks of CellCount cells in one numbering,
 * reached by adding an offset to the block's first cell.
 */
#include "core/settings.h"
#include "core/text_coder.h"
#include "goals/goals_fixture.h"
#include "goals/week.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "support/list_texts.h"
#include "support/no_file_growth.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

using goals::Week;

// Gives each cell its own text, from "дело 0" to "дело 13" for the 14 cells, so a shifted or
// swapped cell is noticed.
QStringList numberedTexts(const char *prefix)
{
    QStringList all;
    for (int k = 0; k < Week::CellCount; ++k)
        all << QStringLiteral("%1 %2").arg(QString::fromUtf8(prefix)).arg(k);
    return all;
}

class WeekTest : public GoalsTest {
protected:
    void SetUp() override
    {
        GoalsTest::SetUp();
        becomeUser("Мария");
        // Loaded after the user is set, so the state belongs to this user before a test changes
        // dates in it.
        core::Load_Nastr(program());
        f02().XpB15_Click();
    }
    Week &week() { return f02().week(); }
    QString file(const QString &name, const QString &user = QStringLiteral("Мария"))
    {
        return userDir(user) + '/' + name;
    }
    // Reads one block of cells, for example from Week::Results up to Week::Results + 13.
    QStringList cells(int first)
    {
        QStringList all;
        for (int k = 0; k < Week::CellCount; ++k)
            all << week().cellText(first + k);
        return all;
    }
};

TEST_F(WeekTest, TheWeekNeedsNearOrFarGoals)
{
    // Neither file, then both empty: the hint, and the page stays.
    test().dialogs().answerOk();
    week().XpB31_Click();
    // An empty file counts the same as a missing one, so the second press must give the same hint
    // as the first.
    putBytes(file("blizhceli.ini"), QByteArray());
    putBytes(file("dalceli.ini"), QByteArray());
    test().dialogs().answerOk();
    week().XpB31_Click();
    EXPECT_EQ(test().dialogs().texts(), QStringList(2, Week::NoGoalsMessage));
    EXPECT_EQ(page(), 0);

    // Near goals alone are enough.
    putBytes(file("blizhceli.ini"), codedLines({"1. Дом"}));
    week().XpB31_Click();
    EXPECT_EQ(page(), 19);
    EXPECT_EQ(texts(week().List10), QStringList{"1. Дом"});
    EXPECT_EQ(week().List11->count(), 0);
    EXPECT_EQ(week().List12->count(), 0);

    // Far goals alone too; a last goal without its term gets an empty one.
    QFile::remove(file("blizhceli.ini"));
    putBytes(file("dalceli.ini"), codedLines({"2. Работа", "3 года", "3. Книга"}));
    week().XpB31_Click();
    // The near goal shown by the previous opening must be gone, now that its file is removed.
    EXPECT_EQ(week().List10->count(), 0);
    EXPECT_EQ(texts(week().List11), (QStringList{"2. Работа", "3. Книга"}));
    EXPECT_EQ(texts(week().List12), (QStringList{"3 года", ""}));
}

TEST_F(WeekTest, OpeningTheWeekReadsThePlanAndShowsTheDates)
{
    putBytes(file("blizhceli.ini"), codedLines({"1. Дом"}));
    // Five lines fill the first two rows and the action of the third; a damaged line reads as empty.
    putBytes(file("dela.ini"), codedLines({"Позвонить", "1", "Съездить\r\nи посмотреть", "2"}) + "@@@\r\n");
    // Cell 13 lies beyond the stored lines, so it shows whether opening empties the cells the file
    // says nothing about.
    week().setCellText(13, "осталось от прежнего");
    week().XpB31_Click();
    // Each line fills one cell, two cells to a row. The line break inside the third text is stored
    // as CR LF and shown as a single LF; the damaged fifth line leaves cell 4 empty.
    EXPECT_EQ(cells(Week::Plan), (QStringList{"Позвонить", "1", "Съездить\nи посмотреть", "2", "", "", "", "", "", "",
                                              "", "", "", ""}));
    EXPECT_EQ(week().Label63->text(), "Дата: с ");
    EXPECT_EQ(week().Label64->text(), "по");
    // The two buttons are offered while no dates are stored, and are hidden below once there are
    // some, even if one is damaged.
    EXPECT_FALSE(week().XpB71->isHidden());
    EXPECT_FALSE(week().XpB72->isHidden());

    // Stored dates, a damaged one shown as it stands.
    state().Period_Start = "03.03.2008";
    state().Period_End = "1x.03.2008";
    week().XpB31_Click();
    EXPECT_EQ(week().Label63->text(), "Дата: с 03.03.2008");
    EXPECT_EQ(week().Label64->text(), "по 1x.03.2008");
    EXPECT_TRUE(week().XpB71->isHidden());
    EXPECT_TRUE(week().XpB72->isHidden());
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(week().cellText(Week::RowNumbers + r), QStringLiteral("%1.").arg(r + 1));
}

TEST_F(WeekTest, TheMottoLine)
{
    putBytes(file("blizhceli.ini"), codedLines({"1. Дом"}));
    week().XpB31_Click();
    const std::pair<QByteArray, const char *> cases[] = {
        {"<none>", ""},
        {QByteArray(), ""},
        {codedLines({"Живу <b>здесь</b> и сейчас", "второе"}), "Я живу под девизом: Живу <b>здесь</b> и сейчас"},
    };
    for (const auto &[bytes, line] : cases) {
        if (bytes == "<none>")
            QFile::remove(file("132.dat"));
        else
            putBytes(file("132.dat"), bytes);
        // Each click reads the file again, so the three cases can share one opened week.
        week().XpB89->click();
        EXPECT_EQ(page(), 13);
        EXPECT_EQ(week().Label113->text(), QString::fromUtf8(line));
        // With plain text the tags in the motto appear as typed instead of making a word bold.
        EXPECT_EQ(week().Label113->textFormat(), Qt::PlainText);
    }
    // The motto is the file's first line; the second one is ignored.
    EXPECT_EQ(state().User_Motto, "Живу <b>здесь</b> и сейчас");
}

TEST_F(WeekTest, ThePlanIsSavedWholeOnTheWayBack)
{
    putBytes(file("blizhceli.ini"), codedLines({"1. Дом"}));
    week().XpB31_Click();
    week().setCellText(0, "Позвонить\nагенту");
    week().setCellText(13, "5");
    week().XpB69->click();
    EXPECT_EQ(page(), 0);
    // All 14 cells are written, the empty ones as empty lines, so the 5 from cell 13 stays in its
    // place when the file is read back. The line break in the first cell becomes CR LF.
    EXPECT_EQ(fileBytes(file("dela.ini")),
              codedLines({"Позвонить\r\nагенту", "", "", "", "", "", "", "", "", "", "", "", "", "5"}));

    // A failed write is told, and the plan stays on its page.
    week().XpB31_Click();
    // The plan's own page is opened first, so that staying on page 13 can be told from going back
    // to page 0.
    week().XpB89->click();
    week().setCellText(1, "новое");
    const QByteArray before = fileBytes(file("dela.ini"));
    test().dialogs().answerOk();
    {
        NoFileGrowth full;
        week().XpB69->click();
    }
    EXPECT_EQ(test().dialogs().boxes().back().icon, platform::MessageIcon::Critical);
    EXPECT_EQ(page(), 13);
    EXPECT_EQ(week().cellText(1), "новое");
    // The failed save must leave the earlier plan complete, not cut short or emptied.
    EXPECT_EQ(fileBytes(file("dela.ini")), before);
}

TEST_F(WeekTest, OpeningTheResultsShowsLastWeeksPlanAndTheResults)
{
    test().dialogs().answerOk();
    week().XpB32_Click();
    // A plan file without content is refused like a missing one.
    putBytes(file("dela.ini"), QByteArray());
    test().dialogs().answerOk();
    week().XpB32_Click();
    EXPECT_EQ(test().dialogs().texts(), QStringList(2, Week::NoPlanMessage));
    EXPECT_EQ(page(), 0);

    putBytes(file("dela.ini"), codedLines(numberedTexts("дело")));
    // With no itogi.ini to read, this leftover must still disappear, or it would be saved later as
    // a result.
    week().setCellText(Week::Results + 3, "чужое");
    week().XpB32_Click();
    EXPECT_EQ(page(), 14);
    EXPECT_EQ(cells(Week::LastPlan), numberedTexts("дело"));
    EXPECT_EQ(cells(Week::Results), QStringList(Week::CellCount, QString()));
    // Last week's plan is there to be looked at while the results are filled in, so its cells take
    // no typing.
    EXPECT_TRUE(week().Text23[Week::LastPlan]->isReadOnly());

    putBytes(file("itogi.ini"), codedLines({"успех", "понял"}));
    week().XpB32_Click();
    EXPECT_EQ(week().cellText(Week::Results), "успех");
    EXPECT_EQ(week().cellText(Week::Results + 1), "понял");
    EXPECT_EQ(week().cellText(Week::Results + 2), "");
}

TEST_F(WeekTest, TheResultsButtons)
{
    // Needed for XpB73 below, which opens the next week after saving and would otherwise end in
    // the hint.
    putBytes(file("blizhceli.ini"), codedLines({"1. Дом"}));
    putBytes(file("dela.ini"), codedLines({"дело"}));
    putBytes(file("itogi.ini"), codedLines({"старое"}));
    week().XpB32_Click();

    // Clearing asks; No keeps the cells, Yes empties them and saves nothing.
    test().dialogs().answerNo();
    week().XpB75[1]->click();
    EXPECT_EQ(week().cellText(Week::Results), "старое");
    test().dialogs().answerYes();
    week().XpB75[1]->click();
    EXPECT_EQ(cells(Week::Results), QStringList(Week::CellCount, QString()));
    // Clearing touches the cells alone; the stored results stay until a button that saves is
    // pressed.
    EXPECT_EQ(fileBytes(file("itogi.ini")), codedLines({"старое"}));
    EXPECT_EQ(test().dialogs().texts(), QStringList(2, "Вы уверены что хотите очистить таблицу?"));

    // On to the next week: the results are saved whole, the week opens.
    week().setCellText(Week::Results + 13, "урок");
    week().XpB73->click();
    EXPECT_EQ(page(), 19);
    EXPECT_EQ(fileBytes(file("itogi.ini")),
              codedLines({"", "", "", "", "", "", "", "", "", "", "", "", "", "урок"}));
    EXPECT_EQ(week().cellText(Week::Plan), "дело");

    // "Если не получается" saves too and shows the obstacles.
    week().XpB32_Click();
    week().setCellText(Week::Results, "ещё");
    week().XpB75[0]->click();
    EXPECT_EQ(page(), 15);
    // Lines end in CR LF, so the part before the first CR is the first cell's encoded text.
    EXPECT_EQ(fileBytes(file("itogi.ini")).split('\r').first(), core::Encode_Text("ещё").toLatin1());

    // A failed write of the results is told and the page stays.
    week().XpB32_Click();
    week().setCellText(Week::Results, "длинный текст, которому не хватит места");
    // Kept for comparison: after the failed write the file must still hold the results of the last
    // successful save.
    const QByteArray before = fileBytes(file("itogi.ini"));
    test().dialogs().answerOk();
    {
        NoFileGrowth full;
        week().XpB73->click();
    }
    EXPECT_EQ(page(), 14);
    EXPECT_EQ(test().dialogs().boxes().back().icon, platform::MessageIcon::Critical);
    EXPECT_EQ(fileBytes(file("itogi.ini")), before);
}

TEST_F(WeekTest, TheStartWindowsOfferShowsTheCurrentUsersWeekOnly)
{
    // Anna's week on the pages, then Boris comes through the offer.
    putBytes(file("blizhceli.ini"), codedLines({"1. Дом"}));
    putBytes(file("dela.ini"), codedLines({"дело Марии"}));
    putBytes(file("itogi.ini"), codedLines({"итог Марии"}));
    state().Period_Start = "01.03.2008";
    week().XpB31_Click();
    week().XpB89->click();
    putBytes(file("132.dat"), codedLines({"девиз Марии"}));
    // The second click is needed because the motto's file was stored after the first one; now the
    // motto is on the page when the user changes.
    week().XpB89->click();
    week().XpB32_Click();

    becomeUser("Борис");
    core::Load_Nastr(program());
    putBytes(file("dela.ini", "Борис"), codedLines({"дело Бориса"}));
    putBytes(file("itogi.ini", "Борис"), codedLines({"итог Бориса"}));
    // Checked before anything is opened for the new user, so the change of user itself must have
    // emptied the lists, the motto, the dates and the plan.
    EXPECT_TRUE(week().List10->count() == 0 && week().Label113->text().isEmpty());
    EXPECT_EQ(week().Label63->text(), "Дата: с ");
    EXPECT_EQ(cells(Week::Plan), QStringList(Week::CellCount, QString()));
    f02().openWeeklyResults();
    EXPECT_EQ(page(), 14);
    EXPECT_EQ(week().cellText(Week::LastPlan), "дело Бориса");
    EXPECT_EQ(week().cellText(Week::Results), "итог Бориса");

    // Summing up from there keeps Boris's results, then the week's hint: Boris has no goal files.
    test().dialogs().answerOk();
    // The results are saved before the week is tried, so they are kept even though the week then
    // shows its hint.
    week().XpB73->click();
    EXPECT_EQ(fileBytes(file("itogi.ini", "Борис")).split('\r').first(), core::Encode_Text("итог Бориса").toLatin1());
    EXPECT_EQ(test().dialogs().texts(), QStringList{Week::NoGoalsMessage});
    // The first user's plan must come through the other user's work unchanged.
    EXPECT_EQ(fileBytes(file("dela.ini")), codedLines({"дело Марии"}));
}

TEST_F(WeekTest, WithoutAPlanTheOfferShowsEmptyCellsAndWritesNothingOver)
{
    putBytes(file("itogi.ini"), codedLines({"итог"}));
    // Unlike XpB32_Click, this way in shows no hint when the plan is missing: no answer is queued,
    // the plan cells are empty and the stored results still appear.
    f02().openWeeklyResults();
    EXPECT_EQ(cells(Week::LastPlan), QStringList(Week::CellCount, QString()));
    EXPECT_EQ(week().cellText(Week::Results), "итог");
}

} // namespace
