#pragma once

#include <QString>

namespace frame {

class Program;

// Opens e-book "1" to "6" at a page ("0": where the reader stopped).
void Open_Book(Program &program, const QString &book, const QString &page);

} // namespace frame
