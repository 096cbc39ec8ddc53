#include "selfcorrection/exports.h"

#include "core/coded_lines.h"
#include "core/runtime.h"
#include "core/save_doc.h"
#include "core/user_file.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "platform/text_file.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/problems.h"

#include <QFileInfo>

namespace selfcorrection {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString TitleIndent(17, QLatin1Char(' '));
const QString BenefitsExtension = QStringLiteral(".dat");

QString titleLine(const QString &title) { return TitleIndent + title + CRLF + CRLF; }

QString eventLine(int row) { return QStringLiteral("Событие №") + QString::number(row + 1) + CRLF; }

} // namespace

namespace export_texts {

QString problems(const QStringList &rows)
{
    QString text = titleLine(Exports::ProblemsTitle) + QStringLiteral("Ваша неразрешимая ситуация:") + CRLF;
    for (int row = 0; row < Problems::ProblemCount; ++row)
        text += QString::number(row + 1) + QStringLiteral(". ") + rows.value(row) + CRLF;
    return text;
}

QString benefits(const QList<ProblemBenefits> &problems)
{
    QString text;
    for (const ProblemBenefits &problem : problems) {
        if (!problem.codedLines)
            continue;
        text += QStringLiteral("Скрытые выгоды от проблемы \"") + problem.problem + QStringLiteral("\":") + CRLF;
        const QStringList &lines = *problem.codedLines;
        for (int i = 0; i < Problems::BenefitCount && i < lines.size(); ++i) {
            if (!lines[i].isEmpty())
                text += core::decodeLines({lines[i]}, 1).first() + CRLF;
        }
        text += CRLF;
    }
    return text;
}

QString tableDiary(const DiaryColumn &event, const DiaryColumn &ideal, const DiaryColumn &work, int lastRow)
{
    QString text = titleLine(Exports::TableDiaryTitle);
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
    QString text = titleLine(Exports::ExpandedDiaryTitle);
    for (int row = 0; row <= lastRow && row < DiaryRows; ++row) {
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

const QString Exports::ProblemsTitle = QStringLiteral("Формулировка проблемных ситуаций");
const QString Exports::BenefitsTitle = QStringLiteral("Ищем скрытые выгоды от наличия проблемных ситуаций");
const QString Exports::TableDiaryTitle = QStringLiteral("Табличная форма Дневника самонаблюдений");
const QString Exports::ExpandedDiaryTitle = QStringLiteral("Развернутая форма Дневника самонаблюдений");

Exports::Exports(core::Runtime &runtime, F01 &f01) : runtime_(runtime), f01_(f01)
{
    struct Member {
        int index;
        int page;
        const char16_t *caption;
    };
    static constexpr Member Members[] = {
        {4, Page::Problems, u"     Сохранить данные"},
        {0, Page::Benefits, u"      Сохранить данные"},
        {2, Page::TableDiary, u"     Сохранить данные"},
        {3, Page::ExpandedDiary, u"     Сохранить данные"},
    };
    for (const Member &member : Members) {
        const int index = member.index;
        Command2[index] = kit::makeButton(f01.ATab->page(member.page), QStringLiteral("Command2(%1)").arg(index),
                                          QString::fromUtf16(member.caption));
        connect(Command2[index], &platform::CaptionButton::clicked, this, [this, index] { Command2_Click(index); });
    }
}

QList<export_texts::ProblemBenefits> Exports::problemBenefits() const
{
    QList<export_texts::ProblemBenefits> result;
    const QString userDir = runtime_.state().User_Dir;
    for (const QString &problem : f01_.problems().problemRows.texts()) {
        // An empty row names no file, whatever an older run may have left.
        if (problem.isEmpty() || userDir.isEmpty())
            continue;
        const QString path = userDir + QLatin1Char('/') + core::perTextFileName(problem, BenefitsExtension);
        export_texts::ProblemBenefits entry{problem, std::nullopt};
        if (QFileInfo::exists(path))
            entry.codedLines = core::readUserFileLines(path, Problems::BenefitCount,
                                                       Problems::BenefitCount * platform::MaxLineBytes)
                                   .lines;
        result << entry;
    }
    return result;
}

void Exports::Command2_Click(int index)
{
    Problems &problems = f01_.problems();
    Diary &diary = f01_.diary();
    switch (index) {
    case 4:
        // A failed save has been reported; the export still runs.
        problems.saveProblemSituations(problems.problemRows.texts());
        core::Save_Doc(runtime_, ProblemsTitle, export_texts::problems(problems.problemRows.texts()));
        break;
    case 0:
        problems.Save143(problems.shownProblem());
        core::Save_Doc(runtime_, BenefitsTitle, export_texts::benefits(problemBenefits()));
        break;
    case 2:
        diary.Save_Tab1413();
        core::Save_Doc(runtime_, TableDiaryTitle,
                       export_texts::tableDiary(diary.Tab1413_Event, diary.Tab1413_Ideal, diary.Tab1413_Work,
                                                diary.tableLastRow()));
        break;
    case 3:
        diary.Save_Tab1414();
        core::Save_Doc(runtime_, ExpandedDiaryTitle,
                       export_texts::expandedDiary(diary.Tab1414_What, diary.Tab1414_Why, diary.Tab1414_WhatFor,
                                                   diary.Tab1414_Thanks, diary.expandedLastRow()));
        break;
    default:
        break;
    }
}

} // namespace selfcorrection
