#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace core { class Runtime; }

namespace goals {

class F02;

// The texts of the nine plain-text exports, from plain data. Lines end in
// "\r\n"; a cell keeps its own line breaks.
namespace export_texts {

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

// The "Сохранить данные" buttons SD1(1) to SD1(9) of the goals workspace:
// each saves its page through the page's own writer, then writes the page (or
// every goal the page walks) as plain text through Save_Doc. The rooms of
// the pages make the buttons and hand their clicks here.
class Exports : public QObject {
    Q_OBJECT
public:
    Exports(core::Runtime &runtime, F02 &f02);

    void SD1_Click(int index);

    // The titles, which name the files; index 1 to 9.
    static QString title(int index);

private:
    // The goals with the texts of their files in the user's folder.
    QList<export_texts::GoalWithFile> withFiles(const QStringList &goals, const QString &prefix, int cut,
                                                const QString &extension, int count) const;

    core::Runtime &runtime_;
    F02 &f02_;
};

} // namespace goals
