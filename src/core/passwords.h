#pragma once

#include <QString>

#include <optional>

// The password file of a user folder, password.ini: one line.
// - An empty line: the user has no password.
// - The hashed form: libsodium's Argon2id string (interactive limits, a salt of
//   its own), with every ',' turned into ';' so that the line is one field. It
//   begins with '$', which is neither a character of the text coder's alphabet
//   nor '=', and holds no blank, comma or quotation mark.
// - Any other line is the older coded form: the password through Encode_Text.
namespace core {

// The most of password.ini that is read; a longer file is read that far.
inline constexpr qint64 MaxPasswordFileBytes = 64 * 1024;

// The file's first field (up to the first comma or the end of the first line).
// Nothing when the file is missing, unreadable, or holds no line at all.
std::optional<QString> readPasswordLine(const QString &path);

// The line that keeps the password: "" for no password, else the hashed form.
// Nothing when the hashing failed (out of memory).
std::optional<QString> passwordLine(const QString &password);

// True for a line in the hashed form's place: its first character is outside
// the coder's alphabet and '='. Only a genuine hash can match such a line.
bool isHashedPasswordLine(const QString &line);

// True when the answer is the password the line keeps. An empty line matches
// the empty answer only; the coded form is decoded and compared whole, letter
// case counting; a line that is neither a hash nor a valid code matches nothing.
bool passwordMatches(const QString &line, const QString &answer);

// Replaces the file with the line for the password and reads it back. False
// when the hashing, the write or the reading back failed.
bool writePasswordFile(const QString &path, const QString &password);

} // namespace core
