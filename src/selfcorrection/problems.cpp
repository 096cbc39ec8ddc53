#include "selfcorrection/problems.h"

#include "kit/page_kit.h"
#include "platform/page_control.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"

#include <QVBoxLayout>

namespace selfcorrection {

Problems::Problems(core::Runtime &runtime, F01 &f01) : runtime_(runtime), f01_(f01)
{
    for (int page : {Page::Problems, Page::BenefitsIntro, Page::Benefits, Page::WorkingOffBenefits}) {
        QVBoxLayout *layout = f01.pageLayout(page);
        kit::addPagePlaceholder(layout, page);
        layout->addStretch();
        f01.dispatchers().placeMembers(page, layout);
    }
}

void Problems::readProblems()
{
    // Stub: perezh.ini is read into the rows of page 12 here.
}

} // namespace selfcorrection
