#pragma once

#include "selfcorrection/text_table.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

class QBoxLayout;

namespace core { class Runtime; }
namespace platform {
class CaptionButton;
class ClickableLabel;
}

namespace selfcorrection {

class F01;

// The diagnosis of over-valued expectations: the problems table once more
// (page 16), the life spheres (page 17), each sphere's situations (pages 18,
// 24, 32, 40, 52, 59) and the result page of each situation, which names the
// idealisations behind it (pages 19 to 44 and 53 to 64, some in pairs).
class Diagnosis : public QObject {
    Q_OBJECT
public:
    // A life sphere of page 17: its label and the page of its situations.
    struct Sphere {
        int label;   // Label35 to Label40
        const char16_t *caption;
        int page;
    };
    static const std::array<Sphere, 6> Spheres;

    // A situation: its label array and member, the sphere page where it
    // stands, the (first) result page it opens.
    struct Situation {
        int array;   // Label42, Label45, Label46, Label47, Label48
        int member;
        int sitsOn;
        int result;
        const char16_t *caption;
    };
    static const std::array<Situation, 26> Situations;

    // The pages that show a result, in page order.
    static const std::vector<int> &resultPages();
    // The sphere page a result page belongs to, and the situation that opens it.
    static const Situation *situationOf(int resultPage);
    static const Sphere *sphereOf(int spherePage);

    Diagnosis(core::Runtime &runtime, F01 &f01);

    // The diagnosis' entry: the user's problem situations into page 16.
    void readProblems();
    // The rows saved from either view of the problems.
    void showProblems(const QStringList &rows);

    void XpB71_Click();                 // page 16: save, then page 17
    void XpB73_Click();                 // page 17: page 16 as it was left
    void XpB75_Click(int index);        // back to the choice of sphere
    void sphereLabel_Click(int label);  // Label35 to Label40
    void situation_Click(int array, int member);
    void Label30_Click(int index);      // the jump into the encyclopedia

    TextTable problemRows;   // page 16: Text37, Text35, Text33, Text31, Text29
    std::map<int, platform::ClickableLabel *> sphereLabels;        // by label number
    std::map<QString, platform::ClickableLabel *> situationLabels;  // by name, "Label42(3)"
    std::array<platform::CaptionButton *, 3> XpB75{};
    std::vector<platform::ClickableLabel *> Label30;                 // one a result page
    platform::CaptionButton *XpB71 = nullptr;
    platform::CaptionButton *XpB73 = nullptr;

private:
    void buildProblemsPage();
    void buildSpheresPage();
    void buildSpherePage(const Sphere &sphere);
    void buildResultPage(int page);
    // The row of buttons at a page's foot, with the page's dispatcher and
    // page-turning members.
    void addButtonRow(int page, QBoxLayout *layout, platform::CaptionButton *own = nullptr);
    void forgetEntries();

    core::Runtime &runtime_;
    F01 &f01_;
};

} // namespace selfcorrection
