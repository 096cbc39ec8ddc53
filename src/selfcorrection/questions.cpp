#include "selfcorrection/questions.h"

#include "kit/page_kit.h"
#include "platform/page_control.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"

#include <QVBoxLayout>

namespace selfcorrection {

Questions::Questions(F01 &f01) : f01_(f01)
{
    for (int page : {Page::Questions, Page::Answers}) {
        QVBoxLayout *layout = f01.pageLayout(page);
        kit::addPagePlaceholder(layout, page);
        layout->addStretch();
        f01.dispatchers().placeMembers(page, layout);
    }
}

} // namespace selfcorrection
