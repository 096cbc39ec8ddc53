// Working off idealisations, cleansing from emotional negativity and the
// forgiveness table with its file 1416.dat.
#include "workspace_fixture.h"

#include "platform/clickable_label.h"
#include "selfcorrection/chapter_links.h"
#include "selfcorrection/page_turns.h"
#include "selfcorrection/working_off.h"
#include "support/file_bytes.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QTableWidget>

#include <optional>
#include <vector>

namespace {

using selfcorrection::WorkingOff;

// Checks the forgiveness table of page 51 against its file 1416.dat, then the links and page turns
// on pages 48 to 50. Button 34 on page 50 loads the file and shows the table; button 40 saves it
// and goes back, unless the save fails. The file holds 26 coded lines in an order of its own, so
// fileOrder() serves as the key for both writing and reading. A table that was never loaded, or
// was emptied by a change of user, must not be written.
constexpr int Name = 1;
constexpr int Minutes = 2;

// The file's lines by the table's rows (1 to 13) and columns, in the order
// stored files have them.
struct Line {
    int row;
    int column;
};
std::vector<Line> fileOrder()
{
    // Rows 1 and 2 store the name and the minutes side by side. From row 3 on, all the names come
    // first and all the minutes follow.
    std::vector<Line> lines = {{1, Name}, {1, Minutes}, {2, Name}, {2, Minutes}};
    for (int row = 3; row <= 13; ++row)
        lines.push_back({row, Name});
    for (int row : {7, 8, 5, 6, 3, 4, 12, 13, 10, 11, 9})
        lines.push_back({row, Minutes});
    return lines;
}

class ForgivenessTest : public Workspace {
protected:
    // The base fixture must be set up first, because the user and the window are made in its
    // program. The file lies in the user's folder, so a named user is needed before the table
    // opens.
    void SetUp() override
    {
        Workspace::SetUp();
        makeNamedUserCurrent("Анна");
        openWorkspace();
        f01().ATab->setTab(50);
    }

    WorkingOff &room() { return f01().workingOff(); }
    QTableWidget *table() { return room().ForgivenessTable; }
    // Built anew on each call, so after a change of user it points into the new user's folder.
    QString file() { return state().User_Dir + "/1416.dat"; }
    // Rows count from 1 as on screen, hence the minus 1. Columns need no shift, because column 0
    // holds the row number.
    QString cell(int row, int column) { return table()->item(row - 1, column)->text(); }
    void setCell(int row, int column, const QString &text) { table()->item(row - 1, column)->setText(text); }

    void showTable() { dispatchers().XpB74[34]->click(); }
    void returnFromTable() { dispatchers().XpB74[40]->click(); }

    // Every editable cell's text, row by row.
    QStringList allCells()
    {
        QStringList texts;
        for (int row = 1; row <= 13; ++row)
            texts << cell(row, Name) << cell(row, Minutes);
        return texts;
    }
};

} // namespace

TEST_F(ForgivenessTest, TableHasItsHeadingsNumbersAndTwoEditableCellsARow)
{
    ASSERT_EQ(table()->rowCount(), 13);
    ASSERT_EQ(table()->columnCount(), 3);
    EXPECT_EQ(table()->horizontalHeaderItem(0)->text(), "№");
    EXPECT_EQ(table()->horizontalHeaderItem(1)->text(), "Имя (фамилия)");
    EXPECT_EQ(table()->horizontalHeaderItem(2)->text(), "Учет  времени  прощения \n(мин)");
    EXPECT_TRUE(table()->verticalHeader()->isHidden());
    for (int row = 1; row <= 13; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row, 0), QString("%1.").arg(row));
        EXPECT_FALSE(table()->item(row - 1, 0)->flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(table()->item(row - 1, Name)->flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(table()->item(row - 1, Minutes)->flags() & Qt::ItemIsEditable);
    }
    EXPECT_TRUE(f01().ATab->page(51)->isAncestorOf(table()));
}

TEST_F(ForgivenessTest, EachCellHasItsLineOfTheFile)
{
    showTable();
    ASSERT_EQ(page(), 51);
    const std::vector<Line> order = fileOrder();
    ASSERT_EQ(order.size(), 26u);
    // Every cell gets a text naming its own row and column, so two swapped lines cannot cancel
    // out.
    auto text = [](const Line &line) { return QString("ряд %1, столбец %2").arg(line.row).arg(line.column); };
    for (const Line &line : order)
        setCell(line.row, line.column, text(line));
    QStringList expected;
    for (const Line &line : order)
        expected << text(line);

    returnFromTable();

    EXPECT_EQ(page(), 50);
    EXPECT_EQ(fileBytes(file()), codedFile(expected));

    // Read back into the same cells.
    for (const Line &line : order)
        setCell(line.row, line.column, "");
    // The cells were blanked just before, so whatever they show now has come from the file.
    showTable();
    for (const Line &line : order)
        EXPECT_EQ(cell(line.row, line.column), text(line)) << line.row << " " << line.column;
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(ForgivenessTest, StoredFilesFillTheTable)
{
    QStringList names(26);
    for (int k = 0; k < 26; ++k)
        names[k] = QString("Строка %1").arg(k + 1);
    QStringList emptied(26);
    // Index 4 is the fifth line, after the two pairs of rows 1 and 2. It is also the fifth cell
    // when read row by row.
    emptied[4] = "Коллега";   // the name of row 3

    struct Case {
        const char *name;
        // Keeps an absent file (nullopt) apart from one that exists with no bytes.
        std::optional<QByteArray> bytes;
        // An empty list means the cells are not compared directly; those rows are checked line by
        // line further down.
        QStringList cells;   // row by row: name, minutes
    };
    QStringList defaults(26);
    defaults[0] = "Я сам(а)";
    defaults[2] = "Жизнь";
    // Ten lines: rows 1 and 2 whole, the names of rows 3 to 8.
    QStringList tenLines = {"Строка 1", "Строка 2", "Строка 3", "Строка 4"};
    for (int row = 3; row <= 8; ++row)
        tenLines << QString("Строка %1").arg(row + 2) << "";
    while (tenLines.size() < 26)
        tenLines << "";
    QStringList emptiedCells(26);
    emptiedCells[4] = "Коллега";
    QStringList longer = names;
    longer << "лишняя" << "лишняя";

    // Default names appear only for an absent or zero-length file. A file of 26 empty lines counts
    // as the user's own content and stays empty.
    const std::vector<Case> cases = {
        {"no file", std::nullopt, defaults},
        {"length 0", QByteArray(), defaults},
        {"26 empty lines", QByteArray("\r\n").repeated(26), QStringList(26)},
        {"rows 1 and 2 emptied", codedFile(emptied), emptiedCells},
        {"ten lines", codedFile(names.mid(0, 10)), tenLines},
        {"28 lines", codedFile(longer), QStringList()},   // the 26 lines as the whole file
        {"a damaged line", QByteArray("not,a\"code\r\n") + codedFile(names.mid(1)), QStringList()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file());
        if (c.bytes)
            putBytes(file(), *c.bytes);
        // Goes back to the cleansing page, so that finding page 51 next proves this row's file was
        // accepted.
        f01().ATab->setTab(50);

        showTable();

        ASSERT_EQ(page(), 51);
        if (!c.cells.isEmpty()) {
            EXPECT_EQ(allCells(), c.cells);
        }
        // The cells as shown, put back into file order. The save must reproduce exactly these,
        // however many lines were read.
        QStringList lines;
        for (const Line &line : fileOrder())
            lines << cell(line.row, line.column);
        // Lines past the 26th are dropped and do not disturb the ones before them.
        if (QString(c.name) == "28 lines") {
            EXPECT_EQ(lines, names);
        }
        // A line that cannot be decoded gives an empty cell, and the lines after it keep their
        // places.
        if (QString(c.name) == "a damaged line") {
            EXPECT_EQ(lines[0], "");
            EXPECT_EQ(lines.mid(1), names.mid(1));
        }
        // Saved back unchanged: exactly 26 lines.
        returnFromTable();
        EXPECT_EQ(fileBytes(file()), codedFile(lines));
    }
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(ForgivenessTest, FirstOpeningWritesTheDefaultNames)
{
    showTable();
    EXPECT_EQ(cell(1, Name), "Я сам(а)");
    EXPECT_EQ(cell(2, Name), "Жизнь");
    returnFromTable();
    QStringList expected(26);
    expected[0] = "Я сам(а)";
    expected[2] = "Жизнь";
    EXPECT_EQ(fileBytes(file()), codedFile(expected));
}

TEST_F(ForgivenessTest, ACellStillBeingEditedIsSaved)
{
    showTable();
    f01().show();
    QTableWidgetItem *item = table()->item(8, Minutes);   // row 9
    table()->setCurrentItem(item);
    table()->editItem(item);
    auto *editor = table()->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    // This text is only in the editor so far; the table item gets it when the edit is committed.
    // The save has to commit first, or "45" would be missing from the file.
    editor->setText("45");

    returnFromTable();

    EXPECT_EQ(page(), 50);
    EXPECT_EQ(cell(9, Minutes), "45");
    QStringList expected(26);
    expected[0] = "Я сам(а)";
    expected[2] = "Жизнь";
    expected[25] = "45";   // the minutes of row 9 are the last line
    EXPECT_EQ(fileBytes(file()), codedFile(expected));
}

TEST_F(ForgivenessTest, UnreadableFileKeepsTheCleansingPageAndIsNeverWritten)
{
    // A folder in the file's place makes reading fail, and the folder within it serves as proof
    // afterwards that nothing was replaced.
    ASSERT_TRUE(QDir().mkpath(file() + "/inside"));
    dialogs().answerOk();

    showTable();

    EXPECT_EQ(page(), 50);
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].icon, platform::MessageIcon::Critical);
    EXPECT_TRUE(dialogs().boxes()[0].text.contains(file()));
    EXPECT_TRUE(dialogs().boxes()[0].text.contains("Таблица прощения не открыта"));
    EXPECT_EQ(allCells(), QStringList(26));   // not even the default names
    // True means there was nothing to save, not that a file was written: the table was never
    // loaded.
    EXPECT_TRUE(room().Save_Tab1416());
    EXPECT_TRUE(QFileInfo(file() + "/inside").isDir());
}

TEST_F(ForgivenessTest, FailedSaveKeepsTheTable)
{
    showTable();
    setCell(3, Name, "Сосед");
    // Made after the table was loaded, so the read succeeds and only the save fails.
    ASSERT_TRUE(QDir().mkpath(file()));
    dialogs().answerOk();

    returnFromTable();

    EXPECT_EQ(page(), 51);
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(cell(3, Name), "Сосед");

    ASSERT_TRUE(QDir(file()).removeRecursively());
    // With the obstacle gone, the same button saves the text still in the table and leaves the
    // page.
    returnFromTable();
    EXPECT_EQ(page(), 50);
    EXPECT_TRUE(QFileInfo(file()).isFile());
}

TEST_F(ForgivenessTest, AChangeOfUserEmptiesTheTable)
{
    showTable();
    setCell(5, Name, "Начальник Анны");
    setCell(5, Minutes, "30");

    makeNamedUserCurrent("Борис");
    // The table is emptied on this notification, so it has to follow the change of the current
    // user.
    program().notifyUserChanged();

    EXPECT_EQ(allCells(), QStringList(26));
    EXPECT_TRUE(room().Save_Tab1416());
    // The path now lies in the second user's folder, so this shows that the first user's entries
    // were not carried over.
    EXPECT_FALSE(QFileInfo::exists(file()));

    QStringList boris(26);
    // Four lines for rows 1 and 2, then the name of row 3 at index 4, put the name of row 4 at
    // index 5.
    boris[5] = "Брат";   // the name of row 4
    putBytes(file(), codedFile(boris));
    openWorkspace();
    f01().ATab->setTab(50);
    showTable();
    EXPECT_EQ(cell(4, Name), "Брат");
    // The second user's file has content, so the default name must not be filled in here.
    EXPECT_TRUE(cell(1, Name).isEmpty());
    EXPECT_TRUE(cell(5, Name).isEmpty());
}

TEST_F(ForgivenessTest, ChapterLinksAndPageTurnsStandOnTheirPages)
{
    struct Member {
        int member;
        int page;
    };
    // Member 10 stands on page 49 among 4 to 7, while 8 and 9 stand on page 50, so the pages do
    // not follow the numbering.
    for (const Member &m : {Member{0, 48}, Member{1, 48}, Member{2, 48}, Member{3, 48}, Member{4, 49},
                            Member{5, 49}, Member{6, 49}, Member{7, 49}, Member{10, 49}, Member{8, 50},
                            Member{9, 50}}) {
        SCOPED_TRACE(m.member);
        platform::ClickableLabel *label = f01().chapterLinks().label("Label63", m.member);
        ASSERT_NE(label, nullptr);
        // indexOf() gives -1 for a widget outside the layout, so 0 or more proves that the label
        // stands on this page.
        EXPECT_GE(f01().pageLayout(m.page)->indexOf(label), 0);
    }
    EXPECT_EQ(f01().chapterLinks().label("Label63", 10)->text(), program().endpoints().authorSite);
    selfcorrection::PageTurns &turns = f01().pageTurns();
    ASSERT_NE(turns.XpB72[10], nullptr);
    ASSERT_NE(turns.XpB72[11], nullptr);
    EXPECT_EQ(turns.XpB72[10]->caption(), "     Следующая страница");
    EXPECT_EQ(turns.XpB72[11]->caption(), "        Предыдущая страница");
    EXPECT_GE(f01().pageLayout(48)->indexOf(turns.XpB72[10]), 0);
    EXPECT_GE(f01().pageLayout(49)->indexOf(turns.XpB72[11]), 0);
    turns.XpB72[10]->click();
    EXPECT_EQ(page(), 49);
    turns.XpB72[11]->click();
    EXPECT_EQ(page(), 48);
}
