#pragma once

#include "frame/run_state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/random.h"

#include <QString>

#include <memory>

namespace frame {

// The outside services the program relies on. Each can be replaced, so that a
// test answers the boxes, fixes the date and scripts the random values.
struct Services {
    std::unique_ptr<platform::Dialogs> dialogs;
    std::unique_ptr<platform::Clock> clock;
    std::unique_ptr<platform::Random> random;

    // The real services of a running program.
    static Services system();
};

// The whole program: the shared run-time state, the services and the windows.
// Nothing of the program lives outside this object.
class Program {
public:
    // programDir: the folder that holds the executable and its content, no trailing slash.
    // commandLine: the whole text after the program's name.
    Program(QString programDir, QString commandLine, Services services);
    ~Program();

    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    RunState &state() { return state_; }
    const RunState &state() const { return state_; }

    const QString &programDir() const { return programDir_; }
    const QString &commandLine() const { return commandLine_; }
    // A path inside the program folder, e.g. path("Data/4.res").
    QString path(const QString &relative) const { return programDir_ + QLatin1Char('/') + relative; }

    platform::Dialogs &dialogs() { return *services_.dialogs; }
    platform::Clock &clock() { return *services_.clock; }
    platform::Random &random() { return *services_.random; }

private:
    QString programDir_;
    QString commandLine_;
    Services services_;
    RunState state_;
};

} // namespace frame
