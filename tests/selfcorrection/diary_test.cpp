// The diary of self-observation: its two forms, their files 1413.dat and
// 1414.dat, the leaving saves, the row limit, the change of user, and the
// link of the introduction.
#include "workspace_fixture.h"

#include "core/coded_lines.h"
#include "core/ebooks.h"
#include "platform/rich_text_box.h"
#include "platform/text_file.h"
#include "platform/windows1251.h"
#include "selfcorrection/diary.h"
#include "support/file_bytes.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

using selfcorrection::Diary;
using selfcorrection::DiaryColumn;

// Each test starts on page 11 with a named user. From there button 56 opens the table form on page
// 46 and button 57 the expanded form on page 47.
class DiaryTest : public Workspace {
protected:
    void SetUp() override
    {
        Workspace::SetUp();
        makeNamedUserCurrent("Анна");
        // Before any opening the table form shows its example.
        example = {diary().Tab1413_Event[0], diary().Tab1413_Ideal[0], diary().Tab1413_Work[0]};
        openWorkspace();
        f01().ATab->setTab(11);
    }

    Diary &diary() { return f01().diary(); }
    // Built from User_Dir at each call, so after a change of user the same name means the file in
    // the new user's folder.
    QString userFile(const QString &name) { return state().User_Dir + '/' + name; }
    // Members 0 to 2 are the headings of the table form and 3 to 5 its cells; 6 to 9 are the cells
    // of the expanded form and 10 to 13 its headings.
    QPlainTextEdit *cell(int member) { return diary().Text41[member]; }

    std::vector<const DiaryColumn *> tableColumns()
    {
        return {&diary().Tab1413_Event, &diary().Tab1413_Ideal, &diary().Tab1413_Work};
    }
    std::vector<const DiaryColumn *> expandedColumns()
    {
        return {&diary().Tab1414_What, &diary().Tab1414_Why, &diary().Tab1414_WhatFor, &diary().Tab1414_Thanks};
    }

    // Types into a cell as the user does: each change goes to the row on show.
    void type(int member, const QString &text)
    {
        QPlainTextEdit *box = cell(member);
        QTextCursor cursor = box->textCursor();
        // insertPlainText writes at the cursor, so it is moved to the end first: typing " и ещё"
        // into "б" gives "б и ещё". textCursor returns a copy, which takes effect only through
        // setTextCursor.
        cursor.movePosition(QTextCursor::End);
        box->setTextCursor(cursor);
        box->insertPlainText(text);
    }

    QStringList example;
};

// One state of 1413.dat, what opening the form must show for it and what leaving must write. The
// bytes before and after differ where an empty row is dropped, a short row is padded to three
// cells or rows beyond the limit are cut.
struct FileCase {
    const char *name;
    std::optional<QByteArray> bytes;              // nullopt: no file
    int lastRow;                                  // the scroll bar's maximum after opening
    std::vector<std::pair<int, QStringList>> rows;   // rows to check: row, its cells
    QByteArray saved;                             // the file after the save, unchanged rows
};

} // namespace

TEST_F(DiaryTest, TableFormReadsAndSavesItsFile)
{
    const QStringList ex = example;
    // Joins rows into the flat list of cells that codedFile takes. A short row stays short:
    // {"Только событие"} adds one cell and not three, which makes the case of the short last row.
    auto rows = [](std::initializer_list<QStringList> list) {
        QStringList texts;
        for (const QStringList &row : list)
            texts << row;
        return texts;
    };
    const QStringList oneCell = {"", "Идеализация контроля", ""};
    const QStringList inside = {"Сказал: \"нет, спасибо\",\nи ушёл", "a,b", "\"\""};
    QStringList many;
    for (int row = 0; row <= 1001; ++row)
        many << QString::number(row) << "b" << "c";
    // The list holds rows 0 to 1001, 1002 in all. Its first 3 * 1001 = 3003 cells are rows 0 to
    // 1000, the most a form keeps, so row 1001 must be missing after the save.
    QStringList firstRows = many.mid(0, 3 * 1001);

    // The line that cannot be decoded stands between "Раз" and "Три". It must still count as a
    // cell, an empty one, so row 1 becomes "Раз", "", "Три". Were it skipped, "Три" would move
    // into the second column and each later cell with it.
    QByteArray damaged = codedFile(ex) + codedFile({"Раз"});
    damaged += "not,a\"code\r\n";
    damaged += codedFile({"Три"});

    // A missing file and an empty one both give the example as row 0, and leaving then writes it.
    // With the empty middle row, opening keeps all four rows, so the last is 3; the save closes
    // the gap, and "C" moves from row 3 to row 2.
    const std::vector<FileCase> cases = {
        {"none", std::nullopt, 0, {{0, ex}}, codedFile(ex)},
        {"empty", QByteArray(), 0, {{0, ex}}, codedFile(ex)},
        {"example only", codedFile(ex), 0, {{0, ex}}, codedFile(ex)},
        {"one cell filled", codedFile(rows({ex, oneCell})), 1, {{0, ex}, {1, oneCell}},
         codedFile(rows({ex, oneCell}))},
        {"empty middle row", codedFile(rows({ex, {"A", "", ""}, {"", "", ""}, {"C", "", ""}})), 3,
         {{2, {"", "", ""}}, {3, {"C", "", ""}}}, codedFile(rows({ex, {"A", "", ""}, {"C", "", ""}}))},
        {"line breaks, commas and quotes", codedFile(rows({ex, inside})), 1, {{1, inside}},
         codedFile(rows({ex, inside}))},
        {"short last row", codedFile(rows({ex, {"Только событие"}})), 1, {{1, {"Только событие", "", ""}}},
         codedFile(rows({ex, {"Только событие", "", ""}}))},
        {"damaged line", damaged, 1, {{1, {"Раз", "", "Три"}}}, codedFile(rows({ex, {"Раз", "", "Три"}}))},
        {"1002 rows", codedFile(many), 1000, {{0, {"0", "b", "c"}}, {1000, {"1000", "b", "c"}}},
         codedFile(firstRows)},
    };
    for (const FileCase &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(userFile("1413.dat"));
        if (c.bytes)
            putBytes(userFile("1413.dat"), *c.bytes);
        f01().ATab->setTab(11);

        startPages().XpB[56]->click();

        ASSERT_EQ(page(), 46);
        EXPECT_EQ(diary().VScroll1->maximum(), c.lastRow);
        EXPECT_EQ(diary().tableLastRow(), c.lastRow);
        EXPECT_EQ(diary().VScroll1->value(), 0);
        EXPECT_EQ(cell(3)->toPlainText(), diary().Tab1413_Event[0]);
        for (const auto &[row, cells] : c.rows) {
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ((*tableColumns()[column])[row], cells[column]) << "row " << row << " column " << column;
        }
        // Rows run from 0 to 1000, so a full form has no next row to look at. In the other cases
        // the cell after the last row must be empty.
        if (c.lastRow < 1000) {
            EXPECT_TRUE(diary().Tab1413_Event[c.lastRow + 1].isEmpty());
        }

        dispatchers().XpB74[29]->click();

        EXPECT_EQ(page(), 11);
        EXPECT_EQ(fileBytes(userFile("1413.dat")), c.saved);
    }
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(DiaryTest, EditsOfStoredRowsReachTheFile)
{
    putBytes(userFile("1413.dat"), codedFile(example + QStringList{"А", "а", "1"} + QStringList{"Б", "б", "2"}));
    startPages().XpB[56]->click();
    diary().VScroll1->setValue(2);
    type(4, " и ещё");

    dispatchers().XpB74[29]->click();
    EXPECT_EQ(fileBytes(userFile("1413.dat")),
              codedFile(example + QStringList{"А", "а", "1"} + QStringList{"Б", "б и ещё", "2"}));

    // The second save after more edits: a row emptied by hand closes up.
    f01().ATab->setTab(11);
    startPages().XpB[56]->click();
    diary().VScroll1->setValue(1);
    // setPlainText from code counts as a change just as typing does, so row 1 is emptied in
    // storage too. On saving it is left out, and "Б" follows the example directly.
    for (int member = 3; member <= 5; ++member)
        cell(member)->setPlainText("");
    dispatchers().XpB74[29]->click();
    EXPECT_EQ(fileBytes(userFile("1413.dat")), codedFile(example + QStringList{"Б", "б и ещё", "2"}));
    // Pressed again with page 11 already on show. The rows in memory must give the same bytes a
    // second time, with none dropped or doubled by the closing up before.
    dispatchers().XpB74[29]->click();   // saved again unchanged
    EXPECT_EQ(fileBytes(userFile("1413.dat")), codedFile(example + QStringList{"Б", "б и ещё", "2"}));
}

TEST_F(DiaryTest, ExampleRowIsFixedAndTypedTextStaysInItsRow)
{
    ASSERT_EQ(example.size(), 3);
    EXPECT_TRUE(example[0].startsWith("Пример заполнения: "));
    EXPECT_TRUE(example[1].startsWith("Пример самоанализа: "));
    EXPECT_TRUE(example[2].startsWith("Пример отработки: "));
    startPages().XpB[56]->click();

    // Row 0 is on show after opening, and cells 3 to 5 are its three columns, hence example[member
    // - 3].
    for (int member = 3; member <= 5; ++member) {
        SCOPED_TRACE(member);
        EXPECT_TRUE(cell(member)->isReadOnly());
        EXPECT_EQ(cell(member)->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
        EXPECT_EQ(cell(member)->palette().color(QPalette::Text), QColor(0, 0, 0xFF));
        EXPECT_EQ(cell(member)->toPlainText(), example[member - 3]);
    }

    dispatchers().XpB86[24]->click();   // "Добавить строку для записи"

    // Adding a row both lengthens the scroll range and moves to the new row, which is why the
    // cells below are editable and empty at once.
    EXPECT_EQ(diary().VScroll1->maximum(), 1);
    EXPECT_EQ(diary().VScroll1->value(), 1);
    for (int member = 3; member <= 5; ++member) {
        SCOPED_TRACE(member);
        EXPECT_FALSE(cell(member)->isReadOnly());
        EXPECT_EQ(cell(member)->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(cell(member)->palette().color(QPalette::Text), QColor(Qt::black));
        EXPECT_TRUE(cell(member)->toPlainText().isEmpty());
    }
    type(4, "Хочу\nвсё контролировать");
    EXPECT_EQ(diary().Tab1413_Ideal[1], "Хочу\nвсё контролировать");

    // Showing another row sets the texts of the cells, and the boxes report this like typing. If
    // the form stored such changes, the text of one row could overwrite another; the checks after
    // the two moves look for that.
    diary().VScroll1->setValue(0);
    EXPECT_EQ(cell(4)->toPlainText(), example[1]);
    EXPECT_TRUE(cell(4)->isReadOnly());
    diary().VScroll1->setValue(1);
    EXPECT_EQ(cell(4)->toPlainText(), "Хочу\nвсё контролировать");
    // Showing rows from code stored nothing.
    EXPECT_EQ(diary().Tab1413_Ideal[0], example[1]);
    EXPECT_TRUE(diary().Tab1413_Event[1].isEmpty());
    EXPECT_TRUE(diary().Tab1413_Ideal[2].isEmpty());

    // The headings are read-only, and each cell is named by its heading.
    for (int member : {0, 1, 2, 10, 11, 12, 13})
        EXPECT_TRUE(cell(member)->isReadOnly()) << member;
    EXPECT_EQ(cell(3)->accessibleName(), "Событие моей жизни, вызвавшее негативные переживания");
    EXPECT_EQ(cell(7)->accessibleName(), "2. ЗА ЧТО \"ВОСПИТЫВАЮТ?");
    EXPECT_EQ(cell(12)->toPlainText(), "3. ЗАЧЕМ МНЕ ЭТО НУЖНО?  ");
}

TEST_F(DiaryTest, ExpandedFormKeepsFourSectionsARowAndNoExample)
{
    startPages().XpB[57]->click();
    ASSERT_EQ(page(), 47);
    // No example here: a new expanded form has one row, number 0, which is empty and can be
    // written in at once.
    EXPECT_EQ(diary().VScroll2->maximum(), 0);
    for (int member = 6; member <= 9; ++member) {
        EXPECT_FALSE(cell(member)->isReadOnly()) << member;
        EXPECT_TRUE(cell(member)->toPlainText().isEmpty()) << member;
    }
    type(6, "Опоздал поезд");
    type(9, "Спасибо");
    dispatchers().XpB86[26]->click();
    type(7, "За гордыню");
    dispatchers().XpB86[26]->click();   // an empty row is not stored

    dispatchers().XpB86[25]->click();   // "Далее": saved, on to working off

    EXPECT_EQ(page(), 48);
    // Three rows were on the form, but eight cells are saved, two rows of four. Empty cells inside
    // a row with text keep their place; just the wholly empty third row is dropped.
    EXPECT_EQ(fileBytes(userFile("1414.dat")), codedFile({"Опоздал поезд", "", "", "Спасибо", "", "За гордыню", "", ""}));

    f01().ATab->setTab(11);
    startPages().XpB[57]->click();
    EXPECT_EQ(diary().VScroll2->maximum(), 1);
    EXPECT_EQ(cell(6)->toPlainText(), "Опоздал поезд");
    diary().VScroll2->setValue(1);
    EXPECT_EQ(cell(7)->toPlainText(), "За гордыню");
    EXPECT_EQ(diary().expandedLastRow(), 1);

    // A character the code page lacks comes back as "?".
    type(8, " \U0001F600 \u4E16");
    dispatchers().XpB74[30]->click();
    f01().ATab->setTab(11);
    startPages().XpB[57]->click();
    diary().VScroll2->setValue(1);
    // The emoji takes two UTF-16 units in a QString but is one character, so it must come back as
    // one "?" and not two. The replacement shows once the save and the new opening have passed the
    // text through the file.
    EXPECT_EQ(cell(8)->toPlainText(), " ? ?");
}

TEST_F(DiaryTest, OnlyTheLeavingButtonsOfTheFormsSave)
{
    struct Case {
        const char *name;
        int form;                      // 56 or 57: the start page's button that opens it
        std::function<void()> leave;
        bool saves;
    };
    // Four cases use the buttons of the forms themselves and save. The other three leave past
    // them, by way of the introduction on page 45 or by a menu button, and what was typed is not
    // written.
    const std::vector<Case> cases = {
        {"table Далее", 56, [this] { dispatchers().XpB86[23]->click(); }, true},
        {"table back", 56, [this] { dispatchers().XpB74[29]->click(); }, true},
        {"expanded Далее", 57, [this] { dispatchers().XpB86[25]->click(); }, true},
        {"expanded back", 57, [this] { dispatchers().XpB74[30]->click(); }, true},
        {"introduction back", 56,
         [this] {
             f01().ATab->setTab(45);
             dispatchers().XpB74[28]->click();
         },
         false},
        {"block menu", 56, [this] { menu().XpB[13]->click(); }, false},
        {"Назад", 57, [this] { menu().XpB[2]->click(); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = userFile(c.form == 56 ? "1413.dat" : "1414.dat");
        QFile::remove(file);
        // A case may leave the workspace hidden, so it is opened anew for the next one.
        openWorkspace();
        f01().ATab->setTab(11);
        startPages().XpB[c.form]->click();
        // The table form opens on the fixed example, so a row must be added before typing. The
        // expanded form can be typed into straight away.
        if (c.form == 56)
            dispatchers().XpB86[24]->click();
        type(c.form == 56 ? 3 : 6, "Событие");

        c.leave();

        EXPECT_EQ(QFileInfo::exists(file), c.saves);
        // A way out may turn the page or hide the workspace; either counts as having left the
        // form.
        EXPECT_TRUE(page() != (c.form == 56 ? 46 : 47) || !f01().isVisible());
    }
}

TEST_F(DiaryTest, AFailedSaveKeepsThePageAndTheRows)
{
    for (int form : {56, 57}) {
        SCOPED_TRACE(form);
        const QString file = userFile(form == 56 ? "1413.dat" : "1414.dat");
        const int formPage = form == 56 ? 46 : 47;
        f01().ATab->setTab(11);
        startPages().XpB[form]->click();
        if (form == 56)
            dispatchers().XpB86[24]->click();
        type(form == 56 ? 5 : 8, "Запись");
        // Made after the form is open, so reading succeeds and just the save fails: no file can be
        // written where a folder has its name.
        ASSERT_TRUE(QDir().mkpath(file));   // a folder in the file's place
        dialogs().answerOk();

        dispatchers().XpB86[form == 56 ? 23 : 25]->click();

        EXPECT_EQ(page(), formPage);
        ASSERT_EQ(dialogs().boxes().size(), 1u);
        EXPECT_EQ(dialogs().boxes()[0].icon, platform::MessageIcon::Critical);
        EXPECT_TRUE(dialogs().boxes()[0].text.contains(file));
        EXPECT_EQ(cell(form == 56 ? 5 : 8)->toPlainText(), "Запись");
        EXPECT_TRUE(QFileInfo(file).isDir());

        // Once the folder is gone, the same button saves and goes on.
        ASSERT_TRUE(QDir(file).removeRecursively());
        dialogs().clear();
        // This try takes the way back, which ends on page 11. The text is not typed again, so
        // finding it in the file shows that the rows outlived the failed save.
        dispatchers().XpB74[form == 56 ? 29 : 30]->click();
        EXPECT_EQ(page(), 11);
        EXPECT_TRUE(fileBytes(userFile(form == 56 ? "1413.dat" : "1414.dat")).contains(
            platform::toWindows1251(core::encodeLines({"Запись"})[0])));
        EXPECT_TRUE(dialogs().boxes().empty());
    }
}

TEST_F(DiaryTest, AnUnreadableFileOpensNothingAndIsNeverWritten)
{
    for (int form : {56, 57}) {
        SCOPED_TRACE(form);
        const QString file = userFile(form == 56 ? "1413.dat" : "1414.dat");
        ASSERT_TRUE(QDir().mkpath(file + "/inside"));   // not to be read, by root either
        f01().ATab->setTab(45);
        dialogs().answerOk();

        // The introduction opens the forms too: XpB76[0] the table, XpB76[1] the expanded one.
        // After a failed read the page must not turn.
        diary().XpB76[form == 56 ? 0 : 1]->click();

        EXPECT_EQ(page(), 45);
        ASSERT_EQ(dialogs().boxes().size(), 1u);
        EXPECT_EQ(dialogs().boxes()[0].icon, platform::MessageIcon::Critical);
        EXPECT_TRUE(dialogs().boxes()[0].text.contains(file));
        EXPECT_TRUE(dialogs().boxes()[0].text.contains("Дневник не открыт"));
        // With no form opened there is nothing to save, and the call reports success without
        // writing. So true does not mean that a file was written.
        EXPECT_TRUE(form == 56 ? diary().Save_Tab1413() : diary().Save_Tab1414());
        EXPECT_TRUE(QFileInfo(file + "/inside").isDir());
        dialogs().clear();
    }
}

TEST_F(DiaryTest, AFormHoldsAtMost1001Rows)
{
    QStringList full;
    for (int row = 0; row <= 1000; ++row)
        full << QString::number(row) << "" << "";
    putBytes(userFile("1413.dat"), codedFile(full));
    startPages().XpB[56]->click();
    ASSERT_EQ(diary().VScroll1->maximum(), 1000);
    // A middle row is put on show, so that the refusal is seen to keep the position as well as the
    // length.
    diary().VScroll1->setValue(500);
    dialogs().answerOk();

    dispatchers().XpB86[24]->click();

    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].icon, platform::MessageIcon::Information);
    EXPECT_TRUE(dialogs().boxes()[0].text.contains("1001"));
    EXPECT_EQ(diary().VScroll1->maximum(), 1000);
    EXPECT_EQ(diary().VScroll1->value(), 500);
    EXPECT_EQ(cell(3)->toPlainText(), "500");

    f01().ATab->setTab(11);
    startPages().XpB[57]->click();
    // The form starts with row 0, so 1000 presses bring it to row 1000, 1001 rows in all. Rows
    // left empty count towards the limit here, although a save would drop them.
    for (int row = 1; row <= 1000; ++row)
        dispatchers().XpB86[26]->click();
    ASSERT_EQ(diary().VScroll2->maximum(), 1000);
    dialogs().answerOk();
    dispatchers().XpB86[26]->click();
    // Two, because the box of the table form is still in the list; the 1000 presses before added
    // none.
    EXPECT_EQ(dialogs().boxes().size(), 2u);
    EXPECT_EQ(diary().VScroll2->maximum(), 1000);
    EXPECT_EQ(diary().VScroll2->value(), 1000);
}

TEST_F(DiaryTest, AChangeOfUserLeavesNothingOfThePreviousUser)
{
    startPages().XpB[56]->click();
    dispatchers().XpB86[24]->click();
    type(3, "Анна пишет");
    f01().ATab->setTab(11);
    startPages().XpB[57]->click();
    type(6, "Анна пишет");

    // Both texts are still unsaved here. The new user is made current before the notice goes out,
    // so that whoever is told finds the new folder in the state.
    makeNamedUserCurrent("Борис");
    program().notifyUserChanged();

    // Even row 0 must be empty, without the example: that comes back when the table form is opened
    // for the new user, as checked at the end.
    for (const DiaryColumn *column : tableColumns())
        EXPECT_TRUE(std::all_of(column->begin(), column->end(), [](const QString &t) { return t.isEmpty(); }));
    for (const DiaryColumn *column : expandedColumns())
        EXPECT_TRUE(std::all_of(column->begin(), column->end(), [](const QString &t) { return t.isEmpty(); }));
    for (int member = 3; member <= 9; ++member)
        EXPECT_TRUE(cell(member)->toPlainText().isEmpty()) << member;
    EXPECT_EQ(diary().VScroll1->maximum(), 0);
    EXPECT_EQ(diary().VScroll2->maximum(), 0);
    // Nothing reaches the new user's folder before a form is opened for him.
    EXPECT_TRUE(diary().Save_Tab1413());
    EXPECT_TRUE(diary().Save_Tab1414());
    EXPECT_FALSE(QFileInfo::exists(userFile("1413.dat")));
    EXPECT_FALSE(QFileInfo::exists(userFile("1414.dat")));

    // Boris's own rows.
    putBytes(userFile("1414.dat"), codedFile({"Борис", "", "", ""}));
    openWorkspace();
    f01().ATab->setTab(11);
    startPages().XpB[57]->click();
    EXPECT_EQ(cell(6)->toPlainText(), "Борис");
    startPages().XpB[56]->click();
    EXPECT_EQ(cell(3)->toPlainText(), example[0]);
    EXPECT_EQ(diary().VScroll1->maximum(), 0);
    EXPECT_TRUE(dialogs().boxes().empty());
}

namespace {

// A point of the box's viewport over the character at the position.
QPoint overCharacter(platform::RichTextBox *box, int position, bool leftEdge)
{
    // The character must already be scrolled into view, as cursorRect counts from the viewport's
    // corner. It lies between the caret places position and position + 1; the point is one pixel
    // inside its left edge or midway between the two, which needs both on one line.
    QTextCursor before(box->document());
    before.setPosition(position);
    QTextCursor after = before;
    after.movePosition(QTextCursor::NextCharacter);
    const QRect from = box->cursorRect(before);
    const QRect to = box->cursorRect(after);
    const int x = leftEdge ? from.left() + 1 : (from.left() + to.left()) / 2;
    return {x, from.center().y()};
}

void mouse(QWidget *viewport, QEvent::Type type, const QPoint &point, Qt::MouseButton button)
{
    // The second button argument is the set of buttons held after the event: the pressed one on a
    // press, none on a release or a plain move. The position is given twice, in the viewport and
    // on the screen.
    QMouseEvent event(type, QPointF(point), QPointF(viewport->mapToGlobal(point)), button,
                      type == QEvent::MouseButtonRelease || button == Qt::NoButton ? Qt::NoButton : button,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

TEST_F(DiaryTest, IntroductionLinkOpensTheChapterOfEBook6)
{
    ASSERT_TRUE(QDir().mkpath(test().path("Data")));
    putBytes(test().path("Data/book6.exe"), "MZ");
    f01().ATab->setTab(45);
    platform::RichTextBox *box = diary().RTB1;
    // The positions used below reach 1985, so a shorter text could not hold them.
    ASSERT_GT(box->Text().size(), 2000);

    struct Click {
        int position;
        bool opens;
    };
    // The link covers positions 1946 to 1983, 38 characters. Both ends are clicked and so are
    // their neighbours 1945 and 1984, which must start nothing and leave the stored page at "1".
    for (const Click &click : {Click{1945, false}, Click{1946, true}, Click{1983, true}, Click{1984, false}}) {
        SCOPED_TRACE(click.position);
        test().launcher().starts.clear();
        ASSERT_TRUE(test().registry().createKey(core::bookKey(6)));
        ASSERT_TRUE(test().registry().setValue(core::bookKey(6), "LastViewedPage", "1"));
        box->setSelStart(click.position);
        box->ensureCursorVisible();
        // Compared after the click: the caret goes back to 0, and moving it must not scroll the
        // text to its top.
        const int view = box->verticalScrollBar()->value();
        ASSERT_GT(view, 0);   // the link lies below the first screen
        const QPoint point = overCharacter(box, click.position, true);

        mouse(box->viewport(), QEvent::MouseButtonPress, point, Qt::LeftButton);
        mouse(box->viewport(), QEvent::MouseButtonRelease, point, Qt::LeftButton);

        EXPECT_EQ(test().launcher().starts.size(), click.opens ? 1u : 0u);
        EXPECT_EQ(test().registry().value(core::bookKey(6), "LastViewedPage"),
                  click.opens ? QString("286") : QString("1"));
        EXPECT_EQ(box->SelStart(), 0);
        EXPECT_EQ(box->SelLength(), 0);
        EXPECT_EQ(box->verticalScrollBar()->value(), view);
    }
    EXPECT_TRUE(dialogs().boxes().empty());

    // For hovering, the point is the middle of a character, between two caret places. The direct
    // neighbours 1945 and 1984 are not tried; 1944 and 1985 lie one further out.
    for (const Click &hover : {Click{1944, false}, Click{1946, true}, Click{1965, true}, Click{1983, true},
                               Click{1985, false}}) {
        SCOPED_TRACE(hover.position);
        box->setSelStart(hover.position);
        box->ensureCursorVisible();
        mouse(box->viewport(), QEvent::MouseMove, overCharacter(box, hover.position, false), Qt::NoButton);
        EXPECT_EQ(box->viewport()->cursor().shape(), hover.opens ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

TEST_F(DiaryTest, WithoutItsDocumentTheIntroductionIsEmptyAndOpensNothing)
{
    putBytes(test().path("Data/broken.res"), "not a document");
    platform::RichTextBox *box = diary().RTB1;
    f01().ATab->setTab(45);
    for (const char *file : {"Data/missing.res", "Data/broken.res"}) {
        SCOPED_TRACE(file);
        // Loading again must clear the text shown before, also when the file is missing or is no
        // document. A click into the empty box then starts nothing.
        diary().loadIntroduction(test().path(file));
        EXPECT_TRUE(box->Text().isEmpty());
        mouse(box->viewport(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
        mouse(box->viewport(), QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton);
        EXPECT_TRUE(test().launcher().starts.empty());
    }
    EXPECT_TRUE(dialogs().boxes().empty());
}
