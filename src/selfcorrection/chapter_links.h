#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <map>

class QBoxLayout;

namespace core { class Runtime; }
namespace platform { class ClickableLabel; }

namespace selfcorrection {

class F01;

// One chapter link of the workspace: a label (a member of a label array, or a
// single label with member -1) standing on a page, opening an e-book at a page
// ("0": where the reader stopped). Book 0 is the author's web site instead.
struct ChapterLink {
    const char *label;
    int member;
    int sitsOn;
    int book;
    const char *bookPage;
};

inline constexpr int ChapterLinkCount = 98;
extern const std::array<ChapterLink, ChapterLinkCount> ChapterLinkTable;

// The chapter links of every page of the workspace, in one table, and their
// one handler. Each room places the links standing on its pages.
class ChapterLinks : public QObject {
    Q_OBJECT
public:
    ChapterLinks(core::Runtime &runtime, F01 &f01);

    // Makes the links standing on the page, in the table's order, and adds
    // each to the layout. A link already made is not made again.
    void placeLinks(int page, QBoxLayout *layout);

    // The click of a label: opens its e-book at its page, or the author's
    // site; the page of the workspace stays. A label not in the table does
    // nothing.
    void Label_Click(const QString &label, int member = -1);

    // The label made for a link; nullptr while it is not placed.
    platform::ClickableLabel *label(const QString &label, int member = -1) const;

    static const ChapterLink *find(const QString &label, int member = -1);
    // The label's name as its page knows it: "Label34(3)", "Label20".
    static QString linkName(const ChapterLink &link);
    // What the link's label shows: the e-book's title and the topic, or the site's address.
    QString caption(const ChapterLink &link) const;

private:
    core::Runtime &runtime_;
    F01 &f01_;
    std::map<QString, platform::ClickableLabel *> labels_;
};

} // namespace selfcorrection
