#pragma once

#include <QColor>
#include <QPixmap>

// The library's own small pictures, drawn by the program.
namespace selfcorrection::pictures {

// The hover picture beside an e-book button: a small open book in the colour.
QPixmap bookHighlight(const QColor &colour);
// A reading-order arrow, pointing right (next) or left (previous); greyed for
// the twin that stands at the end of the order.
QPixmap arrow(bool right, bool greyed);
// The mark of step 1 to 6: six dots, the step's one filled.
QPixmap stepMark(int step, int steps);

} // namespace selfcorrection::pictures
