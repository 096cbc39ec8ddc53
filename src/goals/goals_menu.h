#pragma once

#include <QObject>
#include <QString>

#include "core/windows.h"

class QWidget;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace goals {

class F02;

// The navigation of the goals workspace: the side menu's handlers (entering
// this workspace's blocks, handing over to the self-correction workspace,
// back to the start window), the jump into the encyclopedia, the goals menu
// (page 0) and the registration prompt with its guest mode (page 1).
class GoalsMenu : public QObject {
    Q_OBJECT
public:
    // The caption of the goals menu's main-goals step: the chapter of e-book 6
    // on formulating goals, which the main-goals page names too.
    static const QString MainGoalsChapter;

    GoalsMenu(core::Runtime &runtime, F02 &f02);

    // 0 when the goal work was the last block entered, 1 the self-esteem tools.
    int Work_Section = 0;

    void XpB15_Click();   // goal work: page 0, or page 1 with no user
    void XpB16_Click();   // self-esteem tools: page 20, or page 1
    void XpB78_Click();   // abilities: page 31
    // Shows the self-correction workspace and presses its button of the block.
    void handOver(core::Block block);
    void XpB2_Click();    // back to the start window
    void XpB4_Click();    // "Зарегистрироваться?"
    void XpB77_Click();   // "Работать без регистрации"
    void Clear_All();
    void Label30_Click(int index);

    // Page 0, the goals menu.
    platform::CaptionButton *XpB5 = nullptr;
    platform::CaptionButton *XpB6 = nullptr;
    platform::CaptionButton *XpB7 = nullptr;
    platform::CaptionButton *XpB8 = nullptr;
    platform::CaptionButton *XpB79 = nullptr;
    platform::CaptionButton *XpB80 = nullptr;
    platform::CaptionButton *XpB31 = nullptr;
    platform::CaptionButton *XpB32 = nullptr;
    platform::CaptionButton *XpB33 = nullptr;
    // Page 1, the registration prompt.
    platform::CaptionButton *XpB4 = nullptr;
    platform::CaptionButton *XpB77 = nullptr;

private:
    void buildGoalsMenu();
    void buildRegistrationPrompt();

    core::Runtime &runtime_;
    F02 &f02_;
};

} // namespace goals
