#pragma once

#include "core/windows.h"
#include "kit/side_menu.h"

#include <QObject>

#include <array>

class QBoxLayout;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace selfcorrection {

class F01;

// The block menu beside the workspace's page control: the ten block buttons,
// "Назад" back to the start window and "Завершение работы". The blocks of this
// workspace open their page here; those of the goals workspace hand over to it.
class BlockMenu : public QObject {
    Q_OBJECT
public:
    // Builds the buttons, top to bottom, into the menu column.
    BlockMenu(core::Runtime &runtime, F01 &f01, QBoxLayout &column);

    void XpB1_Click();    // books
    void XpB12_Click();   // lectures
    void XpB13_Click();   // meditations
    void XpB14_Click();   // self-analysis: page 11, or the registration prompt
    void XpB15_Click();   // goal work, in the goals workspace
    void XpB16_Click();   // self-esteem tools, in the goals workspace
    void XpB17_Click();   // questions and answers
    void XpB18_Click();   // the idealisations encyclopedia
    void XpB19_Click();   // relaxation
    void XpB67_Click();   // developing abilities, in the goals workspace
    void XpB2_Click();    // back to the start window
    void XpB3_Click();    // ends the program at once

    // The block's button gets the focus and its handler runs.
    void press(core::Block block);

    platform::CaptionButton *button(kit::SideMenuEntry entry) const { return buttons_[entry.index()]; }
    // The buttons by number: 1, 12 to 19 and 67 the blocks, 2 back, 3 exit.
    std::array<platform::CaptionButton *, 68> XpB{};

private:
    // A block of this workspace: the picture shown, no pending return, its page.
    void openBlock(int page);
    // Hands over to the goals workspace and its button of the block.
    void openGoalsBlock(core::Block block);

    core::Runtime &runtime_;
    F01 &f01_;
    kit::SideMenuButtons buttons_{};
};

} // namespace selfcorrection
