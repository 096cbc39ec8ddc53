// The problem situations (page 12), the walk over their hidden benefits (pages
// 13 and 14), and the two views of perezh.ini (pages 12 and 16).
#include "workspace_fixture.h"

#include "core/coded_lines.h"
#include "core/text_coder.h"
#include "selfcorrection/diagnosis.h"
#include "selfcorrection/problems.h"
#include "support/file_bytes.h"

#include <QFileInfo>
#include <QPlainTextEdit>

namespace {

// Drives the pages from 11 to 17 through their own buttons, then checks the widgets, the files
// under User_Dir and the message boxes. Rows typed on page 12 reach perezh.ini when XpB[59] or
// XpB[69] is pressed, and the walk on page 14 then keeps one benefits file per problem text. Page
// 16 edits the same five rows through a second object, so several tests change one view and look
// at the other. Each test starts as the user "Анна" on page 11.
class ProblemsTest : public Workspace {
protected:
    void SetUp() override
    {
        Workspace::SetUp();
        becomeUser("Анна");
    }

    // The user has to be current before the notification goes out, and the workspace open before
    // its menu is pressed. A failed ASSERT leaves only this helper: the calling test runs on.
    void becomeUser(const QString &name)
    {
        makeNamedUserCurrent(name);
        program().notifyUserChanged();
        openWorkspace();
        menu().XpB[14]->click();   // reads perezh.ini into page 12
        ASSERT_EQ(page(), 11);
    }

    selfcorrection::Problems &problems() { return f01().problems(); }
    selfcorrection::Diagnosis &diagnosis() { return f01().diagnosis(); }
    QString userFile(const QString &name) { return state().User_Dir + '/' + name; }
    // The file name is derived from the wording of the problem, not from its row number, so
    // changing the text leads to another file.
    QString benefitsFile(const QString &problem) { return userFile(core::perTextFileName(problem, ".dat")); }

    // Fills the widgets only. Nothing is in perezh.ini until a saving button is pressed, as
    // startWalk does first.
    void typeProblems(const QStringList &rows)
    {
        f01().ATab->setTab(12);
        problems().problemRows.setTexts(rows);
    }
    // From page 12 through page 13 into the walk.
    void startWalk()
    {
        problems().XpB[59]->click();
        ASSERT_EQ(page(), 13);
        // The page after this press is left to the caller: a walk with problems reaches page 14,
        // and one without any stays on page 13.
        problems().XpB[61]->click();
    }
    QString shown() { return problems().shownProblem(); }
    QStringList benefits() { return problems().benefitRows.texts(); }
    // Pads a list with empty texts to the seven rows that benefitRows returns, so seven({}) stands
    // for an empty page. A longer list is not cut.
    QStringList seven(const QStringList &texts)
    {
        QStringList result = texts;
        while (result.size() < 7)
            result << QString();
        return result;
    }
};

TEST_F(ProblemsTest, TheWalkGoesFromProblemToProblemOverTheFilledRows)
{
    // The expected state after one press. problemNum and shownRow are separate because they part
    // at the end of the walk: the number runs on to 6 while the label keeps the last problem.
    struct Step {
        int problemNum;
        int shownRow;
        bool nextEnabled;
    };
    struct Case {
        std::vector<int> filled;
        std::vector<Step> steps;   // after the start, then after each press
    };
    // With rows 1 and 3 filled the walk starts at 1, and a press skips the empty row 2 and shows
    // 3. The button stays enabled there, as rows 4 and 5 have not been looked at; the next press
    // finds both empty, sets the number to 6 and disables the button. With 2, 4 and 5 filled,
    // arriving at row 5 disables it at once.
    const Case cases[] = {
        {{1, 3}, {{1, 1, true}, {3, 3, true}, {6, 3, false}}},
        {{5}, {{5, 5, true}, {6, 5, true}}},
        {{2, 4, 5}, {{2, 2, true}, {4, 4, true}, {5, 5, false}}},
        {{1, 2, 3, 4, 5}, {{1, 1, true}, {2, 2, true}, {3, 3, true}, {4, 4, true}, {5, 5, false}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.filled));
        // Five empty texts; the filled rows are numbered from 1, hence the minus 1 below.
        QStringList rows(5);
        for (int row : c.filled)
            rows[row - 1] = QStringLiteral("Проблема номер %1").arg(row);
        typeProblems(rows);
        startWalk();
        ASSERT_EQ(page(), 14);
        // Step 0 is the state right after the start, so three steps take two presses.
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            if (i > 0)
                problems().XpB[64]->click();
            EXPECT_EQ(page(), 14);
            EXPECT_EQ(problems().Problem_Num, c.steps[i].problemNum);
            EXPECT_EQ(problems().Label24->text(), QStringLiteral("Моя проблема: Проблема номер %1").arg(c.steps[i].shownRow));
            EXPECT_EQ(problems().XpB[64]->isEnabled(), c.steps[i].nextEnabled);
        }
        problems().XpB[62]->click();
        EXPECT_EQ(page(), 11);
    }
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(ProblemsTest, AWalkWithoutProblemsIsRefusedOnItsPage)
{
    typeProblems({"", "", "", "", ""});
    // The answer is queued before the walk starts, because the box opens during the press inside
    // startWalk.
    dialogs().answerOk();
    startWalk();
    EXPECT_EQ(page(), 13);
    // Zero means that no problem is current; a refused walk must not leave a number behind.
    EXPECT_EQ(problems().Problem_Num, 0);
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].text,
              "Для доступа в раздел 'Поиск скрытых выгод от наличия проблемных ситуаций' необходимо ввести "
              "данные в разделе 'Формулировка проблемных ситуаций'");
    EXPECT_EQ(dialogs().boxes()[0].icon, platform::MessageIcon::Information);
    // The press of page 12 wrote five empty lines.
    EXPECT_EQ(fileBytes(userFile("perezh.ini")), QByteArray("\r\n\r\n\r\n\r\n\r\n"));
}

TEST_F(ProblemsTest, BenefitsAreKeptPerProblemWording)
{
    typeProblems({"Мне не хватает денег", "  ", "", "", ""});   // a row of blanks is a problem too
    startWalk();
    // The seventh row holds a line break. It may not split the stored line, so the break is coded
    // together with the text.
    problems().benefitRows.setTexts({"Не нужно рисковать", "Жалеют, \"понимают\"", "", "", "", "", "седьмая\nстрока"});
    problems().XpB[64]->click();   // saves problem 1, shows the blanks
    EXPECT_EQ(shown(), "  ");
    EXPECT_EQ(benefits(), seven({}));
    // One line per row, seven in all: two coded texts, four empty lines and the last text. Empty
    // rows keep their lines because a row is known only by its position. The break inside the last
    // row is coded as CR LF, though the widget gives LF.
    EXPECT_EQ(fileBytes(benefitsFile("Мне не хватает денег")),
              (core::Encode_Text("Не нужно рисковать") + "\r\n" + core::Encode_Text("Жалеют, \"понимают\"")
               + "\r\n\r\n\r\n\r\n\r\n" + core::Encode_Text("седьмая\r\nстрока") + "\r\n")
                  .toLatin1());
    problems().benefitRows.setTexts({"выгода пробелов"});
    problems().XpB[63]->click();   // saves, on to page 15
    EXPECT_EQ(page(), 15);
    // The wording of two blanks gets a file of its own, just as it counts as a problem.
    EXPECT_TRUE(QFileInfo::exists(benefitsFile("  ")));

    // The next walk shows them back.
    f01().ATab->setTab(12);
    // The walk starts again at problem 1 and reads its file, where the coded CR LF has to come
    // back as LF.
    startWalk();
    EXPECT_EQ(benefits(), seven({"Не нужно рисковать", "Жалеют, \"понимают\"", "", "", "", "", "седьмая\nстрока"}));

    // A new wording starts empty; the old file stays.
    const QByteArray old = fileBytes(benefitsFile("Мне не хватает денег"));
    // Only the end of the first problem changes, which is enough to give another file name while
    // the texts are this short.
    typeProblems({"Мне не хватает денег на жизнь", "  ", "", "", ""});
    startWalk();
    EXPECT_EQ(benefits(), seven({}));
    EXPECT_EQ(fileBytes(benefitsFile("Мне не хватает денег")), old);
}

TEST_F(ProblemsTest, ProblemsAlikeInTheirOpeningShareOneBenefitsFile)
{
    const QString opening = QStringLiteral("Я постоянно ссорюсь с близкими людьми из-за пустяков и ");
    // Guards the test itself: the opening must be long enough for both wordings to lead to the
    // same file name. With a shorter one the differing ends could count, and the test would check
    // something else.
    ASSERT_GE(opening.size(), 52);
    typeProblems({opening + "мелочей", opening + "денег", "", "", ""});
    startWalk();
    problems().benefitRows.setTexts({"общая выгода"});
    // Saves the rows under problem 1 and loads those of problem 2. Both names are equal, so what
    // was just written comes straight back.
    problems().XpB[64]->click();
    EXPECT_EQ(shown(), opening + "денег");
    EXPECT_EQ(benefits(), seven({"общая выгода"}));
}

TEST_F(ProblemsTest, AProblemWrittenWithALineBreakFindsItsOldBenefits)
{
    // Files as an earlier version wrote them: the break as CR LF in the coded text and in the key.
    const QString problem = QStringLiteral("Одна строка\r\nи другая");
    putBytes(userFile("perezh.ini"),
             (core::Encode_Text(problem) + "\r\n\r\n\r\n\r\n\r\n").toLatin1());
    // This key is made from the text with CR LF, while the page holds the problem with LF. The
    // benefits are found only if the lookup arrives at the same name. The lines are the first
    // benefit, five empty ones and the seventh.
    putBytes(userFile(core::Goal_Key(problem) + ".dat"),
             (core::Encode_Text("старая выгода") + "\r\n\r\n\r\n\r\n\r\n\r\n" + core::Encode_Text("последняя") + "\r\n")
                 .toLatin1());
    menu().XpB[14]->click();
    EXPECT_EQ(problems().problemRows.cells[0]->toPlainText(), "Одна строка\nи другая");
    startWalk();
    EXPECT_EQ(shown(), "Одна строка\nи другая");
    EXPECT_EQ(benefits(), seven({"старая выгода", "", "", "", "", "", "последняя"}));
}

TEST_F(ProblemsTest, DamagedFilesGiveTheRowsTheyHold)
{
    // bytes is the raw content of perezh.ini, and rows are the five texts that both pages must
    // show for it.
    struct Case {
        const char *name;
        QByteArray bytes;
        QStringList rows;
    };
    const QByteArray one = core::Encode_Text("один").toLatin1();
    const QByteArray two = core::Encode_Text("два, \"три\"").toLatin1();
    // CR LF, LF and CR each end a line, and the last line needs no end. Missing lines give empty
    // rows and a sixth line is dropped. A line that can't be decoded empties its own row without
    // moving the others: after two bad lines "один" still stands in row 3.
    const Case cases[] = {
        {"short", one + "\r\n", {"один", "", "", "", ""}},
        {"LF only, no last line end", one + "\n\n" + two, {"один", "", "два, \"три\"", "", ""}},
        {"CR only", one + "\r" + two + "\r", {"один", "два, \"три\"", "", "", ""}},
        {"longer", one + "\r\n\r\n\r\n\r\n\r\n" + two + "\r\n", {"один", "", "", "", ""}},
        {"undecodable line", "%%%\r\n" + two + "\r\n", {"", "два, \"три\"", "", "", ""}},
        {"a comma and a quote in a line", "a,b\r\n\"x\r\n" + one + "\r\n", {"", "", "один", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        putBytes(userFile("perezh.ini"), c.bytes);
        menu().XpB[14]->click();
        EXPECT_EQ(problems().problemRows.texts(), c.rows);
        // Page 16 reads the file for itself, so each case goes through both readers.
        startPages().XpB[54]->click();
        EXPECT_EQ(diagnosis().problemRows.texts(), c.rows);
        EXPECT_EQ(fileBytes(userFile("perezh.ini")), c.bytes);   // nothing rewritten by reading
    }
}

TEST_F(ProblemsTest, TheTwoViewsTakeEachOthersSavedRows)
{
    typeProblems({"первая", "вторая", "", "", ""});
    problems().XpB[69]->click();   // saves, back to page 11
    startPages().XpB[54]->click();
    ASSERT_EQ(page(), 16);
    // The correction is typed on page 16 only, and page 12 learns of it through the save below.
    diagnosis().problemRows.cells[1]->setPlainText("вторая, исправленная");
    diagnosis().XpB71->click();
    EXPECT_EQ(page(), 17);
    // Page 12 shows the correction and keeps it through its own save.
    EXPECT_EQ(problems().problemRows.cells[1]->toPlainText(), "вторая, исправленная");
    f01().ATab->setTab(12);
    // This save writes all five rows of page 12. Had that page kept the old "вторая", the
    // correction in the file would be lost here.
    problems().XpB[59]->click();
    startPages().XpB[54]->click();
    EXPECT_EQ(diagnosis().problemRows.texts(), (QStringList{"первая", "вторая, исправленная", "", "", ""}));

    // Back from page 17, page 16 shows what was left there, without reading the file.
    diagnosis().XpB71->click();
    // Typed after the save, so the file still says "первая". Reading it again on the way back
    // would show that instead.
    diagnosis().problemRows.cells[0]->setPlainText("не сохранено");
    f01().ATab->setTab(17);
    diagnosis().XpB73->click();
    EXPECT_EQ(page(), 16);
    EXPECT_EQ(diagnosis().problemRows.cells[0]->toPlainText(), "не сохранено");

    // A save from page 12 shows on page 16.
    typeProblems({"третья", "", "", "", ""});
    problems().XpB[59]->click();
    // Page 16 has not been opened again since the save, so the rows must have been passed on by
    // the save itself.
    EXPECT_EQ(diagnosis().problemRows.texts(), (QStringList{"третья", "", "", "", ""}));
}

TEST_F(ProblemsTest, AFailedWriteIsReportedAndTheRowsStayOnTheirPage)
{
    // perezh.ini is a folder: the reading reports it, and each save.
    ASSERT_TRUE(QDir().mkpath(userFile("perezh.ini")));
    dialogs().answerOk();
    menu().XpB[14]->click();
    typeProblems({"моя проблема", "", "", "", ""});
    // Both saving buttons of page 12 are tried. A successful save would leave for page 13 or page
    // 11, so staying on 12 shows that the move depends on the write.
    for (platform::CaptionButton *button : {problems().XpB[59], problems().XpB[69]}) {
        // Drops the boxes of earlier presses, so that the count of one below belongs to this press
        // alone.
        dialogs().clear();
        dialogs().answerOk();
        button->click();
        EXPECT_EQ(page(), 12);
        ASSERT_EQ(dialogs().boxes().size(), 1u);
        EXPECT_EQ(dialogs().boxes()[0].icon, platform::MessageIcon::Critical);
        EXPECT_TRUE(dialogs().boxes()[0].text.contains("perezh.ini"));
        EXPECT_EQ(problems().problemRows.cells[0]->toPlainText(), "моя проблема");
    }
    dialogs().clear();
    dialogs().answerOk();
    startPages().XpB[54]->click();
    diagnosis().problemRows.cells[0]->setPlainText("исправлено");
    // Opening page 16 has used the first answer for its reading error; this one is for the failed
    // save.
    dialogs().answerOk();
    diagnosis().XpB71->click();
    EXPECT_EQ(page(), 16);
    EXPECT_EQ(diagnosis().problemRows.cells[0]->toPlainText(), "исправлено");
    // A failed save must not hand the row on to page 12 either, or the two pages would differ from
    // what is stored.
    EXPECT_EQ(problems().problemRows.cells[0]->toPlainText(), "моя проблема");
    EXPECT_TRUE(QFileInfo(userFile("perezh.ini")).isDir());
}

TEST_F(ProblemsTest, AFailedBenefitsSaveKeepsTheProblemAndItsRows)
{
    typeProblems({"первая", "вторая", "", "", ""});
    startWalk();
    problems().benefitRows.setTexts({"набрано"});
    // Done after the walk has started, so that saving perezh.ini succeeds and only the benefits
    // fail.
    ASSERT_TRUE(QDir(state().User_Dir).removeRecursively());   // the folder went away
    // The three ways off a problem: to the next one, to page 11 and to page 15. Each saves first,
    // and since each fails, all three presses find the same problem and rows.
    for (platform::CaptionButton *button : {problems().XpB[64], problems().XpB[62], problems().XpB[63]}) {
        dialogs().clear();
        dialogs().answerOk();
        button->click();
        EXPECT_EQ(dialogs().boxes().size(), 1u);
        EXPECT_EQ(page(), 14);
        EXPECT_EQ(problems().Problem_Num, 1);
        EXPECT_EQ(shown(), "первая");
        EXPECT_EQ(benefits(), seven({"набрано"}));
    }
}

TEST_F(ProblemsTest, AnotherUserSeesAndSavesNoneOfTheLastOnesEntries)
{
    typeProblems({"секрет Анны", "", "", "", ""});
    startWalk();
    problems().benefitRows.setTexts({"выгода Анны"});
    startPages().XpB[54]->click();
    // This text and the benefits above are unsaved when the user changes; only the problem row has
    // reached the file, through startWalk.
    diagnosis().problemRows.cells[0]->setPlainText("секрет Анны на странице 16");
    const QString annasFolder = state().User_Dir;
    const QByteArray annasProblems = fileBytes(annasFolder + "/perezh.ini");

    becomeUser("Борис");
    EXPECT_EQ(problems().problemRows.texts(), QStringList(5));
    EXPECT_EQ(diagnosis().problemRows.texts(), QStringList(5));
    EXPECT_EQ(benefits(), seven({}));
    EXPECT_EQ(problems().Label24->text(), "Моя проблема:");
    EXPECT_EQ(problems().Problem_Num, 0);
    EXPECT_TRUE(problems().XpB[64]->isEnabled());
    // Nothing was written on the change.
    EXPECT_EQ(fileBytes(annasFolder + "/perezh.ini"), annasProblems);
    // A benefits file here would mean that the change of user had saved the open walk.
    EXPECT_EQ(QDir(annasFolder).entryList(QDir::Files), QStringList{"perezh.ini"});

    f01().ATab->setTab(12);
    // Both pages now save for the new user. Five empty lines show that neither widget still held a
    // text of the previous one.
    problems().XpB[59]->click();
    startPages().XpB[54]->click();
    diagnosis().XpB71->click();
    EXPECT_EQ(fileBytes(userFile("perezh.ini")), QByteArray("\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(QDir(state().User_Dir).entryList(QDir::Files), QStringList{"perezh.ini"});
}

TEST_F(ProblemsTest, AProblemWithoutTextHasNoBenefitsFile)
{
    problems().benefitRows.setTexts({"что-то"});
    // True though nothing is written: there is no text to name a file after, and a false result
    // would read as a failed save.
    EXPECT_TRUE(problems().Save143(""));
    problems().Load143("");
    EXPECT_EQ(benefits(), seven({}));
    // Hidden files are listed too, as a name made from an empty text could be the bare extension,
    // which starts with a dot.
    EXPECT_EQ(QDir(state().User_Dir).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

} // namespace
