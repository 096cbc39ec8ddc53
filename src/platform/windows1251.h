#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Text on disk is in Windows-1251, one byte a character. A character the code
// page cannot hold is written as "?".
QByteArray toWindows1251(const QString &text);
QString fromWindows1251(const QByteArray &bytes);
QString fromWindows1251(const char *bytes, qsizetype size);

// The text with each character beyond the 16-bit range (a surrogate pair, or a
// lone half of one) as a single "?", so that it takes one byte like any other.
QString foldWideCharacters(const QString &text);

// One character's byte, '?' for a character outside the code page.
unsigned char windows1251Byte(QChar ch);
QChar windows1251Char(unsigned char byte);

// Widgets hold "\n"; files and coded texts hold CR LF.
QString toFileLineBreaks(const QString &widgetText);
QString toWidgetLineBreaks(const QString &fileText);

} // namespace platform
