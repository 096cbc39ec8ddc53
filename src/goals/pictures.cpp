#include "goals/pictures.h"

namespace goals {

void Load_Pictures(core::Runtime &)
{
    // The pictures index is built with the goal pictures page.
}

} // namespace goals
