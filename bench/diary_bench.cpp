// The table form of the diary at its limit: opening it on a 1001-row 1413.dat
// (three cells a row, 600 Cyrillic characters with line breaks a cell) and
// saving it, each beside the plain way of doing the same work measured in the
// same run: for the opening, QFile::readAll, split into lines, standard Base64
// decoding and Windows-1251 decoding; for the save, Windows-1251 encoding,
// standard Base64 and the same QSaveFile write with its flush. Each reports
// its time, its baseline's and the ratio; a user notices more than two frames,
// so each should stay within 33 ms.
#include "app/program.h"
#include "silent_services.h"
#include "core/coded_lines.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/text_file.h"
#include "platform/windows1251.h"
#include "selfcorrection/diary.h"
#include "selfcorrection/f01.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// 600 Cyrillic characters (letters, blanks and a line break every 60).
QString cellText(int row, int column)
{
    const QString words = QStringLiteral("Сегодня снова сорвались планы, и я расстроился из-за пустяка ");
    QString text;
    for (int i = 0; text.size() < 600; ++i) {
        text += words.at((row + column + i) % words.size());
        if (text.size() % 60 == 59)
            text += QLatin1Char('\n');
    }
    return text.left(600);
}

QStringList diaryTexts()
{
    QStringList texts;
    for (int row = 0; row < selfcorrection::DiaryRows; ++row)
        for (int column = 0; column < 3; ++column)
            texts << cellText(row, column);
    return texts;
}

QByteArray fileOf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += platform::toWindows1251(line) + "\r\n";
    return bytes;
}

// A started program whose current user has a full table-form diary.
struct DiaryProgram {
    QTemporaryDir dir;
    std::unique_ptr<app::Program> program;
    QString userDir;
    QStringList texts = diaryTexts();

    DiaryProgram()
    {
        const QString source = QStringLiteral(LUMIKET_CONTENT "/Data");
        QDir().mkpath(dir.path() + "/Data");
        for (const QString &name : QDir(source).entryList(QDir::Files))
            QFile::copy(source + '/' + name, dir.path() + "/Data/" + name);
        core::Services services = core::Services::system();
        services.dialogs = std::make_unique<bench::SilentDialogs>();
        services.launcher = std::make_unique<bench::NoLauncher>();
        program = std::make_unique<app::Program>(dir.path(), QString(), std::move(services));
        program->start();
        userDir = dir.path() + "/UserData/Анна";
        QDir().mkpath(userDir);
        program->state().User_Name = QStringLiteral("Анна");
        program->state().User_Dir = userDir;
        platform::writeBytes(userDir + "/1413.dat", fileOf(core::encodeLines(texts)));
    }
    selfcorrection::Diary &diary() { return program->f01().diary(); }
};

// The plain opening: the same file in standard Base64.
struct PlainFile {
    QTemporaryDir dir;
    QString path;
    std::vector<QByteArray> cells;   // Windows-1251 with CR LF, as the coder codes them

    PlainFile()
    {
        path = dir.filePath("plain.dat");
        QByteArray bytes;
        for (const QString &text : diaryTexts()) {
            cells.push_back(platform::toWindows1251(platform::toFileLineBreaks(text)));
            bytes += cells.back().toBase64() + "\r\n";
        }
        platform::writeBytes(path, bytes);
    }
};

PlainFile &plainFile()
{
    static PlainFile file;
    return file;
}

void plainOpen()
{
    QFile file(plainFile().path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    QStringList texts;
    for (const QByteArray &line : bytes.split('\n')) {
        if (!line.isEmpty())
            texts << platform::toWidgetLineBreaks(platform::fromWindows1251(QByteArray::fromBase64(line.trimmed())));
    }
    benchmark::DoNotOptimize(texts);
}

void plainSave()
{
    QByteArray bytes;
    for (const QByteArray &cell : plainFile().cells)
        bytes += cell.toBase64() + "\r\n";
    QSaveFile file(plainFile().dir.filePath("saved.dat"));
    file.setDirectWriteFallback(false);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
        file.commit();
}

// The median of a few timed runs, in milliseconds.
double medianMs(const std::function<void()> &work, int runs = 7)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(benchmark::State &state, double totalMs, double baselineMs)
{
    const double ms = totalMs / double(state.iterations());
    state.counters["ms"] = ms;
    state.counters["baseline_ms"] = baselineMs;
    state.counters["ratio"] = baselineMs > 0 ? ms / baselineMs : 0;
    state.counters["within_33ms"] = ms <= 33 ? 1 : 0;
}

void BM_Diary_OpenTableForm_1001Rows(benchmark::State &state)
{
    DiaryProgram program;   // its windows go before the application does
    const double baseline = medianMs(plainOpen);
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!program.diary().openTableForm() || program.diary().tableLastRow() != selfcorrection::DiaryRows - 1)
            state.SkipWithError("the diary did not open whole");
        total += timer.nsecsElapsed() / 1e6;
    }
    report(state, total, baseline);
}
BENCHMARK(BM_Diary_OpenTableForm_1001Rows)->Unit(benchmark::kMillisecond);

void BM_Diary_SaveTab1413_1001Rows(benchmark::State &state)
{
    DiaryProgram program;
    program.diary().openTableForm();
    const double baseline = medianMs(plainSave);
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!program.diary().Save_Tab1413())
            state.SkipWithError("the diary was not saved");
        total += timer.nsecsElapsed() / 1e6;
    }
    report(state, total, baseline);
}
BENCHMARK(BM_Diary_SaveTab1413_1001Rows)->Unit(benchmark::kMillisecond);

void BM_Diary_Baseline_PlainOpen(benchmark::State &state)
{
    for (auto _ : state)
        plainOpen();
}
BENCHMARK(BM_Diary_Baseline_PlainOpen)->Unit(benchmark::kMillisecond);

void BM_Diary_Baseline_PlainSave(benchmark::State &state)
{
    for (auto _ : state)
        plainSave();
}
BENCHMARK(BM_Diary_Baseline_PlainSave)->Unit(benchmark::kMillisecond);

} // namespace
