// A change of user while pages 12 and 17 show the last user's goal, picture
// and typed benefits: the next user sees none of it, and none of it is
// stored in the next user's folder.
#include "core/text_coder.h"
#include "goals/goal_benefits.h"
#include "goals/pictures_fixture.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/text_file.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

TEST_F(PicturesTest, AChangeOfUserLeavesNothingOfTheLastUserOnTheDeclaringAndBenefitsPages)
{
    addPicture("Море.png", Qt::blue);
    goals::Load_Pictures(program());
    storeGoals({"1. Маринина цель"});
    ASSERT_TRUE(platform::writeLines(picFile("1. Маринина цель"), {"Море.png"}));
    state().Remind_Text = true;
    f02().XpB8_Click();
    ASSERT_TRUE(room().Label28->isHidden());
    room().XpB58_Click();
    ASSERT_EQ(page(), goals::Page::ChosenPicture);
    goals::GoalBenefits &benefits = f02().goalBenefits();
    benefits.XpB81_Click();
    benefits.Text23[0]->setPlainText("Маринина выгода");

    // Boris, with goals of his own.
    becomeUser("Борис");
    core::Load_Nastr(program());
    const QString boris = userDir("Борис");
    putBytes(goals::mainGoalsPath(boris), codedLines({"1. Борисова цель"}));
    const QByteArray before = folderBytes(boris);

    EXPECT_EQ(room().List6->count(), 0);
    EXPECT_EQ(room().List8->count(), 0);
    EXPECT_EQ(room().List9->count(), 0);
    EXPECT_EQ(gallery().Label8->text(), QString());
    EXPECT_EQ(room().Label55->text(), QString());
    EXPECT_FALSE(room().Image17->hasPicture());
    EXPECT_EQ(room().Pic_File, QString());
    EXPECT_EQ(room().Pic_Goal_Index, 0);
    EXPECT_FALSE(gallery().XpB64->isEnabled());
    EXPECT_FALSE(room().Label28->isHidden());   // Boris's own settings decide
    EXPECT_EQ(benefits.Label102->text(), goals::GoalBenefits::NoGoalsCaption);
    EXPECT_EQ(benefits.Label108->text(), goals::GoalBenefits::NoGoalsCaption);
    EXPECT_FALSE(benefits.XpB84->isEnabled());
    EXPECT_FALSE(benefits.XpB88->isEnabled());
    for (QPlainTextEdit *box : benefits.Text23)
        EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_GT(state().Pic_Count, 0);   // the gallery is everyone's

    // Whatever is pressed on the pages left showing, Boris's folder stays as it was.
    room().XpB67->click();
    room().XpB68->click();
    benefits.XpB84->click();
    benefits.XpB83->click();
    benefits.XpB82->click();
    EXPECT_EQ(folderBytes(boris), before);
    EXPECT_FALSE(folderBytes(boris).contains(core::Encode_Text("Маринина выгода").toUtf8()));

    // His own walk starts from his goals.
    room().XpB58_Click();
    EXPECT_EQ(gallery().Label8->text(), "1. Борисова цель");
    EXPECT_TRUE(test().dialogs().boxes().empty());
}
