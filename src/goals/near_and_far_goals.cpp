#include "goals/near_and_far_goals.h"

#include "goals/f02.h"
#include "goals/main_goals.h"
#include "goals/pages.h"
#include "platform/page_control.h"

namespace goals {

NearAndFarGoals::NearAndFarGoals(core::Runtime &runtime, F02 &f02) : QObject(&f02), runtime_(runtime), f02_(f02)
{
}

void NearAndFarGoals::XpB7_Click()
{
    // Stub: the main goals are put into the lists of page 6 here.
    if (f02_.mainGoals().checkMainGoals())
        f02_.ATab->setTab(Page::NearAndFarGoals);
}

} // namespace goals
