// The diagnosis tree (pages 16 to 44 and 52 to 64), its page-turning buttons,
// the chapter links of the workspace and the jump into the encyclopedia.
#include "workspace_fixture.h"

#include "core/book_titles.h"
#include "core/ebooks.h"
#include "platform/clickable_label.h"
#include "platform/registry_store.h"
#include "selfcorrection/chapter_links.h"
#include "selfcorrection/diagnosis.h"
#include "selfcorrection/idealisations.h"
#include "selfcorrection/page_turns.h"
#include "support/file_bytes.h"

#include <QRegularExpression>
#include <QVBoxLayout>

#include <optional>
#include <set>

namespace {

using selfcorrection::ChapterLinks;

class DiagnosisTest : public Workspace {
protected:
    selfcorrection::Diagnosis &diagnosis() { return f01().diagnosis(); }
    selfcorrection::ChapterLinks &links() { return f01().chapterLinks(); }
    selfcorrection::PageTurns &turns() { return f01().pageTurns(); }

    // Book 3 becomes Data/book3.exe, a stub of two bytes. ASSERT_TRUE in a helper leaves only the
    // helper: after a failed mkpath the calling test would run on.
    void putBooks(std::initializer_list<int> books)
    {
        ASSERT_TRUE(QDir().mkpath(test().path("Data")));
        for (int book : books)
            putBytes(test().path(QStringLiteral("Data/book%1.exe").arg(book)), "MZ");
    }
    // Reads back the page that a chapter link stored for the book. An empty optional is unequal to
    // every text, so an absent value fails the comparisons in the tests instead of passing as an
    // empty string.
    std::optional<QString> lastViewedPage(int book)
    {
        return test().registry().value(core::bookKey(book), QStringLiteral("LastViewedPage"));
    }
    // The shown buttons standing on a page, by name.
    std::set<QString> buttonsOn(int page)
    {
        std::set<QString> names;
        for (const QPushButton *button : f01().ATab->page(page)->findChildren<QPushButton *>()) {
            // isHidden looks at the button's own state, while isVisible would also be false for a
            // button whose page is not on show. So a test can ask about page 24 while another page
            // is in front.
            if (!button->isHidden())
                names.insert(button->objectName());
        }
        return names;
    }
};

TEST_F(DiagnosisTest, EachSphereAndSituationOpensItsPage)
{
    struct Sphere {
        const char *label;
        int page;
    };
    const Sphere spheres[] = {{"Label35", 18}, {"Label36", 24}, {"Label37", 32},
                              {"Label38", 52}, {"Label39", 59}, {"Label40", 40}};
    for (const Sphere &sphere : spheres) {
        SCOPED_TRACE(sphere.label);
        // findChild gives null if the type or the object name differs, so the lookup also proves
        // that the label stands on page 17.
        auto *label = f01().ATab->page(17)->findChild<platform::ClickableLabel *>(sphere.label);
        ASSERT_NE(label, nullptr);
        f01().ATab->setTab(17);
        emit label->clicked();
        EXPECT_EQ(page(), sphere.page);
    }

    // Array, member: the sphere page where it stands, the result page it opens.
    struct Situation {
        int array;
        int member;
        int sitsOn;
        int result;
    };
    // The member number does not fix the page: member 3 sits on page 40 in array 42 but on page 52
    // in array 47, and both 48(1) and 48(2) sit on page 24. Each row therefore names its page
    // itself.
    const Situation situations[] = {
        {42, 0, 18, 19}, {42, 1, 24, 25}, {42, 2, 32, 33}, {42, 3, 40, 41}, {42, 4, 52, 55}, {42, 5, 59, 63},
        {45, 0, 18, 20}, {45, 1, 24, 26}, {45, 2, 32, 35}, {45, 3, 40, 42}, {45, 4, 52, 57}, {45, 5, 59, 64},
        {46, 0, 18, 21}, {46, 1, 24, 27}, {46, 2, 32, 37}, {46, 3, 40, 43}, {46, 4, 52, 53}, {46, 5, 59, 60},
        {47, 0, 18, 22}, {47, 1, 24, 28}, {47, 2, 32, 39}, {47, 3, 52, 54}, {47, 4, 59, 62},
        {48, 0, 18, 23}, {48, 1, 24, 29}, {48, 2, 24, 31},
    };
    for (const Situation &s : situations) {
        const QString name = QStringLiteral("Label%1(%2)").arg(s.array).arg(s.member);
        SCOPED_TRACE(name.toStdString());
        auto *label = f01().ATab->page(s.sitsOn)->findChild<platform::ClickableLabel *>(name);
        ASSERT_NE(label, nullptr);
        f01().ATab->setTab(s.sitsOn);
        emit label->clicked();
        EXPECT_EQ(page(), s.result);
    }
    // Ties the table to the map of labels: 6 + 6 + 6 + 5 + 3 = 26 rows. A situation added to the
    // form needs a row here too, or the counts part.
    EXPECT_EQ(diagnosis().situationLabels.size(), std::size(situations));
    // A caption exactly as the form has it, blanks included.
    EXPECT_EQ(diagnosis().situationLabels.at("Label47(4)")->text(), "У вас имеется затяжной конфликт с родственниками ");
}

TEST_F(DiagnosisTest, TheWaysBackFromTheSpherePages)
{
    // The extra parentheses keep the comma between the two names inside one macro argument. The
    // comparison is exact, so a surplus button on the page fails it as well as a missing one.
    EXPECT_EQ(buttonsOn(18), (std::set<QString>{"XpB75_0", "XpB74_0"}));
    EXPECT_EQ(buttonsOn(24), std::set<QString>{"XpB74_1"});
    EXPECT_EQ(buttonsOn(32), std::set<QString>{"XpB74_15"});
    EXPECT_EQ(buttonsOn(40), std::set<QString>{"XpB74_23"});
    EXPECT_EQ(buttonsOn(52), std::set<QString>{"XpB75_1"});
    EXPECT_EQ(buttonsOn(59), std::set<QString>{"XpB75_2"});
    EXPECT_EQ(buttonsOn(17), (std::set<QString>{"XpB73", "XpB74_8"}));
    // The three members stand on pages 18, 52 and 59, yet all are clicked with page 18 on show:
    // click() acts on an enabled button whether or not it can be seen.
    for (int member = 0; member < 3; ++member) {
        f01().ATab->setTab(18);
        diagnosis().XpB75[member]->click();
        EXPECT_EQ(page(), 17);
    }
    f01().ATab->setTab(24);
    dispatchers().XpB74[1]->click();
    EXPECT_EQ(page(), 11);
}

TEST_F(DiagnosisTest, PairedPagesTurnToEachOther)
{
    // Each row is a member of XpB72, the page it stands on and the page it opens. The rows come in
    // twos that undo each other: member 0 turns 29 to 30 and member 1 turns 30 to 29.
    const int pairs[][3] = {
        {0, 29, 30}, {1, 30, 29}, {2, 33, 34}, {3, 34, 33}, {4, 35, 36}, {5, 36, 35},
        {6, 37, 38}, {7, 38, 37}, {8, 43, 44}, {9, 44, 43}, {12, 55, 56}, {13, 56, 55},
        {14, 57, 58}, {15, 58, 57}, {16, 60, 61}, {17, 61, 60},
    };
    for (const auto &pair : pairs) {
        SCOPED_TRACE(pair[0]);
        platform::CaptionButton *button = turns().XpB72[pair[0]];
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(f01().ATab->page(pair[1])->isAncestorOf(button));
        // The caption follows from the direction of the turn. Member 2 goes from 33 to 34, so it
        // must read as the next page; member 3 goes from 34 to 33 and reads as the previous one.
        EXPECT_EQ(button->caption().trimmed(), pair[2] > pair[1] ? "Следующая страница" : "Предыдущая страница");
        f01().ATab->setTab(pair[1]);
        button->click();
        EXPECT_EQ(page(), pair[2]);
    }
    // Members 10 and 11 turn the pages of working off idealisations: that room places them.
    ASSERT_NE(turns().XpB72[10], nullptr);
    // indexOf gives -1 for a widget that the layout does not hold directly, so 0 or more shows
    // that the button was put into this page's own layout.
    EXPECT_GE(f01().pageLayout(48)->indexOf(turns().XpB72[10]), 0);
    ASSERT_NE(turns().XpB72[11], nullptr);
    EXPECT_GE(f01().pageLayout(49)->indexOf(turns().XpB72[11]), 0);
    f01().ATab->setTab(49);
    turns().XpB72[11]->click();
    EXPECT_EQ(page(), 48);
}

TEST_F(DiagnosisTest, EveryResultPageNamesItsIdealisationsAndLeadsOn)
{
    for (int result : selfcorrection::Diagnosis::resultPages()) {
        SCOPED_TRACE(result);
        QWidget *page = f01().ATab->page(result);
        auto *heading = page->findChild<QLabel *>("heading");
        ASSERT_NE(heading, nullptr);
        EXPECT_TRUE(heading->text().startsWith("Ваше переживание: "));
        // Three experiences spread over two pages: 55 with 56, 57 with 58 and 60 with 61. Their
        // headings must end in the part number; for other paired pages, such as 33 and 34, no
        // ending is checked here.
        if (result == 55 || result == 57 || result == 60) {
            EXPECT_TRUE(heading->text().endsWith("стр. 1 из 2"));
        }
        if (result == 56 || result == 58 || result == 61) {
            EXPECT_TRUE(heading->text().endsWith("стр. 2 из 2"));
        }
        auto *named = page->findChild<QLabel *>("idealisations");
        ASSERT_NE(named, nullptr);
        // One known name is enough, but it must stand whole between the angle quotes. A name that
        // is just part of a longer quoted one does not count, because both quotes must touch it.
        bool namesOne = false;
        for (const QString &name : selfcorrection::IdealisationNames())
            namesOne = namesOne || named->text().contains("«" + name + "»");
        EXPECT_TRUE(namesOne) << named->text().toStdString();
        EXPECT_EQ(page->findChildren<QLabel *>(QRegularExpression("^Label30\\(\\d+\\)$")).size(), 1);
        // One "Далее" and one way back to the start of the self-analysis shown.
        int next = 0;
        int back = 0;
        // startsWith yields a bool, which adds 0 or 1. buttonsOn leaves hidden buttons out, which
        // is why page 55 can own a second button of each kind and still count one.
        for (const QString &name : buttonsOn(result)) {
            next += name.startsWith("XpB86_");
            back += name.startsWith("XpB74_");
        }
        EXPECT_EQ(next, 1);
        EXPECT_EQ(back, 1);
    }
    // Page 55's twins stay made, hidden, and act alike.
    ASSERT_NE(dispatchers().XpB74[44], nullptr);
    ASSERT_NE(dispatchers().XpB86[32], nullptr);
    f01().ATab->setTab(55);
    dispatchers().XpB86[32]->click();
    EXPECT_EQ(page(), 45);
}

TEST_F(DiagnosisTest, EveryPageOfTheSelfAnalysisStepsHasItsHeadingAndText)
{
    std::vector<int> pages;
    for (int p = 12; p <= 44; ++p)
        pages.push_back(p);
    for (int p = 52; p <= 64; ++p)
        pages.push_back(p);
    for (int p : pages) {
        SCOPED_TRACE(p);
        QWidget *page = f01().ATab->page(p);
        int texts = 0;
        // A label counts as running text when it wraps and holds more than 40 characters, so short
        // captions do not help a page to reach two.
        for (const QLabel *label : page->findChildren<QLabel *>())
            texts += label->wordWrap() && label->text().size() > 40;
        EXPECT_GE(texts, 2);
    }
}

TEST_F(DiagnosisTest, AnEncyclopediaLinkJumpsFromItsPageAndTheReturnIsPending)
{
    f01().hideMenuPicture();
    f01().ATab->setTab(33);
    const auto found =
        f01().ATab->page(33)->findChildren<platform::ClickableLabel *>(QRegularExpression("^Label30\\("));
    ASSERT_EQ(found.size(), 1);
    platform::ClickableLabel *link = found[0];
    EXPECT_EQ(link->text(), "Энциклопедия идеализаций");
    emit link->clicked();
    EXPECT_EQ(page(), 65);
    // The jump keeps the page it came from: 33 is stored while page 65 is on show.
    EXPECT_EQ(state().Return_Tab, 33);
    EXPECT_FALSE(f01().encyclopedia().Command1->isHidden());
    EXPECT_FALSE(f01().Image11->isHidden());
}

// Label, member (-1: a single label), page of the workspace, e-book, page opened.
struct Link {
    const char *label;
    int member;
    int sitsOn;
    int book;
    // Compared as text with the stored LastViewedPage. "0" is special: the link starts the book
    // but leaves the stored value as it was, as with Label59 and book 4.
    const char *bookPage;
};
// Member numbers have gaps, for example Label31 goes from 1 to 4 and Label34 from 16 to 18, so a
// link is found by label and member together and not by counting.
const Link Links[] = {
    {"Label20", -1, 13, 6, "52"}, {"Label27", -1, 15, 2, "159"}, {"Label28", -1, 15, 3, "474"},
    {"Label29", -1, 15, 2, "124"},
    {"Label31", 0, 27, 2, "413"}, {"Label31", 1, 53, 2, "413"}, {"Label31", 4, 58, 2, "413"},
    {"Label31", 13, 62, 2, "413"}, {"Label31", 15, 63, 2, "413"},
    {"Label32", 0, 25, 5, "141"},
    {"Label33", 0, 26, 2, "392"}, {"Label33", 1, 22, 2, "392"}, {"Label33", 2, 30, 2, "392"}, {"Label33", 8, 58, 2, "392"},
    {"Label34", 0, 26, 6, "194"}, {"Label34", 1, 25, 6, "194"}, {"Label34", 2, 23, 6, "194"}, {"Label34", 3, 22, 6, "194"},
    {"Label34", 4, 21, 6, "194"}, {"Label34", 5, 20, 6, "194"}, {"Label34", 6, 19, 6, "194"}, {"Label34", 7, 27, 6, "194"},
    {"Label34", 8, 28, 6, "194"}, {"Label34", 9, 30, 6, "194"}, {"Label34", 10, 31, 6, "194"}, {"Label34", 11, 34, 6, "194"},
    {"Label34", 12, 36, 6, "194"}, {"Label34", 13, 38, 6, "194"}, {"Label34", 14, 39, 6, "194"}, {"Label34", 15, 41, 6, "194"},
    {"Label34", 16, 44, 6, "194"}, {"Label34", 18, 53, 6, "194"}, {"Label34", 19, 54, 6, "194"}, {"Label34", 20, 58, 6, "194"},
    {"Label34", 21, 56, 6, "194"}, {"Label34", 22, 61, 6, "194"}, {"Label34", 23, 62, 6, "194"}, {"Label34", 24, 63, 6, "194"},
    {"Label34", 25, 64, 6, "194"}, {"Label34", 26, 65, 6, "194"},
    {"Label41", 0, 28, 6, "804"}, {"Label41", 1, 29, 6, "804"}, {"Label41", 2, 33, 6, "804"}, {"Label41", 3, 35, 6, "804"},
    {"Label50", 0, 28, 6, "52"}, {"Label50", 1, 29, 6, "52"}, {"Label50", 2, 33, 6, "52"}, {"Label50", 3, 35, 6, "52"},
    {"Label50", 4, 37, 6, "1124"},
    {"Label51", 0, 31, 5, "299"}, {"Label51", 1, 31, 5, "299"},
    {"Label52", 0, 34, 3, "152"}, {"Label52", 1, 36, 3, "152"}, {"Label52", 2, 38, 3, "152"},
    {"Label53", 0, 36, 2, "253"}, {"Label53", 1, 38, 2, "253"}, {"Label53", 2, 54, 2, "253"},
    {"Label54", 0, 39, 3, "194"}, {"Label54", 9, 60, 3, "194"},
    {"Label55", 0, 39, 2, "159"}, {"Label55", 1, 41, 2, "159"}, {"Label55", 7, 56, 2, "159"}, {"Label55", 10, 61, 2, "159"},
    {"Label56", -1, 41, 6, "80"}, {"Label57", -1, 42, 6, "1470"}, {"Label58", -1, 20, 2, "446"},
    {"Label59", -1, 42, 4, "0"}, {"Label60", -1, 43, 6, "964"}, {"Label61", -1, 44, 4, "70"},
    {"Label62", -1, 44, 4, "267"},
    {"Label63", 0, 48, 6, "368"}, {"Label63", 1, 48, 6, "376"}, {"Label63", 2, 48, 6, "390"}, {"Label63", 3, 48, 6, "398"},
    {"Label63", 4, 49, 6, "420"}, {"Label63", 5, 49, 6, "436"}, {"Label63", 6, 49, 6, "480"}, {"Label63", 7, 49, 6, "456"},
    {"Label63", 8, 50, 6, "488"}, {"Label63", 9, 50, 6, "488"},
    {"Label64", 0, 53, 2, "323"}, {"Label64", 5, 58, 2, "323"},
    {"Label66", 0, 54, 2, "200"}, {"Label66", 6, 58, 2, "200"}, {"Label66", 11, 62, 2, "200"},
    {"Label66", 12, 61, 2, "200"}, {"Label66", 14, 63, 2, "200"}, {"Label66", 16, 64, 2, "200"},
    {"Label73", 0, 23, 2, "124"}, {"Label73", 1, 19, 2, "124"}, {"Label73", 2, 28, 2, "124"}, {"Label73", 3, 30, 2, "124"},
    {"Label73", 4, 31, 2, "124"}, {"Label73", 5, 34, 2, "124"}, {"Label73", 6, 44, 2, "124"}, {"Label73", 7, 56, 2, "124"},
    {"Label100", -1, 25, 2, "292"},
};

TEST_F(DiagnosisTest, EveryChapterLinkStandsOnItsPageAndOpensItsBookThere)
{
    putBooks({1, 2, 3, 4, 5, 6});
    // The pages of working off idealisations and the encyclopedia place theirs in their own rooms.
    for (int later : {48, 49, 50, 65})
        links().placeLinks(later, f01().pageLayout(later));
    for (const Link &l : Links) {
        const QString name = l.member < 0 ? QString(l.label) : QStringLiteral("%1(%2)").arg(l.label).arg(l.member);
        SCOPED_TRACE(name.toStdString());
        platform::ClickableLabel *label = links().label(l.label, l.member);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->objectName(), name);
        EXPECT_TRUE(f01().ATab->page(l.sitsOn)->isAncestorOf(label));
        EXPECT_TRUE(label->text().contains(core::BookTitle(l.book)));
        test().launcher().starts.clear();
        test().registry().createKey(core::bookKey(l.book));
        // A value is planted first, so that afterwards a page written by the click can be told
        // from one left alone.
        ASSERT_TRUE(test().registry().setValue(core::bookKey(l.book), "LastViewedPage", "before"));
        f01().ATab->setTab(l.sitsOn);
        emit label->clicked();
        EXPECT_EQ(page(), l.sitsOn);
        if (l.book == 5) {   // its chooser offers text or recording
            EXPECT_TRUE(test().launcher().starts.empty());
            EXPECT_EQ(lastViewedPage(5), "before");
            continue;
        }
        ASSERT_EQ(test().launcher().starts.size(), 1u);
        EXPECT_EQ(test().launcher().starts[0].program, test().path(QStringLiteral("Data/book%1.exe").arg(l.book)));
        EXPECT_EQ(lastViewedPage(l.book), std::string(l.bookPage) == "0" ? QString("before") : QString(l.bookPage));
    }
    EXPECT_EQ(selfcorrection::ChapterLinkCount, int(std::size(Links)) + 1);   // and the web link
    // An aggregate row without an initialiser has a null label, so this loop would show a table
    // with fewer rows filled than its declared size.
    for (const selfcorrection::ChapterLink &row : selfcorrection::ChapterLinkTable)
        EXPECT_NE(row.label, nullptr);
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(DiagnosisTest, TheWebLinkAndTheLinksThatDoNothing)
{
    program().endpoints().authorSite = QStringLiteral("http://author.example.org");
    links().placeLinks(49, f01().pageLayout(49));
    platform::ClickableLabel *site = links().label("Label63", 10);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->text(), "http://author.example.org");
    emit site->clicked();
    ASSERT_EQ(test().launcher().urls.size(), 1u);
    EXPECT_EQ(test().launcher().urls[0], QUrl("http://author.example.org"));

    // Four pairs that no row holds: Label63 ends at member 10, the web link, and Label50 at 4;
    // Label20 is a single label and so has no member 0; Label999 is unknown. Each must be ignored
    // without a message, so the one address opened above stays the only one.
    links().Label_Click("Label63", 11);
    links().Label_Click("Label50", 5);
    links().Label_Click("Label20", 0);
    links().Label_Click("Label999");
    EXPECT_EQ(test().launcher().urls.size(), 1u);
    EXPECT_TRUE(test().launcher().starts.empty());
    EXPECT_TRUE(dialogs().boxes().empty());
}

// No book stub is put down here, and Label28 belongs to book 3. The answer is set up before the
// click, because the box comes up while the click is handled.
TEST_F(DiagnosisTest, AMissingBookIsReportedOnce)
{
    f01().ATab->setTab(15);
    dialogs().answerOk();
    emit links().label("Label28")->clicked();
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].text, "Необходимый файл не найден или поврежден!");
    EXPECT_EQ(dialogs().boxes()[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(page(), 15);
}

} // namespace
