#pragma once

#include <QObject>

#include <array>

class QLabel;

namespace core { class Runtime; }
namespace platform {
class CaptionButton;
class ClickableLabel;
class RichTextBox;
}

namespace selfcorrection {

class F01;

// Questions and answers: the eight sections (page 7) and the reader of one
// (page 70). Section i is the rich-text document Data/<i + 9>.res.
class Questions : public QObject {
    Q_OBJECT
public:
    Questions(core::Runtime &runtime, F01 &f01);

    static constexpr int SectionCount = 8;
    // What the reader shows for a section whose document is missing or damaged.
    static const QString Placeholder;

    void XpB34_Click(int index);   // shows section i
    void RichTextBox1_Click();     // the caret back at the start, the view kept
    void Label8_Click();           // the author's web site

    std::array<platform::CaptionButton *, SectionCount> XpB34{};
    platform::ClickableLabel *Label8 = nullptr;
    QLabel *Label11_4 = nullptr;   // the section's title
    platform::RichTextBox *RichTextBox1 = nullptr;

private:
    core::Runtime &runtime_;
    F01 &f01_;
};

} // namespace selfcorrection
