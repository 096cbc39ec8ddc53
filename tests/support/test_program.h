#pragma once

#include "frame/program.h"
#include "support/scripted_dialogs.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTime>

#include <deque>
#include <memory>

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

// A fresh program in a fresh temporary program folder, with scripted services.
class TestProgram {
public:
    explicit TestProgram(const QString &commandLine = QString());

    frame::Program &program() { return *program_; }
    frame::RunState &state() { return program_->state(); }
    ScriptedDialogs &dialogs() { return *dialogs_; }
    FixedClock &clock() { return *clock_; }
    ScriptedRandom &random() { return *random_; }
    QString dir() const { return dir_.path(); }
    QString path(const QString &relative) const { return dir_.path() + QLatin1Char('/') + relative; }

private:
    QTemporaryDir dir_;
    ScriptedDialogs *dialogs_;
    FixedClock *clock_;
    ScriptedRandom *random_;
    std::unique_ptr<frame::Program> program_;
};
