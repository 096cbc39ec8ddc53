#pragma once

#include <QByteArray>

#include <optional>

namespace platform {

// The table of mounted volumes, in the text form of /proc/self/mounts: one
// volume a line, "device mount-point type options dump pass".
class MountTable {
public:
    virtual ~MountTable() = default;
    // The table's text; nothing when it cannot be read.
    virtual std::optional<QByteArray> read() const = 0;
};

// The system's own table of this process.
class SystemMountTable final : public MountTable {
public:
    std::optional<QByteArray> read() const override;
};

} // namespace platform
