/*
 * Places the page-turning buttons and answers their clicks from one table. placeMembers picks the
 * entries whose sitsOn is the page being built, and XpB72_Click uses the same index to open
 * goesTo.
 */
#include "selfcorrection/page_turns.h"

#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "selfcorrection/f01.h"

#include <QBoxLayout>

namespace selfcorrection {

// The index is the button's number, and each pair of pages takes two neighbouring entries, one for
// each direction: button 10 leads from 48 to 49 and button 11 back.
const std::array<PageTurns::Member, PageTurns::XpB72Count> PageTurns::XpB72Members = {{
    {29, 30}, {30, 29}, {33, 34}, {34, 33}, {35, 36}, {36, 35}, {37, 38}, {38, 37}, {43, 44},
    {44, 43}, {48, 49}, {49, 48}, {55, 56}, {56, 55}, {57, 58}, {58, 57}, {60, 61}, {61, 60},
}};

PageTurns::PageTurns(F01 &f01) : f01_(f01)
{
}

void PageTurns::placeMembers(int page, QBoxLayout *layout)
{
    for (int i = 0; i < XpB72Count; ++i) {
        const Member &member = XpB72Members[i];
        // A member already made is skipped, so a second call for a page adds no duplicate.
        if (member.sitsOn != page || XpB72[i])
            continue;
        // A higher target number means forward, which holds as long as the second page of a pair
        // has the higher number.
        QString caption = member.goesTo > member.sitsOn ? QStringLiteral("      Следующая страница")
                                                        : QStringLiteral("   Предыдущая страница");
        // The pages of working off idealisations have captions of their own blanks.
        if (page == Page::WorkingOff)
            caption = QStringLiteral("     Следующая страница");
        else if (page == Page::WorkingOffSecond)
            caption = QStringLiteral("        Предыдущая страница");
        XpB72[i] = kit::makeButton(f01_.ATab->page(page), QStringLiteral("XpB72_%1").arg(i), caption);
        kit::fitButton(XpB72[i], 150, 32);
        connect(XpB72[i], &QPushButton::clicked, this, [this, i] { XpB72_Click(i); });
        layout->addWidget(XpB72[i]);
    }
}

void PageTurns::XpB72_Click(int index)
{
    if (index >= 0 && index < XpB72Count)
        f01_.ATab->setTab(XpB72Members[index].goesTo);
}

} // namespace selfcorrection
