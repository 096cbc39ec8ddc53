#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace frame { class Program; }
namespace platform { class CaptionButton; }
namespace selfcorrection { class F01; }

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

    GoalsMenu(frame::Program &program, F02 &f02);

    // 0 when the goal work was the last block entered, 1 the self-esteem tools.
    int Work_Section = 0;

    void XpB15_Click();   // goal work: page 0, or page 1 with no user
    void XpB16_Click();   // self-esteem tools: page 20, or page 1
    void XpB78_Click();   // abilities: page 31
    // Shows the self-correction workspace and presses its button of the block.
    void handOver(void (selfcorrection::F01::*press)(), const char *buttonName);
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
    // A control of the self-correction workspace by its given name: its block
    // buttons, its header pictures.
    QWidget *f01Control(const char *name) const;
    // Shows or hides the encyclopedia's return button.
    void setEncyclopediaReturnVisible(bool visible);
    void setPromptHeader(const char *f01Picture);

    frame::Program &program_;
    F02 &f02_;
};

} // namespace goals
