#pragma once

#include <QObject>
#include <QString>

#include <array>

namespace core { class Runtime; struct RunState; }
namespace platform { class RichTextBox; }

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

    // The e-book 1 button of page 0.
    void XpB4_Click();
    // Hides the hover pictures of the e-book buttons.
    void hideBookHighlights();

    // Marks the e-books' titles in the six reading-order texts.
    void markReadingOrderTitles();
    // The summary of the method from its rich-text file.
    void loadSummary(const QString &file);

    // The six reading-order boxes (1 to 6) and the summary of the method (7).
    std::array<platform::RichTextBox *, 8> TextBox{};

private:
    core::Runtime &runtime_;
    F01 &f01_;
};

} // namespace selfcorrection
