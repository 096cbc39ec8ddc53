#include "goals/declaring.h"

#include "goals/f02.h"
#include "goals/main_goals.h"
#include "goals/pages.h"
#include "platform/page_control.h"

namespace goals {

Declaring::Declaring(core::Runtime &runtime, F02 &f02) : QObject(&f02), runtime_(runtime), f02_(f02)
{
}

void Declaring::XpB8_Click()
{
    // Stub: the goals are put into the list of page 7 here.
    if (f02_.mainGoals().checkMainGoals())
        f02_.ATab->setTab(Page::Declaring);
}

void Declaring::Tab_157()
{
    // Stub: the goals are put into the list of page 10 here.
    f02_.ATab->setTab(Page::Visualisation);
}

void Declaring::Tab_158()
{
    // Stub: the walk shows page 12 once the goal has its picture.
    f02_.ATab->setTab(Page::PictureGallery);
}

} // namespace goals
