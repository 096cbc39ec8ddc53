#pragma once

#include <QString>

namespace core {

class Runtime;

// The plain-text export of a page: the text, followed by CR LF, in Windows-1251
// into "<name>.doc" of today's folder ("dd.MM.yyyy") inside Export_Dir. A later
// export of the same name on the same day replaces the file. Tells the user
// where the file went, or that it could not be written.
void Save_Doc(Runtime &program, const QString &name, const QString &text);

} // namespace core
