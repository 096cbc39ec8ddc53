#include "goals/calendar.h"

namespace goals {

Calendar::Calendar(core::Runtime &program) : program_(program)
{
    setObjectName(QStringLiteral("Calendar"));
    Q_UNUSED(program_);
}

} // namespace goals
