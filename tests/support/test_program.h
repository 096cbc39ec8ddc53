#pragma once

#include "frame/program.h"
#include "support/scripted_dialogs.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTime>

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

    bool startProgram(const QString &program, const QStringList &arguments, const QString &) override
    {
        starts.push_back({program, arguments});
        return programsStart;
    }
    bool openUrl(const QUrl &url) override
    {
        urls.push_back(url);
        return true;
    }
};

// A fresh program in a fresh temporary program folder, with scripted services.
class TestProgram {
public:
    explicit TestProgram(const QString &commandLine = QString());

    frame::Program &program() { return *program_; }
    frame::RunState &state() { return program_->state(); }
    ScriptedDialogs &dialogs() { return *dialogs_; }
    FixedClock &clock() { return *clock_; }
    ScriptedRandom &random() { return *random_; }
    RecordingLauncher &launcher() { return *launcher_; }
    platform::RegistryStore &registry() { return program_->registry(); }
    // The logical dots per inch the screen reports.
    double dpi = 96.0;
    QString dir() const { return dir_.path(); }
    QString path(const QString &relative) const { return dir_.path() + QLatin1Char('/') + relative; }

private:
    QTemporaryDir dir_;
    QTemporaryDir configDir_;   // the registry store, outside the program folder
    ScriptedDialogs *dialogs_;
    FixedClock *clock_;
    ScriptedRandom *random_;
    RecordingLauncher *launcher_;
    std::unique_ptr<frame::Program> program_;
};
