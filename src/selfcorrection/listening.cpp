#include "selfcorrection/listening.h"

#include "kit/page_kit.h"
#include "platform/page_control.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"

#include <QVBoxLayout>

namespace selfcorrection {

Listening::Listening(F01 &f01) : f01_(f01)
{
    for (int page : {Page::Lectures, Page::Meditations, Page::MuscleRelaxation, Page::Joke, Page::Relaxation,
                      Page::GuidedMeditations, Page::Laughter, Page::GoodDayMood, Page::MeditationsSecond}) {
        QVBoxLayout *layout = f01.pageLayout(page);
        kit::addPagePlaceholder(layout, page);
        layout->addStretch();
        f01.dispatchers().placeMembers(page, layout);
    }
}

} // namespace selfcorrection
