/*
 * Makes the buttons that lead from page to page and carries out their presses. Two tables describe
 * them, and an entry's index is shared by the table, the button array and the click handler.
 * placeMembers() makes the buttons of one page; a press then runs the entry's step and, if that
 * gives true, goOn(). Side-by-side sizing and the hiding of twins work on buttons that are already
 * made.
 */
#include "selfcorrection/dispatchers.h"

#include "core/audio.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "selfcorrection/diary.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/working_off.h"

#include <QBoxLayout>
#include <QFontMetrics>

#include <string_view>

namespace selfcorrection {

namespace {

using Step = Dispatchers::Step;
constexpr int NoPage = Dispatchers::NoPage;
constexpr int SelfAnalysis = Page::SelfAnalysis;
constexpr int DiaryIntro = Page::DiaryIntro;
constexpr int Cleansing = Page::Cleansing;
constexpr int ForgivenessTable = Page::ForgivenessTable;

constexpr const char16_t *Back = u"        Возврат к началу работы с переживаниями";
constexpr const char16_t *Next = u"Далее  ";
constexpr const char16_t *AddRow = u"Добавить строку для записи";
constexpr const char16_t *Return = u"    Назад";

// The two common members: back to the self-analysis start page, and on to the
// diary's introduction, each sitting on the given page.
constexpr Dispatchers::Member back(int sitsOn) { return {sitsOn, Back, Step::None, 0, SelfAnalysis, nullptr}; }
constexpr Dispatchers::Member next(int sitsOn) { return {sitsOn, Next, Step::None, 0, DiaryIntro, nullptr}; }
// NoPage with a null press makes goOn() do nothing, so the page stays while the track plays.
constexpr Dispatchers::Member meditation(const char16_t *caption, int track)
{
    return {Cleansing, caption, Step::PlayTrack, track, NoPage, nullptr};
}

// Two members on the same page with the same caption that do the same.
bool actAlike(const Dispatchers::Member &a, const Dispatchers::Member &b)
{
    // The captions are char16_t pointers; string_view compares the characters, since equal
    // literals need not share an address. Members 43 and 44 of XpB74 are such a pair, both on page
    // 55.
    return a.sitsOn == b.sitsOn && std::u16string_view(a.caption) == std::u16string_view(b.caption)
           && a.step == b.step && a.track == b.track && a.goesTo == b.goesTo && a.press == b.press;
}


} // namespace

// An entry's position is its button's number and goes into the object name, so inserting one in
// the middle renumbers those after it. Entries 29, 30 and 40 save before they go on, and a save
// that gives false keeps the page.
const std::array<Dispatchers::Member, Dispatchers::XpB74Count> Dispatchers::XpB74Members = {{
    back(18), back(24), back(25), back(23), back(22), back(21), back(20), back(19), back(17),   // 0 to 8
    back(26), back(27), back(28), back(29), back(30), back(31), back(32), back(33), back(34),   // 9 to 17
    back(35), back(36), back(37), back(38), back(39), back(40), back(41), back(42), back(43),   // 18 to 26
    back(44), back(45),                                                                         // 27, 28
    {46, Back, Step::SaveTableDiary, 0, SelfAnalysis, nullptr},                                 // 29
    {47, Back, Step::SaveExpandedDiary, 0, SelfAnalysis, nullptr},                              // 30
    back(48), back(49), back(50),                                                               // 31 to 33
    {Cleansing, u"Показать таблицу", Step::FillForgivenessTable, 0, ForgivenessTable, nullptr}, // 34
    meditation(u"Аудионастрой (медитация)  \"Прощение других людей\"", 1),                       // 35
    meditation(u"Аудионастрой (медитация)  \"Прощение самого себя\" (женский вариант)", 2),
    meditation(u"Аудионастрой (медитация)  \"Прощение самого себя\" (мужской вариант)", 3),
    meditation(u"Аудионастрой (медитация)  \"Просим прощения у своего тела\" (женский вариант)", 4),
    meditation(u"Аудионастрой (медитация)  \"Просим прощения у своего тела\" (мужской вариант)", 5),   // 39
    {ForgivenessTable, u"Вернуться", Step::SaveForgivenessTable, 0, Cleansing, nullptr},        // 40
    back(53), back(54), back(55), back(55), back(56), back(57), back(58),                       // 41 to 47
    back(60), back(61), back(62), back(63), back(64),                                           // 48 to 52
    {Page::IdealisationCard, Return, Step::None, 0, Page::Encyclopedia, nullptr},               // 53
    {Page::IdealisationDocument, Return, Step::None, 0, Page::IdealisationCard, nullptr},       // 54
    {Page::Answers, Return, Step::None, 0, Page::Questions, nullptr},                           // 55
}};

// The entries with a press leave the choice of page to a method of F01 and so carry NoPage.
// Entries 24 and 26 have neither: they add a row and the diary page stays.
const std::array<Dispatchers::Member, Dispatchers::XpB86Count> Dispatchers::XpB86Members = {{
    next(23), next(22), next(21), next(20), next(19), next(25), next(26), next(27), next(28),   // 0 to 8
    next(29), next(30), next(31), next(33), next(34), next(35), next(36), next(37), next(38),   // 9 to 17
    next(39), next(41), next(42), next(43),                                                     // 18 to 21
    {44, Next, Step::None, 0, NoPage, &F01::XpB55_Click},                                       // 22
    {46, Next, Step::SaveTableDiary, 0, NoPage, &F01::XpB58_Click},                             // 23
    {46, AddRow, Step::AddTableDiaryRow, 0, NoPage, nullptr},                                   // 24
    {47, Next, Step::SaveExpandedDiary, 0, NoPage, &F01::XpB58_Click},                          // 25
    {47, AddRow, Step::AddExpandedDiaryRow, 0, NoPage, nullptr},                                // 26
    {48, Next, Step::None, 0, Cleansing, nullptr},                                              // 27
    {49, Next, Step::None, 0, Cleansing, nullptr},                                              // 28
    next(53), next(54), next(55), next(55), next(56), next(57), next(58),                       // 29 to 35
    next(60), next(61), next(62), next(63), next(64),                                           // 36 to 40
}};

Dispatchers::Dispatchers(core::Runtime &runtime, F01 &f01) : runtime_(runtime), f01_(f01)
{
}

void Dispatchers::placeMembersSideBySide(int page, QBoxLayout *row)
{
    // Has to come first: the loops below use the button pointers, which are null until this call
    // has made the buttons.
    placeMembers(page, row);
    for (int i = 0; i < XpB74Count; ++i) {
        if (XpB74Members[i].sitsOn == page)
            kit::fitButton(XpB74[i], 190, 40);
    }
    for (int i = 0; i < XpB86Count; ++i) {
        if (XpB86Members[i].sitsOn == page)
            kit::fitButton(XpB86[i], 90, 40);
    }
}

// Of a group that acts alike, the one with the lowest index stays in view: on page 55, XpB74 shows
// 43 and hides 44, and XpB86 shows 31 and hides 32. The page's buttons have to be placed before
// this call, as a null pointer is skipped.
void Dispatchers::showOneOfEachTwin(int page)
{
    auto hideTwins = [page](const auto &members, const auto &buttons) {
        for (std::size_t later = 0; later < members.size(); ++later) {
            for (std::size_t first = 0; first < later; ++first) {
                if (members[later].sitsOn == page && actAlike(members[first], members[later]) && buttons[later])
                    buttons[later]->hide();
            }
        }
    };
    hideTwins(XpB74Members, XpB74);
    hideTwins(XpB86Members, XpB86);
}

platform::CaptionButton *Dispatchers::make(const Member &member, const QString &name)
{
    const QString caption = QString::fromUtf16(member.caption);
    auto *button = new platform::CaptionButton(caption, f01_.ATab->page(member.sitsOn));
    button->setObjectName(name);
    // The width is measured without the caption's outer spaces, plus 30, and capped at 440: 200
    // pixels of text give 230, 450 give 440. These are minimum sizes, so a layout may still make
    // the button larger.
    button->setMinimumSize(qMin(440, button->fontMetrics().horizontalAdvance(caption.trimmed()) + 30), 32);
    return button;
}

// Takes the XpB74 buttons first, so in a vertical layout the way back stands above the way on.
void Dispatchers::placeMembers(int page, QBoxLayout *layout)
{
    auto place = [&](platform::CaptionButton *button) {
        layout->addWidget(button);
        layout->setAlignment(button, Qt::AlignRight);
    };
    for (int i = 0; i < XpB74Count; ++i) {
        // A button that exists is skipped, so a second call for the same page adds nothing.
        if (XpB74Members[i].sitsOn != page || XpB74[i])
            continue;
        XpB74[i] = make(XpB74Members[i], QStringLiteral("XpB74_%1").arg(i));
        connect(XpB74[i], &QPushButton::clicked, this, [this, i] { XpB74_Click(i); });
        place(XpB74[i]);
    }
    for (int i = 0; i < XpB86Count; ++i) {
        if (XpB86Members[i].sitsOn != page || XpB86[i])
            continue;
        XpB86[i] = make(XpB86Members[i], QStringLiteral("XpB86_%1").arg(i));
        connect(XpB86[i], &QPushButton::clicked, this, [this, i] { XpB86_Click(i); });
        place(XpB86[i]);
    }
}

// Tells whether the press may go on to goOn(). Only the saves and the filling of the table can
// give false; the other steps have nothing to report.
bool Dispatchers::runStep(const Member &member)
{
    switch (member.step) {
    case Step::None: return true;
    case Step::SaveTableDiary: return f01_.diary().Save_Tab1413();
    case Step::SaveExpandedDiary: return f01_.diary().Save_Tab1414();
    case Step::SaveForgivenessTable: return f01_.workingOff().Save_Tab1416();
    case Step::FillForgivenessTable: return f01_.workingOff().fillForgivenessTable();
    case Step::AddTableDiaryRow: f01_.diary().addTableRow(); return true;
    case Step::AddExpandedDiaryRow: f01_.diary().addExpandedRow(); return true;
    case Step::PlayTrack: core::Play_Track(runtime_, member.track); return true;
    }
    return true;
}

void Dispatchers::goOn(const Member &member)
{
    // press takes precedence over goesTo. With neither, as after adding a row, the page stays.
    if (member.press)
        (f01_.*member.press)();
    else if (member.goesTo != NoPage)
        f01_.ATab->setTab(member.goesTo);
}

// The step runs before the page is turned, so a failed save leaves the user on the page with the
// text still in view. An index outside the table is ignored.
void Dispatchers::XpB74_Click(int index)
{
    if (index < 0 || index >= XpB74Count)
        return;
    const Member &member = XpB74Members[index];
    if (runStep(member))
        goOn(member);
}

// The same order as in XpB74_Click(), for the second table: entry 23 saves the table form and
// calls F01::XpB58_Click() only if the save gives true.
void Dispatchers::XpB86_Click(int index)
{
    if (index < 0 || index >= XpB86Count)
        return;
    const Member &member = XpB86Members[index];
    if (runStep(member))
        goOn(member);
}

} // namespace selfcorrection
