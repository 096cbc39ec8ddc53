#include "selfcorrection/problems.h"

#include "core/runtime.h"
#include "core/save_doc.h"
#include "core/user_file.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "platform/text_file.h"
#include "selfcorrection/chapter_links.h"
#include "selfcorrection/diagnosis.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/export_texts.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/self_analysis_texts.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace selfcorrection {

namespace {

// Written before the problem by showProblem and cut off again by length in shownProblem, so both
// must use this same string.
const QString ProblemPrefix = QStringLiteral("Моя проблема: ");   // 14 characters
const QString NoProblemText = QStringLiteral(
    "Для доступа в раздел 'Поиск скрытых выгод от наличия проблемных ситуаций' необходимо ввести данные в "
    "разделе 'Формулировка проблемных ситуаций'");
const QString BenefitsExtension = QStringLiteral(".dat");

// The file of a problem's benefits; "" for a problem without a key.
QString benefitsFileName(const QString &problem)
{
    // A text that yields no name gives the bare extension; returning an empty string instead lets
    // Save143 and Load143 skip the file with one test.
    const QString name = core::perTextFileName(problem, BenefitsExtension);
    return name == BenefitsExtension ? QString() : name;
}

QVBoxLayout *startPage(F01 &f01, int page, const QString &heading)
{
    const auto [widget, layout] = f01.pageToFill(page);
    layout->setContentsMargins(24, 12, 24, 12);
    layout->setSpacing(8);
    layout->addWidget(kit::pageHeading(heading, widget));
    return layout;
}

} // namespace

// One character shorter than ProblemPrefix, as it lacks the blank at the end. With only this
// caption in Label24, shownProblem cuts past its end and returns an empty text.
const QString Problems::ProblemCaption = QStringLiteral("Моя проблема:");

// benefitsFile_ serves all problems in turn and is pointed at the right file by Save143 and
// Load143. The signal is connected last, when Label24 and XpB[64], which forgetEntries uses,
// already exist.
Problems::Problems(core::Runtime &runtime, F01 &f01)
    : runtime_(runtime), f01_(f01), problemsFile_(runtime, QStringLiteral("perezh.ini"), ProblemCount),
      benefitsFile_(runtime, QString(), BenefitCount)
{
    buildProblemsPage();
    buildIntroPage();
    buildBenefitsPage();
    buildWorkingOffPage();
    connect(&runtime.userEvents(), &core::UserEvents::currentUserChanged, this, &Problems::forgetEntries);
}

// Keeps the button in XpB under its own number, which is how XpB[64] is found later to switch it
// on and off.
platform::CaptionButton *Problems::makeButton(QWidget *page, int number, const QString &caption,
                                              void (Problems::*handler)())
{
    platform::CaptionButton *button = kit::makeButton(page, QStringLiteral("XpB%1").arg(number), caption);
    XpB[number] = button;
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void Problems::makeExportButton(QWidget *page, int index, const QString &caption)
{
    // Made before the page's other controls, so that it comes first in their tab order.
    Command2[index] = kit::makeButton(page, QStringLiteral("Command2(%1)").arg(index), caption);
    connect(Command2[index], &platform::CaptionButton::clicked, this, [this, index] { Command2_Click(index); });
}

void Problems::buildProblemsPage()
{
    QWidget *page = f01_.ATab->page(Page::Problems);
    makeExportButton(page, 4, QStringLiteral("     Сохранить данные"));
    QVBoxLayout *layout = startPage(f01_, Page::Problems, QStringLiteral("Формулировка проблемных ситуаций"));
    layout->addWidget(kit::pageText(texts::ProblemsIntro, page));
    layout->addWidget(kit::pageText(texts::ProblemsLimit, page));
    problemRows = addTextTable(page, layout, QStringLiteral("Ваша неразрешимая ситуация"),
                               {QStringLiteral("Text4"), QStringLiteral("Text6"), QStringLiteral("Text8"),
                                QStringLiteral("Text10"), QStringLiteral("Text12")},
                               56);
    layout->addStretch();
    kit::fitButton(Command2[4], 180);
    layout->addWidget(Command2[4], 0, Qt::AlignHCenter);
    kit::addButtonRow(layout, makeButton(page, 69, QStringLiteral("   Вернуться"), &Problems::XpB69_Click),
                      makeButton(page, 59, QStringLiteral("Идем дальше      "), &Problems::XpB59_Click), 180);
    f01_.dispatchers().placeMembers(Page::Problems, layout);
}

void Problems::buildIntroPage()
{
    QWidget *page = f01_.ATab->page(Page::BenefitsIntro);
    QVBoxLayout *layout =
        startPage(f01_, Page::BenefitsIntro, QStringLiteral("Ищем скрытые выгоды от наличия проблемных ситуаций"));
    layout->addWidget(kit::pageText(texts::BenefitsIdea, page));
    layout->addWidget(kit::pageText(texts::BenefitsIdeaLinkIntro, page));
    f01_.chapterLinks().placeLinks(Page::BenefitsIntro, layout);
    layout->addStretch();
    kit::addButtonRow(layout, makeButton(page, 60, QStringLiteral("Вернуться"), &Problems::XpB60_Click),
                      makeButton(page, 61, QStringLiteral("Идем дальше      "), &Problems::XpB61_Click), 180);
    f01_.dispatchers().placeMembers(Page::BenefitsIntro, layout);
}

void Problems::buildBenefitsPage()
{
    QWidget *page = f01_.ATab->page(Page::Benefits);
    makeExportButton(page, 0, QStringLiteral("      Сохранить данные"));
    QVBoxLayout *layout =
        startPage(f01_, Page::Benefits, QStringLiteral("Поиск скрытых выгод от наличия проблемных ситуаций"));
    layout->setSpacing(6);
    layout->addWidget(kit::pageText(texts::BenefitsAsk, page));
    Label24 = new QLabel(ProblemCaption, page);
    Label24->setObjectName(QStringLiteral("Label24"));
    Label24->setTextFormat(Qt::PlainText);
    Label24->setWordWrap(true);
    QFont font = Label24->font();
    font.setBold(true);
    Label24->setFont(font);
    layout->addWidget(Label24);
    benefitRows = addTextTable(page, layout, QStringLiteral("Скрытые выгоды или страхи, которые не позволяют мне разрешить ее"),
                               {QStringLiteral("Text21"), QStringLiteral("Text19"), QStringLiteral("Text17"),
                                QStringLiteral("Text15"), QStringLiteral("Text13"), QStringLiteral("Text27"),
                                QStringLiteral("Text25")},
                               34);
    layout->addStretch();
    auto *row = new QHBoxLayout;
    platform::CaptionButton *back =
        makeButton(page, 62, QStringLiteral("        Возврат к началу работы"), &Problems::XpB62_Click);
    platform::CaptionButton *nextProblem =
        makeButton(page, 64, QStringLiteral("        Переход к следующей проблеме"), &Problems::XpB64_Click);
    platform::CaptionButton *next = makeButton(page, 63, QStringLiteral("Идем дальше     "), &Problems::XpB63_Click);
    kit::fitButton(back, 140, 40);
    kit::fitButton(nextProblem, 170, 40);
    kit::fitButton(next, 110, 40);
    kit::fitButton(Command2[0], 180);
    layout->addWidget(Command2[0], 0, Qt::AlignHCenter);
    row->addWidget(back);
    row->addStretch();
    row->addWidget(nextProblem);
    row->addWidget(next);
    layout->addLayout(row);
    f01_.dispatchers().placeMembers(Page::Benefits, layout);
}

void Problems::buildWorkingOffPage()
{
    QWidget *page = f01_.ATab->page(Page::WorkingOffBenefits);
    QVBoxLayout *layout = startPage(f01_, Page::WorkingOffBenefits, QStringLiteral("Отработка скрытых выгод"));
    layout->addWidget(kit::pageText(texts::WorkingOffBenefits, page));
    layout->addWidget(kit::pageText(texts::WorkingOffLinkIntro, page));
    f01_.chapterLinks().placeLinks(Page::WorkingOffBenefits, layout);
    layout->addStretch();
    kit::addButtonRow(layout,
                      makeButton(page, 65, QStringLiteral("       Возврат к началу работы"), &Problems::XpB65_Click),
                      makeButton(page, 66, QStringLiteral("Идем дальше     "), &Problems::XpB66_Click), 180);
    f01_.dispatchers().placeMembers(Page::WorkingOffBenefits, layout);
}

void Problems::readProblems()
{
    problemRows.setTexts(readProblemSituations());
}

// Reads from the file without touching the table on the page, so a caller gets the saved rows, not
// edits still in progress.
QStringList Problems::readProblemSituations()
{
    return problemsFile_.read();
}

// Saves first and updates the screens only on success, so after a failure the rows typed so far
// stay in the table. On success the same rows go to this table and to the diagnosis page, which
// keeps the two alike.
bool Problems::saveProblemSituations(const QStringList &rows)
{
    if (!problemsFile_.save(rows))
        return false;
    problemRows.setTexts(rows);
    f01_.diagnosis().showProblems(rows);
    return true;
}

QString Problems::shownProblem() const
{
    return Label24->text().mid(ProblemPrefix.size());
}

// Stores the benefit rows under the given problem and returns whether the caller may go on.
bool Problems::Save143(const QString &problem)
{
    const QString name = benefitsFileName(problem);
    // Without a file name there is nothing to store, and true lets the user leave the page.
    if (name.isEmpty())
        return true;
    benefitsFile_.setFileName(name);
    return benefitsFile_.save(benefitRows.texts());
}

// Shows the benefits stored for the problem. The rows are cleared first, so a problem without a
// file name shows an empty table and not the benefits of the one before.
void Problems::Load143(const QString &problem)
{
    benefitRows.clear();
    const QString name = benefitsFileName(problem);
    if (name.isEmpty()) {
        benefitsFile_.forget();
        return;
    }
    benefitsFile_.setFileName(name);
    benefitRows.setTexts(benefitsFile_.read());
}

void Problems::XpB59_Click()
{
    if (saveProblemSituations(problemRows.texts()))
        f01_.ATab->setTab(Page::BenefitsIntro);
}

void Problems::XpB69_Click()
{
    if (saveProblemSituations(problemRows.texts()))
        f01_.ATab->setTab(Page::SelfAnalysis);
}

void Problems::XpB60_Click() { f01_.ATab->setTab(Page::Problems); }

// row counts from 1, as Problem_Num does, while cells counts from 0.
void Problems::showProblem(int row)
{
    Label24->setText(ProblemPrefix + problemRows.cells[row - 1]->toPlainText());
}

// Opens the benefits page at the first filled row of the table as it stands on the screen. With
// row 1 empty and row 2 filled, Problem_Num becomes 2; with all rows empty a message appears and
// the page does not change.
void Problems::XpB61_Click()
{
    Problem_Num = 0;
    const QStringList rows = problemRows.texts();
    int first = 0;
    for (int row = 1; row <= ProblemCount && first == 0; ++row) {
        if (!rows[row - 1].isEmpty())
            first = row;
    }
    if (first == 0) {
        runtime_.dialogs().message(NoProblemText, platform::MessageButtons::Ok, platform::MessageIcon::Information);
        return;
    }
    Problem_Num = first;
    showProblem(first);
    benefitRows.clear();
    // An earlier pass through the problems may have switched this button off.
    XpB[64]->setEnabled(true);
    Load143(shownProblem());
    f01_.ATab->setTab(Page::Benefits);
}

void Problems::XpB62_Click()
{
    if (Save143(shownProblem()))
        f01_.ATab->setTab(Page::SelfAnalysis);
}

void Problems::XpB63_Click()
{
    if (Save143(shownProblem()))
        f01_.XpB53_Click();
}

// Saves the benefits shown, then moves on to the next filled row.
void Problems::XpB64_Click()
{
    if (!Save143(shownProblem()))
        return;
    auto rowEmpty = [this](int row) { return problemRows.cells[row - 1]->toPlainText().isEmpty(); };
    // Steps over empty rows: with rows 1 and 3 filled, a click at 1 passes 2 and stops at 3.
    // Reaching ProblemCount switches the button off, even if that row proves empty. The range is
    // tested before rowEmpty, so no cell past the last row is read.
    do {
        ++Problem_Num;
        if (Problem_Num == ProblemCount)
            XpB[64]->setEnabled(false);
    } while (Problem_Num >= 2 && Problem_Num <= ProblemCount && rowEmpty(Problem_Num));
    // When no filled row is left, Problem_Num has run past the count; the label then keeps its
    // problem, and the load below reads that problem's benefits again.
    if (Problem_Num >= 2 && Problem_Num <= ProblemCount)
        showProblem(Problem_Num);
    Load143(shownProblem());
}

void Problems::XpB65_Click() { f01_.ATab->setTab(Page::SelfAnalysis); }
void Problems::XpB66_Click() { f01_.XpB54_Click(); }

QList<export_texts::ProblemBenefits> Problems::problemBenefits() const
{
    QList<export_texts::ProblemBenefits> result;
    const QString userDir = runtime_.state().User_Dir;
    for (const QString &problem : problemRows.texts()) {
        // An empty row names no file, whatever an older run may have left.
        if (problem.isEmpty() || userDir.isEmpty())
            continue;
        const QString path = userDir + QLatin1Char('/') + core::perTextFileName(problem, BenefitsExtension);
        export_texts::ProblemBenefits entry{problem, std::nullopt};
        if (QFileInfo::exists(path))
            entry.codedLines =
                core::readUserFileLines(path, BenefitCount, BenefitCount * platform::MaxLineBytes).lines;
        result << entry;
    }
    return result;
}

void Problems::Command2_Click(int index)
{
    if (index == 4) {
        // A failed save has been reported; the export still runs.
        saveProblemSituations(problemRows.texts());
        core::Save_Doc(runtime_, export_texts::ProblemsTitle, export_texts::problems(problemRows.texts()));
    } else if (index == 0) {
        Save143(shownProblem());
        core::Save_Doc(runtime_, export_texts::BenefitsTitle, export_texts::benefits(problemBenefits()));
    }
}

// Runs when the current user changes, so that one user's entries do not stay on the screen for the
// next. It saves nothing itself. Setting the bare caption makes shownProblem empty, which keeps a
// later Save143 from writing under the former user's problem.
void Problems::forgetEntries()
{
    problemRows.clear();
    benefitRows.clear();
    Label24->setText(ProblemCaption);
    Problem_Num = 0;
    XpB[64]->setEnabled(true);
    problemsFile_.forget();
    benefitsFile_.forget();
}

} // namespace selfcorrection
