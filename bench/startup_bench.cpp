// The whole start-up, from the program object's creation to the start window
// shown, beside one bare window of the same size shown in the same run.
#include "app/f00.h"
#include "silent_services.h"
#include "core/jokes.h"
#include "generated_jokes.h"
#include "app/program.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A program folder with the shipped content and a jokes file of 10000 jokes.
struct ProgramFolder {
    QTemporaryDir dir;
    ProgramFolder()
    {
        const QString source = QStringLiteral(LUMIKET_CONTENT "/Data");
        QDir().mkpath(dir.path() + "/Data");
        for (const QString &name : QDir(source).entryList(QDir::Files))
            QFile::copy(source + '/' + name, dir.path() + "/Data/" + name);
        QFile::remove(dir.path() + "/Data/4.res");
        platform::writeBytes(dir.path() + "/Data/4.res", QByteArray::fromStdString(generatedJokes(10000)));
    }
};

// An address on 127.0.0.1 where nothing listens: the start-up's news check is refused at once.
QString deadUpdateServer()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

core::Services quietServices()
{
    core::Services services = core::Services::system();
    services.dialogs = std::make_unique<bench::SilentDialogs>();
    services.launcher = std::make_unique<bench::NoLauncher>();
    return services;
}

// Runs the events until the window has been painted once: shown and exposed,
// the same end for the program's start window and for the bare window.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QWidget &window) { window.installEventFilter(this); }
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
    bool wait()
    {
        QElapsedTimer waited;
        waited.start();
        while (!painted && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return painted;
    }
};

void BM_StartUp_Whole(benchmark::State &state)
{
    ProgramFolder folder;
    for (auto _ : state) {
        auto program = std::make_unique<app::Program>(folder.dir.path(), QString(), quietServices());
        program->endpoints().updateServer = deadUpdateServer();   // the news check stays on this machine
        FirstPaint paint(program->f00());
        if (!program->start() || !program->f00().isVisible() || !paint.wait())
            state.SkipWithError("the start window was not shown");
        // Not timed: the workspaces, which load after the first paint, and the
        // program's end with all its windows.
        state.PauseTiming();
        QApplication::processEvents();
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp_Whole)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StartUp_Baseline_BareWindow(benchmark::State &state)
{
    for (auto _ : state) {
        QWidget window;
        window.resize(800, 633);
        FirstPaint paint(window);
        window.show();
        if (!paint.wait())
            state.SkipWithError("the bare window was not shown");
    }
}
BENCHMARK(BM_StartUp_Baseline_BareWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_JokesFile_10000(benchmark::State &state)
{
    const QByteArray file = QByteArray::fromStdString(generatedJokes(10000));
    std::vector<QString> jokes(10001);
    for (auto _ : state) {
        platform::FieldReader reader(file);
        benchmark::DoNotOptimize(core::readJokes(reader, jokes, 10000));
    }
}
BENCHMARK(BM_JokesFile_10000)->Unit(benchmark::kMillisecond);

} // namespace
