/*
 * Composes the export texts by appending pieces to one string, with no file access and no state
 * kept between calls. Three of the texts open with an indented title; the benefits text has none
 * and can come out empty. Both diary forms number an event by its row in the diary, so gaps in the
 * numbers show where empty rows were skipped.
 */
#include "selfcorrection/export_texts.h"

#include "core/coded_lines.h"
#include "selfcorrection/problems.h"

namespace selfcorrection {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString TitleIndent(17, QLatin1Char(' '));

// The second line end makes the blank line under the title.
QString titleLine(const QString &title) { return TitleIndent + title + CRLF + CRLF; }

QString eventLine(int row) { return QStringLiteral("Событие №") + QString::number(row + 1) + CRLF; }

} // namespace

namespace export_texts {

// A const object at namespace scope is normally local to its source file; the extern declarations
// in the included header are what let other files link to these titles.
const QString ProblemsTitle = QStringLiteral("Формулировка проблемных ситуаций");
const QString BenefitsTitle = QStringLiteral("Ищем скрытые выгоды от наличия проблемных ситуаций");
const QString TableDiaryTitle = QStringLiteral("Табличная форма Дневника самонаблюдений");
const QString ExpandedDiaryTitle = QStringLiteral("Развернутая форма Дневника самонаблюдений");

QString problems(const QStringList &rows)
{
    QString text = titleLine(ProblemsTitle) + QStringLiteral("Ваша неразрешимая ситуация:") + CRLF;
    // value() gives an empty string past the end of the list, so two rows still produce all five
    // numbered lines; rows beyond the fifth are ignored.
    for (int row = 0; row < Problems::ProblemCount; ++row)
        text += QString::number(row + 1) + QStringLiteral(". ") + rows.value(row) + CRLF;
    return text;
}

QString benefits(const QList<ProblemBenefits> &problems)
{
    QString text;
    for (const ProblemBenefits &problem : problems) {
        // A missing file drops the problem altogether, while a file with nothing but empty lines
        // still gets its heading and a blank line.
        if (!problem.codedLines)
            continue;
        text += QStringLiteral("Скрытые выгоды от проблемы \"") + problem.problem + QStringLiteral("\":") + CRLF;
        const QStringList &lines = *problem.codedLines;
        for (int i = 0; i < Problems::BenefitCount && i < lines.size(); ++i) {
            // Empty lines are skipped before decoding; the others are decoded one at a time, and
            // first() needs at least one line back.
            if (!lines[i].isEmpty())
                text += core::decodeLines({lines[i]}, 1).first() + CRLF;
        }
        text += CRLF;
    }
    return text;
}

QString tableDiary(const DiaryColumn &event, const DiaryColumn &ideal, const DiaryColumn &work, int lastRow)
{
    QString text = titleLine(TableDiaryTitle);
    // lastRow is included: with rows 0 and 2 filled and lastRow 2, events 1 and 3 are written. A
    // lastRow of -1 leaves the title alone, and a too large one stops at DiaryRows.
    for (int row = 0; row <= lastRow && row < DiaryRows; ++row) {
        if (event[row].isEmpty() && ideal[row].isEmpty() && work[row].isEmpty())
            continue;
        text += eventLine(row);
        text += QStringLiteral("Событие моей жизни, вызвавшее негативные переживания:") + CRLF + event[row] + CRLF + CRLF;
        text += QStringLiteral("Выявленные идеализации:") + CRLF + ideal[row] + CRLF + CRLF;
        text += QStringLiteral("Отработка идеализаций:") + CRLF + work[row] + CRLF + CRLF + CRLF;
    }
    return text;
}

QString expandedDiary(const DiaryColumn &what, const DiaryColumn &why, const DiaryColumn &whatFor,
                      const DiaryColumn &thanks, int lastRow)
{
    QString text = titleLine(ExpandedDiaryTitle);
    for (int row = 0; row <= lastRow && row < DiaryRows; ++row) {
        // One filled cell is enough to keep the row, and then all four headings are written, the
        // empty cells as blank lines. A cell holding only spaces counts as filled.
        if (what[row].isEmpty() && why[row].isEmpty() && whatFor[row].isEmpty() && thanks[row].isEmpty())
            continue;
        text += eventLine(row);
        text += QStringLiteral("1. ЧТО СЛУЧИЛОСЬ?") + CRLF + what[row] + CRLF + CRLF;
        text += QStringLiteral("2. ЗА ЧТО ВОСПИТЫВАЮТ?") + CRLF + why[row] + CRLF + CRLF;
        text += QStringLiteral("3. ЗАЧЕМ МНЕ ЭТО НУЖНО?") + CRLF + whatFor[row] + CRLF + CRLF;
        text += QStringLiteral("4. СПАСИБО ЗА УРОК!") + CRLF + thanks[row] + CRLF + CRLF + CRLF;
    }
    return text;
}

} // namespace export_texts

} // namespace selfcorrection
