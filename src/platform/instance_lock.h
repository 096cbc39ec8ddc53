#pragma once

#include <QString>

namespace platform {

// A lock that one process at a time holds on a file: an advisory lock of the
// system, released when its holder lets it go or ends in any way, so a lock
// file left behind by a process that is gone never counts. Two locks of the
// same file in one process also exclude each other.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // Takes the lock on the file at path, creating the file when it is missing;
    // false, without waiting, when another holder has it or the file cannot be opened.
    bool tryLock(const QString &path);
    void unlock();
    bool isLocked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace platform
