#include "selfcorrection/choosers.h"

#include "kit/window_helpers.h"

namespace selfcorrection {

Chooser::Chooser(core::Runtime &runtime) : runtime_(runtime)
{
    resize(360, 200);
    kit::setInitialStyle(this, kit::WS_CAPTION | kit::WS_SYSMENU | kit::WS_THICKFRAME);
}

void Chooser::Form_Load()
{
    kit::Set_Style(this, false, kit::WS_THICKFRAME, false, true);
}

} // namespace selfcorrection
