/*
 * Sets up the program object from the folder, command line and services handed to it; system()
 * makes the dialogs, clock and random source of a real run.
 */
#include "frame/program.h"

namespace frame {

Services Services::system()
{
    Services services;
    services.dialogs = std::make_unique<platform::QtDialogs>();
    services.clock = std::make_unique<platform::SystemClock>();
    services.random = std::make_unique<platform::LinearRandom>();
    return services;
}

Program::Program(QString programDir, QString commandLine, Services services)
    : programDir_(std::move(programDir)), commandLine_(std::move(commandLine)),
      services_(std::move(services))
{
}

Program::~Program() = default;

} // namespace frame
