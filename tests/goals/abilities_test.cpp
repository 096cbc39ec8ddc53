/*
 * Clicks through the abilities pages of the goals window and checks the page number, the chapter
 * list, the chapters played and the programs or addresses handed to the launcher. The fixture
 * swaps the chapter player for a recorder, and the launcher's records stand in for real starts, so
 * each test compares plain lists. Most tests lean on the order of their clicks, since a page, a
 * list or a tag left by one click is the starting point of the next.
 */
#include "core/audio.h"
#include "core/book_titles.h"
#include "core/chapter_lists.h"
#include "goals/abilities.h"
#include "goals/goals_fixture.h"
#include "platform/caption_button.h"
#include "platform/rich_text_box.h"

#include <QLabel>
#include <QListWidget>

namespace {

using goals::Abilities;

class AbilitiesPages : public GoalsTest {
protected:
    void SetUp() override
    {
        GoalsTest::SetUp();
        // Set after the base SetUp, since room() is reached through the window. Each request is
        // kept as "folder/file", in the order of the clicks.
        room().playChapter = [this](const QString &folder, const QString &file) { played << folder + "/" + file; };
    }
    Abilities &room() { return f02().abilities(); }
    QStringList listed()
    {
        QStringList items;
        for (int i = 0; i < room().List15->count(); ++i)
            items << room().List15->item(i)->text();
        return items;
    }
    QStringList played;
};

TEST_F(AbilitiesPages, TheMenuAndBackButtonsSwitchPages)
{
    f02().XpB78_Click();
    EXPECT_EQ(page(), 31);
    struct Step {
        platform::CaptionButton *button;
        int page;
    };
    // The steps form one walk from page 31, without a reset between them: 32, 34, 31, 33, 31, 32,
    // 34, 35, 34. A step moved elsewhere would start from another page.
    const Step steps[] = {
        {room().XpB96[0], 32}, {room().XpB92[7], 34},  {room().XpB92[9], 31}, {room().XpB96[1], 33},
        {room().XpB92[8], 31}, {room().XpB91_8, 32},   {room().XpB92[7], 34}, {room().Command2[1], 35},
        {room().XpB92[10], 34},
    };
    for (const Step &step : steps) {
        step.button->click();
        EXPECT_EQ(page(), step.page) << step.button->objectName().toStdString();
    }
}

TEST_F(AbilitiesPages, RegisteringOnTheSiteOpensTheUpdateServerAndStays)
{
    program().endpoints().updateServer = QStringLiteral("http://updates.example.org");
    // Puts the window on page 33 directly, so the final check shows that the click left the page
    // alone.
    f02().ATab->setTab(33);
    room().XpB96[2]->click();
    ASSERT_EQ(test().launcher().urls.size(), 1u);
    EXPECT_EQ(test().launcher().urls[0], QUrl("http://updates.example.org/index.htm"));
    EXPECT_EQ(page(), 33);
}

TEST_F(AbilitiesPages, EachAudiobookButtonNamesItsBookAndShowsOnlyItsChapters)
{
    // Title numbers and chapter numbers differ: button 1 carries the title of book 5, but fills
    // its list from Fill_Chapters(1) under the tag "Book2".
    const int books[] = {1, 5, 2};
    for (int member = 0; member < 3; ++member)
        EXPECT_EQ(room().Command2[member]->caption(), core::BookTitle(books[member]));

    room().Command2[1]->click();
    EXPECT_EQ(room().List15_Tag, "Book2");
    EXPECT_EQ(listed(), core::Fill_Chapters(1).chapters);
    room().Command2[2]->click();
    EXPECT_EQ(room().List15_Tag, "Book3");
    EXPECT_EQ(listed(), core::Fill_Chapters(2).chapters);
    EXPECT_EQ(room().Label9->text(), Abilities::AudiobookLabel + core::BookTitle(2));
    EXPECT_EQ(page(), 35);

    // The first audiobook has no chapter list: no other book's chapters stay under its name.
    room().List15->addItem(QStringLiteral("Глава 1 105%"));
    room().Command2[0]->click();
    EXPECT_EQ(room().Label9->text(), Abilities::AudiobookLabel + core::BookTitle(1));
    EXPECT_EQ(room().List15->count(), 0);
    EXPECT_EQ(room().List15_Tag, "");
    EXPECT_EQ(page(), 35);
}

TEST_F(AbilitiesPages, AClickOnAChapterPlaysItAgainAndAgain)
{
    room().Command2[2]->click();
    // The test's own rows replace the real chapters, while the tag "Book3" from the click stays
    // and supplies the folder of the expected path.
    room().List15->clear();
    room().List15->addItems({QStringLiteral("Глава 1. Начало 105%"), QStringLiteral("Глава 2. Дальше 110%")});
    f02().resize(800, 600);
    f02().show();
    QListWidgetItem *item = room().List15->item(1);
    // The same row is clicked twice without a change of selection, and both clicks must play.
    for (int i = 0; i < 2; ++i)
        emit room().List15->itemClicked(item);
    EXPECT_EQ(played, QStringList(2, QStringLiteral("Book3/Глава 2. Дальше 110%.mp3")));
    room().List15_Click(nullptr);   // empty space: nothing
    EXPECT_EQ(played.size(), 2);
}

TEST_F(AbilitiesPages, TheSpeedListeningTextOpensABookOnlyStrictlyInsideItsLinks)
{
    // The shipped text, as the start-up loads it.
    room().loadTexts(QStringLiteral(LUMIKET_CONTENT "/Data/6.res"), QStringLiteral(LUMIKET_CONTENT "/Data/17.res"));
    // The text must reach past 2938, the last position tried below; a shorter one could not hold
    // that selection.
    ASSERT_GT(room().RTB1->Text().size(), 2938);
    EXPECT_FALSE(room().RTB2->Text().isEmpty());
    ASSERT_TRUE(QDir().mkpath(test().path("Data")));
    for (int book : {1, 3, 5})
        putBytes(test().path(QStringLiteral("Data/book%1.exe").arg(book)), "MZ");
    struct Case {
        int position;
        QString opens;   // the e-book program started, "" none
    };
    // The cases stand on both sides of each edge. Positions 2793 to 2830 open book1, 2837 to 2862
    // book5 and 2868 to 2937 book3, while 2792, 2831, 2863 and 2938 open nothing.
    const Case cases[] = {
        {2792, ""}, {2793, "book1"}, {2830, "book1"}, {2831, ""}, {2832, ""}, {2836, ""},
        {2837, "book5"}, {2850, "book5"},
        {2862, "book5"}, {2863, ""}, {2867, ""}, {2868, "book3"}, {2937, "book3"}, {2938, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        // The launcher collects its starts, so they are cleared for each position; otherwise an
        // earlier book would be counted again.
        test().launcher().starts.clear();
        room().RTB1->setSelStart(c.position);
        room().RTB1_Click();
        EXPECT_EQ(room().RTB1->SelStart(), c.position);
        if (c.opens.isEmpty()) {
            EXPECT_TRUE(test().launcher().starts.empty());
            continue;
        }
        // Stops the test when nothing was started, before starts[0] is read from an empty list.
        ASSERT_EQ(test().launcher().starts.size(), 1u);
        EXPECT_TRUE(test().launcher().starts[0].program.endsWith(c.opens + ".exe"));
    }
}

} // namespace
