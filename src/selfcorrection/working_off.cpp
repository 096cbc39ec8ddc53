#include "selfcorrection/working_off.h"

#include "kit/page_kit.h"
#include "platform/page_control.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"

#include <QVBoxLayout>

namespace selfcorrection {

WorkingOff::WorkingOff(core::Runtime &runtime, F01 &f01) : runtime_(runtime), f01_(f01)
{
    for (int page : {Page::WorkingOff, Page::WorkingOffSecond, Page::Cleansing, Page::ForgivenessTable}) {
        QVBoxLayout *layout = f01.pageLayout(page);
        kit::addPagePlaceholder(layout, page);
        layout->addStretch();
        f01.dispatchers().placeMembers(page, layout);
    }
}

void WorkingOff::fillForgivenessTable()
{
    // Stub: the forgiveness table is filled from 1416.dat here.
}

bool WorkingOff::Save_Tab1416()
{
    // Stub: the forgiveness table is written to 1416.dat here.
    return true;
}

} // namespace selfcorrection
