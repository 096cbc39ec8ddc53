#pragma once

#include <QString>

namespace selfcorrection {

// The reading order of the library: six steps, one rich-text box each
// (TextBox1 to TextBox6), every step recommending one e-book.
inline constexpr int ReadingOrderSteps = 6;

// The e-book of box 1 to 6: e-books 1, 6, 2, 5, 4 and 3 in this order; 0 for
// any other box.
int ReadingOrderBook(int box);

// The recommendation text of box 1 to 6, paragraphs separated by "\n". Each
// text names its own e-book by its display title (the text of box 1 twice);
// an empty text for any other box.
QString ReadingOrderText(int box);

} // namespace selfcorrection
