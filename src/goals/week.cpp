#include "goals/week.h"

#include "goals/f02.h"
#include "goals/main_goals.h"
#include "goals/pages.h"
#include "platform/page_control.h"

namespace goals {

Week::Week(core::Runtime &runtime, F02 &f02) : QObject(&f02), runtime_(runtime), f02_(f02)
{
}

void Week::XpB31_Click()
{
    f02_.ATab->setTab(Page::WeekIntro);
}

void Week::XpB32_Click()
{
    Fill_Itogi_Page();
    f02_.ATab->setTab(Page::WeekResults);
}

void Week::openResultsFromStartWindow()
{
    Fill_Itogi_Page();
    f02_.ATab->setTab(Page::WeekResults);
}

void Week::Fill_Itogi_Page()
{
    // Stub: the week's plan and results are read into page 14 here.
}

} // namespace goals
