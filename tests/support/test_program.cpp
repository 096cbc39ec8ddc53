#include "support/test_program.h"

double ScriptedRandom::next()
{
    if (values.empty())
        return fallback_.next();
    const double value = values.front();
    values.pop_front();
    return value;
}

void ScriptedRandom::seed(double timerSeconds)
{
    ++seeds;
    fallback_.seed(timerSeconds);
}

TestProgram::TestProgram(const QString &commandLine)
{
    auto dialogs = std::make_unique<ScriptedDialogs>();
    auto clock = std::make_unique<FixedClock>();
    auto random = std::make_unique<ScriptedRandom>();
    dialogs_ = dialogs.get();
    clock_ = clock.get();
    random_ = random.get();
    auto launcher = std::make_unique<RecordingLauncher>();
    launcher_ = launcher.get();
    frame::Services services;
    services.dialogs = std::move(dialogs);
    services.clock = std::move(clock);
    services.random = std::move(random);
    services.launcher = std::move(launcher);
    services.registry = std::make_unique<platform::RegistryStore>(configDir_.filePath("registry.txt"));
    services.screenDpi = [this] { return dpi; };
    program_ = std::make_unique<frame::Program>(dir_.path(), commandLine, std::move(services));
}
