#pragma once

#include <QObject>
#include <QString>

#include <array>

namespace platform { class RichTextBox; }
namespace selfcorrection { class F01; }

namespace app {

class F00;
class Program;

// A link of the recommendations text: the caret positions it covers (both
// ends included) and the block button of the self-correction workspace it
// presses. The link to e-book 1 presses its button without opening the workspace.
struct RecommendationLink {
    int first;
    int last;
    void (selfcorrection::F01::*press)();
    bool opensWorkspace;
};

extern const std::array<RecommendationLink, 11> RecommendationLinks;

// The link of the help text to the update server's start page.
inline constexpr int HelpLinkFirst = 188;
inline constexpr int HelpLinkLast = 211;

// The start window's two texts, each a rich-text box under its heading: the
// recommendations and the help (their pages in pages.h). Both pages are built when
// one of them is first needed; the links in their texts answer a click by
// the caret position.
class HelpPages : public QObject {
    Q_OBJECT
public:
    HelpPages(Program &program, F00 &f00);

    // The texts' files, at start-up; they go into their boxes when the pages are built.
    void loadTexts(const QString &recommendationsFile, const QString &helpFile);
    // The boxes, built with their pages when first asked for.
    platform::RichTextBox *RTB1();   // the recommendations
    platform::RichTextBox *RTB2();   // the help
    void RTB1_Click();
    void RTB2_Click();

private:
    void build();
    void buildPage(int page, const QString &title, platform::RichTextBox *box);

    Program &program_;
    F00 &f00_;
    platform::RichTextBox *rtb1_ = nullptr;
    platform::RichTextBox *rtb2_ = nullptr;
    QString recommendationsFile_;
    QString helpFile_;
};

} // namespace app
