#pragma once

#include <QString>

namespace platform { class RegistryStore; }

// The program's registry operations. A key path is one text: the name of a
// registry root, a backslash, and the keys below that root, e.g.
// "HKEY_CURRENT_USER\Software\ExeBook". None of them reports a failure,
// except Read_Value's "Error".
namespace core {

// The seven registry roots; None stands for any other name.
enum class RegistryRoot {
    None = 0,
    ClassesRoot,
    CurrentUser,
    LocalMachine,
    Users,
    PerformanceData,
    CurrentConfig,
    DynData,
};

// The root of the exact (case-sensitive) name "HKEY_CLASSES_ROOT",
// "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS",
// "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG" or "HKEY_DYN_DATA";
// None for any other text.
RegistryRoot Get_Root(const QString &name);

struct SplitKeyPath {
    RegistryRoot root = RegistryRoot::None;
    QString subKey;
};

// Splits the path at its first backslash into the root named before it and
// the path after it; a path without a backslash names a bare root.
SplitKeyPath Split_Key(const QString &keyPath);

// Creates the key with any missing keys above it. A path of an unknown root
// touches nothing.
void Create_Key(platform::RegistryStore &store, const QString &keyPath);
// Sets the named string value of an existing key; writes nothing when the key
// does not exist or the root is unknown.
void Write_Value(platform::RegistryStore &store, const QString &keyPath, const QString &name,
                 const QString &text);
// The named value's text without leading spaces; "Error" when the key or the value is missing or the value is longer than
// 254 characters; an empty text for an unknown root.
QString Read_Value(const platform::RegistryStore &store, const QString &keyPath, const QString &name);

} // namespace core
