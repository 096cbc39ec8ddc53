// The start window's menu, its recommendations and help texts and their links.
#include "app/start_menu.h"

#include "app/f00.h"
#include "app/program.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"
#include "selfcorrection/f01.h"

#include <QDir>
#include <QLabel>
#include <QUrl>

namespace app {

using selfcorrection::F01;

// Each row maps an inclusive range of character positions in the recommendations text to a
// handler: position 393 still belongs to the first link, 394 to none. The ranges do not overlap,
// and they must be moved whenever the text before or inside them changes length.
const std::array<RecommendationLink, 11> RecommendationLinks = {{
    {325, 393, &F01::XpB14_Click, true},    // self-analysis
    {447, 492, &F01::XpB4_Click, false},    // e-book 1: read or listen
    {534, 559, &F01::XpB12_Click, true},    // lectures
    {698, 740, &F01::XpB13_Click, true},    // meditations
    {937, 998, &F01::XpB15_Click, true},    // goals
    {1101, 1137, &F01::XpB19_Click, true},  // relaxation
    {1324, 1380, &F01::XpB16_Click, true},  // self-esteem
    {1659, 1690, &F01::XpB1_Click, true},   // books
    {1982, 2029, &F01::XpB17_Click, true},  // questions and answers
    {2054, 2078, &F01::XpB18_Click, true},  // encyclopedia
    {2241, 2265, &F01::XpB67_Click, true},  // abilities
}};

void F00::XpB1_Click()
{
    core::RunState &state = program_.state();
    if (state.Nastr_Changed)
        Ask_Nastr();
    dbg();
    // mkpath also succeeds when the folder is already there, so this can run on each opening.
    QDir().mkpath(program_.path(QStringLiteral("UserData")));
    QDir().mkpath(program_.path(QStringLiteral("UserData/Гость")));
    state.From_Start = false;
    F01 &f01 = program_.f01();
    f01.hideMenuPicture();
    f01.Form_Load();
    dbg();
    // The workspace is shown before this window hides, so one of the two stays visible.
    f01.show();
    hide();
}

void F00::XpB2_Click()
{
    if (program_.state().Nastr_Changed)
        Ask_Nastr();
    program_.state().From_Start = true;
    RTB1();   // the page is built when first shown
    ATab->show();
    ATab->setTab(2);
    dbg();
}

void F00::XpB7_Click()
{
    if (program_.state().Nastr_Changed)
        Ask_Nastr();
    program_.state().From_Start = false;
    RTB2();
    ATab->setTab(4);
    ATab->show();
    dbg();
}

void F00::XpB6_Click()
{
    // Asked before Exit_All, while the changed settings can still be saved.
    if (program_.state().Nastr_Changed)
        Ask_Nastr();
    dbg();
    program_.Exit_All();
}

void F00::RTB1_Click()
{
    const int position = RTB1()->SelStart();
    for (const RecommendationLink &link : RecommendationLinks) {
        if (position < link.first || position > link.last)
            continue;
        // Opening the workspace comes first, so the handler below finds it loaded and shown.
        if (link.opensWorkspace)
            XpB1_Click();
        (program_.f01().*link.press)();
        // Set after the handlers, since XpB1_Click resets From_Start to false.
        program_.state().From_Start = true;
        break;
    }
}

void F00::RTB2_Click()
{
    const int position = RTB2()->SelStart();
    // Both ends belong to the link; a click elsewhere in the help text does nothing.
    if (position >= HelpLinkFirst && position <= HelpLinkLast)
        program_.launcher().openUrl(QUrl(program_.endpoints().updateServer + QStringLiteral("/index.htm")));
}

} // namespace app
