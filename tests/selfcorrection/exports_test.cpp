// The plain-text exports of pages 12, 14, 46 and 47: what each writes into
// the dated export folder, the saves before them, and a change of user.
#include "workspace_fixture.h"

#include "core/coded_lines.h"
#include "platform/windows1251.h"
#include "selfcorrection/diary.h"
#include "selfcorrection/export_texts.h"
#include "selfcorrection/problems.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

namespace export_texts = selfcorrection::export_texts;

// The 17 blanks before the title line in three of the exports; the one of the hidden benefits has
// no title line.
const QString Indent(17, ' ');

class ExportsTest : public Workspace {
protected:
    // Anna is current and her workspace open before a test begins. The clock is fixed because the
    // export folder is named after the date: 9 January 2025 gives "09.01.2025".
    void SetUp() override
    {
        Workspace::SetUp();
        becomeUser("Анна");
        exportDir = test().path("Экспорт/");
        QDir().mkpath(exportDir);
        state().Export_Dir = exportDir;
        test().clock().date = QDate(2025, 1, 9);
    }

    // The new user has to be current before the program is told of the change, and the workspace
    // is opened after that. A failed assertion leaves only this helper, not the test that called
    // it.
    void becomeUser(const QString &name)
    {
        makeNamedUserCurrent(name);
        program().notifyUserChanged();
        openWorkspace();
        menu().XpB[14]->click();   // the self-analysis: page 11, perezh.ini read into page 12
        ASSERT_EQ(page(), 11);
    }

    selfcorrection::Problems &problems() { return f01().problems(); }
    selfcorrection::Diary &diary() { return f01().diary(); }
    // Command2's member: 4 and 0 stand on the problems' pages, 2 and 3 on the diary's.
    platform::CaptionButton *command2(int member)
    {
        // Problems and Diary each have an array named Command2 and fill only their own members, so
        // the number decides whom to ask.
        return member == 4 || member == 0 ? problems().Command2[member] : diary().Command2[member];
    }
    // User_Dir comes without a closing slash, unlike exportDir, which already ends in one.
    QString userFile(const QString &name) { return state().User_Dir + '/' + name; }
    QString exported(const QString &title) { return exportDir + "09.01.2025/" + title + ".doc"; }

    // Presses the member's button on its page; the export's message is answered.
    void exportWith(int member)
    {
        // The answer has to be ready before the click, because the message comes up while the
        // click is being handled.
        dialogs().answerOk();
        command2(member)->click();
    }

    QString exportDir;
};

} // namespace

TEST_F(ExportsTest, ButtonsStandOnTheirPagesWithTheirCaptions)
{
    const struct {
        int member;
        int page;
        const char *caption;
    } members[] = {
        {4, 12, "     Сохранить данные"},
        {0, 14, "      Сохранить данные"},
        {2, 46, "     Сохранить данные"},
        {3, 47, "     Сохранить данные"},
    };
    // Member 1 is empty in both arrays, so code that walks through them must allow for null.
    EXPECT_EQ(problems().Command2[1], nullptr);
    EXPECT_EQ(diary().Command2[1], nullptr);
    for (const auto &m : members) {
        SCOPED_TRACE(m.member);
        // Searching below the page by object name proves where the button stands; the comparison
        // with command2() then proves that its owner holds the same button.
        auto *button = f01().ATab->page(m.page)->findChild<platform::CaptionButton *>(
            QStringLiteral("Command2(%1)").arg(m.member));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button, command2(m.member));
        EXPECT_EQ(button->caption(), QString::fromUtf8(m.caption));
    }
}

TEST_F(ExportsTest, ProblemsKeepTheirNumberedLinesAndAreSavedFirst)
{
    f01().ATab->setTab(12);
    const QStringList rows = {"Ссоры с начальником", "", "Не хватает денег\nна жизнь", "", "Одиночество"};
    // The rows are set on the page but not saved, so perezh.ini can only match them below if the
    // export saves first.
    problems().problemRows.setTexts(rows);

    exportWith(4);

    // Empty rows keep their number, as in "2. " and "4. ", so the numbers agree with the page. The
    // second line of a row's text follows without a number.
    EXPECT_EQ(fileBytes(exported("Формулировка проблемных ситуаций")),
              docBytes({Indent + "Формулировка проблемных ситуаций", "", "Ваша неразрешимая ситуация:",
                        "1. Ссоры с начальником", "2. ", "3. Не хватает денег", "на жизнь", "4. ", "5. Одиночество"}));
    EXPECT_EQ(fileBytes(userFile("perezh.ini")), codedFile(rows));
    EXPECT_EQ(page(), 12);
}

TEST_F(ExportsTest, BenefitsOfEveryProblemWithAFileInRowOrder)
{
    const QStringList rows = {"Первая", "Вторая", "Третья", "", ""};
    // The second problem gets no file and must be missing from the export, heading included. The
    // third has a file though its benefits were never on the page in this test.
    putBytes(userFile(core::perTextFileName("Третья", ".dat")),
             codedFile({"т1", "", "т3\nи дальше", "", "", "", ""}));
    // An empty row names no file, even where an older run left one.
    putBytes(userFile(".dat"), codedFile({"чужое"}));
    // A short file of the problem shown is replaced by the page's rows.
    f01().ATab->setTab(12);
    problems().problemRows.setTexts(rows);
    // These two steps lead from the problems on page 12 to the benefits on page 14, beginning with
    // the first problem.
    problems().XpB[59]->click();
    problems().XpB[61]->click();
    ASSERT_EQ(page(), 14);
    ASSERT_EQ(problems().shownProblem(), "Первая");
    problems().benefitRows.setTexts({"", "", "", "", "", "", ""});   // all seven empty, but the file is written

    exportWith(0);

    EXPECT_EQ(fileBytes(userFile(core::perTextFileName("Первая", ".dat"))), codedFile({"", "", "", "", "", "", ""}));
    // Empty benefits are left out and a blank line closes each problem. The first one has seven
    // empty rows, so only its heading and that blank line remain.
    EXPECT_EQ(fileBytes(exported("Ищем скрытые выгоды от наличия проблемных ситуаций")),
              docBytes({"Скрытые выгоды от проблемы \"Первая\":", "", "Скрытые выгоды от проблемы \"Третья\":", "т1",
                        "т3", "и дальше", ""}));
}

TEST_F(ExportsTest, BenefitsWithoutAnyFileGiveAnEmptyExport)
{
    exportWith(0);
    // The export is still written, and an empty document comes out as a single line end.
    EXPECT_EQ(fileBytes(exported("Ищем скрытые выгоды от наличия проблемных ситуаций")), QByteArray("\r\n"));
}

TEST_F(ExportsTest, TableDiaryNumbersRowsAndSkipsEmptyOnes)
{
    QStringList texts;
    const QStringList example = {diary().Tab1413_Event[0], diary().Tab1413_Ideal[0], diary().Tab1413_Work[0]};
    // The file holds three texts for each event: the event, the idealisations and the work on
    // them. Rows 0 to 9 therefore make 30 texts, and only rows 0, 1, 3 and 9 have content.
    texts << example << QStringList{"Опоздал", "Контроль", ""};
    for (int row = 2; row <= 8; ++row)
        texts << (row == 3 ? QStringList{"", "", "Две\nстроки"} : QStringList{"", "", ""});
    texts << QStringList{"Десятое", "", ""};
    putBytes(userFile("1413.dat"), codedFile(texts));
    startPages().XpB[56]->click();
    ASSERT_EQ(page(), 46);
    ASSERT_EQ(diary().tableLastRow(), 9);

    exportWith(2);

    auto event = [](int number, const QString &a, const QString &b, const QString &c) {
        return QStringList{"Событие №" + QString::number(number),
                           "Событие моей жизни, вызвавшее негативные переживания:", a, "",
                           "Выявленные идеализации:", b, "", "Отработка идеализаций:", c, "", ""};
    };
    QStringList lines = {Indent + "Табличная форма Дневника самонаблюдений", ""};
    // The number is the row plus one, taken before empty rows are skipped: row 3 stays event 4 and
    // row 9 event 10.
    lines << event(1, example[0], example[1], example[2]) << event(2, "Опоздал", "Контроль", "")
          << event(4, "", "", "Две\nстроки") << event(10, "Десятое", "", "");
    EXPECT_EQ(fileBytes(exported("Табличная форма Дневника самонаблюдений")), docBytes(lines));
    // "№" is one byte and no blank follows it.
    EXPECT_TRUE(fileBytes(exported("Табличная форма Дневника самонаблюдений")).contains("\xb9" "10\r\n"));
    // The form was saved first: empty rows close up in its file.
    QStringList stored = example;
    // Four rows of three texts are left of the 30, so the file loses the gaps that the export's
    // numbers still show.
    stored << QStringList{"Опоздал", "Контроль", ""} << QStringList{"", "", "Две\nстроки"}
           << QStringList{"Десятое", "", ""};
    EXPECT_EQ(fileBytes(userFile("1413.dat")), codedFile(stored));
}

TEST_F(ExportsTest, ExpandedDiaryStartsWithTheUsersFirstEvent)
{
    // Two events of four texts; the second is empty and so appears neither in the export nor in
    // the file saved before it.
    putBytes(userFile("1414.dat"), codedFile({"Что", "За что", "Зачем", "Спасибо", "", "", "", ""}));
    startPages().XpB[57]->click();
    ASSERT_EQ(page(), 47);
    // Text41[6] holds the answer to the first question. The change is made on the page only, so
    // finding it in the export and in 1414.dat shows that both take the page's state.
    diary().Text41[6]->setPlainText("Что\nещё");

    exportWith(3);

    EXPECT_EQ(fileBytes(exported("Развернутая форма Дневника самонаблюдений")),
              docBytes({Indent + "Развернутая форма Дневника самонаблюдений", "", "Событие №1", "1. ЧТО СЛУЧИЛОСЬ?",
                        "Что", "ещё", "", "2. ЗА ЧТО ВОСПИТЫВАЮТ?", "За что", "", "3. ЗАЧЕМ МНЕ ЭТО НУЖНО?", "Зачем", "",
                        "4. СПАСИБО ЗА УРОК!", "Спасибо", "", ""}));
    EXPECT_EQ(fileBytes(userFile("1414.dat")), codedFile({"Что\nещё", "За что", "Зачем", "Спасибо"}));
}

TEST_F(ExportsTest, NextUserExportsNoneOfThePreviousUsersEntries)
{
    f01().ATab->setTab(12);
    problems().problemRows.setTexts({"Тайна Анны", "", "", "", ""});
    startPages().XpB[57]->click();
    // Both entries stay unsaved on the pages, which is where a change of user could leave them
    // behind.
    diary().Text41[6]->setPlainText("Запись Анны");

    becomeUser("Борис");
    for (int member : {4, 0, 2, 3})
        exportWith(member);

    for (const QString &title : {export_texts::ProblemsTitle, export_texts::BenefitsTitle,
                                 export_texts::TableDiaryTitle, export_texts::ExpandedDiaryTitle}) {
        SCOPED_TRACE(title.toStdString());
        const QByteArray bytes = fileBytes(exported(title));
        // The word occurs in both of Anna's entries, so one search covers problems and diary.
        EXPECT_FALSE(bytes.contains(platform::toWindows1251("Анны")));
    }
    // The user's files hold coded lines, so the entry is coded in the same way before it is
    // searched for; the plain text would not be found even if it had been carried over.
    for (const QString &name : QDir(state().User_Dir).entryList(QDir::Files))
        EXPECT_FALSE(fileBytes(userFile(name)).contains(platform::toWindows1251(core::encodeLines({"Тайна Анны"})[0])))
            << name.toStdString();
}
