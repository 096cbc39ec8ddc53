#include "selfcorrection/encyclopedia.h"

#include "core/runtime.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/idealisations.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace selfcorrection {

Encyclopedia::Encyclopedia(core::Runtime &runtime, F01 &f01) : runtime_(runtime), f01_(f01)
{
    QWidget *listPage = f01.ATab->page(Page::Encyclopedia);
    List1 = new QListWidget(listPage);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    Command1 = new platform::CaptionButton(QStringLiteral("Нажмите здесь, чтобы вернуться в предыдущий раздел"),
                                           listPage);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->hide();

    for (int page : {Page::IdealisationCard, Page::IdealisationDocument, Page::Encyclopedia}) {
        QVBoxLayout *layout = f01.pageLayout(page);
        kit::addPagePlaceholder(layout, page);
        if (page == Page::Encyclopedia) {
            layout->addWidget(List1);
            layout->addWidget(Command1, 0, Qt::AlignRight);
        }
        layout->addStretch();
        f01.dispatchers().placeMembers(page, layout);
    }
}

void Encyclopedia::fillIdealisations()
{
    List1->addItems(IdealisationNames());
}

void Encyclopedia::openWithReturn()
{
    Command1->show();
    f01_.ATab->setTab(Page::Encyclopedia);
}

void Encyclopedia::jumpFrom(int page)
{
    // Stub: the jump as the diagnosis pages need it; the return itself is the
    // encyclopedia's own.
    runtime_.state().Return_Tab = page;
    f01_.Image11->show();
    Command1->show();
    f01_.ATab->setTab(Page::Encyclopedia);
}

void Encyclopedia::hideReturnButton()
{
    Command1->hide();
}

} // namespace selfcorrection
