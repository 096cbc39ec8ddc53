#pragma once

#include <QByteArray>
#include <QString>

namespace app {

// A server's text decoded: by the charset the Content-Type names when it is
// UTF-8 or Windows-1251, else as UTF-8 when the bytes are valid UTF-8, else as
// Windows-1251; a byte-order mark is dropped and every line ends in CR LF.
QString decodeServerText(const QByteArray &body, const QByteArray &contentType);

} // namespace app
