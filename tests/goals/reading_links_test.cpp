/*
 * Checks the reading links from three sides: the table's own entries, the effect of following one,
 * and the labels on the workspace pages. Links are looked up by label name and member number and
 * passed to followReadingLink(), which starts an e-book, opens a web address, turns a page or
 * shows the other form. The test program's launcher records starts and addresses, and its registry
 * holds the page at which a book was to open, so the assertions read the effects from there.
 */
#include "core/ebooks.h"
#include "goals/goals_fixture.h"
#include "goals/reading_links.h"
#include "platform/clickable_label.h"
#include "platform/registry_store.h"
#include "selfcorrection/f01.h"

#include <optional>

namespace {

using goals::LinkAction;

// The e-book links of the goals workspace's pages: label, member, e-book, page.
struct BookLink {
    const char *label;
    // -1 marks a label without a member number, the same value link() uses by default.
    int member;
    int book;
    int page;
};
const BookLink BookLinks[] = {
    {"Label7", 1, 6, 716},    {"Label7", 2, 6, 804},    {"Label7", 6, 6, 804},    {"Label111", 1, 6, 874},
    {"Label98", 4, 6, 904},   {"Label98", 5, 6, 904},   {"Label111", 0, 6, 874},  {"Label7", 3, 6, 904},
    {"Label7", 4, 6, 904},    {"Label81", -1, 2, 159},  {"Label82", -1, 2, 468},  {"Label84", -1, 6, 850},
    {"Label93", -1, 6, 1040}, {"Label94", -1, 6, 1040}, {"Label98", 0, 6, 52},    {"Label98", 1, 6, 1124},
    {"Label98", 2, 6, 1318},  {"Label98", 3, 6, 1502},  {"Label109", -1, 2, 159}, {"Label110", -1, 2, 124},
    {"Label7", 5, 6, 924},    {"Label112", 0, 6, 1015}, {"Label112", 1, 6, 1015}, {"Label112", 2, 2, 499},
    {"Label112", 3, 6, 398},  {"Label112", 4, 6, 376},  {"Label112", 5, 6, 456},  {"Label112", 6, 6, 1318},
    {"Label112", 7, 6, 1000},
};

// The pages built so far, whose labels must be on their page and answer a click.
const int BuiltPages[] = {2, 5, 7, 8, 10, 11, 15, 16, 18, 21, 22, 23, 24, 26, 27, 30};

// The e-books open through the real opener, which keeps their pages in the
// test's own registry file.
class ReadingLinks : public GoalsTest {
protected:
    void SetUp() override
    {
        GoalsTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(test().path("Data")));
        // The expected links lead to books 2 and 6, so these two need a file for the opener to
        // find. Two bytes are enough, as the tests examine the start the launcher records, not a
        // running book.
        for (int book : {2, 6})
            putBytes(test().path(QStringLiteral("Data/book%1.exe").arg(book)), "MZ");
    }

    std::optional<QString> lastViewedPage(int book)
    {
        // An empty optional equals no page number, so a missing registry entry fails the
        // comparison.
        return test().registry().value(core::bookKey(book), QStringLiteral("LastViewedPage"));
    }

    const goals::ReadingLink &link(const char *label, int member = -1)
    {
        const goals::ReadingLink *found = goals::findReadingLink(QLatin1String(label), member);
        EXPECT_TRUE(found) << label << "(" << member << ")";
        // Static because the function returns a reference. An unknown label has already failed the
        // test at this point, and an entry that does nothing lets the caller go on without a null
        // pointer.
        static const goals::ReadingLink none{"", -1, 0, LinkAction::Nothing};
        return found ? *found : none;
    }
};

TEST_F(ReadingLinks, EveryBookLinkOpensItsBookAtItsPage)
{
    for (const BookLink &expected : BookLinks) {
        SCOPED_TRACE(testing::Message() << expected.label << "(" << expected.member << ")");
        const goals::ReadingLink &l = link(expected.label, expected.member);
        EXPECT_EQ(l.action, LinkAction::Book);
        // Emptied for each link, so that exactly one start proves this link, and not an earlier
        // one, opened the book.
        test().launcher().starts.clear();
        goals::followReadingLink(program(), f02(), l);
        ASSERT_EQ(test().launcher().starts.size(), 1u);
        EXPECT_EQ(test().launcher().starts.front().program, test().path(QStringLiteral("Data/book%1.exe").arg(expected.book)));
        EXPECT_EQ(lastViewedPage(expected.book), QString::number(expected.page));
    }
    int bookLinks = 0;
    for (const goals::ReadingLink &l : goals::ReadingLinks)
        bookLinks += l.action == LinkAction::Book;
    // The loop above goes from the expected list to the program's table; equal counts cover the
    // other direction, so a book link added to the table alone fails here.
    EXPECT_EQ(bookLinks, int(std::size(BookLinks)));
}

TEST_F(ReadingLinks, WebPagesOpenInTheBrowser)
{
    program().endpoints().updateServer = QStringLiteral("http://updates.example.org");
    program().endpoints().authorSite = QStringLiteral("http://author.example.org");
    goals::followReadingLink(program(), f02(), link("Label7", 0));
    goals::followReadingLink(program(), f02(), link("Label12"));
    ASSERT_EQ(test().launcher().urls.size(), 2u);
    EXPECT_EQ(test().launcher().urls[0], QUrl("http://updates.example.org/index.htm"));
    EXPECT_EQ(test().launcher().urls[1], QUrl("http://author.example.org"));
    EXPECT_TRUE(test().launcher().starts.empty());
}

TEST_F(ReadingLinks, PageAndBlockLinks)
{
    becomeUser("Мария");
    f02().show();
    f02().ATab->setTab(15);
    goals::followReadingLink(program(), f02(), link("Label88"));   // names a recording: nothing
    EXPECT_EQ(page(), 15);
    EXPECT_TRUE(f02().isVisible());
    goals::followReadingLink(program(), f02(), link("Label87"));
    EXPECT_EQ(page(), 6);

    for (const char *label : {"Label90", "Label91"}) {
        // The previous round hid f02 and brought f01 up. Both are set back, so that the second
        // label has to switch the forms itself.
        f02().show();
        goals::followReadingLink(program(), f02(), link(label));
        EXPECT_TRUE(program().f01().isVisible());
        EXPECT_FALSE(f02().isVisible());
        program().f01().hide();
    }

    f02().show();
    f02().ATab->setTab(18);
    goals::followReadingLink(program(), f02(), link("Label30", 15));
    EXPECT_EQ(state().Return_Tab, 118);
    EXPECT_EQ(program().f01().ATab->Tab(), 65);
}

TEST_F(ReadingLinks, TheLabelsOfTheBuiltPagesStandOnTheirPageAndFollowTheirLink)
{
    for (const goals::ReadingLink &l : goals::ReadingLinks) {
        if (std::find(std::begin(BuiltPages), std::end(BuiltPages), l.page) == std::end(BuiltPages))
            continue;
        SCOPED_TRACE(goals::linkName(l).toStdString());
        // The search starts at the link's own page, so a label placed on another page is not
        // found. Labels whose link is no book are checked for being there and no further.
        auto *label = f02().ATab->page(l.page)->findChild<platform::ClickableLabel *>(goals::linkName(l));
        ASSERT_TRUE(label);
        if (l.action != LinkAction::Book)
            continue;
        test().launcher().starts.clear();
        // Emitting the signal tests the connection made for the label, not just
        // followReadingLink().
        emit label->clicked();
        ASSERT_EQ(test().launcher().starts.size(), 1u);
        EXPECT_EQ(lastViewedPage(l.book), QString::number(l.bookPage));
    }
}

TEST_F(ReadingLinks, AMissingBookIsReportedByTheOpener)
{
    QFile::remove(test().path("Data/book2.exe"));
    test().dialogs().answerOk();
    goals::followReadingLink(program(), f02(), link("Label81"));
    ASSERT_EQ(test().dialogs().boxes().size(), 1u);
    EXPECT_EQ(test().dialogs().boxes().front().icon, platform::MessageIcon::Critical);
    EXPECT_TRUE(test().launcher().starts.empty());
}

} // namespace
