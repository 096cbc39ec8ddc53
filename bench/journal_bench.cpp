// A full needs journal (1001 rows of five entries of about 400 characters with
// line breaks) read into its page, written back and scrolled one row, on the
// real page offscreen, beside reading the same file whole with QFile.
#include "app/program.h"
#include "silent_services.h"
#include "core/coded_lines.h"
#include "goals/f02.h"
#include "goals/self_esteem_journals.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/page_control.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Answers Ok to every box, whatever buttons it offers, and gives a null string wherever text, a
// password or a file is asked for, so that no modal box can stop a run to wait for a user.
class QuietDialogs final : public platform::Dialogs {
public:
    platform::MessageAnswer message(const QString &, platform::MessageButtons, platform::MessageIcon,
                                    const QString &) override
    {
        return platform::MessageAnswer::Ok;
    }
    QString input(const QString &, const QString &, const QString &) override { return {}; }
    QString password(const QString &, const QString &) override { return {}; }
    QString openFile(const QString &, const QString &, const QString &) override { return {}; }
};

// Exactly 400 characters with line breaks. For row 0 the heading takes 21 characters, five
// sentences of 72 bring it to 381, a sixth to 453, and the cut drops the last 53.
QString entry(int row, int column)
{
    QString text = QStringLiteral("Запись %1, колонка %2.\n").arg(row).arg(column);
    while (text.size() < 400)
        text += QStringLiteral("Я достойна хорошего отдыха у моря, и это уже не кажется мне чрезмерным.\n");
    return text.left(400);
}

// A program whose current user keeps a full needs journal.
struct FullJournal {
    // Declared before the program and so destroyed after it: the folder outlasts the program that
    // works in it.
    QTemporaryDir dir;
    std::unique_ptr<app::Program> program;
    QString path;

    FullJournal()
    {
        const QString user = dir.path() + QStringLiteral("/UserData/Мария");
        QDir().mkpath(user);
        QStringList texts;
        // Both ends count, giving 1001 rows. Each has a short date and four long entries, 5005
        // texts in all, flattened row by row.
        for (int row = 0; row <= 1000; ++row) {
            texts << QStringLiteral("01.01.2026");
            for (int column = 1; column < 5; ++column)
                texts << entry(row, column);
        }
        path = user + QStringLiteral("/136.dat");
        platform::writeLines(path, core::encodeLines(texts));
        core::Services services = core::Services::system();
        services.dialogs = std::make_unique<QuietDialogs>();
        services.launcher = std::make_unique<bench::NoLauncher>();
        program = std::make_unique<app::Program>(dir.path(), QString(), std::move(services));
        // The user is set by hand, as start() is not called here; User_Dir has to be the folder
        // that 136.dat was written to.
        program->state().User_Name = QStringLiteral("Мария");
        program->state().User_Dir = user;
        program->f02().resize(800, 600);
        program->f02().show();
        program->f02().ATab->setTab(27);
    }
    goals::SelfEsteemJournals &journals() { return program->f02().selfEsteemJournals(); }
};

void BM_NeedsJournal_Load(benchmark::State &state)
{
    FullJournal journal;
    for (auto _ : state)
        journal.journals().Load_Scrol3();
    // Checked once, after the timed loop: rows count from 0, so a whole journal ends at 1000.
    if (journal.journals().journal(3).lastRow() != 1000)
        state.SkipWithError("the journal was not read whole");
}
BENCHMARK(BM_NeedsJournal_Load)->Unit(benchmark::kMillisecond);

void BM_NeedsJournal_Save(benchmark::State &state)
{
    FullJournal journal;
    // Fills the page before the timing starts, so that each save has the full journal to write.
    journal.journals().Load_Scrol3();
    for (auto _ : state) {
        if (journal.journals().Save_Scrol3() != goals::Scrol_Journal::SaveResult::Written)
            state.SkipWithError("the journal was not written");
    }
}
BENCHMARK(BM_NeedsJournal_Save)->Unit(benchmark::kMillisecond);

void BM_NeedsJournal_ScrollStep(benchmark::State &state)
{
    FullJournal journal;
    journal.journals().Load_Scrol3();
    QScrollBar *bar = journal.journals().Scrol[2];
    int row = 0;
    for (auto _ : state) {
        // Goes 999, 1000, 0, 1: the value differs at every step, because QScrollBar signals no
        // change when set to the value it already has.
        row = row == 1000 ? 0 : row + 1;
        bar->setValue(row);
    }
}
BENCHMARK(BM_NeedsJournal_ScrollStep)->Unit(benchmark::kMicrosecond);

void BM_NeedsJournal_Baseline_ReadAll(benchmark::State &state)
{
    // Built only for its file; each pass opens and reads the raw bytes anew, with no decoding and
    // no page to fill.
    FullJournal journal;
    for (auto _ : state) {
        QFile file(journal.path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(BM_NeedsJournal_Baseline_ReadAll)->Unit(benchmark::kMillisecond);

} // namespace
