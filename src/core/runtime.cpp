#include "core/runtime.h"

#include "core/settings.h"
#include "core/user_file.h"

#include "platform/network_client.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>

namespace core {

Services Services::system()
{
    Services services;
    services.dialogs = std::make_unique<platform::QtDialogs>();
    services.clock = std::make_unique<platform::SystemClock>();
    services.random = std::make_unique<platform::LinearRandom>();
    services.launcher = std::make_unique<platform::SystemLauncher>();
    services.registry = std::make_unique<platform::RegistryStore>();
    services.screen = std::make_unique<platform::SystemScreen>();
    services.mounts = std::make_unique<platform::SystemMountTable>();
    services.web = std::make_unique<platform::NetworkClient>();
    return services;
}

WebEndpoints WebEndpoints::fromEnvironment()
{
    WebEndpoints endpoints;
    // A value of blanks only trims to empty and so keeps the default server.
    const QString server = qEnvironmentVariable("LUMIKET_UPDATE_SERVER").trimmed();
    if (!server.isEmpty())
        endpoints.updateServer = server;
    return endpoints;
}

// makeSettingsFile receives this object half built: services_ and state_ exist, but windows_ and
// the fallbacks below are not set yet.
Runtime::Runtime(QString programDir, QString commandLine, Services services)
    : programDir_(std::move(programDir)), commandLine_(std::move(commandLine)), services_(std::move(services)),
      settingsFile_(makeSettingsFile(*this))
{
    if (!services_.mounts)
        services_.mounts = std::make_unique<platform::SystemMountTable>();
    if (!services_.web)
        services_.web = platform::offlineClient();
}

// Defined here because destroying settingsFile_ needs the complete UserFile, which the header only
// forward-declares.
Runtime::~Runtime() = default;

void Runtime::Write_Trace()
{
    if (!state_.Debug_Mode || !state_.Trace_On)
        return;
    // Counted before the write, so a lost line leaves a gap in the numbers.
    ++state_.Trace_Count;
    const QString line = clock().today().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" : ")
                         + clock().now().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" : ")
                         + QString::number(state_.Trace_Count);
    platform::appendLine(path(QStringLiteral("debug.txt")), line);   // a lost line is no harm
}

void Runtime::dbg()
{
    // Unlike Write_Trace, this does not look at Trace_On.
    if (!state_.Debug_Mode)
        return;
    ++state_.Dbg_Count;
    const QString line =
        clock().now().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" : ") + QString::number(state_.Dbg_Count);
    platform::appendLine(path(QStringLiteral("debug.txt")), line);
}

void Runtime::pumpEvents()
{
    // User input is included, so other handlers can run before this returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace core
