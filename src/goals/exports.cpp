/*
 * Turns the contents of the goals workspace into plain text documents. SD1_Click takes a document
 * number from 1 to 9, in most cases first has the page concerned save what is on screen, then
 * collects its rows from lists, cells or journals. The functions in export_texts turn those rows
 * into text without touching widgets or files, and core::Save_Doc receives the result with its
 * title. Documents 2 and 6 also need a file for each goal, which withFiles reads from the user's
 * folder, so there the saving has to come first.
 */
#include "goals/exports.h"

#include "core/coded_lines.h"
#include "core/runtime.h"
#include "core/save_doc.h"
#include "core/text_coder.h"
#include "core/user_file.h"
#include "goals/f02.h"
#include "goals/goal_drag.h"
#include "goals/goal_benefits.h"
#include "goals/journals.h"
#include "goals/main_goals.h"
#include "goals/near_and_far_goals.h"
#include "goals/numbered_list.h"
#include "goals/self_esteem.h"
#include "goals/week.h"
#include "platform/clickable_label.h"
#include "platform/text_file.h"
#include "platform/windows1251.h"

#include <QFileInfo>
#include <QListWidget>

namespace goals {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The lines given, each ended by CR LF.
QString lines(const QStringList &pieces)
{
    // The last piece gets a line end too, and an empty piece gives a blank line: "a", "", "b"
    // becomes "a\r\n\r\nb\r\n". The functions below use empty strings for spacing.
    QString text;
    for (const QString &piece : pieces)
        text += piece + CRLF;
    return text;
}

QString heading(int blanks, const QString &text) { return QString(blanks, QLatin1Char(' ')) + text; }

// Rows are copied from top to bottom, so lists that belong together, such as List4 and List5,
// still match by index.
QStringList listItems(const QListWidget *list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

// The rows of a journal that are not empty, two columns each.
QList<export_texts::TwoCells> journalRows(const Scrol_Journal &journal)
{
    QList<export_texts::TwoCells> rows;
    // lastRow is itself a row, hence the <=. Dropping empty rows here means the journal texts
    // below need no check of their own.
    for (int row = 0; row <= journal.lastRow(); ++row) {
        if (!journal.rowEmpty(row))
            rows << export_texts::TwoCells{journal.entry(0, row), journal.entry(1, row)};
    }
    return rows;
}

// Cells lie in pairs from first onwards: row 0 takes first and first + 1, row 2 takes first + 4
// and first + 5. Week::Plan or Week::Results as first chooses the block.
QList<export_texts::TwoCells> cellRows(const Week &week, int first)
{
    QList<export_texts::TwoCells> rows;
    for (int row = 0; row < Week::CellCount / 2; ++row)
        rows << export_texts::TwoCells{week.cellText(first + 2 * row), week.cellText(first + 2 * row + 1)};
    return rows;
}

} // namespace

namespace export_texts {

// Goals and terms are paired by index. value() gives an empty string past the end, so a far goal
// without a term is written with empty brackets after the word instead of failing. An empty list
// of goals is replaced by a line saying there are none.
QString nearAndFarGoals(const QStringList &nearGoals, const QStringList &farGoals, const QStringList &terms)
{
    const QString none = QStringLiteral("<отсутствуют>");
    QStringList text = {heading(13, QStringLiteral("Разделим цели на дальние и ближние")), QString(),
                        QStringLiteral("Мои ближние цели:")};
    text << (nearGoals.isEmpty() ? QStringList{none} : nearGoals);
    text << QString() << QStringLiteral("Мои дальние цели или намерения:");
    for (int i = 0; i < farGoals.size(); ++i)
        text << farGoals[i] + QStringLiteral(" (срок ") + terms.value(i) + QLatin1Char(')');
    if (farGoals.isEmpty())
        text << none;
    text << QString();
    return lines(text);
}

// The values of a goal lie in threes, date, action and expected result: stage 0 uses 0 to 2, stage
// 2 uses 6 to 8. A goal without a file gets only its name.
QString farGoalStages(const QList<GoalWithFile> &farGoals)
{
    QStringList text = {heading(13, QStringLiteral("Работаем с дальними целями")), QString()};
    for (const GoalWithFile &goal : farGoals) {
        text << QStringLiteral("Моя цель:") + goal.goal << QString();
        if (!goal.texts)
            continue;
        for (int stage = 0; stage < 3; ++stage) {
            text << QStringLiteral("Дата этапа:") + goal.texts->value(3 * stage)
                 << QStringLiteral("Что делаем:") + goal.texts->value(3 * stage + 1)
                 << QStringLiteral("Ожидаемые результаты, средства реализации:") + goal.texts->value(3 * stage + 2)
                 << QString();
        }
    }
    return lines(text);
}

// The first cell is the task and the second the goal number; a row without a task is left out even
// if it has a number.
QString weekPlan(const QString &firstDay, const QString &lastDay, const QList<TwoCells> &rows)
{
    QStringList text = {heading(13, QStringLiteral("Работа с целями в течение недели!")), QString(),
                        firstDay + QLatin1Char(' ') + lastDay, QString(),
                        QStringLiteral("Что будете делать в течение недели для достижения ваших целей:")};
    for (const TwoCells &row : rows) {
        if (!row.first.isEmpty())
            text << row.first + QStringLiteral(" (Цель №") + row.second + QLatin1Char(')');
    }
    return lines(text);
}

// Unlike weekPlan, this writes each row given, so an empty row still leaves its two captions in
// the document.
QString weekResults(const QList<TwoCells> &rows)
{
    QStringList text = {heading(13, QStringLiteral("Подводим итоги работы за неделю!")), QString()};
    for (const TwoCells &row : rows)
        text << QStringLiteral("Мои достижения на пути к цели на этой неделе:") + row.first
             << QStringLiteral("Что я понял, с чем могу себя поздравить:") + row.second << QString();
    return lines(text);
}

QString mainGoals(const QStringList &goals)
{
    return lines(QStringList{heading(13, QStringLiteral("Выбираем цели")), QString(), QStringLiteral("Мои главные цели:")}
                 + goals);
}

// Benefits are numbered from 1 while their values are indexed from 0, and an empty one keeps its
// number. A goal without a file gets its two captions and no numbers.
QString goalBenefits(const QList<GoalWithFile> &goals)
{
    QStringList text = {heading(13, QStringLiteral("Ищем скрытые выгоды"))};
    for (const GoalWithFile &goal : goals) {
        text << QString() << QStringLiteral("Моя цель: ") + goal.goal
             << QStringLiteral("Скрытые выгоды или страхи, которые не позволяют мне достичь ее: ");
        if (!goal.texts)
            continue;
        for (int i = 0; i < GoalBenefits::BenefitCount; ++i)
            text << QString::number(i + 1) + QStringLiteral(". ") + goal.texts->value(i);
    }
    return lines(text);
}

QString thoughtsAndStatements(const QList<TwoCells> &rows)
{
    QStringList text = {QStringLiteral("Мои характерные негативные мысли о себе и позитивные утверждения"), QString()};
    for (const TwoCells &row : rows)
        text << QStringLiteral("Мои характерные негативные мысли о себе:") << row.first << QString()
             << QStringLiteral("Мои позитивные утвержден:") << row.second << QString();
    return lines(text);
}

QString joyDiary(const QList<TwoCells> &rows)
{
    QStringList text = {heading(29, QStringLiteral("Ведем Дневник радости")), QString()};
    for (const TwoCells &row : rows)
        text << QStringLiteral("Дата: ") + row.first << QStringLiteral("Какую радость я испытал:") << row.second
             << QString();
    return lines(text);
}

QString achievements(const QList<TwoCells> &rows)
{
    QStringList text = {heading(29, QStringLiteral("Ведем учет своих достижений")), QString()};
    for (const TwoCells &row : rows)
        text << QStringLiteral("Дата: ") + row.first << QStringLiteral("Мои достижения:") << row.second << QString();
    return lines(text);
}

} // namespace export_texts

Exports::Exports(core::Runtime &runtime, F02 &f02) : QObject(&f02), runtime_(runtime), f02_(f02) {}

// The numbers must match the cases of SD1_Click, which uses this for the document title. An
// unknown number gives an empty string.
QString Exports::title(int index)
{
    switch (index) {
    case 1: return QStringLiteral("Разделим цели на дальние и ближние");
    case 2: return QStringLiteral("Работаем с дальними целями");
    case 3: return QStringLiteral("Работа с целями в течение недели");
    case 4: return QStringLiteral("Подводим итоги работы за неделю");
    case 5: return QStringLiteral("Выбираем цели");
    case 6: return QStringLiteral("Ищем скрытые выгоды");
    case 7: return QStringLiteral("Мои характерные негативные мысли и позитивные утверждения");
    case 8: return QStringLiteral("Ведем Дневник радости");
    case 9: return QStringLiteral("Ведем учет своих достижений");
    default: return QString();
    }
}

// Pairs each goal with the texts of its own file. The file is found by a key, the prefix plus the
// goal without its first cut characters: with cut 3, "abcdef" gives "Цель: def". The key must
// equal the one used when the file was saved, or the file is not found. The goal itself stays
// uncut in the result.
QList<export_texts::GoalWithFile> Exports::withFiles(const QStringList &goals, const QString &prefix, int cut,
                                                     const QString &extension, int count) const
{
    QList<export_texts::GoalWithFile> result;
    const QString userDir = runtime_.state().User_Dir;
    for (const QString &goal : goals) {
        export_texts::GoalWithFile entry{goal, std::nullopt};
        const QString key = prefix + goal.mid(cut);
        // Without a user folder, or with a key that Goal_Key reduces to nothing, no file is looked
        // for and texts stays unset, which the text functions treat as a goal without details.
        if (!userDir.isEmpty() && !core::Goal_Key(platform::toFileLineBreaks(key)).isEmpty()) {
            const QString path = userDir + QLatin1Char('/') + core::perTextFileName(key, extension);
            // A short file gives its missing values empty.
            if (QFileInfo::exists(path))
                entry.texts = core::decodeLines(
                    core::readUserFileLines(path, count, count * platform::MaxLineBytes).lines, count);
        }
        result << entry;
    }
    return result;
}

// Makes one document and passes it on for saving. Cases that store first do so because values
// typed on the page may not be in the files or journals yet.
void Exports::SD1_Click(int index)
{
    QString text;
    switch (index) {
    case 1: {
        NearAndFarGoals &goals = f02_.nearAndFarGoals();
        text = export_texts::nearAndFarGoals(listItems(goals.List3), listItems(goals.List4), listItems(goals.List5));
        break;
    }
    case 2: {
        NearAndFarGoals &goals = f02_.nearAndFarGoals();
        // Stores the stages on screen before withFiles reads the files, or the latest edits would
        // be missing from the document.
        goals.Save_PodCeli();
        // The far goals walked so far, never past the end of the list.
        const QStringList farGoals = listItems(goals.List4).mid(0, qMax(0, goals.Far_Goal_Index + 1));
        // Far_Goal_Index counts from 0, so at 1 the first two goals are written, and at -1 none.
        // The prefix and the cut of 3 form the key under which the stages are looked up.
        text = export_texts::farGoalStages(
            withFiles(farGoals, QStringLiteral("Цель: "), 3, QStringLiteral(".ini"), NearAndFarGoals::StageCells));
        break;
    }
    case 3: {
        Week &week = f02_.week();
        week.Save_Dela();
        text = export_texts::weekPlan(week.Label63->text(), week.Label64->text(), cellRows(week, Week::Plan));
        break;
    }
    case 4: {
        Week &week = f02_.week();
        week.Save_Itogi();
        text = export_texts::weekResults(cellRows(week, Week::Results));
        break;
    }
    case 5: {
        MainGoals &goals = f02_.mainGoals();
        goals.saveMainGoals();
        text = export_texts::mainGoals(goals.List101->items());
        break;
    }
    case 6: {
        GoalBenefits &benefits = f02_.goalBenefits();
        // The shown goal's benefits go to its file first, since the text is built from files. Here
        // the key is the whole goal: no prefix and nothing cut.
        benefits.storeShownBenefits();
        text = export_texts::goalBenefits(withFiles(listItems(benefits.List13), QString(), 0, QStringLiteral(".15d"),
                                                    GoalBenefits::BenefitCount));
        break;
    }
    case 7:
        // The number in the save call and the journal number go together here and in the next two
        // cases: 1, 2 and 5.
        f02_.selfEsteem().Save_Scrol1();
        text = export_texts::thoughtsAndStatements(journalRows(f02_.selfEsteem().journal(1)));
        break;
    case 8:
        f02_.selfEsteem().Save_Scrol2();
        text = export_texts::joyDiary(journalRows(f02_.selfEsteem().journal(2)));
        break;
    case 9:
        f02_.selfEsteem().Save_Scrol5();
        text = export_texts::achievements(journalRows(f02_.selfEsteem().journal(5)));
        break;
    default:
        // An unknown number ends here, so Save_Doc is not called with an empty title and text.
        return;
    }
    core::Save_Doc(runtime_, title(index), text);
}

} // namespace goals
