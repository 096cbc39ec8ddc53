#include "goals/calendar.h"

namespace goals {

Calendar::Calendar(core::Runtime &program) : program_(program)
{
    setObjectName(QStringLiteral("Calendar"));
    Q_UNUSED(program_);
}

void Calendar::pick(int kalTarget)
{
    // Stub: the picker is shown for the field of the code here.
    Q_UNUSED(kalTarget);
}

} // namespace goals
