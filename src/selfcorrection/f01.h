#pragma once

#include "frame/large_window.h"

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;

namespace platform {
class CaptionButton;
class ClickableLabel;
class PageControl;
class RichTextBox;
}

namespace selfcorrection {

class BlockMenu;
class Dispatchers;
class StartPages;

// The self-correction workspace: the block menu beside a page control of 99
// pages (0 to 71 content, 72 to 97 never shown, 98 the start page). Handlers
// move the user around by setting the page number; while the window is hidden
// it keeps its page and the contents of its controls.
class F01 final : public frame::LargeWindow {
    Q_OBJECT
public:
    static constexpr int PageCount = 99;
    static constexpr int ContentPages = 72;   // pages 0 to 71 carry content
    static constexpr int StartPage = 98;
    static constexpr int RegistrationPage = 10;
    static constexpr int SelfAnalysisPage = 11;
    static constexpr int EncyclopediaPage = 65;
    // The self-analysis pages, the registration prompt among them: the pages
    // that show one user's entries or lead into them.
    static constexpr int FirstUserPage = 10;
    static constexpr int LastUserPage = 64;

    explicit F01(frame::Program &program);
    ~F01() override;

    // The load handler; the start window and the goals workspace run it again.
    void Form_Load();
    void Picture19_Click();
    // Withdraws a pending return from the encyclopedia (hides Command1);
    // Return_Tab keeps its value.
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

    // The e-book 1 button of the library page (the start window's links press it).
    void XpB4_Click();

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

    // Operations of the blocks whose pages are built elsewhere. Each block
    // puts its own operation into actions; an entry left empty does nothing.
    struct Actions {
        std::function<void()> readProblemsIntoPage12;   // the self-analysis entry
        std::function<void()> readProblemsIntoPage16;   // the diagnosis entry
        std::function<void()> openTableDiary;           // rows of 1413.dat
        std::function<void()> openExpandedDiary;        // rows of 1414.dat
        std::function<void()> Save_Tab1413;
        std::function<void()> Save_Tab1414;
        std::function<void()> Save_Tab1416;
        std::function<void()> fillForgivenessTable;
        std::function<void()> addTableDiaryRow;
        std::function<void()> addExpandedDiaryRow;
        std::function<void(int)> Play_Track;            // recording 1 to 5
        std::function<void()> hideBookHighlights;       // the library's hover pictures
    };
    Actions actions;

    void Save_Tab1413();
    void Save_Tab1414();
    void Save_Tab1416();
    void Play_Track(int track);

    BlockMenu &menu() { return *menu_; }
    StartPages &startPages() { return *startPages_; }
    Dispatchers &dispatchers() { return *dispatchers_; }

    platform::PageControl *ATab = nullptr;
    // The six reading-order boxes (1 to 6) and the summary of the method (7).
    std::array<platform::RichTextBox *, 8> TextBox{};
    platform::RichTextBox *RTB1 = nullptr;   // the diary's introduction
    QListWidget *List1 = nullptr;            // the idealisations
    platform::ClickableLabel *Picture19 = nullptr;   // minimise
    QLabel *Image11 = nullptr;               // the picture beside the block menu
    // The encyclopedia's return button on page 65, shown while a return is pending.
    platform::CaptionButton *Command1 = nullptr;
    // The goal reminder: the text above the page control, the picture in its place.
    QLabel *Text44 = nullptr;
    QLabel *Image13 = nullptr;

protected:
    void Form_Resize() override;

private:
    // A change of the current user: no page keeps showing the previous one's entries.
    void currentUserChanged();
    // Gives every page that no block builds yet its number, and puts the
    // controls placed on a page but not laid out at its foot.
    void finishPages();

    std::unique_ptr<BlockMenu> menu_;
    std::unique_ptr<StartPages> startPages_;
    std::unique_ptr<Dispatchers> dispatchers_;
};

// Runs an operation of another block when that block has provided one.
inline void runAction(const std::function<void()> &action)
{
    if (action)
        action();
}

} // namespace selfcorrection
