#pragma once

#include "app/program.h"
#include "support/test_services.h"

#include <QTemporaryDir>

#include <memory>

// A fresh program in a fresh temporary program folder, with scripted services.
class TestProgram {
public:
    explicit TestProgram(const QString &commandLine = QString());
    // A program in the given program folder, which the test owns.
    TestProgram(const QString &commandLine, const QString &programDir);

    app::Program &program() { return *program_; }
    core::RunState &state() { return program_->state(); }
    ScriptedDialogs &dialogs() { return services_.dialogs(); }
    FixedClock &clock() { return services_.clock(); }
    ScriptedRandom &random() { return services_.random(); }
    RecordingLauncher &launcher() { return services_.launcher(); }
    FakeScreen &screen() { return services_.screen(); }
    platform::RegistryStore &registry() { return program_->registry(); }
    QString dir() const { return programDir_; }
    QString path(const QString &relative) const { return programDir_ + QLatin1Char('/') + relative; }

private:
    QTemporaryDir dir_;
    QString programDir_;
    TestServices services_;
    std::unique_ptr<app::Program> program_;
};
