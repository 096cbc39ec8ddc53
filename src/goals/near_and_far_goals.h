#pragma once

#include "core/coded_lines.h"
#include "core/user_file.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace goals {

class F02;
class GoalDropList;
class GoalSourceList;

// A far goal's term as the user typed it, worded with " год", " года" or
// " лет" after the number. An answer that is no number above 0 (also an
// empty one) becomes "1 год"; an answer that already ends in a word is kept.
QString wordTerm(const QString &answer);

// Near and far goals with their terms (page 6) and the three dated stages of
// one far goal (page 9). The main goals are dragged into the near and far
// goals, which are kept in blizhceli.ini (one coded goal a line) and
// dalceli.ini (goal and term, two coded lines a far goal); the stages of a far
// goal are kept in a file named after "Цель: " and the goal, nine coded lines.
class NearAndFarGoals : public QObject {
    Q_OBJECT
public:
    static const QString EditQuestion;
    static const QString EditPrompt;
    static const QString TermQuestion;
    static const QString TermPrompt;
    static constexpr int SavedGoals = 5;
    static constexpr int StageCells = 9;

    NearAndFarGoals(core::Runtime &runtime, F02 &f02);

    // Page 6 filled from the user's files, after the check that main goals exist.
    void XpB7_Click();
    // Page 6 as it was left, filled first when it was not filled for this user.
    void showAsLeft();

    void XpB46_Click();   // asks, maybe saves, back to the goals menu
    void XpB47_Click();   // saves, on to the stages of the first far goal
    // Page 9 for the far goal Far_Goal_Index.
    void Tab_156();
    // Writes the stages of the goal page 9 shows; false when nothing was written.
    bool Save_PodCeli();
    void XpB54_Click();   // the next far goal
    void XpB55_Click();   // back to page 6 as it is
    void XpB56_Click();   // on to the check for inner blocks
    void Cal1_Click(int index);   // the date picker for stage index's date
    // The export of page 6 (member 1), or of page 9 (member 2) after saving the stages shown.
    void SD1_Click(int index);

    // The drops and clicks of the lists, as the lists report them.
    void dropOnNearGoals(const QString &rows);
    void dropOnFarGoals(const QString &rows);
    void List3_Click(QListWidgetItem *item);
    void List4_Click(QListWidgetItem *item);
    void List5_Click(QListWidgetItem *item);

    void currentUserChanged();

    QString stageText(int index) const;
    void setStageText(int index, const QString &text);

    int Far_Goal_Index = 0;

    GoalSourceList *List2 = nullptr;   // main goals
    GoalDropList *List3 = nullptr;     // near goals
    GoalDropList *List4 = nullptr;     // far goals
    QListWidget *List5 = nullptr;      // the far goals' terms
    platform::CaptionButton *XpB46 = nullptr;
    platform::CaptionButton *XpB47 = nullptr;
    platform::CaptionButton *SD1_1 = nullptr;

    QLabel *Label36 = nullptr;
    std::array<QPlainTextEdit *, StageCells> Text5{};
    std::array<platform::CaptionButton *, 3> Cal1{};
    platform::CaptionButton *XpB54 = nullptr;
    platform::CaptionButton *XpB55 = nullptr;
    platform::CaptionButton *XpB56 = nullptr;
    platform::CaptionButton *SD1_2 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct PendingTerm {
        QListWidgetItem *term;   // compared with the list's items only, never followed
        QString goal;
    };

    void buildGoalsPage();
    void buildStagesPage();
    // Steps 2 to 5 of opening page 6.
    void fill();
    void clearLists();
    // The rows of a drop that name main goals, in order.
    QStringList droppedGoals(const QString &rows) const;
    void askTerms(int generation, const QList<PendingTerm> &pending);
    void editGoal(QListWidget *list, QListWidgetItem *item);
    // Writes both goal files from the lists; false when a write failed.
    bool saveGoals();

    core::Runtime &runtime_;
    F02 &f02_;
    core::UserFile mainGoals_;
    core::UserFile nearGoals_;
    core::UserFile farGoals_;
    core::CodedLinesFile stages_;
    QString filledFor_;       // the folder page 6 was last filled for
    int generation_ = 0;      // counts the times the lists were emptied
    bool skipNextTermClick_ = false;
};

} // namespace goals
