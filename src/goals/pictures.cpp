#include "goals/pictures.h"

namespace goals {

void Load_Pictures(frame::Program &)
{
    // The pictures index is built with the goal pictures page.
}

} // namespace goals
