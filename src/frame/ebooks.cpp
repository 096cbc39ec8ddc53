#include "frame/ebooks.h"

namespace frame {

void Open_Book(Program &, const QString &, const QString &)
{
    // The e-book opener writes the page and starts the e-book here.
}

} // namespace frame
