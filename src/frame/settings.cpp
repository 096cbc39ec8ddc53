#include "frame/settings.h"

namespace frame {

void Load_Nastr(Program &)
{
    // The settings page reads settings.ini here.
}

} // namespace frame
