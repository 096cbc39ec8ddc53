#include "selfcorrection/diary.h"

#include "kit/page_kit.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"

#include <QVBoxLayout>

namespace selfcorrection {

Diary::Diary(core::Runtime &runtime, F01 &f01) : runtime_(runtime), f01_(f01)
{
    RTB1 = new platform::RichTextBox(f01.ATab->page(Page::DiaryIntro));
    RTB1->setObjectName(QStringLiteral("RTB1"));
    RTB1->hide();
    for (int page : {Page::DiaryIntro, Page::TableDiary, Page::ExpandedDiary}) {
        QVBoxLayout *layout = f01.pageLayout(page);
        kit::addPagePlaceholder(layout, page);
        if (page == Page::DiaryIntro)
            layout->addWidget(RTB1);
        layout->addStretch();
        f01.dispatchers().placeMembers(page, layout);
    }
}

void Diary::loadIntroduction(const QString &file)
{
    RTB1->LoadFile(file);
}

void Diary::openTableForm()
{
    // Stub: the rows of 1413.dat are read into the table form here.
}

void Diary::openExpandedForm()
{
    // Stub: the rows of 1414.dat are read into the expanded form here.
}

bool Diary::Save_Tab1413()
{
    // Stub: the table form's rows are written to 1413.dat here.
    return true;
}

bool Diary::Save_Tab1414()
{
    // Stub: the expanded form's rows are written to 1414.dat here.
    return true;
}

void Diary::addTableRow()
{
    // Stub: a row is added to the table form here.
}

void Diary::addExpandedRow()
{
    // Stub: a row is added to the expanded form here.
}

} // namespace selfcorrection
