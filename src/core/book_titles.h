#pragma once

#include <QString>

namespace core {

// The author's six e-books, numbered 1 to 6 as their programs Data/book1.exe to
// Data/book6.exe.
inline constexpr int BookCount = 6;

// The display title of e-book 1 to 6: the caption of its library button, the
// title the choosers show and the words marked in its reading-order box.
// An empty text for any other number.
const QString &BookTitle(int book);

} // namespace core
