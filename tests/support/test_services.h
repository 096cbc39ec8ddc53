#pragma once

#include "core/runtime.h"
#include "core/windows.h"
#include "support/scripted_dialogs.h"

#include <QDate>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <QUrl>

#include <deque>
#include <memory>
#include <vector>

// A clock that shows what the test sets.
class FixedClock final : public platform::Clock {
public:
    QDate date = QDate(2026, 12, 26);
    QTime time = QTime(12, 0, 0);
    QDate today() const override { return date; }
    QTime now() const override { return time; }
};

// A generator that returns queued values, then the real sequence.
class ScriptedRandom final : public platform::Random {
public:
    std::deque<double> values;
    int seeds = 0;
    double next() override;
    void seed(double timerSeconds) override;

private:
    platform::LinearRandom fallback_;
};

// Records the programs started and the pages opened instead of starting them.
class RecordingLauncher final : public platform::Launcher {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };
    std::vector<Start> starts;
    std::vector<QUrl> urls;
    bool programsStart = true;   // what startProgram answers
    QStringList failingPrograms;  // programs whose start fails all the same

    bool startProgram(const QString &program, const QStringList &arguments, const QString &) override
    {
        starts.push_back({program, arguments});
        return programsStart && !failingPrograms.contains(program);
    }
    bool openUrl(const QUrl &url) override
    {
        urls.push_back(url);
        return true;
    }
};

// A screen the test sets: a 1280 x 1024 desktop at 96 dots per inch unless told otherwise.
class FakeScreen final : public platform::Screen {
public:
    double dpi = 96.0;
    double ratio = 1.0;
    QRect area = QRect(0, 0, 1280, 1024);
    QRect available = QRect(0, 0, 1280, 1000);
    QSize mode = QSize(1280, 1024);
    int bits = 32;
    int refresh = 60;

    // The screen of a display running at the size, all of it free for windows.
    void runAt(QSize size)
    {
        area = available = QRect(QPoint(0, 0), size);
        mode = size;
    }

    double logicalDotsPerInch() const override { return dpi; }
    double devicePixelRatio() const override { return ratio; }
    QRect geometry() const override { return area; }
    QRect availableGeometry() const override { return available; }
    QSize modeSize() const override { return mode; }
    int depth() const override { return bits; }
    int refreshRate() const override { return refresh; }
};

// A table of mounted volumes the test writes; empty (no discs) unless told.
class FakeMounts final : public platform::MountTable {
public:
    QByteArray text;
    bool readable = true;

    // Mounts the folder as an optical disc of the type, escaping blanks as the system does.
    void addDisc(const QString &folder, const QByteArray &type = "iso9660")
    {
        QByteArray point = folder.toUtf8();
        point.replace("\\", "\\134").replace(" ", "\\040").replace("\t", "\\011");
        text += "/dev/sr0 " + point + " " + type + " ro,nosuid,nodev 0 0\n";
    }
    std::optional<QByteArray> read() const override
    {
        return readable ? std::optional<QByteArray>(text) : std::nullopt;
    }
};

// The scripted services of a test, kept reachable after they are handed over.
class TestServices {
public:
    TestServices();
    // The services, once; the registry store lives in its own temporary folder.
    core::Services take();

    ScriptedDialogs &dialogs() { return *dialogs_; }
    FixedClock &clock() { return *clock_; }
    ScriptedRandom &random() { return *random_; }
    RecordingLauncher &launcher() { return *launcher_; }
    FakeScreen &screen() { return *screen_; }
    FakeMounts &mounts() { return *mounts_; }

private:
    QTemporaryDir configDir_;   // the registry store, outside the program folder
    core::Services services_;
    ScriptedDialogs *dialogs_;
    FixedClock *clock_;
    ScriptedRandom *random_;
    RecordingLauncher *launcher_;
    FakeScreen *screen_;
    FakeMounts *mounts_;
};

// What the core asks of the windows, recorded.
class RecordingWindows final : public core::Windows {
public:
    QStringList calls;   // in the order they came, e.g. "reminderTimer", "book5:286"

    void showStartWindow(core::StartWindowView) override { calls << QStringLiteral("startWindow"); }
    void showLogInOrRegistration() override { calls << QStringLiteral("logIn"); }
    void switchReminderTimerOn() override { calls << QStringLiteral("reminderTimer"); }
    void enterSelfCorrectionBlock(core::Block) override { calls << QStringLiteral("selfCorrection"); }
    void withdrawEncyclopediaReturn() override { calls << QStringLiteral("withdrawReturn"); }
    void openEncyclopediaWithReturn() override { calls << QStringLiteral("encyclopedia"); }
    void prepareBook5(const QString &page) override { calls << QStringLiteral("book5:") + page; }
    void showBookChooser(int book) override { calls << QStringLiteral("ask:%1").arg(book); }
    void returnToGoalsPage(int page) override { calls << QStringLiteral("goalsPage:%1").arg(page); }
    void enterGoalsBlock(core::Block) override { calls << QStringLiteral("goals"); }
    void showCalendar() override { calls << QStringLiteral("showCalendar"); }
    void hideCalendar() override { calls << QStringLiteral("hideCalendar"); }
    void Exit_All() override { calls << QStringLiteral("exit"); }
};

// The core of the program without its windows, in a fresh temporary program
// folder, with scripted services.
class TestRuntime {
public:
    TestRuntime();

    core::Runtime &runtime() { return *runtime_; }
    core::RunState &state() { return runtime_->state(); }
    ScriptedDialogs &dialogs() { return services_.dialogs(); }
    FixedClock &clock() { return services_.clock(); }
    ScriptedRandom &random() { return services_.random(); }
    RecordingLauncher &launcher() { return services_.launcher(); }
    FakeScreen &screen() { return services_.screen(); }
    FakeMounts &mounts() { return services_.mounts(); }
    RecordingWindows &windows() { return windows_; }
    platform::RegistryStore &registry() { return runtime_->registry(); }
    QString dir() const { return dir_.path(); }
    QString path(const QString &relative) const { return dir_.path() + QLatin1Char('/') + relative; }

    // Makes the user's folder current, as choosing the user does (without its settings).
    void becomeUser(const QString &name);

private:
    class Runtime;
    QTemporaryDir dir_;
    TestServices services_;
    RecordingWindows windows_;
    std::unique_ptr<core::Runtime> runtime_;
};
