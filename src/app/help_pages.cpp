/*
 * Builds the recommendations and help pages on demand and turns clicks in their texts into
 * actions. File names and boxes can come in either order: loadTexts keeps the names and fills
 * boxes that exist, while build fills new boxes from names already given. A click is resolved by
 * its caret position, against a table for the recommendations and a single range for the help.
 */
#include "app/help_pages.h"

#include "app/f00.h"
#include "app/pages.h"
#include "app/program.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"
#include "selfcorrection/f01.h"

#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace app {

using selfcorrection::F01;

// The positions belong to the loaded text, so an edit ahead of a link shifts its row and those
// after it. The ranges ascend without overlap: 450 lies in 447 to 492 and presses XpB4, while 500
// falls between two rows and does nothing.
const std::array<RecommendationLink, 11> RecommendationLinks = {{
    {325, 393, &F01::XpB14_Click, true},    // self-analysis
    {447, 492, &F01::XpB4_Click, false},    // e-book 1: read or listen
    {534, 559, &F01::XpB12_Click, true},    // lectures
    {698, 740, &F01::XpB13_Click, true},    // meditations
    {937, 998, &F01::XpB15_Click, true},    // goals
    {1101, 1137, &F01::XpB19_Click, true},  // relaxation
    {1324, 1380, &F01::XpB16_Click, true},  // self-esteem
    {1659, 1690, &F01::XpB1_Click, true},   // books
    {1982, 2029, &F01::XpB17_Click, true},  // questions and answers
    {2054, 2078, &F01::XpB18_Click, true},  // encyclopedia
    {2241, 2265, &F01::XpB67_Click, true},  // abilities
}};

HelpPages::HelpPages(Program &program, F00 &f00) : program_(program), f00_(f00) {}

void HelpPages::buildPage(int page, const QString &title, platform::RichTextBox *box)
{
    auto *layout = new QVBoxLayout(f00_.ATab->page(page));
    auto *heading = new QLabel(title, f00_.ATab->page(page));
    heading->setTextFormat(Qt::PlainText);
    QFont font = heading->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    heading->setFont(font);
    layout->addWidget(heading);
    layout->addWidget(box, 1);
}

void HelpPages::build()
{
    // One pointer answers for both boxes, as they are made together.
    if (rtb1_)
        return;
    rtb1_ = new platform::RichTextBox(&f00_);
    rtb1_->setObjectName(QStringLiteral("RTB1"));
    buildPage(Page::Recommendations, QStringLiteral("Рекомендации по работе с системой"), rtb1_);
    rtb2_ = new platform::RichTextBox(&f00_);
    rtb2_->setObjectName(QStringLiteral("RTB2"));
    buildPage(Page::Help, QStringLiteral("Вопросы и ответы"), rtb2_);
    connect(rtb1_, &platform::RichTextBox::clicked, this, &HelpPages::RTB1_Click);
    connect(rtb2_, &platform::RichTextBox::clicked, this, &HelpPages::RTB2_Click);
    // Empty until loadTexts has run; the boxes then stay blank and loadTexts fills them.
    if (!recommendationsFile_.isEmpty()) {
        rtb1_->LoadFile(recommendationsFile_);
        rtb2_->LoadFile(helpFile_);
    }
}

void HelpPages::loadTexts(const QString &recommendationsFile, const QString &helpFile)
{
    recommendationsFile_ = recommendationsFile;
    helpFile_ = helpFile;
    if (rtb1_) {
        rtb1_->LoadFile(recommendationsFile_);
        rtb2_->LoadFile(helpFile_);
    }
}

platform::RichTextBox *HelpPages::RTB1()
{
    build();
    return rtb1_;
}

platform::RichTextBox *HelpPages::RTB2()
{
    build();
    return rtb2_;
}

void HelpPages::RTB1_Click()
{
    const int position = RTB1()->SelStart();
    for (const RecommendationLink &link : RecommendationLinks) {
        if (position < link.first || position > link.last)
            continue;
        // Loads and shows the workspace first, so that the button is pressed in a prepared window.
        if (link.opensWorkspace)
            f00_.XpB1_Click();
        (program_.f01().*link.press)();
        // Has to follow XpB1_Click, which clears it.
        program_.state().From_Start = true;
        break;
    }
}

void HelpPages::RTB2_Click()
{
    const int position = RTB2()->SelStart();
    if (position >= HelpLinkFirst && position <= HelpLinkLast)
        program_.launcher().openUrl(QUrl(program_.endpoints().updateServer + QStringLiteral("/index.htm")));
}

} // namespace app
