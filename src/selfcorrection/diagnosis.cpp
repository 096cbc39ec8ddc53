#include "selfcorrection/diagnosis.h"

#include "kit/page_kit.h"
#include "platform/page_control.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"

#include <vector>

#include <QVBoxLayout>

namespace selfcorrection {

Diagnosis::Diagnosis(core::Runtime &runtime, F01 &f01) : runtime_(runtime), f01_(f01)
{
    auto diagnosisPages = [] {
        std::vector<int> pages;
        for (int page = Page::Diagnosis; page <= Page::LastDiagnosis; ++page)
            pages.push_back(page);
        for (int page = Page::MoreDiagnosis; page <= Page::LastMoreDiagnosis; ++page)
            pages.push_back(page);
        return pages;
    };
    for (int page : diagnosisPages()) {
        QVBoxLayout *layout = f01.pageLayout(page);
        kit::addPagePlaceholder(layout, page);
        layout->addStretch();
        f01.dispatchers().placeMembers(page, layout);
    }
}

void Diagnosis::readProblems()
{
    // Stub: perezh.ini is read into the rows of page 16 here.
}

} // namespace selfcorrection
