#pragma once

#include "core/windows.h"
#include "kit/large_window.h"
#include "selfcorrection/pages.h"

#include <array>
#include <memory>

class QColor;
class QLabel;
class QPixmap;
class QVBoxLayout;

namespace core { class Runtime; }
namespace kit {
class PagePane;
struct PageToFill;
}
namespace platform {
class CaptionButton;
class ClickableLabel;
class PageControl;
}

namespace selfcorrection {

class BlockMenu;
class ChapterLinks;
class Diagnosis;
class Diary;
class Dispatchers;
class Encyclopedia;
class Library;
class Listening;
class PageTurns;
class Problems;
class Questions;
class StartPages;
class WorkingOff;

// The self-correction workspace: the block menu beside a page control of 99
// pages (pages.h). Handlers move the user around by setting the page number;
// while the window is hidden it keeps its page and the contents of its
// controls. Each block's pages are built by its room; the form holds the
// block menu, the page control with the reminder over it, and the handlers
// other windows call.
class F01 final : public kit::LargeWindow {
    Q_OBJECT
public:
    explicit F01(core::Runtime &runtime);
    ~F01() override;

    // The load handler; the start window and the goals workspace run it again.
    void Form_Load();
    void Picture19_Click();
    // Withdraws a pending return from the encyclopedia (hides its return
    // button); Return_Tab keeps its value.
    void Clear_All();

    // The block menu: books, lectures, meditations, self-analysis, goals,
    // self-esteem, questions, encyclopedia, relaxation, abilities. They set
    // this window's page but do not show the window.
    void XpB1_Click();
    void XpB12_Click();
    void XpB13_Click();
    void XpB14_Click();
    void XpB15_Click();
    void XpB16_Click();
    void XpB17_Click();
    void XpB18_Click();
    void XpB19_Click();
    void XpB67_Click();
    // The block's button gets the focus and its handler runs, as the goals
    // workspace's side menu hands a block over.
    void pressBlock(core::Block block);

    // The e-book 1 button of the library page (the start window's links press it).
    void XpB4_Click();
    // A new joke on the jokes page.
    void Anekdots();

    // The buttons of the self-analysis start page, page 11; the pages that
    // follow it press them too.
    void XpB51_Click();
    void XpB52_Click();
    void XpB53_Click();
    void XpB54_Click();
    void XpB55_Click();
    void XpB56_Click();
    void XpB57_Click();
    void XpB58_Click();
    void XpB68_Click();

    // The hidden benefits of a problem: saved from and read into page 14
    // (false when the save failed and was reported).
    bool Save143(const QString &problem);
    void Load143(const QString &problem);

    // What the start-up puts into the workspace.
    void markReadingOrderTitles();
    void loadStartTexts(const QString &summaryFile, const QString &diaryIntroFile);
    void fillIdealisations();
    void showStartPage();
    // Entered from the start window's menu: the picture beside the block menu is hidden.
    void hideMenuPicture();
    // The encyclopedia's list page with its return button, for a jump from the goals workspace.
    void openEncyclopediaWithReturn();
    // The jump into the encyclopedia from a page of this workspace (its links
    // "Энциклопедия идеализаций"); the return button comes back to the page.
    void Label30_Click(int index);

    // The goal reminder over the pages.
    void showReminderText(const QString &text);
    void setReminderColour(const QColor &colour);
    void showReminderPicture(const QPixmap &picture);
    void closeReminder();

    // The page layout of a page: a column each room fills.
    QVBoxLayout *pageLayout(int page) const;
    // The page with its column, as its room's builder begins with it.
    kit::PageToFill pageToFill(int page) const;
    // The header picture at the top of a content page (0 to 71): Im2 on
    // page 1, a member of Image12 on the others; the start-up dresses them.
    void setHeaderPicture(int page, const QPixmap &picture);
    // The object name of a content page's header picture.
    static QString headerName(int page);

    BlockMenu &menu() { return *menu_; }
    StartPages &startPages() { return *startPages_; }
    Dispatchers &dispatchers() { return *dispatchers_; }
    ChapterLinks &chapterLinks() { return *chapterLinks_; }
    PageTurns &pageTurns() { return *pageTurns_; }
    Library &library() { return *library_; }
    Encyclopedia &encyclopedia() { return *encyclopedia_; }
    Listening &listening() { return *listening_; }
    Questions &questions() { return *questions_; }
    Problems &problems() { return *problems_; }
    Diagnosis &diagnosis() { return *diagnosis_; }
    Diary &diary() { return *diary_; }
    WorkingOff &workingOff() { return *workingOff_; }

    platform::PageControl *ATab = nullptr;
    platform::ClickableLabel *Picture19 = nullptr;   // minimise
    QLabel *Image11 = nullptr;               // the picture beside the block menu

protected:
    void Form_Resize() override;

private:
    // A change of the current user: no page keeps showing the previous one's entries.
    void currentUserChanged();

    kit::PagePane *pane_ = nullptr;
    std::array<QVBoxLayout *, Page::Count> pageLayouts_{};
    std::array<QLabel *, Page::ContentCount> headers_{};
    std::unique_ptr<BlockMenu> menu_;
    std::unique_ptr<Dispatchers> dispatchers_;
    std::unique_ptr<ChapterLinks> chapterLinks_;
    std::unique_ptr<PageTurns> pageTurns_;
    std::unique_ptr<StartPages> startPages_;
    std::unique_ptr<Library> library_;
    std::unique_ptr<Listening> listening_;
    std::unique_ptr<Encyclopedia> encyclopedia_;
    std::unique_ptr<Questions> questions_;
    std::unique_ptr<Problems> problems_;
    std::unique_ptr<Diagnosis> diagnosis_;
    std::unique_ptr<Diary> diary_;
    std::unique_ptr<WorkingOff> workingOff_;
};

} // namespace selfcorrection
