#include "app/icons.h"

namespace app {

void Copy_Header_Pictures(Program &)
{
    // The header pictures come with the pages that show them.
}

void Set_Icons(Program &)
{
    // The icons come with the buttons that show them.
}

} // namespace app
