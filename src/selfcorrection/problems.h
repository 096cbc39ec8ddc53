#pragma once

#include "core/coded_lines.h"
#include "selfcorrection/text_table.h"

#include <QList>
#include <QObject>
#include <QStringList>

class QLabel;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace selfcorrection {

class F01;
namespace export_texts { struct ProblemBenefits; }

// The problem situations and their hidden benefits: pages 12 to 15.
// The problems live in perezh.ini (five coded lines), shown on page 12 and,
// for correction, on the diagnosis page 16; the benefits of each problem in
// a file of seven coded lines named after the problem's text (".dat").
// Page 14 walks the problems one at a time (Problem_Num, Label24).
class Problems : public QObject {
    Q_OBJECT
public:
    Problems(core::Runtime &runtime, F01 &f01);

    // The self-analysis block's entry: the user's problem situations into page 12.
    void readProblems();

    // perezh.ini, for both views of the problems: its five texts, and the
    // save of five rows. After a save both views show the rows saved; a
    // failed save is reported, and the views keep what they show.
    QStringList readProblemSituations();
    bool saveProblemSituations(const QStringList &rows);

    // The benefits of a problem (its text as Label24 shows it after
    // "Моя проблема: "): the seven rows of page 14 to its file, and back.
    // A problem without text has no file: nothing is read or written.
    bool Save143(const QString &problem);
    void Load143(const QString &problem);
    // The problem shown on page 14.
    QString shownProblem() const;

    void XpB59_Click();   // page 12: on to page 13
    void XpB69_Click();   // page 12: back to page 11
    void XpB60_Click();   // page 13: back to page 12
    void XpB61_Click();   // page 13: the walk over the problems starts
    void XpB62_Click();   // page 14: back to page 11
    void XpB63_Click();   // page 14: on to page 15
    void XpB64_Click();   // page 14: the next problem
    void XpB65_Click();   // page 15: back to page 11
    void XpB66_Click();   // page 15: on to the diagnosis
    // "Сохранить данные": member 4 on page 12, member 0 on page 14. Each
    // saves its page, then exports it.
    void Command2_Click(int index);

    static const QString ProblemCaption;   // "Моя проблема:", the caption with no problem shown
    static constexpr int ProblemCount = 5;
    static constexpr int BenefitCount = 7;

    TextTable problemRows;   // page 12: Text4, Text6, Text8, Text10, Text12
    TextTable benefitRows;   // page 14: Text21, Text19, Text17, Text15, Text13, Text27, Text25
    QLabel *Label24 = nullptr;
    // The row (1 to 5) of the problem on page 14; 0 before a walk found one,
    // 6 once the walk has passed the last row.
    int Problem_Num = 0;
    std::array<platform::CaptionButton *, 70> XpB{};
    std::array<platform::CaptionButton *, 5> Command2{};   // members 4 and 0; 2 and 3 are the diary's

private:
    void buildProblemsPage();
    void buildIntroPage();
    void buildBenefitsPage();
    void buildWorkingOffPage();
    platform::CaptionButton *makeButton(QWidget *page, int number, const QString &caption,
                                        void (Problems::*handler)());
    void makeExportButton(QWidget *page, int index, const QString &caption);
    void showProblem(int row);
    // The problems of page 12 that are not empty, with the lines of their
    // benefits files as stored; none without a user folder.
    QList<export_texts::ProblemBenefits> problemBenefits() const;
    // A change of the current user: every row and the walk are withdrawn.
    void forgetEntries();

    core::Runtime &runtime_;
    F01 &f01_;
    core::CodedLinesFile problemsFile_;
    core::CodedLinesFile benefitsFile_;
};

} // namespace selfcorrection
