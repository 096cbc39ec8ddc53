#pragma once

#include <QObject>

#include <array>
#include <vector>

namespace core { class Runtime; }
namespace platform {
class CaptionButton;
class RichTextBox;
}

namespace selfcorrection {

class F01;

// The lectures, the meditations and relaxation with the jokes: pages 3, 4,
// 8, 9, 66 to 69 and 71. Every listening button plays one numbered recording.
class Listening : public QObject {
    Q_OBJECT
public:
    Listening(core::Runtime &runtime, F01 &f01);

    // A listening button, by its object name ("XpB21_1", "Command4_0",
    // "XpB43_2"), and the number of the recording it plays.
    struct Recording {
        const char *button;
        int track;
    };
    static const std::array<Recording, 18> Recordings;

    // Puts a new joke into TextBox9, preferring one not yet shown in this run.
    void Anekdots();

    void XpB78_Click(int index);   // the relaxation menu
    void XpB44_Click(int index);   // back to the relaxation menu
    void XpB93_Click(int index);   // the two meditation pages
    void XpB49_Click();            // "Следующий анекдот"

    // The jokes shown in this run, by number (1 to the jokes' count); kept
    // across a change of user.
    std::vector<bool> Anekdot_Shown;

    platform::RichTextBox *TextBox9 = nullptr;
    std::array<platform::CaptionButton *, 5> XpB78{};
    std::array<platform::CaptionButton *, 5> XpB44{};

private:
    void buildLectures();
    void buildMeditations();
    void buildRelaxationMenu();
    void buildRelaxationPages();
    void buildJokes();
    platform::CaptionButton *listenButton(int page, const QString &name, const QString &caption);

    core::Runtime &runtime_;
    F01 &f01_;
};

} // namespace selfcorrection
