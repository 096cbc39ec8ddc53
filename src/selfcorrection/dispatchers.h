#pragma once

#include <QObject>

#include <array>

class QBoxLayout;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace selfcorrection {

class F01;

// The two button arrays that serve many pages of the self-analysis, each with
// one handler that acts by the member number:
// - XpB74: mostly "Возврат к началу работы с переживаниями" (back to page 11);
//   besides, the diary pages save before they leave, the cleansing page shows
//   the forgiveness table and plays the five meditations, the table saves on
//   its way back, and the encyclopedia's and the answers' readers go back.
//   A failing step is skipped and the next one runs.
// - XpB86: mostly "Далее" (on to the diary's introduction, page 45); besides,
//   the diary pages save and go on to working off idealisations, and add rows.
//
// Each member is made when the room that owns its page places it there
// (placeMembers), among that room's own controls. A save step that fails
// keeps the page, so what was typed stays in sight.
class Dispatchers : public QObject {
    Q_OBJECT
public:
    static constexpr int XpB74Count = 56;
    static constexpr int XpB86Count = 41;

    // What a member does before its page switch, if anything.
    enum class Step {
        None,
        SaveTableDiary,        // Save_Tab1413
        SaveExpandedDiary,     // Save_Tab1414
        SaveForgivenessTable,  // Save_Tab1416
        FillForgivenessTable,
        AddTableDiaryRow,
        AddExpandedDiaryRow,
        PlayTrack,             // the recording numbered by track
    };

    // One member: the page it sits on, its caption, its step, and the page it
    // goes to (NoPage: the page stays). Some members go on by pressing a
    // button of the self-analysis start page instead of naming the page.
    static constexpr int NoPage = -1;
    struct Member {
        int sitsOn;
        const char16_t *caption;
        Step step;
        int track;
        int goesTo;
        void (F01::*press)();
    };
    static const std::array<Member, XpB74Count> XpB74Members;
    static const std::array<Member, XpB86Count> XpB86Members;

    Dispatchers(core::Runtime &runtime, F01 &f01);

    // Makes the members of both arrays that sit on the page, in member order,
    // and adds them to the page's layout, each at the right.
    void placeMembers(int page, QBoxLayout *layout);
    // The same into a row of buttons, side by side: each member two lines
    // high, the XpB74 members 190 and the XpB86 members 90 wide.
    void placeMembersSideBySide(int page, QBoxLayout *row);
    // Where two members of one array stand on the page and act alike (page 55
    // has two of each), only the first of them is shown.
    void showOneOfEachTwin(int page);

    void XpB74_Click(int index);
    void XpB86_Click(int index);

    std::array<platform::CaptionButton *, XpB74Count> XpB74{};
    std::array<platform::CaptionButton *, XpB86Count> XpB86{};

private:
    platform::CaptionButton *make(const Member &member, const QString &name);
    // Runs the member's step; false when a save in it failed or the file
    // it opens could not be read.
    bool runStep(const Member &member);
    void goOn(const Member &member);

    core::Runtime &runtime_;
    F01 &f01_;
};

} // namespace selfcorrection
