/*
 * Splits a notice at its first "[Html]"; the leading "[Ver]" is skipped by length, unchecked.
 * "[Ver]1.2[Html] x " gives "1.2" and "x".
 */
#include "app/update_notice.h"

namespace app {

UpdateNotice parseUpdateNotice(const QString &notice)
{
    static const QString VersionTag = QStringLiteral("[Ver]");
    static const QString AddressTag = QStringLiteral("[Html]");
    const qsizetype tag = notice.indexOf(AddressTag);
    if (tag < 0)
        return {QString(), notice.mid(VersionTag.size()).trimmed()};
    return {notice.mid(VersionTag.size(), tag - VersionTag.size()), notice.mid(tag + AddressTag.size()).trimmed()};
}

} // namespace app
