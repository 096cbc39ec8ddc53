#pragma once

#include <QByteArrayView>
#include <QImage>

namespace platform {

// Decodes a PNG picture of 8 bits a channel or fewer, as the program's own
// pictures are, into 32-bit RGB, or 32-bit ARGB when it has transparent parts:
// a null image when the bytes are not a picture it can read. It needs neither the
// application object nor Qt's picture plug-ins, so it can run on any thread
// at any time, the start-up's first moments included.
QImage decodePng(QByteArrayView bytes);

// The same for a picture built into the program (a ":/..." path).
QImage resourcePng(const QString &path);

} // namespace platform
