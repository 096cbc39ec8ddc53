/*
 * Builds the side menu of the workspace and turns a press of one of its buttons into a page of
 * f01_'s tab control, a move to the goals workspace, the start window or the end of the program.
 * Two ways lead to a handler: the button's clicked signal, wired in the constructor, and press(),
 * which picks the handler by block. Every handler calls Clear_All() before it goes on to its page
 * or window.
 */
#include "selfcorrection/block_menu.h"

#include "core/runtime.h"
#include "core/user_folders.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/library.h"
#include "selfcorrection/problems.h"

#include <QLabel>

namespace selfcorrection {

using kit::SideMenuEntry;

namespace {

// The number of this workspace's abilities button.
constexpr int AbilitiesButton = 67;

} // namespace

BlockMenu::BlockMenu(core::Runtime &runtime, F01 &f01, QBoxLayout &column) : runtime_(runtime), f01_(f01)
{
    buttons_ = kit::buildSideMenu(&f01, column, AbilitiesButton);
    // Listed in the order of the SideMenuEntry indexes, since handlers[i] is connected to
    // buttons_[i]. An entry added or moved there needs its handler at the same position here, or a
    // click runs another button's handler.
    void (BlockMenu::*const handlers[kit::SideMenuEntryCount])() = {
        &BlockMenu::XpB1_Click,  &BlockMenu::XpB12_Click, &BlockMenu::XpB13_Click, &BlockMenu::XpB14_Click,
        &BlockMenu::XpB15_Click, &BlockMenu::XpB16_Click, &BlockMenu::XpB17_Click, &BlockMenu::XpB18_Click,
        &BlockMenu::XpB19_Click, &BlockMenu::XpB67_Click, &BlockMenu::XpB2_Click,  &BlockMenu::XpB3_Click,
    };
    for (int i = 0; i < kit::SideMenuEntryCount; ++i) {
        connect(buttons_[i], &QPushButton::clicked, this, handlers[i]);
        XpB[kit::sideMenuButtonNumber(SideMenuEntry::at(i), AbilitiesButton)] = buttons_[i];
    }
}

void BlockMenu::press(core::Block block)
{
    // Indexed by int(block), so the order has to follow core::Block. Back and exit are not blocks
    // and have no entry.
    void (BlockMenu::*const handlers[])() = {
        &BlockMenu::XpB1_Click,  &BlockMenu::XpB12_Click, &BlockMenu::XpB13_Click, &BlockMenu::XpB14_Click,
        &BlockMenu::XpB15_Click, &BlockMenu::XpB16_Click, &BlockMenu::XpB17_Click, &BlockMenu::XpB18_Click,
        &BlockMenu::XpB19_Click, &BlockMenu::XpB67_Click,
    };
    button(block)->setFocus();
    (this->*handlers[int(block)])();
}

void BlockMenu::openBlock(int page)
{
    f01_.Image11->show();
    f01_.Clear_All();
    f01_.ATab->setTab(page);
}

void BlockMenu::XpB1_Click()
{
    openBlock(Page::Books);
    f01_.library().hideBookHighlights();
}

void BlockMenu::XpB12_Click() { openBlock(Page::Lectures); }
void BlockMenu::XpB13_Click() { openBlock(Page::Meditations); }
void BlockMenu::XpB17_Click() { openBlock(Page::Questions); }
void BlockMenu::XpB18_Click() { openBlock(Page::Encyclopedia); }
void BlockMenu::XpB19_Click() { openBlock(Page::Relaxation); }

void BlockMenu::XpB14_Click()
{
    f01_.Image11->show();
    f01_.Clear_All();
    button(core::Block::SelfAnalysis)->setFocus();
    // Only an empty name stops here, before any problems are read; core::GuestName is not singled
    // out as it is in XpB2_Click().
    if (runtime_.state().User_Name.isEmpty()) {
        f01_.ATab->setTab(Page::Registration);
        return;
    }
    f01_.problems().readProblems();
    f01_.ATab->setTab(Page::SelfAnalysis);
    f01_.Image11->show();
}

void BlockMenu::openGoalsBlock(core::Block block)
{
    f01_.Image11->show();
    f01_.Clear_All();
    runtime_.windows().enterGoalsBlock(block);
}

void BlockMenu::XpB15_Click() { openGoalsBlock(core::Block::Goals); }
void BlockMenu::XpB16_Click() { openGoalsBlock(core::Block::SelfEsteem); }
void BlockMenu::XpB67_Click() { openGoalsBlock(core::Block::Abilities); }

void BlockMenu::XpB2_Click()
{
    const core::RunState &state = runtime_.state();
    f01_.Clear_All();
    // From_Start is tested first and wins over the user name, whoever is signed in.
    if (state.From_Start)
        runtime_.windows().showStartWindow(core::StartWindowView::AsLeft);
    else if (state.User_Name == core::GuestName || state.User_Name.isEmpty())
        runtime_.windows().showStartWindow(core::StartWindowView::Menu);
    else
        runtime_.windows().showStartWindow(core::StartWindowView::GreetingPage);
    f01_.hide();
}

void BlockMenu::XpB3_Click()
{
    f01_.Clear_All();
    runtime_.windows().Exit_All();
}

} // namespace selfcorrection
