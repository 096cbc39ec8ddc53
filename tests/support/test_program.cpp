#include "support/test_program.h"

#include "support/http_responder.h"

TestProgram::TestProgram(const QString &commandLine) : TestProgram(commandLine, QString())
{
}

TestProgram::TestProgram(const QString &commandLine, const QString &programDir)
    : programDir_(programDir.isEmpty() ? dir_.path() : programDir),
      program_(std::make_unique<app::Program>(programDir_, commandLine, services_.take()))
{
    // The start-up's news check never leaves the machine and never waits.
    program_->endpoints().updateServer = HttpResponder::deadAddress();
}
