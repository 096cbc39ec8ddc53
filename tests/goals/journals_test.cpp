/*
 * Checks how five journals load coded files into rows, show one row at a time in numbered cells,
 * and write the rows back. Most tests put bytes in journalFile(j), call load() or open the page,
 * act through cells, scroll bars and buttons, then compare the rows in memory with the bytes
 * save() leaves. A file is a flat run of coded lines, one per cell, row after row, so the number
 * of columns decides where a row ends. Journals count from 1 but the control arrays from 0:
 * journal 2 scrolls with Scrol[1].
 */
#include "goals/esteem_fixture.h"
#include "support/no_file_growth.h"

#include <QApplication>
#include <QDate>
#include <QDir>

#include <unistd.h>

namespace {

using goals::Scrol_Journal;
using SaveResult = Scrol_Journal::SaveResult;

// Two rows of distinct texts for journal j, in file order; one holds a line break.
std::vector<QStringList> twoRows(int k, int j)
{
    std::vector<QStringList> rows(2);
    for (int r = 0; r < 2; ++r) {
        // Each text names its journal, row and column, so a swapped cell shows up: journal 2, row
        // 1, column 0 gives "ж2 с1 к0". The line break goes into the last column.
        for (int c = 0; c < k; ++c)
            rows[r] << QStringLiteral("ж%1 с%2 к%3").arg(j).arg(r).arg(c) + (c == k - 1 ? "\nвторая строка" : "");
    }
    return rows;
}

TEST_F(EsteemTest, EachJournalShowsItsFileInItsCellsAndWritesTheSameBytesBack)
{
    for (int j = 1; j <= 5; ++j) {
        SCOPED_TRACE(j);
        const goals::JournalDescription &d = journal(j).description();
        const int k = int(d.columns.size());
        const std::vector<QStringList> rows = twoRows(k, j);
        const QByteArray bytes = coded(rows[0] + rows[1]);
        putBytes(journalFile(j), bytes);

        journal(j).load();
        // lastRow() is an index, not a count: two rows give 1, which is also the scroll bar's
        // maximum.
        EXPECT_EQ(journal(j).lastRow(), 1);
        EXPECT_EQ(journals().Scrol[j - 1]->maximum(), 1);
        EXPECT_EQ(shown(j), rows[0]);
        scrollTo(j, 1);
        EXPECT_EQ(shown(j), rows[1]);
        EXPECT_EQ(journal(j).row(1), rows[1]);
        // A negative dateButton marks a journal without such a button. Where there is one, it is
        // hidden here because the row shown has text in its date cell.
        if (d.dateButton >= 0) {
            EXPECT_TRUE(journals().XpB94[d.dateButton]->isHidden());
        }

        EXPECT_EQ(journal(j).save(), SaveResult::Written);
        EXPECT_EQ(fileBytes(journalFile(j)), bytes);
    }
}

TEST_F(EsteemTest, TheColumnsStandInFileOrderNotCellOrder)
{
    // The file order of the columns, by the cells that show them.
    const std::vector<std::vector<int>> cells = {
        {33, 35}, {40, 38}, {45, 47, 44, 49, 50}, {58, 56, 52, 51}, {59, 61}};
    // The cells get their real x positions once the window is shown and pending events have run;
    // the left-to-right check below depends on that.
    f02().resize(800, 600);
    f02().show();
    for (int j = 1; j <= 5; ++j) {
        f02().ATab->setTab(journal(j).description().page);
        QApplication::processEvents();
        std::vector<int> actual;
        for (const goals::JournalColumn &column : journal(j).description().columns)
            actual.push_back(column.cell);
        EXPECT_EQ(actual, cells[j - 1]) << j;
        // Left to right on the page in the same order.
        for (size_t c = 1; c < actual.size(); ++c)
            EXPECT_LT(cell(actual[c - 1]).x(), cell(actual[c]).x()) << j << " " << c;
    }
}

TEST_F(EsteemTest, AnEmptyMiddleRowIsDroppedAndTheRowsRenumber)
{
    // Journal 2 has two columns, so the six texts make rows 0 to 2. Both cells of row 1 are empty;
    // saving leaves it out, and after the reload the old row 2 is row 1.
    putBytes(journalFile(2), coded({"01.02.2026", "первая", "", "", "03.02.2026", "третья"}));
    journal(2).load();
    ASSERT_EQ(journal(2).lastRow(), 2);
    EXPECT_TRUE(journal(2).rowEmpty(1));
    ASSERT_EQ(journal(2).save(), SaveResult::Written);
    EXPECT_EQ(fileBytes(journalFile(2)), coded({"01.02.2026", "первая", "03.02.2026", "третья"}));
    journal(2).load();
    EXPECT_EQ(journal(2).lastRow(), 1);
    EXPECT_EQ(journal(2).row(1), (QStringList{"03.02.2026", "третья"}));
}

TEST_F(EsteemTest, DamagedFilesReadLineByLine)
{
    // A line that is no coder output is an empty cell; the cells after it keep
    // their lines; a last row short of cells gets empty ones.
    putBytes(journalFile(3), coded({"01.01.2026", "a", "b"}) + "не,код\"\r\n" + coded({"d", "02.01.2026"}));
    journal(3).load();
    // Journal 3 takes five lines a row. Of the six lines here the first five make row 0, with the
    // undecodable one as its empty fourth cell, and the sixth starts row 1.
    ASSERT_EQ(journal(3).lastRow(), 1);
    EXPECT_EQ(journal(3).row(0), (QStringList{"01.01.2026", "a", "b", "", "d"}));
    EXPECT_EQ(journal(3).row(1), (QStringList{"02.01.2026", "", "", "", ""}));

    // An empty file: no rows, one empty row shown, not the examples.
    putBytes(journalFile(3), "");
    journal(3).load();
    EXPECT_EQ(journal(3).lastRow(), 0);
    EXPECT_EQ(shown(3), QStringList(5, QString()));
    EXPECT_FALSE(journals().XpB94[1]->isHidden());
}

TEST_F(EsteemTest, RowsPastTheLastAreIgnored)
{
    // The file holds rows 0 to 1002, while the last index kept is 1000, so rows 1001 and 1002 are
    // dropped. entry() takes the column first, then the row.
    QStringList texts;
    for (int r = 0; r < 1003; ++r)
        texts << QStringLiteral("%1").arg(r) << QStringLiteral("строка %1").arg(r);
    putBytes(journalFile(5), coded(texts));
    journal(5).load();
    EXPECT_EQ(journal(5).lastRow(), Scrol_Journal::MaxRow);
    EXPECT_EQ(journal(5).entry(1, 1000), "строка 1000");

    // At the limit a new row is refused with a message; the shown cells are stored.
    scrollTo(5, 1000);
    type(61, "исправлено");
    test().dialogs().answerOk();
    journals().XpB93[6]->click();
    EXPECT_EQ(test().dialogs().texts(), QStringList{Scrol_Journal::FullMessage});
    EXPECT_EQ(journal(5).lastRow(), Scrol_Journal::MaxRow);
    EXPECT_EQ(journal(5).entry(1, 1000), "исправлено");
}

TEST_F(EsteemTest, TypingStoresAtTheRowShownAndANewRowNeverOverwritesTheOneBefore)
{
    putBytes(journalFile(2), coded({"01.03.2026", "ноль", "02.03.2026", "один", "03.03.2026", "два"}));
    journal(2).load();
    scrollTo(2, 2);
    type(38, "два, исправлено");
    EXPECT_EQ(journal(2).entry(1, 2), "два, исправлено");
    EXPECT_EQ(journal(2).entry(1, 1), "один");

    // The new row is appended after the last one and shown at once, so the scroll bar moves from 2
    // to 3. What is typed next must land in row 3 and leave row 2 as it was.
    journals().XpB93[1]->click();
    EXPECT_EQ(journal(2).lastRow(), 3);
    EXPECT_EQ(journals().Scrol[1]->value(), 3);
    EXPECT_EQ(shown(2), (QStringList{"", ""}));
    EXPECT_FALSE(journals().XpB94[0]->isHidden());
    type(38, "три");
    EXPECT_EQ(journal(2).row(2), (QStringList{"03.03.2026", "два, исправлено"}));
    EXPECT_EQ(journal(2).row(3), (QStringList{"", "три"}));

    // Scrolling back shows the row with its date and hides the date button.
    scrollTo(2, 0);
    EXPECT_EQ(shown(2), (QStringList{"01.03.2026", "ноль"}));
    EXPECT_TRUE(journals().XpB94[0]->isHidden());
}

TEST_F(EsteemTest, AFreshJournalsExamplesBecomeRowZeroOnlyThroughANewRow)
{
    journal(5).load();   // no file: the examples show
    const QStringList examples = shown(5);
    EXPECT_FALSE(examples[1].isEmpty());
    // The examples are in the cells but not in row 0. Adding a row first stores the shown cells,
    // and that turns them into a record. The added row 1 stays empty, so save() leaves it out.
    EXPECT_TRUE(journal(5).rowEmpty(0));
    journals().XpB93[6]->click();
    EXPECT_EQ(journal(5).row(0), examples);
    EXPECT_EQ(journal(5).lastRow(), 1);
    ASSERT_EQ(journal(5).save(), SaveResult::Written);
    EXPECT_EQ(fileBytes(journalFile(5)), coded(examples));
}

TEST_F(EsteemTest, AnUntouchedJournalOneWritesNothingWhileAnUntouchedJournalThreeLeavesAnEmptyFile)
{
    journal(1).load();
    // With no file and no stored text journal 1 writes nothing, so the next load() shows the
    // examples again. Journal 3 writes an empty file in the same state, and an existing file
    // without lines shows an empty row instead.
    EXPECT_EQ(journal(1).save(), SaveResult::NotWritten);
    EXPECT_FALSE(QFileInfo::exists(journalFile(1)));
    journal(1).load();
    EXPECT_FALSE(shown(1)[0].isEmpty());   // the examples again

    journal(3).load();
    EXPECT_EQ(journal(3).save(), SaveResult::Written);
    EXPECT_EQ(fileBytes(journalFile(3)), QByteArray());
    journal(3).load();
    EXPECT_EQ(shown(3), QStringList(5, QString()));
}

TEST_F(EsteemTest, JournalOneWritesItsEmptiedOnlyRowWhenItsFileExists)
{
    struct Case {
        bool filePresent;
        QStringList cells;   // what the only row holds when the page is left
        QByteArray written;  // "<missing>" for no file
    };
    // An emptied row is written as an empty file if the file was there, which wipes the old
    // record; with no file before, none is made. A row with text is written either way.
    const Case cases[] = {
        {false, {"", ""}, "<missing>"},
        {true, {"", ""}, ""},
        {false, {"мысль", ""}, coded({"мысль", ""})},
        {true, {"мысль", "ответ"}, coded({"мысль", "ответ"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.filePresent << " " << c.cells.join('|').toStdString());
        QFile::remove(journalFile(1));
        if (c.filePresent)
            putBytes(journalFile(1), coded({"старая", "запись"}));
        journal(1).load();
        type(33, c.cells[0]);
        type(35, c.cells[1]);
        journal(1).save();
        EXPECT_EQ(fileBytes(journalFile(1)), c.written);
    }
}

TEST_F(EsteemTest, ThePickedDateGoesToTheRowShownNow)
{
    // Both dates are blank, so a date put in the wrong row would show up in row 0.
    putBytes(journalFile(2), coded({"", "ноль", "", "один"}));
    esteem().XpB90[4]->click();
    scrollTo(2, 1);
    EXPECT_FALSE(program().isLoaded("Calendar"));
    journals().XpB94[0]->click();
    // Codes 3 to 6 stand for journals 2 to 5, the journal's number plus one.
    EXPECT_EQ(f02().dateTargets().Kal_Target, 3);
    EXPECT_TRUE(program().isLoaded("Calendar"));   // the picker is asked for
    f02().journalDateChosen(3, QDate(2026, 3, 7));
    EXPECT_EQ(journal(2).row(1), (QStringList{"07.03.2026", "один"}));
    EXPECT_EQ(journal(2).entry(0, 0), "");
    EXPECT_EQ(cell(40).text(), "07.03.2026");
    EXPECT_TRUE(journals().XpB94[0]->isHidden());

    // A click on a date cell asks for a date with the journal's code; other cells do not.
    for (const auto &[cellNumber, code] : {std::pair{45, 4}, {58, 5}, {59, 6}}) {
        // The reset keeps the code of the previous click from passing for this one's.
        f02().dateTargets().Kal_Target = 0;
        journals().Text6_Click(cellNumber);
        EXPECT_EQ(f02().dateTargets().Kal_Target, code);
    }
    f02().dateTargets().Kal_Target = 0;
    journals().Text6_Click(38);
    EXPECT_EQ(f02().dateTargets().Kal_Target, 0);
    // Codes that are not the journals' change no journal.
    f02().journalDateChosen(1, QDate(2026, 1, 1));
    EXPECT_EQ(journal(2).row(1), (QStringList{"07.03.2026", "один"}));
}

TEST_F(EsteemTest, AJournalFileThatCannotBeReadIsNamedShownEmptyAndKept)
{
    // A folder in the file's place, a link to itself (there, but never opened;
    // root too), and a file of mode 000 (for users other than root).
    const QString path = journalFile(2);
    const QByteArray kept = coded({"01.01.2026", "старая радость"});
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        // Clears what the previous variant left: the folder needs a recursive removal, the link or
        // file a plain one.
        QDir(path).removeRecursively();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(path);
        // Root can read a file of mode 000, so the read would not fail.
        if (variant == 2 && ::geteuid() == 0)
            continue;
        if (variant == 0)
            ASSERT_TRUE(QDir().mkpath(path));
        else if (variant == 1)
            ASSERT_TRUE(QFile::link(path, path));
        else {
            putBytes(path, kept);
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
        }
        test().dialogs().clear();
        test().dialogs().answerOk();
        esteem().XpB90[4]->click();
        EXPECT_EQ(page(), 25);
        ASSERT_EQ(test().dialogs().boxes().size(), 1u);
        EXPECT_TRUE(test().dialogs().boxes()[0].text.contains("135.dat"));
        EXPECT_EQ(shown(2), (QStringList{"", ""}));
        type(38, "новая радость");
        // After a failed read the rows in memory do not hold what the file does, so save() refuses
        // even with new text typed; writing would replace entries that were never loaded.
        EXPECT_EQ(journal(2).save(), SaveResult::NotWritten);
        esteem().XpB92[2]->click();
        EXPECT_EQ(page(), 20);
        EXPECT_EQ(QFileInfo(path).isDir(), variant == 0);
        EXPECT_EQ(QFileInfo(path).isSymLink(), variant == 1);
        if (variant == 2) {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            EXPECT_EQ(fileBytes(path), kept);
        }
    }
}

TEST_F(EsteemTest, AFailedJournalWriteIsReportedAndThePageKeepsItsEntries)
{
    putBytes(journalFile(4), coded({"01.01.2026", "100 руб.", "хлеб", "семье"}));
    esteem().XpB90[6]->click();
    type(52, "хлеб и цветы для себя");
    test().dialogs().answerOk();
    {
        // The write failure lasts as long as this object lives. Its block ends before the second
        // press, which can then write.
        NoFileGrowth full;
        esteem().XpB91[5]->click();
    }
    ASSERT_EQ(test().dialogs().boxes().size(), 1u);
    EXPECT_EQ(test().dialogs().boxes()[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(page(), 28);
    EXPECT_EQ(cell(52).text(), "хлеб и цветы для себя");
    // The failed save must leave the old bytes whole, not a cut or half-written file.
    EXPECT_EQ(fileBytes(journalFile(4)), coded({"01.01.2026", "100 руб.", "хлеб", "семье"}));
    // Once the disk takes it again, the same button saves and goes on.
    esteem().XpB91[5]->click();
    EXPECT_EQ(page(), 29);
    EXPECT_EQ(fileBytes(journalFile(4)), coded({"01.01.2026", "100 руб.", "хлеб и цветы для себя", "семье"}));
}

TEST_F(EsteemTest, ALineBreakTypedInACellIsOneStoredLine)
{
    journal(1).load();
    type(33, "первая строка\nвторая строка");
    type(35, "ответ");
    ASSERT_EQ(journal(1).save(), SaveResult::Written);
    const QByteArray bytes = fileBytes(journalFile(1));
    // Two cells make two stored lines. The break inside the first text is coded with it, as CRLF,
    // and comes back in the cell as a plain "\n".
    EXPECT_EQ(bytes.count("\r\n"), 2);
    EXPECT_EQ(core::Decode_Text(QString::fromLatin1(bytes.split('\r').first())), "первая строка\r\nвторая строка");
    journal(1).load();
    EXPECT_EQ(cell(33).text(), "первая строка\nвторая строка");
}

} // namespace
