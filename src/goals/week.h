#pragma once

#include "core/coded_lines.h"
#include "core/user_file.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <array>

class QListWidget;
class QLabel;
class QPlainTextEdit;

namespace core { class Runtime; }
namespace platform {
class CaptionButton;
class ClickableLabel;
}

namespace goals {

class F02;
namespace export_texts { struct TwoCells; }

// The week's work: the introduction (page 19), the plan with the week's dates
// and the motto (page 13) and the results (page 14). The plan is kept in
// dela.ini, the results in itogi.ini, fourteen coded lines each; the week's
// dates are the settings Period_Start and Period_End.
class Week : public QObject {
    Q_OBJECT
public:
    static const QString NoGoalsMessage;
    static const QString NoPlanMessage;
    static constexpr int CellCount = 14;
    // The members of the cell array Text23: the plan (action and goal number
    // of row r at 2r and 2r + 1), its row numbers, last week's plan on the
    // results page, and the results (achievement and lesson of row r).
    static constexpr int Plan = 0;
    static constexpr int RowNumbers = 21;
    static constexpr int LastPlan = 50;
    static constexpr int Results = 70;
    static constexpr int MemberCount = Results + CellCount;

    Week(core::Runtime &runtime, F02 &f02);

    void XpB31_Click();   // opens the week, page 19
    void XpB89_Click();   // the motto and the plan, page 13
    void XpB69_Click();   // saves the plan, back to the goals menu
    void XpB32_Click();   // the hint check, then the results, page 14
    void XpB73_Click();   // saves the results, on to the next week
    void XpB75_Click(int index);   // 0 saves the results, on to the obstacles; 1 clears the results
    // The export of page 13 (member 3) or page 14 (member 4), each saving its page first.
    void SD1_Click(int index);

    // The start window's offer: the results page filled for the current user.
    void openResultsFromStartWindow();
    // Last week's plan and the results into page 14, without the hint.
    void Fill_Itogi_Page();

    // The user's saves; false when nothing was written (a failure has been reported).
    bool Save_Dela();
    bool Save_Itogi();
    void Clear_Dela();
    // Whether any cell of the plan holds text.
    bool planHoldsText() const;

    // Empties the pages and forgets the files, so that nothing of the last
    // user is shown or saved for the next.
    void currentUserChanged();

    QString cellText(int member) const;
    void setCellText(int member, const QString &text);

    std::array<QPlainTextEdit *, MemberCount> Text23{};
    platform::CaptionButton *XpB89 = nullptr;
    platform::ClickableLabel *Label63 = nullptr;   // "Дата: с "
    platform::ClickableLabel *Label64 = nullptr;   // "по"
    platform::CaptionButton *XpB71 = nullptr;
    platform::CaptionButton *XpB72 = nullptr;
    QListWidget *List10 = nullptr;   // near goals
    QListWidget *List11 = nullptr;   // far goals
    QListWidget *List12 = nullptr;   // their terms
    QLabel *Label113 = nullptr;      // the motto
    platform::CaptionButton *XpB69 = nullptr;
    platform::CaptionButton *XpB73 = nullptr;
    std::array<platform::CaptionButton *, 2> XpB75{};
    platform::CaptionButton *SD1_3 = nullptr;
    platform::CaptionButton *SD1_4 = nullptr;

private:
    void buildIntroPage();
    void buildPlanPage();
    void buildResultsPage();
    void showDates();
    void fillCells(int first, const QStringList &texts);
    QStringList cells(int first) const;
    // The seven rows of two cells from the member first on (plan or results).
    QList<export_texts::TwoCells> cellRows(int first) const;
    // Whether a file of the current user's folder exists and is not empty.
    bool storedNotEmpty(const QString &fileName) const;

    core::Runtime &runtime_;
    F02 &f02_;
    core::UserFile nearGoals_;
    core::UserFile farGoals_;
    core::UserFile motto_;
    core::CodedLinesFile dela_;
    core::CodedLinesFile lastPlan_;
    core::CodedLinesFile itogi_;
};

} // namespace goals
