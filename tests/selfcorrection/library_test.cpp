// The e-book library, the reading order and the two choosers.
#include "workspace_fixture.h"

#include "core/audio.h"
#include "core/book_titles.h"
#include "core/ebooks.h"
#include "core/registry.h"
#include "platform/clickable_label.h"
#include "platform/registry_store.h"
#include "platform/rich_text_box.h"
#include "selfcorrection/ask.h"
#include "selfcorrection/book5.h"
#include "selfcorrection/library.h"
#include "support/file_bytes.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWindow>

namespace {

// Exercises the book list, the reading order and the two chooser windows through their widgets,
// then checks what each click leaves behind: the page in view, the dialogs raised, the programs
// started and the registry file. Tests usually begin with openLibrary(), which opens the workspace
// and presses block button 1 so that page 0 shows. The chapter chooser is reached through
// core::Open_Book with a book and a page instead of a book button. Dialog answers are queued
// before the click that raises the dialog, because the click runs to its end before the test
// continues.
const QString MissingFile = QStringLiteral("Необходимый файл не найден или поврежден!");
// A real left click in the middle of the widget.
void leftClick(QWidget *widget)
{
    // Sending mouse events, unlike emitting clicked(), leaves it to the widget to decide whether
    // this counts as a click. The checks on the greyed arrows depend on that.
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Qt leaves the button that has just gone up out of the held buttons, so the release carries
    // NoButton where the press carries LeftButton.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

const QString DiscTwo = QStringLiteral("Вставьте DVD или CD диск №2 с программой и повторите попытку!");

// Shortcuts to the windows under test, plus readers that turn the launcher, the registry and the
// reading-order page into values that compare in one line.
class Library : public Workspace {
protected:
    selfcorrection::Library &library() { return f01().library(); }
    selfcorrection::Ask &ask() { return program().ask(); }
    selfcorrection::Book5 &book5() { return program().book5(); }

    // The launcher records what it is asked to start, so the content is arbitrary and only the
    // file's presence counts.
    void putBook(int book) { putBytes(test().path(QStringLiteral("Data/book%1.exe").arg(book)), "e-book"); }
    // Comparing the whole store shows a change to any key, not only to the page value of one book.
    QByteArray registryBytes() { return fileBytes(test().registry().filePath()); }
    QString lastViewedPage(int book)
    {
        return core::Read_Value(test().registry(), core::bookKey(book), QStringLiteral("LastViewedPage"));
    }
    // Programs in the order they were started, without their arguments. Attempts that the launcher
    // refuses are listed too.
    std::vector<QString> started()
    {
        std::vector<QString> programs;
        for (const auto &start : test().launcher().starts)
            programs.push_back(start.program);
        return programs;
    }
    void openLibrary()
    {
        openWorkspace();
        menu().XpB[1]->click();
    }

    // Which of the sixteen reading-order controls are visible, as a text:
    // box, mark, then "N"/"n" for the next arrow or its greyed twin and
    // "P"/"p" for the previous one.
    QString visibleStep()
    {
        // Step 4 reads "4/4/NP": box 4, its mark, and both live arrows. Since isVisible() also
        // needs every parent to be visible, page 1 must be showing or the result is just "//".
        QString shown;
        for (int box = 1; box <= 6; ++box) {
            if (library().TextBox[box]->isVisible())
                shown += QString::number(box);
        }
        shown += '/';
        // The marks are stored at indexes 5 to 10, so 4 is taken off to number them like the
        // boxes: stepMark[8] prints as 4.
        for (int mark = 5; mark <= 10; ++mark) {
            if (library().stepMark[mark]->isVisible())
                shown += QString::number(mark - 4);
        }
        shown += '/';
        if (library().Image2->isVisible()) shown += 'N';
        if (library().Image4->isVisible()) shown += 'n';
        if (library().Image1->isVisible()) shown += 'P';
        if (library().Image3->isVisible()) shown += 'p';
        return shown;
    }
};

TEST_F(Library, BookButtonsCarryTheTitlesAndOpenTheirEbooksWhereTheReaderStopped)
{
    openLibrary();
    // Pairs of button number and book number. The two do not run in parallel: button 5 carries
    // book 6 and button 9 carries book 3.
    const std::vector<std::pair<int, int>> buttons = {{4, 1}, {5, 6}, {6, 2}, {7, 5}, {8, 4}, {9, 3}};
    for (const auto &[number, book] : buttons)
        EXPECT_EQ(library().XpB[number]->caption(), core::BookTitle(book)) << number;

    // Buttons 4 and 7 are left out because books 1 and 5 open the chooser first and start nothing
    // on the click itself.
    for (const auto &[number, book] : std::vector<std::pair<int, int>>{{5, 6}, {6, 2}, {8, 4}, {9, 3}}) {
        putBook(book);
        library().XpB[number]->click();
        ASSERT_EQ(started().size(), 1u) << number;
        EXPECT_EQ(started().back(), test().path(QStringLiteral("Data/book%1.exe").arg(book)));
        // Emptied each round so that the expected count stays 1 for every button.
        test().launcher().starts.clear();
    }
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_EQ(page(), 0);
}

TEST_F(Library, AMissingEbookIsReportedOnceAndLeavesTheRegistryAlone)
{
    openLibrary();
    // Taken after the library has opened, so that anything written during opening is not blamed on
    // the click.
    const QByteArray before = registryBytes();
    dialogs().answerOk();
    library().XpB[9]->click();
    ASSERT_EQ(dialogs().texts(), QStringList{MissingFile});
    EXPECT_EQ(dialogs().boxes()[0].icon, platform::MessageIcon::Critical);
    EXPECT_TRUE(started().empty());
    EXPECT_EQ(registryBytes(), before);
}

TEST_F(Library, HoverPicturesFollowThePointerAndTheHeaderOrTheBooksButtonHideThemAll)
{
    openLibrary();
    f01().resize(800, 600);
    auto enter = [](QWidget *widget) {
        QEnterEvent event(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QCoreApplication::sendEvent(widget, &event);
    };
    auto leave = [](QWidget *widget) {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    };
    enter(library().XpB[4]);
    EXPECT_TRUE(library().highlight[4]->isVisible());
    leave(library().XpB[4]);
    EXPECT_FALSE(library().highlight[4]->isVisible());

    // Two enters with no leave between them keep both pictures on, which gives the pointer move
    // over the header more than one to clear.
    enter(library().XpB[9]);
    enter(library().XpB[6]);
    EXPECT_TRUE(library().highlight[9]->isVisible());
    EXPECT_TRUE(library().highlight[6]->isVisible());
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(library().Image12, &move);
    for (int number = 4; number <= 9; ++number)
        EXPECT_FALSE(library().highlight[number]->isVisible()) << number;

    enter(library().XpB[7]);
    // The library is already showing, so this also proves that pressing its block button again
    // still clears the hover pictures.
    menu().XpB[1]->click();
    EXPECT_FALSE(library().highlight[7]->isVisible());
}

TEST_F(Library, TheReadingOrderStepsThroughSixRowsAndReopensAtTheFirst)
{
    openLibrary();
    EXPECT_EQ(library().Order_Page, 0);
    library().Label3->clicked();
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(library().Order_Page, 1);
    // Indexed by step minus 1. At the first row the previous arrow is greyed ("p"), at the last
    // the next arrow is ("n"), and in between both are live.
    const QStringList rows = {"1/1/Np", "2/2/NP", "3/3/NP", "4/4/NP", "5/5/NP", "6/6/nP"};
    EXPECT_EQ(visibleStep(), rows[0]);
    for (int step = 2; step <= 6; ++step) {
        emit library().Image2->clicked();
        EXPECT_EQ(visibleStep(), rows[step - 1]) << step;
    }
    // The greyed arrow takes no click; the start page's picture changes nothing.
    leftClick(library().Image4);
    emit startPages().startPicture->clicked();
    EXPECT_EQ(library().Order_Page, 6);
    EXPECT_EQ(visibleStep(), rows[5]);
    for (int step = 5; step >= 1; --step) {
        emit library().Image1->clicked();
        EXPECT_EQ(visibleStep(), rows[step - 1]) << step;
    }
    // At step 1 the greyed previous arrow must swallow the click, so the step may not drop to 0.
    leftClick(library().Image3);
    EXPECT_EQ(library().Order_Page, 1);

    // Step 4, back to the list, and the reading order again: step 1.
    for (int i = 0; i < 3; ++i)
        emit library().Image2->clicked();
    f01().findChild<platform::CaptionButton *>("XpB11")->click();
    EXPECT_EQ(page(), 0);
    emit library().Label3->clicked();
    EXPECT_EQ(visibleStep(), rows[0]);
}

TEST_F(Library, TheSummaryPageShowsTheShippedDocumentAndLeadsBack)
{
    openLibrary();
    f01().findChild<platform::CaptionButton *>("XpB10")->click();
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(library().TextBox[7]->isVisible());
    EXPECT_TRUE(library().TextBox[7]->Text().startsWith(QStringLiteral("Основные идеи методики")));
    f01().findChild<platform::CaptionButton *>("XpB20")->click();
    EXPECT_EQ(page(), 0);
}

TEST_F(Library, TheChooserOfABookIsAWindowOfItsOwnOverTheWindowInSight)
{
    openLibrary();
    library().XpB[7]->click();
    EXPECT_TRUE(ask().isVisible());
    // Being non-modal is what lets the book list behind it take the second click further down.
    EXPECT_FALSE(ask().isModal());
    EXPECT_EQ(ask().parentWidget(), nullptr);
    EXPECT_EQ(ask().windowTitle(), QStringLiteral("Система  \"Ортикс\""));
    EXPECT_EQ(ask().size(), QSize(400, 171));
    // The mask covers both hints, so the check passes only if neither button is offered.
    EXPECT_FALSE(ask().windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(ask().Label2->text(), core::BookTitle(5));
    // Stops the test here if no native window exists, because the next line dereferences the
    // handle.
    ASSERT_TRUE(ask().windowHandle());
    // The chooser has no parent widget, so this link between native windows is what ties it to the
    // window in sight.
    EXPECT_EQ(ask().windowHandle()->transientParent(), f01().windowHandle());
    EXPECT_EQ(page(), 0);

    // A second click only retitles it; the close box hides it.
    library().XpB[4]->click();
    EXPECT_EQ(ask().book(), 1);
    EXPECT_EQ(ask().Label2->text(), core::BookTitle(1));
    ask().close();
    EXPECT_FALSE(ask().isVisible());
    // Closing only hides the chooser; it stays loaded and can be shown again.
    EXPECT_TRUE(program().isLoaded("Ask"));

    // The recommendations' link to e-book 1 shows it over the start window.
    menu().XpB[2]->click();
    f00().XpB2_Click();
    // The click handler goes by the caret position, so the caret is placed inside the link before
    // the click is emitted.
    f00().helpPages().RTB1()->setSelStart(470);
    emit f00().helpPages().RTB1()->clicked();
    EXPECT_TRUE(ask().isVisible());
    EXPECT_EQ(ask().book(), 1);
    // The same chooser now belongs to the start window: the link is renewed at each showing and
    // does not stay with the first window.
    EXPECT_EQ(ask().windowHandle()->transientParent(), f00().windowHandle());
}

TEST_F(Library, ReadingFromTheChooserOpensTheEbookOrReportsItOnce)
{
    openLibrary();
    struct Case {
        int button;
        int book;
        bool present;
        bool starts;
    };
    // The last row has the file in place but a launcher that refuses it. That counts as one start
    // and still ends in the missing-file message.
    for (const Case &c : std::vector<Case>{{4, 1, true, true}, {7, 5, true, true}, {7, 5, false, true},
                                           {4, 1, true, false}}) {
        // Rows share one program folder: the second leaves book 5 behind, and the third needs it
        // gone.
        QFile::remove(test().path(QStringLiteral("Data/book%1.exe").arg(c.book)));
        if (c.present)
            putBook(c.book);
        test().launcher().programsStart = c.starts;
        test().launcher().starts.clear();
        dialogs().clear();
        const QByteArray registry = registryBytes();
        library().XpB[c.button]->click();
        // An answer is queued only when a message is due, so no unused answer is carried into the
        // next row.
        if (!(c.present && c.starts))
            dialogs().answerOk();
        ask().XpB2->click();
        EXPECT_FALSE(ask().isVisible()) << c.button;
        EXPECT_EQ(dialogs().texts(), c.present && c.starts ? QStringList() : QStringList{MissingFile}) << c.book;
        EXPECT_EQ(started().size(), c.present ? 1u : 0u) << c.book;
        EXPECT_EQ(registryBytes(), registry);
        EXPECT_EQ(page(), 0);
    }
}

TEST_F(Library, ListeningFromTheChooserHidesItWithoutOpeningTheEbook)
{
    openLibrary();
    putBook(1);
    library().XpB[4]->click();
    dialogs().answerOk();   // no disc holds the audiobook
    ask().Command1->click();
    EXPECT_FALSE(ask().isVisible());
    // Leaves room for some other program to have been started, as long as the last one is not the
    // e-book.
    EXPECT_TRUE(started().empty() || started().back() != test().path("Data/book1.exe"));
    EXPECT_EQ(dialogs().texts(), QStringList{"Вставьте DVD или CD диск №4 с программой и повторите попытку!"});
}

TEST_F(Library, TheChapterChooserWritesThePageAndStartsTheEbook)
{
    openLibrary();
    struct Case {
        QString page;
        QString caption;
        bool present;
    };
    // Page 141 maps to chapter 1.7 and page 299 to chapter 2.5. Page 52 gets no caption, so the
    // button for listening must be disabled there.
    const std::vector<Case> cases = {
        {"141", "1.7 " + core::Book5Chapter17Title(), true},
        {"299", "2.5 " + core::Book5Chapter25Title(), false},
        {"52", "", true},
    };
    for (const Case &c : cases) {
        QFile::remove(test().path("Data/book5.exe"));
        if (c.present)
            putBook(5);
        test().launcher().starts.clear();
        dialogs().clear();
        core::Open_Book(program(), "5", c.page);
        ASSERT_TRUE(book5().isVisible()) << c.page.toStdString();
        EXPECT_FALSE(book5().isModal());
        EXPECT_EQ(book5().windowHandle()->transientParent(), f01().windowHandle());
        EXPECT_EQ(book5().Label2->text(), c.caption);
        EXPECT_EQ(book5().Command1->isEnabled(), !c.caption.isEmpty());
        // The chapter link itself neither writes nor starts.
        EXPECT_TRUE(started().empty());

        if (!c.present)
            dialogs().answerOk();
        book5().XpB2->click();
        EXPECT_FALSE(book5().isVisible());
        // Holds for page 299 as well, where the e-book is absent: the page is written whether or
        // not the book can be started.
        EXPECT_EQ(lastViewedPage(5), c.page);
        EXPECT_EQ(started().size(), c.present ? 1u : 0u);
        EXPECT_EQ(dialogs().texts(), c.present ? QStringList() : QStringList{MissingFile});
    }
}

TEST(ChapterTitles, EachChapterCaptionCanNameItsRecording)
{
    for (const QString &caption : {"1.7 " + core::Book5Chapter17Title(), "2.5 " + core::Book5Chapter25Title()}) {
        // The caption becomes the name of an mp3 file, so it may hold none of the characters that
        // Windows forbids in file names. A trailing space or dot is ruled out for the same reason.
        for (QChar forbidden : QStringLiteral("/\\:*?\"<>|"))
            EXPECT_FALSE(caption.contains(forbidden)) << caption.toStdString();
        EXPECT_FALSE(caption.endsWith(' ') || caption.endsWith('.')) << caption.toStdString();
        // The number and its space, as in "1.7 ", already take 4 characters, so a longer caption
        // proves that the title is not empty.
        EXPECT_GT(caption.size(), 4);
    }
    EXPECT_NE(core::Book5Chapter17Title(), core::Book5Chapter25Title());
}

TEST_F(Library, AnUnwritableRegistryStillLetsTheChapterChooserStartTheEbook)
{
    openLibrary();
    putBook(5);
    const QString store = test().registry().filePath();
    // The file has to go first, since mkpath cannot make a folder where a file of that name
    // exists.
    QFile::remove(store);
    ASSERT_TRUE(QDir().mkpath(store));   // a folder where the store's file belongs
    core::Open_Book(program(), "5", "141");
    book5().XpB2->click();
    // Failing to store the page must not stop the book from opening; the reader only loses the
    // jump to the page.
    EXPECT_EQ(started().size(), 1u);
    EXPECT_FALSE(book5().isVisible());
}

TEST_F(Library, ListeningToAChapterNowhereToBeFoundNamesTheSecondDisc)
{
    openLibrary();
    core::Open_Book(program(), "5", "299");
    dialogs().answerOk();
    book5().Command1->click();
    EXPECT_FALSE(book5().isVisible());
    EXPECT_EQ(dialogs().texts(), QStringList{DiscTwo});
    EXPECT_EQ(dialogs().boxes()[0].icon, platform::MessageIcon::Critical);
    EXPECT_TRUE(started().empty());
}

// The first place that holds the chapter plays it: the program folder, then the discs.
TEST_F(Library, ListeningToAChapterPlaysItFromTheFirstPlaceThatHoldsIt)
{
    // The player is looked for in the program folder, and the last check expects exactly this path
    // to be started.
    putBytes(test().path("audio"), "player");
    const QString chapter = "Book1/Book/2.5 " + core::Book5Chapter25Title() + ".mp3";
    QDir().mkpath(test().path("disc1"));
    QDir().mkpath(test().path("disc2/Book1/Book"));
    putBytes(test().path("disc2/") + chapter, "mp3");
    // The first disc is mounted without the chapter, so the search has to go past it to reach the
    // second.
    test().mounts().addDisc(test().path("disc1"));
    test().mounts().addDisc(test().path("disc2"));
    openLibrary();
    core::Open_Book(program(), "5", "299");
    book5().Command1->click();
    EXPECT_FALSE(book5().isVisible());
    EXPECT_TRUE(dialogs().boxes().empty());
    ASSERT_FALSE(test().launcher().starts.empty());
    EXPECT_EQ(test().launcher().starts.back().program, test().path("audio"));
    EXPECT_EQ(test().launcher().starts.back().arguments, QStringList{test().path("disc2/") + chapter});
}

} // namespace
