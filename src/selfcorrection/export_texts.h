#pragma once

#include "selfcorrection/diary.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QWidget;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace selfcorrection {

class F01;

// The texts of the four plain-text exports, from plain data. Lines end in
// "\r\n"; a cell keeps its own line breaks.
namespace export_texts {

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

// The "Сохранить данные" buttons of pages 12, 14, 46 and 47 (Command2 members
// 4, 0, 2 and 3; there is no member 1). Each saves its page through the page's
// own writer, then writes the page as plain text through Save_Doc. The buttons
// are made here, on their pages; the rooms of the pages place them.
class Exports : public QObject {
    Q_OBJECT
public:
    Exports(core::Runtime &runtime, F01 &f01);

    void Command2_Click(int index);

    static const QString ProblemsTitle;
    static const QString BenefitsTitle;
    static const QString TableDiaryTitle;
    static const QString ExpandedDiaryTitle;

    std::array<platform::CaptionButton *, 5> Command2{};

private:
    // The problems of page 12 with their benefits files, read from the user's folder.
    QList<export_texts::ProblemBenefits> problemBenefits() const;

    core::Runtime &runtime_;
    F01 &f01_;
};

} // namespace selfcorrection
