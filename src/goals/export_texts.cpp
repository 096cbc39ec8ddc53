/*
 * Turns plain goal lists and two-cell rows into the finished texts of the nine exports. Each
 * builder collects its headings, captions and values as a list of lines and ends in lines(), which
 * is where the line ends are added. Two builders, farGoalStages and goalBenefits, take goals
 * together with the texts of their files; goalsWithFiles reads those files and is the one function
 * here that touches the disk. Nothing is kept between calls, so the builders can run in any order.
 */
#include "goals/export_texts.h"

#include "core/coded_lines.h"
#include "core/text_coder.h"
#include "core/user_file.h"
#include "goals/goal_benefits.h"
#include "platform/text_file.h"
#include "platform/windows1251.h"

#include <QFileInfo>

namespace goals {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The lines given, each ended by CR LF.
QString lines(const QStringList &pieces)
{
    // Only the end of a piece gets CR LF: an empty piece becomes a blank line, breaks inside a
    // cell stay as they came, and an empty list gives an empty text.
    QString text;
    for (const QString &piece : pieces)
        text += piece + CRLF;
    return text;
}

QString heading(int blanks, const QString &text) { return QString(blanks, QLatin1Char(' ')) + text; }

} // namespace

namespace export_texts {

// The titles are kept apart from the headings inside the texts, and some differ: the week plan's
// heading ends in an exclamation mark, its title does not. Changing one leaves the other as it
// was.
const QString NearAndFarGoalsTitle = QStringLiteral("Разделим цели на дальние и ближние");
const QString FarGoalStagesTitle = QStringLiteral("Работаем с дальними целями");
const QString WeekPlanTitle = QStringLiteral("Работа с целями в течение недели");
const QString WeekResultsTitle = QStringLiteral("Подводим итоги работы за неделю");
const QString MainGoalsTitle = QStringLiteral("Выбираем цели");
const QString GoalBenefitsTitle = QStringLiteral("Ищем скрытые выгоды");
const QString ThoughtsAndStatementsTitle = QStringLiteral("Мои характерные негативные мысли и позитивные утверждения");
const QString JoyDiaryTitle = QStringLiteral("Ведем Дневник радости");
const QString AchievementsTitle = QStringLiteral("Ведем учет своих достижений");

QList<GoalWithFile> goalsWithFiles(const QString &userDir, const QStringList &goals, const QString &prefix, int cut,
                                   const QString &extension, int count)
{
    QList<GoalWithFile> result;
    for (const QString &goal : goals) {
        // No texts is a different state from empty texts: the builders skip the detail lines for
        // the first and print captions with empty values for the second.
        GoalWithFile entry{goal, std::nullopt};
        // With prefix "A", cut 3 and goal "1. Run" the key is "ARun". A goal no longer than cut
        // leaves the prefix alone as the key.
        const QString key = prefix + goal.mid(cut);
        if (!userDir.isEmpty() && !core::Goal_Key(platform::toFileLineBreaks(key)).isEmpty()) {
            const QString path = userDir + QLatin1Char('/') + core::perTextFileName(key, extension);
            // A short file gives its missing values empty.
            if (QFileInfo::exists(path))
                entry.texts = core::decodeLines(
                    core::readUserFileLines(path, count, count * platform::MaxLineBytes).lines, count);
        }
        // Added with or without texts, so the result has the size and order of goals.
        result << entry;
    }
    return result;
}

QString nearAndFarGoals(const QStringList &nearGoals, const QStringList &farGoals, const QStringList &terms)
{
    const QString none = QStringLiteral("<отсутствуют>");
    QStringList text = {heading(13, QStringLiteral("Разделим цели на дальние и ближние")), QString(),
                        QStringLiteral("Мои ближние цели:")};
    text << (nearGoals.isEmpty() ? QStringList{none} : nearGoals);
    text << QString() << QStringLiteral("Мои дальние цели или намерения:");
    // Terms pair with far goals by index. value() gives an empty string past the end, so a goal
    // without a term ends in "(срок )" instead of failing.
    for (int i = 0; i < farGoals.size(); ++i)
        text << farGoals[i] + QStringLiteral(" (срок ") + terms.value(i) + QLatin1Char(')');
    if (farGoals.isEmpty())
        text << none;
    text << QString();
    return lines(text);
}

QString farGoalStages(const QList<GoalWithFile> &farGoals)
{
    QStringList text = {heading(13, QStringLiteral("Работаем с дальними целями")), QString()};
    for (const GoalWithFile &goal : farGoals) {
        text << QStringLiteral("Моя цель:") + goal.goal << QString();
        if (!goal.texts)
            continue;
        // A stage takes three texts in a row: date, action, results. Stage 1 reads texts 3, 4 and
        // 5, stage 2 reads 6, 7 and 8, so the file must be read with a count of nine.
        for (int stage = 0; stage < 3; ++stage) {
            text << QStringLiteral("Дата этапа:") + goal.texts->value(3 * stage)
                 << QStringLiteral("Что делаем:") + goal.texts->value(3 * stage + 1)
                 << QStringLiteral("Ожидаемые результаты, средства реализации:") + goal.texts->value(3 * stage + 2)
                 << QString();
        }
    }
    return lines(text);
}

QString weekPlan(const QString &firstDay, const QString &lastDay, const QList<TwoCells> &rows)
{
    QStringList text = {heading(13, QStringLiteral("Работа с целями в течение недели!")), QString(),
                        firstDay + QLatin1Char(' ') + lastDay, QString(),
                        QStringLiteral("Что будете делать в течение недели для достижения ваших целей:")};
    // A row without an action is left out even if it has a goal number; an action without a number
    // is kept and ends in "(Цель №)".
    for (const TwoCells &row : rows) {
        if (!row.first.isEmpty())
            text << row.first + QStringLiteral(" (Цель №") + row.second + QLatin1Char(')');
    }
    return lines(text);
}

QString weekResults(const QList<TwoCells> &rows)
{
    QStringList text = {heading(13, QStringLiteral("Подводим итоги работы за неделю!")), QString()};
    // Unlike the week plan, empty rows are not dropped here: their captions appear with nothing
    // after them.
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

QString goalBenefits(const QList<GoalWithFile> &goals)
{
    // No blank line follows the heading because each goal starts with its own.
    QStringList text = {heading(13, QStringLiteral("Ищем скрытые выгоды"))};
    for (const GoalWithFile &goal : goals) {
        text << QString() << QStringLiteral("Моя цель: ") + goal.goal
             << QStringLiteral("Скрытые выгоды или страхи, которые не позволяют мне достичь ее: ");
        if (!goal.texts)
            continue;
        // Numbering starts at 1 while the texts count from 0, so text 0 is printed as "1. ". A
        // missing text still gets its number.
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

} // namespace goals
