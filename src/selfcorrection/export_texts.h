#pragma once

#include "selfcorrection/diary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace selfcorrection {

// The texts of the four plain-text exports of the self-correction workspace
// (the "Сохранить данные" buttons Command2 of pages 12, 14, 46 and 47), from
// plain data. Lines end in "\r\n"; a cell keeps its own line breaks. Each
// room of an exported page saves the page, makes its text here and hands it
// with its title to Save_Doc.
namespace export_texts {

// The titles, which name the files.
extern const QString ProblemsTitle;
extern const QString BenefitsTitle;
extern const QString TableDiaryTitle;
extern const QString ExpandedDiaryTitle;

// Page 12: the five problem situations, numbered, empty ones included.
QString problems(const QStringList &rows);

// One problem of page 14 with the lines of its benefits file, as stored
// (coded); no lines when the problem has no file.
struct ProblemBenefits {
    QString problem;
    std::optional<QStringList> codedLines;
};
QString benefits(const QList<ProblemBenefits> &problems);

// The diary's forms: rows 0 to lastRow, rows empty in every column left out
// but counted.
QString tableDiary(const DiaryColumn &event, const DiaryColumn &ideal, const DiaryColumn &work, int lastRow);
QString expandedDiary(const DiaryColumn &what, const DiaryColumn &why, const DiaryColumn &whatFor,
                      const DiaryColumn &thanks, int lastRow);

} // namespace export_texts

} // namespace selfcorrection
