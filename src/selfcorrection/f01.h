#pragma once

#include "frame/large_window.h"

#include <array>

class QLabel;
class QListWidget;

namespace platform {
class ClickableLabel;
class PageControl;
class RichTextBox;
}

namespace selfcorrection {

// The self-correction workspace: the block menu beside a page control of 99
// pages (0 to 71 content, 98 the empty start page).
class F01 final : public frame::LargeWindow {
    Q_OBJECT
public:
    static constexpr int PageCount = 99;
    static constexpr int StartPage = 98;

    explicit F01(frame::Program &program);
    ~F01() override;

    // The load handler; the start window and the goals workspace run it again.
    void Form_Load();
    void Picture19_Click();

    // The block menu: books, e-book 1, lectures, meditations, self-analysis,
    // goals, self-esteem, questions, encyclopedia, relaxation, abilities.
    void XpB1_Click();
    void XpB4_Click();
    void XpB12_Click();
    void XpB13_Click();
    void XpB14_Click();
    void XpB15_Click();
    void XpB16_Click();
    void XpB17_Click();
    void XpB18_Click();
    void XpB19_Click();
    void XpB67_Click();

    platform::PageControl *ATab = nullptr;
    // The six reading-order boxes (1 to 6) and the summary of the method (7).
    std::array<platform::RichTextBox *, 8> TextBox{};
    platform::RichTextBox *RTB1 = nullptr;   // the diary's introduction
    QListWidget *List1 = nullptr;            // the idealisations
    platform::ClickableLabel *Picture19 = nullptr;   // minimise
    QLabel *Image11 = nullptr;               // the picture beside the block menu

protected:
    void Form_Resize() override;
};

} // namespace selfcorrection
