#pragma once

#include <QObject>
#include <QString>

#include <array>

class QLabel;

namespace core { class Runtime; struct RunState; }
namespace platform {
class CaptionButton;
class ClickableLabel;
class RichTextBox;
}

namespace selfcorrection {

class F01;

// Marks every occurrence of the title in the box (case ignored) black, 9 points,
// bold, not italic, one occurrence at a time through the selection.
void markTitle(core::RunState &state, platform::RichTextBox &box, const QString &title);

// The e-book library (page 0), the reading order (page 1) and the summary of
// the method (page 2).
class Library : public QObject {
    Q_OBJECT
public:
    Library(core::Runtime &runtime, F01 &f01);

    // Page 0. E-books 1 and 5 first offer to read or to listen; the others open
    // where the reader stopped.
    void XpB4_Click();    // e-book 1 (the start window's links press it too)
    void XpB5_Click();    // e-book 6
    void XpB6_Click();    // e-book 2
    void XpB7_Click();    // e-book 5
    void XpB8_Click();    // e-book 4
    void XpB9_Click();    // e-book 3
    void XpB10_Click();   // the summary of the method, page 2
    void Label3_Click();  // the reading order at its first step, page 1
    // Hides the hover pictures of the e-book buttons.
    void hideBookHighlights();

    // Page 1: next and previous step; member 1 of the previous arrows' array
    // is the start page's picture, whose click changes nothing.
    void Image2_Click();
    void Image1_Click(int index);
    // The back buttons of pages 1 and 2.
    void XpB11_Click();
    void XpB20_Click();

    // Marks the e-books' titles in the six reading-order texts.
    void markReadingOrderTitles();
    // The summary of the method from its rich-text file.
    void loadSummary(const QString &file);

    // The current step of the reading order, 1 to 6 (0 before it is first opened).
    int Order_Page = 0;

    // The six reading-order boxes (1 to 6) and the summary of the method (7).
    std::array<platform::RichTextBox *, 8> TextBox{};
    // The e-book buttons XpB4 to XpB9 and their hover pictures (Image55,
    // Image66, ..., Image100), by the button's number.
    std::array<platform::CaptionButton *, 10> XpB{};
    std::array<QLabel *, 10> highlight{};
    QLabel *Image12 = nullptr;                  // page 0's header picture
    platform::ClickableLabel *Label3 = nullptr;  // the link to the reading order
    platform::ClickableLabel *Image2 = nullptr;  // next
    QLabel *Image4 = nullptr;                    // next, greyed
    platform::ClickableLabel *Image1 = nullptr;  // previous (member 0)
    QLabel *Image3 = nullptr;                    // previous, greyed
    std::array<QLabel *, 11> stepMark{};        // Image5 to Image10, by number

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildBooksPage();
    void buildReadingOrderPage();
    void buildSummaryPage();
    // Shows exactly the controls of the step's row.
    void showStep(int step);
    void openBook(int book);

    core::Runtime &runtime_;
    F01 &f01_;
};

} // namespace selfcorrection
