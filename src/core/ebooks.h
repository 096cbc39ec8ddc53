#pragma once

#include <QString>

namespace platform { class RegistryStore; }

namespace core {

class Runtime;

// The registry key under which e-book 1 to 6 keeps the page it opens at;
// empty for any other number.
QString bookKey(int book);

// Opens e-book "1" to "6" at a page ("0": where the reader stopped). For a
// page, e-book 5 goes to its chooser Book5; any other e-book first gets the
// page as its value "LastViewedPage" in the store, then its program
// Data/book<n>.exe is started. A missing program file, or one that cannot be
// started here, is reported with a critical message. Any other book number
// does nothing.
void Open_Book(Runtime &program, platform::RegistryStore &registry, const QString &book,
               const QString &page);
// The same, with the current OS user's registry file.
void Open_Book(Runtime &program, const QString &book, const QString &page);

} // namespace core
