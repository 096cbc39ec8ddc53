#include "goals/goal_benefits.h"

#include "goals/f02.h"
#include "goals/main_goals.h"
#include "goals/pages.h"
#include "platform/page_control.h"

namespace goals {

GoalBenefits::GoalBenefits(core::Runtime &runtime, F02 &f02) : QObject(&f02), runtime_(runtime), f02_(f02)
{
}

void GoalBenefits::XpB79_Click()
{
    // Stub: the goals are put into the list of page 16 here.
    if (f02_.mainGoals().checkMainGoals())
        f02_.ATab->setTab(Page::InnerBlocks);
}

void GoalBenefits::XpB80_Click()
{
    // Stub: the goals are put into the list of page 18 here.
    f02_.ATab->setTab(Page::BenefitsDecision);
}

} // namespace goals
