/*
 * Holds the links of the guidance texts in one table and turns an entry into a working label.
 * makeReadingLink looks the entry up by label and member, names the widget after it and connects
 * its click to followReadingLink, which chooses what happens by the entry's action. To change
 * where a link leads, change its row; the pages themselves pass only the label, the member and the
 * caption.
 */
#include "goals/reading_links.h"

#include "core/ebooks.h"
#include "core/runtime.h"
#include "goals/f02.h"
#include "kit/page_kit.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"

#include <QUrl>

namespace goals {

using enum LinkAction;

// Each row gives label, member, page, action and, for Book, the e-book and its page: the first
// says that Label7(1) on page 2 opens e-book 6 at page 716. Label and member together must stay
// unique, because the search takes the first match and does not look at the page. The array size
// has to follow the number of rows.
const std::array<ReadingLink, 37> ReadingLinks = {{
    {"Label7", 1, 2, Book, 6, 716},
    {"Label7", 0, 5, UpdateServerPage},
    {"Label7", 2, 5, Book, 6, 804},
    {"Label7", 6, 5, Book, 6, 804},
    {"Label111", 1, 6, Book, 6, 874},
    {"Label98", 4, 7, Book, 6, 904},
    {"Label98", 5, 7, Book, 6, 904},
    {"Label30", 0, 8, Encyclopedia},
    {"Label111", 0, 9, Book, 6, 874},
    {"Label7", 3, 10, Book, 6, 904},
    {"Label7", 4, 11, Book, 6, 904},
    {"Label81", -1, 15, Book, 2, 159},
    {"Label82", -1, 15, Book, 2, 468},
    {"Label84", -1, 15, Book, 6, 850},
    {"Label87", -1, 15, NearAndFarGoals},
    {"Label88", -1, 15, Nothing},
    {"Label90", -1, 15, SelfAnalysis},
    {"Label91", -1, 15, SelfAnalysis},
    {"Label93", -1, 15, Book, 6, 1040},
    {"Label94", -1, 15, Book, 6, 1040},
    {"Label12", -1, 15, AuthorSite},
    {"Label98", 0, 16, Book, 6, 52},
    {"Label98", 1, 16, Book, 6, 1124},
    {"Label98", 2, 16, Book, 6, 1318},
    {"Label98", 3, 16, Book, 6, 1502},
    {"Label109", -1, 18, Book, 2, 159},
    {"Label110", -1, 18, Book, 2, 124},
    {"Label30", 15, 18, Encyclopedia},
    {"Label7", 5, 19, Book, 6, 924},
    {"Label112", 0, 21, Book, 6, 1015},
    {"Label112", 1, 22, Book, 6, 1015},
    {"Label112", 2, 23, Book, 2, 499},
    {"Label112", 3, 23, Book, 6, 398},
    {"Label112", 4, 24, Book, 6, 376},
    {"Label112", 5, 26, Book, 6, 456},
    {"Label112", 6, 27, Book, 6, 1318},
    {"Label112", 7, 30, Book, 6, 1000},
}};

const ReadingLink *findReadingLink(const QString &label, int member)
{
    // The loop goes by reference, so the pointer returned leads into the table itself and stays
    // valid as long as the program runs.
    for (const ReadingLink &link : ReadingLinks) {
        if (label == QLatin1String(link.label) && member == link.member)
            return &link;
    }
    return nullptr;
}

QString linkName(const ReadingLink &link)
{
    const QString name = QLatin1String(link.label);
    return link.member < 0 ? name : name + QStringLiteral("(%1)").arg(link.member);
}

void followReadingLink(core::Runtime &program, F02 &f02, const ReadingLink &link)
{
    switch (link.action) {
    case Book:
        // Open_Book takes both numbers as text.
        core::Open_Book(program, QString::number(link.book), QString::number(link.bookPage));
        break;
    case UpdateServerPage:
        program.launcher().openUrl(QUrl(program.endpoints().updateServer + QStringLiteral("/index.htm")));
        break;
    case AuthorSite:
        program.launcher().openUrl(QUrl(program.endpoints().authorSite));
        break;
    case NearAndFarGoals:
        f02.showNearAndFarGoals();
        break;
    case SelfAnalysis:
        f02.XpB14_Click();
        break;
    case Encyclopedia:
        // The member tells the handler which label was clicked: 0 from page 8, 15 from page 18.
        f02.Label30_Click(link.member);
        break;
    case Nothing:
        break;
    }
}

platform::ClickableLabel *makeReadingLink(core::Runtime &program, F02 &f02, QWidget *parent,
                                          const QString &label, int member, const QString &caption)
{
    const ReadingLink *link = findReadingLink(label, member);
    // The assertion stops debug builds only. In a release build a label that is not in the table
    // is still made, under the bare name given, and does not react to clicks.
    Q_ASSERT(link);
    auto *widget = kit::makeLinkLabel(parent, link ? linkName(*link) : label, caption);
    if (link) {
        // The widget is the context of the connection, which therefore ends with it. The lambda
        // keeps references to the runtime and to F02, so both must outlive the label.
        QObject::connect(widget, &platform::ClickableLabel::clicked, widget,
                         [&program, &f02, link] { followReadingLink(program, f02, *link); });
    }
    return widget;
}

} // namespace goals
