#include "selfcorrection/choosers.h"

#include "frame/window_helpers.h"

namespace selfcorrection {

Chooser::Chooser(frame::Program &program) : program_(program)
{
    resize(360, 200);
    frame::setInitialStyle(this, frame::WS_CAPTION | frame::WS_SYSMENU | frame::WS_THICKFRAME);
}

void Chooser::Form_Load()
{
    frame::Set_Style(this, false, frame::WS_THICKFRAME, false, true);
}

} // namespace selfcorrection
