#pragma once

#include <QString>

namespace app {

// The update server's version notice, "[Ver]<version>[Html]<address>": the
// version between the two tags, the address after "[Html]", trimmed. Without
// "[Html]" the version is empty and the whole rest is the address.
struct UpdateNotice {
    QString version;
    QString address;
};

// The text must start with "[Ver]".
UpdateNotice parseUpdateNotice(const QString &notice);

} // namespace app
