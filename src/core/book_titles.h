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

// The titles of the two chapters of e-book 5 that the chapter links open, at
// its pages 141 (chapter 1.7) and 299 (chapter 2.5). Each, after its number
// and a blank, is the base name of the chapter's recording, so it holds no
// character a file name cannot take.
const QString &Book5Chapter17Title();
const QString &Book5Chapter25Title();

} // namespace core
