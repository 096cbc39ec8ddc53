#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform {

// The most of the store's file a reader takes in; the rest of a larger file
// counts as absent, and such a file is never changed.
inline constexpr qint64 MaxRegistryBytes = qint64(1024) * 1024;

// Named string values under a tree of keys, kept for the OS user in one text
// file: our own stand-in for the system registry.
//
// A key path is the key names joined by backslashes, kept literally, e.g.
// "HKEY_CURRENT_USER\Software\ExeBook". Its first name is a root: a root always
// exists and holds values like any key. Empty names (a doubled or trailing
// backslash) are left out. Key and value names compare without regard to
// case, as the registry's do, and keep the spelling they were created with.
//
// The store keeps nothing in memory: every call reads the file anew, and every
// change replaces the file whole (atomically), so that several store objects
// on one file, in one process or several, see each other's values.
//
// The file is UTF-8 text with LF line ends:
//     # a comment
//     [HKEY_CURRENT_USER\Software\ExeBook]
//     LastViewedPage=286
// A key line gives the whole path between its first "[" and its last "]"; the
// value lines below it belong to that key, the name up to the first "=", the
// text after it. A "%" followed by two hex digits stands for one character:
// "%" itself and line breaks and other control characters are written so in
// paths, names and texts, and "=", "[" and "#" in value names as well. A line
// that fits none of these is skipped; so is a value line before any key.
//
// A file larger than `MaxRegistryBytes` is read only up to the cap, and a
// change would lose the rest: every change to it is refused.
// The store's file as a change writes it back: the bytes read in the format
// above (the keys, their values, a later value of one name replacing the
// earlier), then written anew.
QByteArray rewrittenRegistryText(const QByteArray &fileBytes);

class RegistryStore {
public:
    // Why the last change (`createKey`, `setValue`) gave false.
    enum class Failure {
        None,         // it succeeded
        NoKey,        // the key does not exist, or the path has no names
        TooLarge,     // the file is larger than MaxRegistryBytes; it was left as it was
        WriteFailed,  // the file could not be written; it was left as it was
    };

    // The store in the given file (created at the first change, with its folder).
    explicit RegistryStore(QString filePath);
    // The store of the current OS user, in the shared configuration folder.
    RegistryStore();

    // "<config home>/lumiket/registry.txt".
    static QString defaultPath();
    const QString &filePath() const { return filePath_; }

    // Creates the key and every missing key above it. True when the key
    // exists afterwards; false for a path with no names, for a file that is
    // too large (even when the key is there), or when the file could not be
    // written.
    bool createKey(const QString &keyPath);

    // Sets the named value of an existing key to the text. False, and nothing
    // written, when the key does not exist, the file is too large (even when
    // the value already has the text) or the file could not be written.
    bool setValue(const QString &keyPath, const QString &name, const QString &text);
    // The text of the named value; nothing when the key or the value is
    // missing. A file that is too large gives what lies within the cap.
    std::optional<QString> value(const QString &keyPath, const QString &name) const;

    // What went wrong in the last change; None after one that succeeded and
    // before the first.
    Failure lastFailure() const { return lastFailure_; }

private:
    // Keeps the outcome of a change; true for None.
    bool report(Failure failure);

    QString filePath_;
    Failure lastFailure_ = Failure::None;
};

} // namespace platform
