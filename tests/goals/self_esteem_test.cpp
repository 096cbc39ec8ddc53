/*
 * Drives the self-esteem pages by their buttons and compares the page shown, the texts in the
 * cells and the bytes in the user's folder. The helpers turn an EsteemData value into a file name,
 * a cell count and cell numbers, so that the tests built on button tables treat fixed pages and
 * journals alike. The usual path is to store a coded file, press a button that reads it, perhaps
 * type, press a button that saves, and compare. Data has to be read before it is changed, since a
 * save of data not yet read for the current user writes nothing.
 */
#include "goals/esteem_fixture.h"
#include "support/no_file_growth.h"

#include <QDate>
#include <QDir>

namespace {

using goals::EsteemData;
using SaveResult = goals::Scrol_Journal::SaveResult;

// Relies on the order of the enumerators: the journals stand after Traits, Motto and Roles, so a
// new fixed page has to go before Journal1.
bool isJournal(EsteemData data) { return data >= EsteemData::Journal1; }
// Journals count from 1: Journal3 lies two places after Journal1, so 2 + 1 gives 3. The result
// means nothing for a fixed page.
int journalNumber(EsteemData data) { return int(data) - int(EsteemData::Journal1) + 1; }

class SelfEsteemPages : public EsteemTest {
protected:
    // The enumerator's value is the index here, so the names must follow the enumerators' order.
    // The tests check for Nothing before they ask for a name.
    const char *fileName(EsteemData data)
    {
        static const char *const names[] = {"", "131.dat", "132.dat", "133.dat", "134.dat",
                                            "135.dat", "136.dat", "137.dat", "138.dat"};
        return names[int(data)];
    }
    int cellCount(EsteemData data)
    {
        switch (data) {
        case EsteemData::Traits: return 22;
        case EsteemData::Motto: return 1;
        case EsteemData::Roles: return 6;
        // Journal numbers start at 1 and the descriptions at 0, hence the - 1. A journal has as
        // many cells on its page as columns, because the page shows one row at a time.
        default: return int(goals::journalDescriptions().at(journalNumber(data) - 1).columns.size());
        }
    }
    // The texts a stored file holds for the data: one row of a journal.
    QStringList stored(EsteemData data, const QString &mark)
    {
        QStringList texts;
        // The running number makes each text of a file different, so two swapped or shifted cells
        // fail the comparison. The mark tells texts written at different steps apart. A date
        // column gets such a text too, and is expected to show it as it stands.
        for (int i = 0; i < cellCount(data); ++i)
            texts << QStringLiteral("%1 %2 %3").arg(mark, QLatin1String(fileName(data))).arg(i);
        return texts;
    }
    // The cells that show the data, in file order.
    std::vector<int> cells(EsteemData data)
    {
        std::vector<int> numbers;
        if (isJournal(data)) {
            // A journal's cells are taken from its column descriptions, because their order is the
            // order in the file.
            for (const goals::JournalColumn &column : journal(journalNumber(data)).description().columns)
                numbers.push_back(column.cell);
            return numbers;
        }
        // The fixed pages use runs of neighbouring cells: traits 2 to 23, the motto 24, roles 27
        // to 32. Cells 0 and 1 are the headings of the traits page and are not stored.
        const int first = data == EsteemData::Traits ? 2 : data == EsteemData::Motto ? 24 : 27;
        for (int i = 0; i < cellCount(data); ++i)
            numbers.push_back(first + i);
        return numbers;
    }
    QStringList shownTexts(EsteemData data)
    {
        QStringList texts;
        for (int n : cells(data))
            texts << cell(n).text();
        return texts;
    }
    // The first cell the user can type into.
    int typingCell(EsteemData data)
    {
        // Date cells are passed over because the tests enter free text. The -1 would mean that the
        // data has date cells and no others.
        for (int n : cells(data)) {
            if (cell(n).kind() != goals::TextCell::Kind::Date)
                return n;
        }
        return -1;
    }
    // Reads the stored file into the cells without the menu button, so a test can prepare any page
    // the same way. Journals and fixed pages have separate readers.
    void load(EsteemData data)
    {
        if (isJournal(data))
            journal(journalNumber(data)).load();
        else
            esteem().readPage(data);
    }
    QByteArray folderBytes()
    {
        QByteArray all;
        const QString folder = userDir("Мария");
        // Sorting by name keeps the result the same for the same files. As names and bytes both go
        // in, a file added, removed or changed makes two results differ.
        for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name))
            all += name.toUtf8() + ':' + fileBytes(folder + '/' + name) + '\n';
        return all;
    }
};

TEST_F(SelfEsteemPages, EveryMenuButtonReadsItsFileAndShowsItsPage)
{
    for (const goals::EsteemButton &button : goals::menuButtons()) {
        SCOPED_TRACE(button.member);
        // Each round goes back to page 20 first, so the page seen after the click is the work of
        // this button and not of the one before.
        f02().ATab->setTab(20);
        if (button.loads != EsteemData::Nothing)
            putBytes(file(fileName(button.loads)), coded(stored(button.loads, "меню")));
        esteem().XpB90[button.member]->click();
        EXPECT_EQ(page(), button.shows);
        if (button.loads != EsteemData::Nothing) {
            EXPECT_EQ(shownTexts(button.loads), stored(button.loads, "меню"));
        }
    }
    // Guards the loop above, which would also pass if the table lost some of its buttons.
    EXPECT_EQ(goals::menuButtons().size(), 8u);
}

TEST_F(SelfEsteemPages, EveryNextAndBackButtonSavesItsPageReadsTheNextAndShowsIt)
{
    // Pairs a button table with the handler its members are passed to, so next and back buttons go
    // through the same checks.
    struct Table {
        const std::vector<goals::EsteemButton> *buttons;
        void (goals::SelfEsteem::*press)(int);
    };
    for (const Table &table : {Table{&goals::nextButtons(), &goals::SelfEsteem::XpB91_Click},
                               Table{&goals::backButtons(), &goals::SelfEsteem::XpB92_Click}}) {
        for (const goals::EsteemButton &button : *table.buttons) {
            SCOPED_TRACE(testing::Message() << button.caption.toStdString() << " " << button.member);
            f02().ATab->setTab(button.onPage);
            if (button.saves != EsteemData::Nothing) {
                putBytes(file(fileName(button.saves)), coded(stored(button.saves, "было")));
                // The load must come before the typing: it makes the page count as read, and it
                // would otherwise replace the typed text.
                load(button.saves);
                type(typingCell(button.saves), "введено");
            }
            if (button.loads != EsteemData::Nothing)
                putBytes(file(fileName(button.loads)), coded(stored(button.loads, "дальше")));
            // Taken after both files are in place, so for a button that saves nothing any
            // difference comes from the press itself.
            const QByteArray before = folderBytes();
            (esteem().*table.press)(button.member);
            EXPECT_EQ(page(), button.shows);
            if (button.saves != EsteemData::Nothing) {
                QStringList expected = stored(button.saves, "было");
                const std::vector<int> numbers = cells(button.saves);
                // Turns the cell number into a place in the file. For the traits, typing goes to
                // cell 2, the first in the list, so text 0 is replaced; where a date cell comes
                // first, text 1 is. The other texts must come back unchanged.
                expected[int(std::find(numbers.begin(), numbers.end(), typingCell(button.saves)) - numbers.begin())] =
                    "введено";
                EXPECT_EQ(fileBytes(file(fileName(button.saves))), coded(expected));
            } else {
                EXPECT_EQ(folderBytes(), before);
            }
            if (button.loads != EsteemData::Nothing) {
                EXPECT_EQ(shownTexts(button.loads), stored(button.loads, "дальше"));
            }
        }
    }
}

TEST_F(SelfEsteemPages, TheButtonsStandOnTheirPagesWithTheirCaptions)
{
    // The swapped members: XpB91(5) on page 28 and (6) on page 27, XpB92(3) on 28 and (4) on 27.
    const std::pair<const char *, int> placed[] = {
        {"XpB91(5)", 28}, {"XpB91(6)", 27}, {"XpB92(3)", 28}, {"XpB92(4)", 27}, {"XpB91(8)", 31},
        {"XpB92(7)", 32}, {"XpB92(8)", 33},  {"XpB92(9)", 34}, {"XpB92(10)", 35}, {"XpB93(2)", 26},
        {"XpB93(4)", 27}, {"XpB94(0)", 25},  {"XpB94(3)", 29}, {"XpB95", 30},
    };
    for (const auto &[name, pageNumber] : placed) {
        // The search starts at the page's own widget, so finding the name also proves that the
        // button stands on that page.
        auto *button = f02().ATab->page(pageNumber)->findChild<platform::CaptionButton *>(QLatin1String(name));
        EXPECT_TRUE(button) << name;
    }
    for (const auto *buttons : {&goals::nextButtons(), &goals::backButtons()}) {
        for (const goals::EsteemButton &b : *buttons) {
            const QString name = QStringLiteral("%1(%2)").arg(buttons == &goals::nextButtons() ? "XpB91" : "XpB92").arg(b.member);
            auto *button = f02().ATab->page(b.onPage)->findChild<platform::CaptionButton *>(name);
            // Has to stop the test on failure, because the caption is read through this pointer
            // next.
            ASSERT_TRUE(button) << name.toStdString();
            EXPECT_EQ(button->caption(), b.caption);
        }
    }
    // The back page by the member alone.
    for (int member = 0; member <= 10; ++member)
        EXPECT_EQ(goals::backPage(member), member == 7 || member == 10 ? 34 : member == 8 || member == 9 ? 31 : 20);
}

TEST_F(SelfEsteemPages, TheNeedsJournalTurnsItsTwoPages)
{
    putBytes(file("136.dat"), coded(stored(EsteemData::Journal3, "запрос")));
    f02().ATab->setTab(26);
    journals().XpB93[2]->click();
    EXPECT_EQ(page(), 27);
    EXPECT_EQ(shownTexts(EsteemData::Journal3), stored(EsteemData::Journal3, "запрос"));
    type(47, "новый запрос");
    // Turning back must both keep the typed text in the journal's memory and write it to 136.dat,
    // which is checked below through its encoded form.
    journals().XpB93[4]->click();
    EXPECT_EQ(page(), 26);
    EXPECT_EQ(journal(3).entry(1, 0), "новый запрос");
    EXPECT_TRUE(fileBytes(file("136.dat")).contains(core::Encode_Text("новый запрос").toLatin1()));
}

TEST_F(SelfEsteemPages, FixedPagesShowTheirExamplesOrWhatTheFileHolds)
{
    // No file: the examples.
    esteem().XpB90[2]->click();
    EXPECT_EQ(cell(24).text(), " Я - решительный! (пример)");
    esteem().XpB90[3]->click();
    for (int n = 27; n <= 29; ++n)
        EXPECT_TRUE(cell(n).text().startsWith('"') && cell(n).text().endsWith("\" (пример)")) << n;
    // A file shorter than the page: the cells without a line are empty.
    putBytes(file("131.dat"), coded({"лень", "обидчивость"}));
    esteem().XpB90[1]->click();
    EXPECT_EQ(cell(2).text(), "лень");
    EXPECT_EQ(cell(3).text(), "обидчивость");
    EXPECT_EQ(cell(4).text(), "");
    EXPECT_EQ(cell(23).text(), "");
    EXPECT_EQ(cell(0).text(), "Черты моего характера, от которых я хотел(а) бы избавиться");
    EXPECT_EQ(cell(1).text(), "Черты  характера, которые я хотел(а) бы приобрести");
    // Every cell is written, empty ones as empty lines.
    esteem().XpB91[0]->click();
    // Two texts were read into 22 cells, so the saved file has those two lines and 20 empty ones.
    QStringList traits = {"лень", "обидчивость"};
    while (traits.size() < 22)
        traits << "";
    EXPECT_EQ(fileBytes(file("131.dat")), coded(traits));
}

TEST_F(SelfEsteemPages, TheSavedMottoIsTheUsersMotto)
{
    esteem().XpB90[2]->click();
    type(24, "Я спокоен");
    esteem().XpB91[1]->click();
    EXPECT_EQ(state().User_Motto, "Я спокоен");
    EXPECT_EQ(fileBytes(file("132.dat")), coded({"Я спокоен"}));
    esteem().XpB90[2]->click();
    type(24, "Я смелый");
    // The back button saves as the next button does: the motto in memory changes although the user
    // leaves for page 20.
    esteem().XpB92[0]->click();
    EXPECT_EQ(page(), 20);
    EXPECT_EQ(state().User_Motto, "Я смелый");
}

TEST_F(SelfEsteemPages, AFixedPageThatCannotBeReadIsNamedShownEmptyAndNotWrittenOver)
{
    // A folder under the file's name makes a path that exists but can't be opened as a file, which
    // must be told apart from a missing file with its examples.
    ASSERT_TRUE(QDir().mkpath(file("133.dat")));
    test().dialogs().answerOk();
    esteem().XpB90[3]->click();
    EXPECT_EQ(page(), 23);
    ASSERT_EQ(test().dialogs().boxes().size(), 1u);
    EXPECT_TRUE(test().dialogs().boxes()[0].text.contains("133.dat"));
    for (int n = 27; n <= 32; ++n)
        EXPECT_EQ(cell(n).text(), "") << n;
    type(27, "роль");
    // Moving on is still allowed and asks nothing, but the typed role isn't written, because the
    // page was never read successfully.
    esteem().XpB91[2]->click();
    EXPECT_EQ(page(), 24);
    EXPECT_TRUE(QFileInfo(file("133.dat")).isDir());
}

TEST_F(SelfEsteemPages, AFailedFixedPageWriteIsReportedAndThePageStays)
{
    esteem().XpB90[1]->click();
    type(2, "нетерпеливость");
    test().dialogs().answerOk();
    {
        // Writes fail while this object lives; the inner block ends it before the results are
        // looked at.
        NoFileGrowth full;
        esteem().XpB91[0]->click();
    }
    ASSERT_EQ(test().dialogs().boxes().size(), 1u);
    EXPECT_EQ(test().dialogs().boxes()[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(page(), 21);
    EXPECT_EQ(cell(2).text(), "нетерпеливость");
    // A failed first save may leave no file or an empty one; both pass.
    EXPECT_FALSE(QFileInfo(file("131.dat")).exists() && QFileInfo(file("131.dat")).size() > 0);

    // The motto's back button likewise keeps the page and the motto in memory.
    esteem().XpB90[2]->click();
    type(24, "Я терпелив");
    test().dialogs().answerOk();
    {
        NoFileGrowth full;
        esteem().XpB92[0]->click();
    }
    EXPECT_EQ(page(), 22);
    // The motto in memory follows a successful write, so after the failed one it is still empty.
    EXPECT_EQ(state().User_Motto, "");
}

TEST_F(SelfEsteemPages, AnotherUserSeesOnlyTheirOwnEntries)
{
    // Мария's entries in memory, saved and unsaved.
    esteem().XpB90[2]->click();
    type(24, "Девиз Марии");
    esteem().XpB91[1]->click();
    esteem().XpB90[4]->click();
    type(38, "радость Марии");
    journals().XpB93[1]->click();
    f02().journalDateChosen(3, QDate(2026, 5, 1));
    esteem().XpB90[1]->click();
    type(2, "черта Марии");

    becomeUser("Пётр");
    // Stored after the change of user and before any page is opened, so the checks below show that
    // the change alone clears the cells and reads no journal.
    putBytes(userDir("Пётр") + "/135.dat", coded({"02.05.2026", "радость Петра"}));
    EXPECT_EQ(state().User_Motto, "");
    for (int n = 0; n < goals::SelfEsteemJournals::CellCount; ++n)
        EXPECT_EQ(cell(n).text(), initialText(n)) << n;
    for (int j = 1; j <= 5; ++j) {
        EXPECT_EQ(journal(j).lastRow(), 0);
        EXPECT_TRUE(journal(j).rowEmpty(0));
        EXPECT_EQ(journals().Scrol[j - 1]->value(), 0);
    }
    for (platform::CaptionButton *button : journals().XpB94)
        EXPECT_FALSE(button->isHidden());

    // Nothing read for Пётр yet: no save writes into his folder.
    EXPECT_EQ(journals().Save_Scrol2(), SaveResult::NotWritten);
    EXPECT_EQ(journals().Save_Scrol1(), SaveResult::NotWritten);
    // The motto's back button and the traits' next button are pressed on unread pages; a save here
    // would add 132.dat or 131.dat to the folder.
    esteem().XpB92[0]->click();
    esteem().XpB91[0]->click();
    EXPECT_EQ(QDir(userDir("Пётр")).entryList(QDir::Files), QStringList{"135.dat"});
    EXPECT_EQ(fileBytes(userDir("Пётр") + "/135.dat"), coded({"02.05.2026", "радость Петра"}));

    // His own pages show his files or the examples.
    esteem().XpB90[4]->click();
    EXPECT_EQ(shown(2), (QStringList{"02.05.2026", "радость Петра"}));
    esteem().XpB90[2]->click();
    EXPECT_EQ(cell(24).text(), " Я - решительный! (пример)");
}

} // namespace
