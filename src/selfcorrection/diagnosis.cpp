/*
 * Fills the diagnosis pages of f01_'s tab control and moves the user through them: from the table
 * of problems to the life spheres, then to one sphere's situations and to the result behind a
 * situation. The constructor builds all pages at once from the Spheres and Situations tables, and
 * the click handlers look up the same tables to find the page to turn to, so a changed row alters
 * both the labels and the navigation. The entries themselves are read and saved through
 * f01_.problems(); this class holds just the rows on show, and drops them when the current user
 * changes.
 */
#include "selfcorrection/diagnosis.h"

#include "core/runtime.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "selfcorrection/chapter_links.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/encyclopedia.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/idealisations.h"
#include "selfcorrection/page_turns.h"
#include "selfcorrection/problems.h"
#include "selfcorrection/self_analysis_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace selfcorrection {

namespace {

// Ends in a blank because captions are appended to it directly.
const QString Experience = QStringLiteral("Ваше переживание: ");

// The sphere pages that lead back to the choice of sphere (XpB75 0, 1, 2).
constexpr int BackToSpheres[3] = {18, 52, 59};

// The result pages of the second block that come in pairs, with their part.
const char16_t *pairPart(int page)
{
    // The numbers are the pairs 55 and 56, 57 and 58, 60 and 61. The text starts with a blank so
    // that it can follow a caption, and any other page gets an empty string, which leaves its
    // heading as it is.
    switch (page) {
    case 55: case 57: case 60: return u" стр. 1 из 2";
    case 56: case 58: case 61: return u" стр. 2 из 2";
    default: return u"";
    }
}

// Common start of the pages built here: margins, spacing and the heading. The caller goes on
// adding to the returned layout from top to bottom. Each heading has the same object name, so a
// search by name has to start from its own page.
QVBoxLayout *startPage(F01 &f01, int page, const QString &heading)
{
    const auto [widget, layout] = f01.pageToFill(page);
    layout->setContentsMargins(24, 12, 24, 12);
    layout->setSpacing(7);
    QLabel *label = kit::pageHeading(heading, widget);
    label->setObjectName(QStringLiteral("heading"));
    layout->addWidget(label);
    return layout;
}

platform::ClickableLabel *choiceLabel(QWidget *page, const QString &name, const QString &caption)
{
    platform::ClickableLabel *label = kit::makeLinkLabel(page, name, caption);
    // font() gives a constant reference, so the font is copied, changed and set again.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// Each row holds the label number, the caption and the page, in the order page 17 lists them. The
// two numbers are independent: in the last row 40 is first Label40 and then page 40, while Label36
// opens page 24. Each page number here needs its rows in Situations under sitsOn.
const std::array<Diagnosis::Sphere, 6> Diagnosis::Spheres = {{
    {35, u"Недовольство собой", 18},
    {36, u"Недовольство своим материальным положением, бизнесом  или работой", 24},
    {37, u"Проблемы в личной жизни, одиночество", 32},
    {38, u"Проблемы в семье между супругами,  с родителями или с детьми", 52},
    {39, u"Сложности  в отношениях с близкими людьми, родственниками, знакомыми, коллегами", 59},
    {40, u"Проблемы со здоровьем или энергетикой", 40},
}};

// In the order each sphere page lists them.
const std::array<Diagnosis::Situation, 26> Diagnosis::Situations = {{
    {42, 0, 18, 19, u"Вы не удовлетворены  своими способностями или  чертами характера  (нерешительность, замкнутость,  нелюбовь к себе)"},
    {45, 0, 18, 20, u"Вы не удовлетворенны своей внешностью, красотой или весом"},
    {46, 0, 18, 21, u"Вы испытываете длительную неудовлетворенность  в сексуальной сфере"},
    {47, 0, 18, 22, u"Вы не удовлетворены  своими успехами или признанием"},
    {48, 0, 18, 23, u"Вы не  имеете ясных целей или не знаете своего  предназначения"},
    {42, 1, 24, 25, u"Вас не устраивает уровень ваших доходов"},
    {45, 1, 24, 26, u"Вы считаете, что вас недооценивают или сознательно  принижают"},
    {46, 1, 24, 27, u"Ваши сотрудники или коллеги не понимают, чего вы от них хотите"},
    {47, 1, 24, 28, u"Вы не можете найти себе работу по вкусу"},
    {48, 1, 24, 29, u"Вы не можете открыть или развить свой бизнес"},
    {48, 2, 24, 31, u"Вы не можете отдать (вернуть) свой долг"},
    {42, 2, 32, 33, u"Вы недовольны тем, что никак не можете встретить человека, отвечающего вашим идеалам"},
    {45, 2, 32, 35, u"Вы недовольны тем, что встречающиеся вам мужчины (или женщины)  имеют какие-то существенные  недостатки"},
    {46, 2, 32, 37, u"Вы недовольны тем, что у вас нет никакой личной жизни"},
    {47, 2, 32, 39, u"Вы недовольны той личной жизнью, которую имеете"},
    {42, 4, 52, 55, u"Вы недовольны поведением ваших  детей"},
    {45, 4, 52, 57, u"Вы недовольны поведением ваших родителей"},
    {46, 4, 52, 53, u"Вы недовольны тем, что вас не признают за Личность, с вами не считаются, без конца вами руководят"},
    {47, 3, 52, 54, u"Вы недовольны тем, что ваш партнер по семейной жизни  (муж, жена)  ведет себя не так, как должен"},
    {42, 5, 59, 63, u"Ваши знакомые или друзья приносят вам массу огорчений"},
    {45, 5, 59, 64, u"Ваши коллеги ведут себя неподобающим образом"},
    {46, 5, 59, 60, u"Вас не устраивает поведение любимого человека"},
    {47, 4, 59, 62, u"У вас имеется затяжной конфликт с родственниками "},
    {42, 3, 40, 41, u"Вы практически здоровы, но постоянно тревожитесь, что  можете заболеть"},
    {45, 3, 40, 42, u"У вас имеется заболевание (или несколько заболеваний), с которыми вы долго и безуспешно боретесь"},
    {46, 3, 40, 43, u"Вы не удовлетворены  уровнем своей энергетики"},
}};

const std::vector<int> &Diagnosis::resultPages()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<int> pages = [] {
        std::vector<int> result;
        for (int page = 19; page <= Page::LastDiagnosis; ++page) {
            // These numbers lie within the range but are sphere pages, built by buildSpherePage().
            // Listing them here would fill them a second time as results. Page 59 is left out
            // below for the same reason.
            if (page != 24 && page != 32 && page != 40)
                result.push_back(page);
        }
        for (int page = 53; page <= Page::LastMoreDiagnosis; ++page) {
            if (page != 59)
                result.push_back(page);
        }
        return result;
    }();
    return pages;
}

const Diagnosis::Situation *Diagnosis::situationOf(int resultPage)
{
    // The second page of a pair belongs to the situation of the first.
    for (int page : {resultPage, resultPage - 1}) {
        // The whole table is searched for the page itself before the page before it is tried. Page
        // 20 therefore finds its own row, Label45(0), and not that of page 19; page 56 has no row
        // and falls back to 55, Label42(4). The fallback does not check that the pages form a
        // pair: sphere page 24 would yield the row of 23, so only result pages should be passed.
        for (const Situation &situation : Situations) {
            if (situation.result == page)
                return &situation;
        }
    }
    return nullptr;
}

const Diagnosis::Sphere *Diagnosis::sphereOf(int spherePage)
{
    for (const Sphere &sphere : Spheres) {
        if (sphere.page == spherePage)
            return &sphere;
    }
    return nullptr;
}

// The result pages are built in the order of resultPages(), which fixes the index each
// encyclopedia label gets in Label30.
Diagnosis::Diagnosis(core::Runtime &runtime, F01 &f01) : runtime_(runtime), f01_(f01)
{
    buildProblemsPage();
    buildSpheresPage();
    for (const Sphere &sphere : Spheres)
        buildSpherePage(sphere);
    for (int page : resultPages())
        buildResultPage(page);
    connect(&runtime.userEvents(), &core::UserEvents::currentUserChanged, this, &Diagnosis::forgetEntries);
}

void Diagnosis::addButtonRow(int page, QBoxLayout *layout, platform::CaptionButton *own)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    // Null for pages without a button of their own, such as the result pages; the row then begins
    // with the page-turning buttons.
    if (own)
        row->addWidget(own);
    f01_.pageTurns().placeMembers(page, row);
    // The stretch keeps the page's own and page-turning buttons at the left and pushes the
    // dispatchers to the right.
    row->addStretch();
    // The dispatchers' captions are long: two lines each, side by side.
    f01_.dispatchers().placeMembersSideBySide(page, row);
    layout->addLayout(row);
}

void Diagnosis::buildProblemsPage()
{
    const int number = Page::Diagnosis;
    QWidget *page = f01_.ATab->page(number);
    QVBoxLayout *layout =
        startPage(f01_, number, QStringLiteral("Диагностируем  свои избыточно значимые ожидания стр. 1 из 2"));
    layout->addWidget(kit::pageText(texts::DiagnosisCorrect, page));
    // The names stand in row order, top to bottom, and their numbers run downwards: Text37 is the
    // first row and Text29 the fifth. Rows passed to setTexts() and taken from texts() are plain
    // lists without these names, so their order is what ties a text to its row.
    problemRows = addTextTable(page, layout, QStringLiteral("Ваша неразрешимая ситуация"),
                               {QStringLiteral("Text37"), QStringLiteral("Text35"), QStringLiteral("Text33"),
                                QStringLiteral("Text31"), QStringLiteral("Text29")},
                               50);
    layout->addWidget(kit::pageText(texts::DiagnosisExplained, page));
    layout->addStretch();
    XpB71 = kit::makeButton(page, QStringLiteral("XpB71"), QStringLiteral("        Следующая страница"));
    kit::fitButton(XpB71, 190, 32);
    connect(XpB71, &QPushButton::clicked, this, &Diagnosis::XpB71_Click);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(XpB71);
    layout->addLayout(row);
    f01_.dispatchers().placeMembers(number, layout);
}

void Diagnosis::buildSpheresPage()
{
    const int number = Page::LifeSpheres;
    QWidget *page = f01_.ATab->page(number);
    QVBoxLayout *layout =
        startPage(f01_, number, QStringLiteral("Диагностируем  свои избыточно значимые ожидания стр. 2 из 2"));
    layout->addWidget(kit::pageText(texts::SpheresIntro, page));
    for (const Sphere &sphere : Spheres) {
        platform::ClickableLabel *label =
            choiceLabel(page, QStringLiteral("Label%1").arg(sphere.label), QString::fromUtf16(sphere.caption));
        sphereLabels[sphere.label] = label;
        // Copied so that the handler captures a plain number and not the loop's reference.
        const int labelNumber = sphere.label;
        connect(label, &platform::ClickableLabel::clicked, this,
                [this, labelNumber] { sphereLabel_Click(labelNumber); });
        layout->addSpacing(4);
        layout->addWidget(label);
    }
    layout->addStretch();
    XpB73 = kit::makeButton(page, QStringLiteral("XpB73"), QStringLiteral("Редактировать таблицу ситуаций"));
    kit::fitButton(XpB73, 190, 40);
    connect(XpB73, &QPushButton::clicked, this, &Diagnosis::XpB73_Click);
    addButtonRow(number, layout, XpB73);
}

void Diagnosis::buildSpherePage(const Sphere &sphere)
{
    QWidget *page = f01_.ATab->page(sphere.page);
    QVBoxLayout *layout = startPage(f01_, sphere.page, Experience + QString::fromUtf16(sphere.caption));
    layout->addWidget(kit::pageText(texts::sphereIntro(sphere.page), page));
    // One pass over the table picks the rows of this page, so the labels appear in table order.
    // For page 24 that gives members 1 of Label42 to Label48 and then Label48(2).
    for (const Situation &situation : Situations) {
        if (situation.sitsOn != sphere.page)
            continue;
        // The name joins array and member, as in "Label42(3)", and is also the key in
        // situationLabels. A pair used twice in the table would overwrite the first label's entry.
        const QString name = QStringLiteral("Label%1(%2)").arg(situation.array).arg(situation.member);
        platform::ClickableLabel *label = choiceLabel(page, name, QString::fromUtf16(situation.caption));
        situationLabels[name] = label;
        const int array = situation.array;
        const int member = situation.member;
        connect(label, &platform::ClickableLabel::clicked, this,
                [this, array, member] { situation_Click(array, member); });
        layout->addSpacing(4);
        layout->addWidget(label);
    }
    layout->addSpacing(6);
    layout->addWidget(kit::pageText(texts::SphereHint, page));
    layout->addStretch();
    platform::CaptionButton *back = nullptr;
    // The position in BackToSpheres is the button's member number: page 52 gets XpB75[1]. Pages
    // 24, 32 and 40 are not in the list, so back stays null and addButtonRow() adds no such
    // button.
    for (int i = 0; i < 3; ++i) {
        if (BackToSpheres[i] != sphere.page)
            continue;
        back = kit::makeButton(page, QStringLiteral("XpB75_%1").arg(i),
                               QStringLiteral("Вернуться к выбору источников переживаний"));
        kit::fitButton(back, 190, 40);
        connect(back, &QPushButton::clicked, this, [this, i] { XpB75_Click(i); });
        XpB75[i] = back;
    }
    addButtonRow(sphere.page, layout, back);
}

void Diagnosis::buildResultPage(int number)
{
    QWidget *page = f01_.ATab->page(number);
    // Not tested for null: each number in resultPages() has a row of its own or follows a page
    // that has one, and each sitsOn has its sphere. A page added to the range without such a row
    // would crash the program at start.
    const Situation *situation = situationOf(number);
    QString heading = Experience;
    // The first block is headed by the sphere, the second by the situation. Page 30 falls back to
    // the row of 29 and shows the caption of the sphere on page 24; page 56 shows the caption of
    // its situation followed by part 2 of 2.
    if (number <= Page::LastDiagnosis)
        heading += QString::fromUtf16(sphereOf(situation->sitsOn)->caption);
    else
        heading += QString::fromUtf16(situation->caption).simplified() + QString::fromUtf16(pairPart(number));
    QVBoxLayout *layout = startPage(f01_, number, heading);

    // Used without a null test, so texts::resultText() needs an entry for every page in
    // resultPages().
    const texts::ResultText *result = texts::resultText(number);
    layout->addWidget(kit::pageText(QString::fromUtf16(result->text), page));
    QStringList names;
    for (int idealisation : result->idealisations) {
        // A negative number marks an unused slot; the others index IdealisationNames(). The count
        // of names left decides between the singular and the plural sentence below.
        if (idealisation >= 0)
            names << QStringLiteral("«%1»").arg(IdealisationNames().at(idealisation));
    }
    QLabel *found = kit::pageText((names.size() == 1 ? QStringLiteral("Идеализация, которая стоит за ним: ")
                                                     : QStringLiteral("Идеализации, которые стоят за ним: "))
                                      + names.join(QStringLiteral(", ")) + QLatin1Char('.'),
                                  page);
    found->setObjectName(QStringLiteral("idealisations"));
    QFont font = found->font();
    font.setBold(true);
    found->setFont(font);
    layout->addWidget(found);

    layout->addWidget(kit::pageText(texts::ReadMore, page));
    f01_.chapterLinks().placeLinks(number, layout);
    // The size before the label is added is its index: page 19 gets 0, page 23 gets 4 and page 25
    // gets 5, as 24 is no result page. Label30_Click() passes this index on to f01_, so inserting
    // a page shifts the index of all later ones.
    const int member = int(Label30.size());
    platform::ClickableLabel *encyclopedia = kit::makeLinkLabel(
        page, QStringLiteral("Label30(%1)").arg(member), QStringLiteral("Энциклопедия идеализаций"));
    connect(encyclopedia, &platform::ClickableLabel::clicked, this, [this, member] { Label30_Click(member); });
    Label30.push_back(encyclopedia);
    layout->addWidget(encyclopedia);
    layout->addWidget(kit::pageText(texts::NextSteps, page));
    layout->addStretch();
    addButtonRow(number, layout);
    // Comes after addButtonRow(), which has placed the page's dispatcher buttons by then.
    f01_.dispatchers().showOneOfEachTwin(number);
}

// Replaces what the table shows with the rows that f01_.problems() reads, so text typed but not
// yet saved is lost.
void Diagnosis::readProblems()
{
    problemRows.setTexts(f01_.problems().readProblemSituations());
}

void Diagnosis::showProblems(const QStringList &rows)
{
    problemRows.setTexts(rows);
}

void Diagnosis::XpB71_Click()
{
    // The page turns only when the save reports success; otherwise the user stays at the table
    // with the rows as typed.
    if (f01_.problems().saveProblemSituations(problemRows.texts()))
        f01_.ATab->setTab(Page::LifeSpheres);
}

// Only turns the page; nothing is read again, so the table still shows the rows it held.
void Diagnosis::XpB73_Click() { f01_.ATab->setTab(Page::Diagnosis); }

void Diagnosis::XpB75_Click(int index)
{
    // All three buttons lead to the same page; the index serves just to reject numbers outside the
    // array.
    if (index >= 0 && index < 3)
        f01_.ATab->setTab(Page::LifeSpheres);
}

void Diagnosis::sphereLabel_Click(int label)
{
    // A number not in the table turns no page.
    for (const Sphere &sphere : Spheres) {
        if (sphere.label == label)
            f01_.ATab->setTab(sphere.page);
    }
}

void Diagnosis::situation_Click(int array, int member)
{
    // Array and member have to match together, since neither tells the page alone: Label42(4)
    // stands on page 52 but Label47(4) on page 59. Each pair occurs once in the table, so at most
    // one page is set, and an unknown pair does nothing.
    for (const Situation &situation : Situations) {
        if (situation.array == array && situation.member == member)
            f01_.ATab->setTab(situation.result);
    }
}

void Diagnosis::Label30_Click(int index)
{
    // The size is cast to int so that a negative index is compared as signed and turned away.
    if (index >= 0 && index < int(Label30.size()))
        f01_.Label30_Click(index);
}

// Runs on currentUserChanged, so one user's problems do not stay in view for the next. It empties
// the table alone and saves nothing; readProblems() fills it again.
void Diagnosis::forgetEntries()
{
    problemRows.clear();
}

} // namespace selfcorrection
