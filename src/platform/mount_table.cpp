#include "platform/mount_table.h"

#include "platform/text_file.h"

namespace platform {

namespace {

// Far more than any table of mounts holds.
constexpr qint64 MaxMountTableBytes = qint64(4) * 1024 * 1024;

} // namespace

std::optional<QByteArray> SystemMountTable::read() const
{
    return readBytes(QStringLiteral("/proc/self/mounts"), MaxMountTableBytes);
}

} // namespace platform
