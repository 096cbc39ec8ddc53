/*
 * Builds the scripted services, hands them to a runtime and keeps the test's access to them.
 * TestServices remembers plain pointers before take() moves ownership away, so its accessors work
 * as long as the receiver keeps the objects alive.
 */
#include "support/test_services.h"

#include "platform/network_client.h"

#include <QDir>

double ScriptedRandom::next()
{
    // Queued values come first, even after seed(), which touches only the fallback sequence and
    // the count.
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

TestServices::TestServices()
{
    auto dialogs = std::make_unique<ScriptedDialogs>();
    auto clock = std::make_unique<FixedClock>();
    auto random = std::make_unique<ScriptedRandom>();
    auto launcher = std::make_unique<RecordingLauncher>();
    auto screen = std::make_unique<FakeScreen>();
    auto mounts = std::make_unique<FakeMounts>();
    dialogs_ = dialogs.get();
    clock_ = clock.get();
    random_ = random.get();
    launcher_ = launcher.get();
    screen_ = screen.get();
    mounts_ = mounts.get();
    services_.dialogs = std::move(dialogs);
    services_.clock = std::move(clock);
    services_.random = std::move(random);
    services_.launcher = std::move(launcher);
    services_.screen = std::move(screen);
    services_.mounts = std::move(mounts);
    services_.registry = std::make_unique<platform::RegistryStore>(configDir_.filePath("registry.txt"));
    services_.web = std::make_unique<platform::NetworkClient>();
}

core::Services TestServices::take()
{
    return std::move(services_);
}

// A runtime whose windows are the recording ones.
class TestRuntime::Runtime final : public core::Runtime {
public:
    Runtime(const QString &dir, core::Services services, core::Windows &windows)
        : core::Runtime(dir, QString(), std::move(services))
    {
        setWindows(windows);
    }
};

// runtime_ is declared last, so the folder, services_ and windows_ it is built from exist before
// it and outlive it.
TestRuntime::TestRuntime()
    : runtime_(std::make_unique<Runtime>(dir_.path(), services_.take(), windows_))
{
}

void TestRuntime::becomeUser(const QString &name)
{
    // The folder is created before User_Dir points to it.
    QDir().mkpath(path("UserData/" + name));
    state().User_Name = name;
    state().User_Dir = path("UserData/" + name);
}
