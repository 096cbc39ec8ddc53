/*
 * Builds the program over a temporary folder of its own or over a given one, handing it the
 * scripted services.
 */
#include "support/test_program.h"

TestProgram::TestProgram(const QString &commandLine)
    : programDir_(dir_.path()),
      program_(std::make_unique<app::Program>(programDir_, commandLine, services_.take()))
{
}

TestProgram::TestProgram(const QString &commandLine, const QString &programDir)
    : programDir_(programDir),
      program_(std::make_unique<app::Program>(programDir_, commandLine, services_.take()))
{
}
