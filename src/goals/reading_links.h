#pragma once

#include <QString>

#include <array>

class QWidget;

namespace core { class Runtime; }
namespace platform { class ClickableLabel; }

namespace goals {

class F02;

// What a link in a page's guidance text does.
enum class LinkAction {
    Book,             // opens an e-book at a page
    UpdateServerPage, // the update server's start page in the browser
    AuthorSite,       // the author's web site in the browser
    NearAndFarGoals,  // shows page 6 as it is
    SelfAnalysis,     // the self-analysis block of the self-correction workspace
    Encyclopedia,     // the jump into the idealisations encyclopedia
    Nothing,          // names a recording; a click does nothing
};

// One link label of the goals workspace. `member` is the index within a label
// array, or -1 for a single label; `page` is the page the label stands on.
struct ReadingLink {
    const char *label;
    int member;
    int page;
    LinkAction action;
    int book = 0;       // for Book: e-book 1 to 6
    int bookPage = 0;   // for Book: the page it opens at
};

// Every link label of the workspace; where one link runs over two lines of
// text, two labels carry the same action.
extern const std::array<ReadingLink, 37> ReadingLinks;

// The link of a label, or nullptr when there is no such label.
const ReadingLink *findReadingLink(const QString &label, int member = -1);
// The label's name as its page knows it: "Label7(1)", "Label81".
QString linkName(const ReadingLink &link);

// Does what the link says.
void followReadingLink(core::Runtime &program, F02 &f02, const ReadingLink &link);

// Makes the label of a link of the table with the caption given; a click
// follows the link. The label must be in the table.
platform::ClickableLabel *makeReadingLink(core::Runtime &program, F02 &f02, QWidget *parent,
                                          const QString &label, int member, const QString &caption);

} // namespace goals
