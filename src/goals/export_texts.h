#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace goals {

// The texts of the nine plain-text exports of the goals workspace (the
// "Сохранить данные" buttons SD1(1) to SD1(9)), from plain data. Lines end in
// "\r\n"; a cell keeps its own line breaks. Each room of an exported page
// saves the page, makes its text here and hands it with its title to Save_Doc.
namespace export_texts {

// The titles, which name the files.
extern const QString NearAndFarGoalsTitle;         // 1
extern const QString FarGoalStagesTitle;           // 2
extern const QString WeekPlanTitle;                // 3
extern const QString WeekResultsTitle;             // 4
extern const QString MainGoalsTitle;               // 5
extern const QString GoalBenefitsTitle;            // 6
extern const QString ThoughtsAndStatementsTitle;   // 7
extern const QString JoyDiaryTitle;                // 8
extern const QString AchievementsTitle;            // 9

// A goal and what its own file holds (decoded texts); no texts without a file.
struct GoalWithFile {
    QString goal;
    std::optional<QStringList> texts;
};
// A row of two cells (action and goal number, achievement and lesson, date and entry ...).
struct TwoCells {
    QString first;
    QString second;
};

// The goals with the count texts of their files in the user's folder: the
// file of a goal is named after prefix and the goal without its first cut
// characters, with the extension. No folder, no key or no file: no texts; a
// short file gives its missing texts empty.
QList<GoalWithFile> goalsWithFiles(const QString &userDir, const QStringList &goals, const QString &prefix, int cut,
                                   const QString &extension, int count);

QString nearAndFarGoals(const QStringList &nearGoals, const QStringList &farGoals, const QStringList &terms);   // 1
QString farGoalStages(const QList<GoalWithFile> &farGoals);                            // 2: nine texts a goal
QString weekPlan(const QString &firstDay, const QString &lastDay, const QList<TwoCells> &rows);   // 3
QString weekResults(const QList<TwoCells> &rows);                                      // 4
QString mainGoals(const QStringList &goals);                                           // 5
QString goalBenefits(const QList<GoalWithFile> &goals);                                // 6: five texts a goal
QString thoughtsAndStatements(const QList<TwoCells> &rows);                            // 7
QString joyDiary(const QList<TwoCells> &rows);                                         // 8: date and joy
QString achievements(const QList<TwoCells> &rows);                                     // 9: date and achievements

} // namespace export_texts

} // namespace goals
