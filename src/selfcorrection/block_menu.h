#pragma once

#include <QObject>
#include <QString>

#include <array>

class QBoxLayout;

namespace frame { class Program; }
namespace goals { class F02; }
namespace platform { class CaptionButton; }

namespace selfcorrection {

class F01;

// The block menu beside the workspace's page control: the ten block buttons,
// "Назад" back to the start window and "Завершение работы". The blocks of this
// workspace open their page here; those of the goals workspace hand over to it.
class BlockMenu : public QObject {
    Q_OBJECT
public:
    // The first page of each block of this workspace.
    static constexpr int BooksPage = 0;
    static constexpr int LecturesPage = 3;
    static constexpr int MeditationsPage = 4;
    static constexpr int QuestionsPage = 7;
    static constexpr int EncyclopediaPage = 65;
    static constexpr int RelaxationPage = 66;

    // Builds the buttons, top to bottom, into the menu column.
    BlockMenu(frame::Program &program, F01 &f01, QBoxLayout &column);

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

    // The buttons by number: 1, 12 to 19 and 67 the blocks, 2 back, 3 exit.
    std::array<platform::CaptionButton *, 68> XpB{};

private:
    // A block of this workspace: the picture shown, no pending return, its page.
    void openBlock(int page);
    // Hands over to the goals workspace and presses its button of the block.
    void openGoalsBlock(const char *buttonName, void (goals::F02::*press)());

    frame::Program &program_;
    F01 &f01_;
};

} // namespace selfcorrection
