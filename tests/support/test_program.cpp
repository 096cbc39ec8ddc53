#include "support/test_program.h"

TestProgram::TestProgram(const QString &commandLine)
    : program_(std::make_unique<app::Program>(dir_.path(), commandLine, services_.take()))
{
}
