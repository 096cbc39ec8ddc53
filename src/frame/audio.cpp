#include "frame/audio.h"

namespace frame {

void Find_Drives(Program &)
{
    // The disc search fills Places here.
}

} // namespace frame
