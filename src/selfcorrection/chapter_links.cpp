/*
 * Makes the e-book links of the workspace pages from one table and answers their clicks.
 * placeLinks turns the rows of a page into labels and keeps them in labels_ under names such as
 * "Label34(3)". A click brings the label's name and member to Label_Click, which finds the row
 * again and opens the e-book or the web site. Captions are joined from the book's title and a
 * second table of topics, so a link to a new place in a book needs a row in both tables.
 */
#include "selfcorrection/chapter_links.h"

#include "core/book_titles.h"
#include "core/ebooks.h"
#include "core/runtime.h"
#include "kit/page_kit.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "selfcorrection/f01.h"

#include <QBoxLayout>
#include <QUrl>

#include <cstring>

namespace selfcorrection {

namespace {

// The author's web site, in place of an e-book.
constexpr int AuthorSite = 0;

} // namespace

// A row holds the label, its member, the workspace page it stands on, the book and the book's
// page. Label and member together must be unique, because find stops at the first match. Members
// may have gaps: Label34 has no 17, and Label54 has just 0 and 9. ChapterLinkCount has to follow
// the number of rows: too many rows do not compile, and too few leave zeroed rows at the end.
const std::array<ChapterLink, ChapterLinkCount> ChapterLinkTable = {{
    {"Label20", -1, 13, 6, "52"},
    {"Label27", -1, 15, 2, "159"},
    {"Label28", -1, 15, 3, "474"},
    {"Label29", -1, 15, 2, "124"},
    {"Label31", 0, 27, 2, "413"}, {"Label31", 1, 53, 2, "413"}, {"Label31", 4, 58, 2, "413"},
    {"Label31", 13, 62, 2, "413"}, {"Label31", 15, 63, 2, "413"},
    {"Label32", 0, 25, 5, "141"},
    {"Label33", 0, 26, 2, "392"}, {"Label33", 1, 22, 2, "392"}, {"Label33", 2, 30, 2, "392"},
    {"Label33", 8, 58, 2, "392"},
    {"Label34", 0, 26, 6, "194"}, {"Label34", 1, 25, 6, "194"}, {"Label34", 2, 23, 6, "194"},
    {"Label34", 3, 22, 6, "194"}, {"Label34", 4, 21, 6, "194"}, {"Label34", 5, 20, 6, "194"},
    {"Label34", 6, 19, 6, "194"}, {"Label34", 7, 27, 6, "194"}, {"Label34", 8, 28, 6, "194"},
    {"Label34", 9, 30, 6, "194"}, {"Label34", 10, 31, 6, "194"}, {"Label34", 11, 34, 6, "194"},
    {"Label34", 12, 36, 6, "194"}, {"Label34", 13, 38, 6, "194"}, {"Label34", 14, 39, 6, "194"},
    {"Label34", 15, 41, 6, "194"}, {"Label34", 16, 44, 6, "194"}, {"Label34", 18, 53, 6, "194"},
    {"Label34", 19, 54, 6, "194"}, {"Label34", 20, 58, 6, "194"}, {"Label34", 21, 56, 6, "194"},
    {"Label34", 22, 61, 6, "194"}, {"Label34", 23, 62, 6, "194"}, {"Label34", 24, 63, 6, "194"},
    {"Label34", 25, 64, 6, "194"}, {"Label34", 26, 65, 6, "194"},
    {"Label41", 0, 28, 6, "804"}, {"Label41", 1, 29, 6, "804"}, {"Label41", 2, 33, 6, "804"},
    {"Label41", 3, 35, 6, "804"},
    {"Label50", 0, 28, 6, "52"}, {"Label50", 1, 29, 6, "52"}, {"Label50", 2, 33, 6, "52"},
    {"Label50", 3, 35, 6, "52"}, {"Label50", 4, 37, 6, "1124"},
    {"Label51", 0, 31, 5, "299"}, {"Label51", 1, 31, 5, "299"},
    {"Label52", 0, 34, 3, "152"}, {"Label52", 1, 36, 3, "152"}, {"Label52", 2, 38, 3, "152"},
    {"Label53", 0, 36, 2, "253"}, {"Label53", 1, 38, 2, "253"}, {"Label53", 2, 54, 2, "253"},
    {"Label54", 0, 39, 3, "194"}, {"Label54", 9, 60, 3, "194"},
    {"Label55", 0, 39, 2, "159"}, {"Label55", 1, 41, 2, "159"}, {"Label55", 7, 56, 2, "159"},
    {"Label55", 10, 61, 2, "159"},
    {"Label56", -1, 41, 6, "80"},
    {"Label57", -1, 42, 6, "1470"},
    {"Label58", -1, 20, 2, "446"},
    {"Label59", -1, 42, 4, "0"},
    {"Label60", -1, 43, 6, "964"},
    {"Label61", -1, 44, 4, "70"},
    {"Label62", -1, 44, 4, "267"},
    {"Label63", 0, 48, 6, "368"}, {"Label63", 1, 48, 6, "376"}, {"Label63", 2, 48, 6, "390"},
    {"Label63", 3, 48, 6, "398"}, {"Label63", 4, 49, 6, "420"}, {"Label63", 5, 49, 6, "436"},
    {"Label63", 6, 49, 6, "480"}, {"Label63", 7, 49, 6, "456"}, {"Label63", 8, 50, 6, "488"},
    {"Label63", 9, 50, 6, "488"}, {"Label63", 10, 49, AuthorSite, ""},
    {"Label64", 0, 53, 2, "323"}, {"Label64", 5, 58, 2, "323"},
    {"Label66", 0, 54, 2, "200"}, {"Label66", 6, 58, 2, "200"}, {"Label66", 11, 62, 2, "200"},
    {"Label66", 12, 61, 2, "200"}, {"Label66", 14, 63, 2, "200"}, {"Label66", 16, 64, 2, "200"},
    {"Label73", 0, 23, 2, "124"}, {"Label73", 1, 19, 2, "124"}, {"Label73", 2, 28, 2, "124"},
    {"Label73", 3, 30, 2, "124"}, {"Label73", 4, 31, 2, "124"}, {"Label73", 5, 34, 2, "124"},
    {"Label73", 6, 44, 2, "124"}, {"Label73", 7, 56, 2, "124"},
    {"Label100", -1, 25, 2, "292"},
}};

namespace {

// What each place of the e-books treats, in the program's own words.
struct Topic {
    int book;
    // Compared as text, so it must be spelled just as in ChapterLinkTable: "052" would not match
    // "52".
    const char *page;
    const char16_t *text;
};

// Keyed by the place and not by the link: the Label34 members share one row, and Label63(8) and
// Label63(9) get the same caption. Book and page are both needed, as page "194" occurs in books 3
// and 6. The author's site has no row, because caption returns before looking here.
const Topic Topics[] = {
    {6, "52", u"почему наши ожидания приносят нам переживания"},
    {2, "159", u"как выявить и отпустить скрытые выгоды"},
    {3, "474", u"что мешает нам решать свои проблемы"},
    {2, "124", u"как перестать цепляться за свои ожидания"},
    {2, "413", u"как принять людей такими, какие они есть"},
    {5, "141", u"как деньги приходят к тем, кто их не боготворит"},
    {2, "392", u"как выйти из борьбы за признание"},
    {6, "194", u"что такое идеализации и как они возникают"},
    {6, "804", u"как осуждение отталкивает от нас желанное"},
    {6, "1124", u"почему жизнь разрушает наши идеалы"},
    {5, "299", u"как вернуть долги без страха и вины"},
    {3, "152", u"как строить отношения без завышенных требований"},
    {2, "253", u"как не превращать партнёра в свою собственность"},
    {3, "194", u"отношения с близкими без претензий"},
    {6, "80", u"как страхи притягивают то, чего мы боимся"},
    {6, "1470", u"болезнь как подсказка жизни"},
    {2, "446", u"как полюбить свою внешность"},
    {4, "0", u"продолжить чтение с того места, где вы остановились"},
    {6, "964", u"откуда берётся и куда уходит жизненная энергия"},
    {4, "70", u"как вернуть себе силы"},
    {4, "267", u"как не растрачивать энергию на переживания"},
    {6, "368", u"первый шаг отработки: осознать свою идеализацию"},
    {6, "376", u"как перестать осуждать себя и других"},
    {6, "390", u"как принять то, что не совпадает с нашими идеалами"},
    {6, "398", u"как снизить значимость своих ожиданий"},
    {6, "420", u"как благодарить жизнь за её уроки"},
    {6, "436", u"позитивные утверждения для отработки идеализаций"},
    {6, "480", u"как удержать достигнутое спокойствие"},
    {6, "456", u"как не накапливать новые идеализации"},
    {6, "488", u"как очищаться от накопленных обид"},
    {2, "323", u"отношения родителей и детей без давления"},
    {2, "200", u"как перестать воспитывать окружающих"},
    {2, "292", u"как изменить своё отношение к заработку"},
};

const char16_t *topicOf(const ChapterLink &link)
{
    for (const Topic &topic : Topics) {
        if (topic.book == link.book && std::strcmp(topic.page, link.bookPage) == 0)
            return topic.text;
    }
    // A place without a row gives an empty text, not a null pointer, and the caption would then
    // end after the colon.
    return u"";
}

} // namespace

ChapterLinks::ChapterLinks(core::Runtime &runtime, F01 &f01) : runtime_(runtime), f01_(f01)
{
}

const ChapterLink *ChapterLinks::find(const QString &label, int member)
{
    // The member must match exactly: "Label34" with -1 finds nothing, as its rows start at member
    // 0.
    for (const ChapterLink &link : ChapterLinkTable) {
        if (member == link.member && label == QLatin1String(link.label))
            return &link;
    }
    return nullptr;
}

QString ChapterLinks::linkName(const ChapterLink &link)
{
    const QString name = QLatin1String(link.label);
    // This name is the key of labels_, so placeLinks and label both have to build it here.
    return link.member < 0 ? name : name + QStringLiteral("(%1)").arg(link.member);
}

QString ChapterLinks::caption(const ChapterLink &link) const
{
    if (link.book == AuthorSite)
        return runtime_.endpoints().authorSite;
    // Both values go in with one arg call, so a "%1" or "%2" within the title would not be taken
    // for a placeholder.
    return QStringLiteral("Книга «%1»: %2").arg(core::BookTitle(link.book), QString::fromUtf16(topicOf(link)));
}

void ChapterLinks::placeLinks(int page, QBoxLayout *layout)
{
    for (const ChapterLink &link : ChapterLinkTable) {
        const QString name = linkName(link);
        // The name check lets a page be placed again without a second label, even when another
        // layout is passed.
        if (link.sitsOn != page || labels_.count(name))
            continue;
        platform::ClickableLabel *label = kit::makeLinkLabel(f01_.ATab->page(page), name, caption(link));
        labels_[name] = label;
        const QString array = QLatin1String(link.label);
        const int member = link.member;
        // The lambda keeps copies of the name and member, so a click takes the same way through
        // Label_Click as a call from code.
        connect(label, &platform::ClickableLabel::clicked, this, [this, array, member] { Label_Click(array, member); });
        layout->addWidget(label);
    }
}

platform::ClickableLabel *ChapterLinks::label(const QString &label, int member) const
{
    const ChapterLink *link = find(label, member);
    if (!link)
        return nullptr;
    // There are two ways to nullptr: a label that the table lacks, and one whose page has not been
    // placed yet.
    const auto found = labels_.find(linkName(*link));
    return found == labels_.end() ? nullptr : found->second;
}

void ChapterLinks::Label_Click(const QString &label, int member)
{
    const ChapterLink *link = find(label, member);
    if (!link)
        return;
    // The site is tested first, since its row has no book page. For Label34(3) the row gives book
    // 6 and page "194", so Open_Book gets "6" and "194".
    if (link->book == AuthorSite)
        runtime_.launcher().openUrl(QUrl(runtime_.endpoints().authorSite));
    else
        core::Open_Book(runtime_, QString::number(link->book), QString::fromLatin1(link->bookPage));
}

} // namespace selfcorrection
