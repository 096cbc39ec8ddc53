#pragma once

#include <QString>

namespace core {

// The coder of every user text kept in a user file: Base64 grouping and "="
// padding over the text's Windows-1251 bytes, with the 64 Base64 characters in
// the program's own order. A coded text holds no blank, comma, quote or line
// break, so it always fills exactly one line of a file.

// lineLength > 0 breaks the code with CR LF after every lineLength characters
// (never at the very end, never in front of a last single character);
// 0 or less gives one unbroken line. A character outside Windows-1251 is coded as "?".
QString Encode_Text(const QString &text, int lineLength = 0);

// Blanks, CR and LF are removed first. A malformed code (a character outside
// the alphabet and "=", a length not a multiple of 4, "=" in the first or
// second place of a group) gives "". A "=" in the third or fourth place of any
// group drops that group's second or third byte.
QString Decode_Text(const QString &coded);

// The name (without extension) of a per-goal or per-problem file: the code of
// the text without any "+", "/" or "=", cut to its first 70 characters.
QString Goal_Key(const QString &text);

} // namespace core
