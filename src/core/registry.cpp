/*
 * Maps key paths that begin with a root name onto paths in a RegistryStore, and creates keys,
 * writes values and reads them there. Each store operation first passes its path through
 * storePath, which uses Split_Key and Get_Root to check the root. A path with an unknown root
 * never reaches the store: creating and writing do nothing, and reading gives an empty text.
 */
#include "core/registry.h"

#include "platform/registry_store.h"

#include <array>

namespace core {

namespace {

// The root names, in the order of RegistryRoot after None.
const std::array<QString, 7> &rootNames()
{
    static const std::array<QString, 7> names = {
        QStringLiteral("HKEY_CLASSES_ROOT"),     QStringLiteral("HKEY_CURRENT_USER"),
        QStringLiteral("HKEY_LOCAL_MACHINE"),    QStringLiteral("HKEY_USERS"),
        QStringLiteral("HKEY_PERFORMANCE_DATA"), QStringLiteral("HKEY_CURRENT_CONFIG"),
        QStringLiteral("HKEY_DYN_DATA"),
    };
    return names;
}

// The largest value a read takes: its buffer holds 255 characters, the
// terminating null character included.
constexpr qsizetype ReadBufferChars = 255;

// The path in the store: the root's name, then the keys below it.
// Empty for an unknown root.
QString storePath(const QString &keyPath)
{
    const SplitKeyPath split = Split_Key(keyPath);
    if (split.root == RegistryRoot::None)
        return QString();
    // None is 0 and has no name, so the first root, value 1, is found at index 0. Get_Root adds
    // the same 1 back.
    const QString &root = rootNames()[std::size_t(split.root) - 1];
    return split.subKey.isEmpty() ? root : root + QLatin1Char('\\') + split.subKey;
}

} // namespace

RegistryRoot Get_Root(const QString &name)
{
    const auto &names = rootNames();
    // The comparison is exact, letter case included: "hkey_users" gives None.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return RegistryRoot(i + 1);
    return RegistryRoot::None;
}

SplitKeyPath Split_Key(const QString &keyPath)
{
    // Only the first backslash divides: "HKEY_CURRENT_USER\Software\ExeBook" gives the root and
    // "Software\ExeBook". Without one, the whole text must be a root name.
    const qsizetype slash = keyPath.indexOf(QLatin1Char('\\'));
    if (slash < 0)
        return {Get_Root(keyPath), QString()};
    return {Get_Root(keyPath.left(slash)), keyPath.mid(slash + 1)};
}

void Create_Key(platform::RegistryStore &store, const QString &keyPath)
{
    const QString path = storePath(keyPath);
    if (!path.isEmpty())
        store.createKey(path);
}

void Write_Value(platform::RegistryStore &store, const QString &keyPath, const QString &name,
                 const QString &text)
{
    const QString path = storePath(keyPath);
    if (!path.isEmpty())
        store.setValue(path, name, text);
}

QString Read_Value(const platform::RegistryStore &store, const QString &keyPath, const QString &name)
{
    const QString path = storePath(keyPath);
    if (path.isEmpty())
        return QString();
    const std::optional<QString> value = store.value(path, name);
    // A missing value and one too long for the buffer both read as "Error"; 254 characters still
    // fit, 255 do not.
    if (!value || value->size() >= ReadBufferChars)
        return QStringLiteral("Error");
    // Only leading blanks are dropped, so "  12 " is returned as "12 "; a value of blanks alone
    // becomes empty.
    qsizetype blanks = 0;
    while (blanks < value->size() && value->at(blanks) == QLatin1Char(' '))
        ++blanks;
    return value->mid(blanks);
}

} // namespace core
