#pragma once

#include "frame/large_window.h"

class QLabel;

namespace platform {
class ClickableLabel;
class PageControl;
class RichTextBox;
}

namespace goals {

// The goals workspace: the side menu beside a page control of 70 pages
// (0 to 35 content, 69 the empty start page).
class F02 final : public frame::LargeWindow {
    Q_OBJECT
public:
    static constexpr int PageCount = 70;
    static constexpr int StartPage = 69;
    static constexpr int ResultsPage = 14;

    explicit F02(frame::Program &program);
    ~F02() override;

    // The load handler; the other windows run it again before showing this one.
    void Form_Load();
    // Fills the week's results page from the current user's files, as its
    // menu button does before showing it.
    void Fill_Itogi_Page();
    void Picture19_Click();

    // The goal work, the self-esteem tools and the abilities block; the
    // self-correction workspace presses them too.
    void XpB15_Click();
    void XpB16_Click();
    void XpB78_Click();

    platform::PageControl *ATab = nullptr;
    platform::RichTextBox *RTB1 = nullptr;   // speed listening
    platform::RichTextBox *RTB2 = nullptr;   // accelerated audiobooks
    platform::ClickableLabel *Picture19 = nullptr;   // minimise
    QLabel *Image11 = nullptr;

protected:
    void Form_Resize() override;
};

} // namespace goals
