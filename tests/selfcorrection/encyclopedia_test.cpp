// The idealisations encyclopedia: the list, the card, the documents and the
// jump there and back.
#include "workspace_fixture.h"

#include "core/ebooks.h"
#include "core/registry.h"
#include "platform/clickable_label.h"
#include "platform/rich_text_box.h"
#include "platform/windows1251.h"
#include "selfcorrection/idealisations.h"
#include "support/file_bytes.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextBrowser>

#include <set>

namespace {

// Does not open the workspace itself; each test calls openWorkspace() first and then usually goes
// to the encyclopedia with menu button 18.
class Encyclopedia : public Workspace {
protected:
    selfcorrection::Encyclopedia &encyclopedia() { return f01().encyclopedia(); }
    QString idPath(const QString &name) { return test().path("Data/Id/" + name); }
    void openCard(int i)
    {
        // Takes the handler's path directly, so no selection or mouse event is involved. An index
        // outside the list gives a null item, for which no card opens.
        encyclopedia().List1_Click(encyclopedia().List1->item(i));
    }
    // Only the named files in the program's Data/Id folder.
    void keepOnly(const QStringList &names)
    {
        // The folder is emptied first, so a card can find none but the files named here. Each file
        // has its own name as its heading, which lets a test read from the view which one was
        // opened.
        QDir(test().path("Data/Id")).removeRecursively();
        QDir().mkpath(test().path("Data/Id"));
        for (const QString &name : names)
            putBytes(idPath(name), "<html><body><h1>" + name.toLatin1() + "</h1></body></html>");
    }
    // The order is the three document buttons, then the program button, so {true, false, false,
    // true} means the first document and the program are there.
    std::vector<bool> enabled()
    {
        std::vector<bool> buttons;
        for (auto *button : encyclopedia().XpB29)
            buttons.push_back(button->isEnabled());
        buttons.push_back(encyclopedia().XpB30->isEnabled());
        return buttons;
    }
    QString documentText() { return encyclopedia().Web1->toPlainText(); }
};

TEST(IdealisationContent, EveryIdealisationHasItsThreeDocumentsUnderItsName)
{
    const QDir ids(QStringLiteral(LUMIKET_CONTENT "/Data/Id"));
    QStringList expected;
    // 23 idealisations with three documents each make the 69 names checked below. A name is the
    // idealisation's number followed by the document's digit: 10 and 0 give "100.htm".
    for (int i = 0; i < 23; ++i) {
        for (int k = 0; k < 3; ++k)
            expected << selfcorrection::Encyclopedia::fileName(i, k);
    }
    QStringList present = ids.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Both lists are sorted by the same comparison, as the directory's own order may differ from
    // it. Equality then rules out missing files as well as surplus ones.
    expected.sort();
    present.sort();
    EXPECT_EQ(present, expected);
    // Guards the naming itself: if two pairs of numbers gave one name, the set would be smaller
    // than the list.
    EXPECT_EQ(std::set<QString>(expected.begin(), expected.end()).size(), 69u);

    const QRegularExpression heading(QStringLiteral("<h1>(.*)</h1>"));
    for (int i = 0; i < 23; ++i) {
        const QString text = platform::fromWindows1251(fileBytes(ids.filePath(QString::number(i) + "0.htm")));
        EXPECT_TRUE(text.contains(QStringLiteral("charset=windows-1251")));
        // Without a match captured(1) is an empty string, so a document lacking its heading fails
        // here too.
        EXPECT_EQ(heading.match(text).captured(1), selfcorrection::IdealisationNames()[i]) << i;
    }
    // The loop only shows that list and files agree. These two literals also pin which name stands
    // at 1 and at 10, whose files "10.htm" and "100.htm" are the easiest to mix up.
    EXPECT_EQ(heading.match(platform::fromWindows1251(fileBytes(ids.filePath("10.htm")))).captured(1),
              QStringLiteral("Идеализация доверия"));
    EXPECT_EQ(heading.match(platform::fromWindows1251(fileBytes(ids.filePath("100.htm")))).captured(1),
              QStringLiteral("Идеализация образа жизни"));
}

TEST(AnswerContent, TheEightSectionsAreValidAndDistinctDocuments)
{
    std::set<QString> texts;
    for (int number = 9; number <= 16; ++number) {
        // A new box for each section, so no text can be left over from the one before.
        platform::RichTextBox box;
        EXPECT_TRUE(box.LoadFile(QStringLiteral(LUMIKET_CONTENT "/Data/%1.res").arg(number))) << number;
        texts.insert(box.Text());
    }
    // Equal texts fall together in the set, so two copies of one section would give 7.
    EXPECT_EQ(texts.size(), 8u);
}

TEST_F(Encyclopedia, TheCardEnablesExactlyTheFilesThatAreThere)
{
    openWorkspace();
    menu().XpB[18]->click();
    // The folder changes after the workspace has opened, so the buttons can only come out right if
    // the files are looked up when a card opens.
    keepOnly({"00.htm", "03.exe", "10.htm", "12.htm", "100.htm", "101.htm", "102.htm", "103.exe"});
    openCard(0);
    EXPECT_EQ(page(), 5);
    EXPECT_EQ(encyclopedia().Label11_1->text(), selfcorrection::IdealisationNames()[0]);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, true}));
    openCard(1);
    EXPECT_EQ(encyclopedia().Text42, QStringLiteral("1"));
    // "10.htm" and "12.htm" are there, "11.htm" and "13.exe" are not. The files from "100.htm" to
    // "103.exe" belong to card 10 and must not count for card 1.
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, true, false}));
    openCard(10);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true}));
    encyclopedia().XpB29[0]->click();
    EXPECT_EQ(documentText(), QStringLiteral("100.htm"));
    encyclopedia().XpB30->click();
    // The program is handed to the launcher, which records the start; the documents go to the view
    // instead.
    ASSERT_EQ(test().launcher().starts.size(), 1u);
    EXPECT_EQ(test().launcher().starts[0].program, idPath("103.exe"));
    EXPECT_TRUE(dialogs().boxes().empty());

    // A folder in a document's place is no document.
    QDir().mkpath(idPath("20.htm"));
    openCard(2);
    EXPECT_FALSE(encyclopedia().XpB29[0]->isEnabled());
}

TEST_F(Encyclopedia, ClickingTheSameNameTwiceOpensItsCardBothTimes)
{
    openWorkspace();
    f01().resize(800, 600);
    // The list must be shown and laid out before a row has a rectangle to click on; the assertion
    // on the rectangle catches the case where it has none.
    f01().show();
    menu().XpB[18]->click();
    QListWidget *list = encyclopedia().List1;
    QCoreApplication::processEvents();
    const QRect row = list->visualItemRect(list->item(3));
    ASSERT_FALSE(row.isEmpty());
    auto click = [&] {
        const QPointF at = QRectF(row).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        // An item view receives its mouse events through the viewport, and visualItemRect() is in
        // the viewport's coordinates too.
        QCoreApplication::sendEvent(list->viewport(), &press);
        QCoreApplication::sendEvent(list->viewport(), &release);
    };
    click();
    EXPECT_EQ(page(), 5);
    EXPECT_EQ(encyclopedia().Text42, QStringLiteral("3"));
    // With nothing left selected, the second click on row 3 meets the list in the same state as
    // the first.
    EXPECT_TRUE(list->selectedItems().isEmpty());
    f01().ATab->setTab(65);
    // Page and number are both put back, otherwise the values of the first click would satisfy the
    // checks after the second.
    encyclopedia().Text42.clear();
    click();
    EXPECT_EQ(page(), 5);
    EXPECT_EQ(encyclopedia().Text42, QStringLiteral("3"));

    // Clearing a selection opens no card.
    f01().ATab->setTab(65);
    list->setCurrentRow(5);
    list->clearSelection();
    EXPECT_EQ(page(), 65);
    encyclopedia().List1_Click(nullptr);
    EXPECT_EQ(page(), 65);
}

TEST_F(Encyclopedia, ADocumentShowsUnderTheNameAndTheKindOfDocument)
{
    openWorkspace();
    menu().XpB[18]->click();
    openCard(4);
    encyclopedia().XpB29[2]->click();
    EXPECT_EQ(page(), 6);
    EXPECT_EQ(encyclopedia().Label11_3->text(),
              selfcorrection::IdealisationNames()[4] + "\nПеречень позитивных утверждений");
    // The view's plain text has runs of blanks closed up, so the name is simplified the same way
    // before comparing.
    EXPECT_TRUE(documentText().startsWith(selfcorrection::IdealisationNames()[4].simplified()));
    EXPECT_TRUE(encyclopedia().Web1->isVisible());
    // The browser must not follow links by itself.
    EXPECT_FALSE(encyclopedia().Web1->openLinks());
}

TEST_F(Encyclopedia, ADamagedOrVanishedDocumentLeavesAnEmptyOrDecodedView)
{
    openWorkspace();
    menu().XpB[18]->click();
    struct Case {
        const char *name;
        QByteArray bytes;   // null: removed; "dir": a folder in its place
    };
    // A fifth of the cap in five-byte words fills it, and the 200 further words put the file about
    // 1000 bytes over.
    QByteArray big = "<html>" + QByteArray("word ").repeated(int(selfcorrection::Encyclopedia::MaxDocumentBytes / 5) + 200);
    // The binary case gives its length of 14 because it begins with a zero byte, at which a
    // constructor without a length would stop and yield an empty array.
    const std::vector<Case> cases = {
        {"removed", QByteArray()}, {"folder", "dir"},
        {"binary", QByteArray("\x00\xff\xfe\x01<h1>\xc0</h1>", 14)}, {"oversized", big},
    };
    for (const Case &c : cases) {
        const QString file = idPath("70.htm");
        // Clears the folder that the "folder" case leaves behind; putBytes() could not write a
        // file in its place. An ordinary file of that name is not touched by this call.
        QDir(file).removeRecursively();
        putBytes(file, "<html>the card finds it</html>");
        // The card opens while the document is still intact, which enables the button; the damage
        // comes between opening the card and the click.
        openCard(7);
        QFile::remove(file);
        if (c.bytes == "dir")
            QDir().mkpath(file);
        else if (!c.bytes.isNull())
            putBytes(file, c.bytes);
        encyclopedia().XpB29[0]->click();
        EXPECT_EQ(page(), 6) << c.name;
        if (c.bytes.isNull() || c.bytes == "dir") {
            EXPECT_TRUE(documentText().isEmpty()) << c.name;
        }
        // Only the oversized case is longer than 14 bytes: "dir" has 3 and the binary one exactly
        // 14.
        if (c.bytes.size() > 14) {
            // What the cap lets through: the text of its first megabyte, as the view spaces it.
            EXPECT_GT(documentText().size(), selfcorrection::Encyclopedia::MaxDocumentBytes - 1000);
            // The six bytes of the tag are cut away from the text, so it stays below the cap; an
            // uncut file would give roughly 1000 characters more.
            EXPECT_LT(documentText().size(), selfcorrection::Encyclopedia::MaxDocumentBytes);
        }
        if (QByteArray(c.name) == "binary") {
            // Byte C0 is this Cyrillic letter in Windows-1251, so finding it shows that the text
            // after the zero byte was decoded.
            EXPECT_TRUE(documentText().contains(QStringLiteral("А"))) << c.name;
        }
    }
}

TEST_F(Encyclopedia, AJumpFromThisWorkspaceReturnsToItsPage)
{
    openWorkspace();
    f01().ATab->setTab(23);
    f01().Label30_Click(0);
    EXPECT_EQ(page(), 65);
    EXPECT_EQ(state().Return_Tab, 23);
    EXPECT_TRUE(encyclopedia().Command1->isVisible());
    EXPECT_TRUE(f01().Image11->isVisible());
    encyclopedia().Command1->click();
    EXPECT_EQ(page(), 23);
    // Zero means that no return is pending.
    EXPECT_EQ(state().Return_Tab, 0);
    EXPECT_FALSE(encyclopedia().Command1->isVisible());

    // A jump, then a block button, then the encyclopedia again: no return offered.
    f01().Label30_Click(0);
    menu().XpB[12]->click();
    menu().XpB[18]->click();
    // The button depends on how the encyclopedia was opened and not on the number, which is still
    // 23 here.
    EXPECT_FALSE(encyclopedia().Command1->isVisible());
    EXPECT_EQ(state().Return_Tab, 23);   // kept until the next jump or return
}

TEST_F(Encyclopedia, AJumpFromTheGoalsWorkspaceReturnsThere)
{
    openWorkspace();
    menu().XpB[15]->click();
    ASSERT_TRUE(f02().isVisible());
    f02().ATab->setTab(18);
    f02().Label30_Click(0);
    EXPECT_TRUE(f01().isVisible());
    EXPECT_FALSE(f02().isVisible());
    EXPECT_EQ(page(), 65);
    // Pages of the goals workspace are noted with 100 added: page 18 becomes 118, and the return
    // takes the 100 off again.
    EXPECT_EQ(state().Return_Tab, 118);
    encyclopedia().Command1->click();
    EXPECT_TRUE(f02().isVisible());
    EXPECT_FALSE(f01().isVisible());
    EXPECT_EQ(f02().ATab->Tab(), 18);
    EXPECT_EQ(state().Return_Tab, 0);
}

TEST_F(Encyclopedia, TheReturnGoesOnlyToPagesThatExist)
{
    openWorkspace();
    struct Case {
        int returnTab;
        int selfCorrectionPage;   // F01's page afterwards
        bool goals;               // the goals workspace shown
        int goalsPage;
    };
    // Numbers below 100 mean this workspace, where 0, -3 and 99 lead nowhere and page 65 stays.
    // From 100 on they mean the goals workspace, so its page 0 can be reached as 100.
    const std::vector<Case> cases = {
        {0, 65, false, -1}, {-3, 65, false, -1}, {1, 1, false, -1}, {99, 65, false, -1},
        {100, 65, true, 0}, {101, 65, true, 1},
    };
    for (const Case &c : cases) {
        // The last two cases end in the goals workspace, so each round first restores which window
        // is shown.
        f02().hide();
        f01().show();
        f01().openEncyclopediaWithReturn();
        // Written after the opening and right before the click, so the case's number is the one
        // the button finds.
        state().Return_Tab = c.returnTab;
        encyclopedia().Command1->click();
        EXPECT_FALSE(encyclopedia().Command1->isVisible()) << c.returnTab;
        // The number is used up even where it named no page, so a later return cannot pick it up.
        EXPECT_EQ(state().Return_Tab, 0);
        EXPECT_EQ(f02().isVisible(), c.goals) << c.returnTab;
        if (c.goals)
            EXPECT_EQ(f02().ATab->Tab(), c.goalsPage) << c.returnTab;
        else
            EXPECT_EQ(page(), c.selfCorrectionPage) << c.returnTab;
    }
}

TEST_F(Encyclopedia, TheChapterLinkOpensTheSixthEbookAtItsPage)
{
    openWorkspace();
    putBytes(test().path("Data/book6.exe"), "e-book");
    emit encyclopedia().Label34_26->clicked();
    // The page is passed to the e-book through the registry, as text, under the key of book 6.
    EXPECT_EQ(core::Read_Value(test().registry(), core::bookKey(6), "LastViewedPage"), QStringLiteral("194"));
    ASSERT_EQ(test().launcher().starts.size(), 1u);
    EXPECT_EQ(test().launcher().starts[0].program, test().path("Data/book6.exe"));
}

} // namespace
