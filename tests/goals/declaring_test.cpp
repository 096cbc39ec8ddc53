// Declaring the goals three ways: the consent to the reminders, and the
// picture walk over the main goals on pages 11 and 12.
#include "app/f00.h"
#include "app/reminders.h"
#include "core/text_coder.h"
#include "goals/main_goals.h"
#include "goals/numbered_list.h"
#include "goals/pictures_fixture.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/text_file.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace {

using goals::Page::ChosenPicture;
using goals::Page::PictureGallery;
using goals::Page::WeekIntro;

const QStringList Three = {"1. Дом у моря", "2. Пробежать марафон", "3. Выучить испанский"};

QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

class Declaring : public PicturesTest {
protected:
    void SetUp() override
    {
        PicturesTest::SetUp();
        addPicture("Море.png", Qt::blue);
        addPicture("Горы.png", Qt::gray);
        addPicture("Сад.png", Qt::green);
        goals::Load_Pictures(program());
        storeGoals(Three);
        // The week's page, where the walk ends, needs the near goals.
        putBytes(user() + "/blizhceli.ini", core::Encode_Text(Three[0]).toLatin1() + "\r\n");
    }
    // The walk's goal as page 11 or 12 shows it.
    QString shownGoal() { return page() == ChosenPicture ? room().Label55->text() : gallery().Label8->text(); }
    void choose(int picture)
    {
        gallery().HScroll1->setValue(picture);
        gallery().XpB64->click();
    }
    QString settingsLine(int n) { return fileLines(user() + "/settings.ini", 6).value(n - 1); }
};

TEST_F(Declaring, TheFirstTwoWaysShowTheStoredGoals)
{
    f02().XpB8_Click();
    EXPECT_EQ(page(), goals::Page::Declaring);
    EXPECT_EQ(items(room().List6), Three);
    room().XpB49->click();
    EXPECT_EQ(page(), goals::Page::Visualisation);
    EXPECT_EQ(items(room().List8), Three);
    room().XpB57->click();
    EXPECT_EQ(page(), goals::Page::Declaring);
    room().XpB48->click();
    EXPECT_EQ(page(), goals::Page::GoalsMenu);

    // Each page's "Убираем или изменяем цель" opens the edit page with its way back.
    const std::pair<platform::CaptionButton *, int> edits[] = {{room().XpB50, 7}, {room().XpB59, 8}, {room().XpB62, 9}};
    for (const auto &[button, code] : edits) {
        button->click();
        EXPECT_EQ(page(), goals::Page::EditGoals);
        EXPECT_EQ(f02().mainGoals().Izm_Return, code);
    }
}

TEST_F(Declaring, TheConsentLinksSwitchTheRemindersOnAndStoreIt)
{
    // Text reminders off: the offer stands; the link switches them on and stores it.
    f02().XpB8_Click();
    EXPECT_FALSE(room().Label27->isHidden());
    EXPECT_FALSE(room().Label28->isHidden());
    EXPECT_FALSE(room().Label29->isHidden());
    room().Label28->clicked();
    EXPECT_TRUE(state().Remind_Text);
    EXPECT_TRUE(room().Label27->isHidden());
    EXPECT_TRUE(room().Label28->isHidden());
    EXPECT_EQ(settingsLine(1), "1");
    EXPECT_EQ(settingsLine(2), "0");
    EXPECT_TRUE(program().f00().Timer2->isActive());

    // Picture reminders off: the offer without the hint; on: the hint alone.
    room().XpB58_Click();
    EXPECT_FALSE(room().Label49->isHidden());
    EXPECT_FALSE(room().Label50->isHidden());
    EXPECT_TRUE(room().Label51->isHidden());
    room().Label50->clicked();
    EXPECT_TRUE(state().Remind_Pic);
    EXPECT_TRUE(room().Label49->isHidden());
    EXPECT_TRUE(room().Label50->isHidden());
    EXPECT_FALSE(room().Label51->isHidden());
    EXPECT_EQ(settingsLine(2), "1");
    room().XpB58_Click();
    EXPECT_TRUE(room().Label50->isHidden());
    EXPECT_FALSE(room().Label51->isHidden());
    state().Remind_Pic = false;
    room().XpB58_Click();
    EXPECT_FALSE(room().Label50->isHidden());
    EXPECT_TRUE(room().Label51->isHidden());
    EXPECT_TRUE(test().dialogs().boxes().empty());
}

TEST_F(Declaring, AConsentThatCannotBeStoredLeavesTheOfferStanding)
{
    // The settings file cannot be replaced: a folder stands in its place.
    QFile::remove(user() + "/settings.ini");
    ASSERT_TRUE(QDir().mkpath(user() + "/settings.ini/x"));
    f02().XpB8_Click();
    test().dialogs().answerOk();
    room().Label28->clicked();
    ASSERT_EQ(test().dialogs().boxes().size(), 1u);
    EXPECT_EQ(test().dialogs().boxes()[0].icon, platform::MessageIcon::Critical);
    EXPECT_FALSE(state().Remind_Text);
    EXPECT_FALSE(room().Label28->isHidden());

    room().XpB58_Click();
    test().dialogs().answerOk();
    room().Label50->clicked();
    EXPECT_FALSE(state().Remind_Pic);
    EXPECT_FALSE(room().Label50->isHidden());
    EXPECT_TRUE(room().Label51->isHidden());
}

TEST_F(Declaring, ThePictureWalkGoesOverTheGoalsToTheWeek)
{
    ASSERT_TRUE(platform::writeLines(picFile(Three[1]), {"Горы.png"}));
    room().XpB58->click();
    EXPECT_EQ(page(), PictureGallery);
    EXPECT_EQ(shownGoal(), Three[0]);
    EXPECT_TRUE(gallery().XpB64->isEnabled());
    EXPECT_EQ(items(room().List9), Three);

    choose(1);   // "Горы.png", by name
    EXPECT_EQ(fileBytes(picFile(Three[0])), QByteArray("\xc3\xee\xf0\xfb.png\r\n"));
    EXPECT_EQ(page(), ChosenPicture);
    EXPECT_EQ(shownGoal(), Three[1]);
    EXPECT_EQ(colourOf(room().Image17), QColor(Qt::gray));
    EXPECT_TRUE(room().XpB67->isEnabled());
    EXPECT_EQ(room().Pic_File, picFile(Three[1]));

    room().XpB67->click();
    EXPECT_EQ(page(), PictureGallery);
    EXPECT_EQ(shownGoal(), Three[2]);
    choose(3);
    EXPECT_EQ(page(), WeekIntro);
    EXPECT_EQ(fileLines(picFile(Three[2]), 2), QStringList{"Сад.png"});

    // Back in the walk, the last goal shows its picture and no next goal.
    room().Pic_Goal_Index = 2;
    f02().Tab_158();
    EXPECT_EQ(page(), ChosenPicture);
    EXPECT_FALSE(room().XpB67->isEnabled());
    room().XpB66->click();
    EXPECT_EQ(page(), WeekIntro);
    EXPECT_TRUE(test().dialogs().boxes().empty());
}

TEST_F(Declaring, AGoalWhosePictureCannotBeShownGetsTheGalleryAgain)
{
    const std::pair<const char *, QByteArray> files[] = {
        {"a deleted picture", "Ушла.png\r\n"},
        {"a path", "../settings.ini\r\n"},
        {"an empty line", "\r\n"},
        {"an empty file", ""},
        {"a damaged picture", "Битая.png\r\n"},
    };
    putBytes(pictures() + "/Битая.png", "not a picture");
    goals::Load_Pictures(program());
    for (const auto &[name, bytes] : files) {
        SCOPED_TRACE(name);
        putBytes(picFile(Three[0]), bytes);
        room().XpB58_Click();
        EXPECT_EQ(page(), PictureGallery);
        EXPECT_EQ(shownGoal(), Three[0]);
    }

    // A name with a comma is read whole.
    addPicture("Дом, море.png", Qt::cyan);
    ASSERT_TRUE(platform::writeLines(picFile(Three[0]), {"Дом, море.png"}));
    room().XpB58_Click();
    EXPECT_EQ(page(), ChosenPicture);
    EXPECT_EQ(colourOf(room().Image17), QColor(Qt::cyan));

    // "Изменить рисунок": the choice goes, the gallery for the same goal.
    room().XpB68->click();
    EXPECT_FALSE(QFileInfo::exists(picFile(Three[0])));
    EXPECT_EQ(page(), PictureGallery);
    EXPECT_EQ(shownGoal(), Three[0]);
}

TEST_F(Declaring, TheWalkAfterGoalsWereRemovedEndsAtTheLastGoal)
{
    room().XpB58_Click();
    room().XpB67_Click();
    choose(1);
    choose(1);
    ASSERT_EQ(page(), WeekIntro);
    room().Pic_Goal_Index = 2;   // the walk left at the third goal

    // Page 8 from page 11: two goals go, the walk comes back at the last one left.
    room().XpB62->click();
    f02().mainGoals().List7->list()->setCurrentRow(1);
    f02().mainGoals().List7->list()->item(2)->setSelected(true);
    f02().mainGoals().XpB52->click();
    test().dialogs().answerYes();
    f02().mainGoals().XpB53->click();
    EXPECT_EQ(page(), PictureGallery);
    EXPECT_EQ(items(room().List9), QStringList{Three[0]});
    EXPECT_EQ(room().Pic_Goal_Index, 0);
    EXPECT_EQ(shownGoal(), Three[0]);
    choose(2);
    EXPECT_EQ(page(), WeekIntro);
    EXPECT_EQ(fileLines(picFile(Three[0]), 2), QStringList{"Море.png"});
}

TEST_F(Declaring, WithNoPicturesToChooseNothingIsWritten)
{
    QDir(pictures()).removeRecursively();
    goals::Load_Pictures(program());
    room().XpB58_Click();
    EXPECT_EQ(page(), PictureGallery);
    gallery().XpB64->click();
    EXPECT_FALSE(QFileInfo::exists(picFile(Three[0])));
    EXPECT_EQ(shownGoal(), Three[1]);

    // A picture put into the folder by hand under a name the file cannot hold.
    QDir().mkpath(pictures());
    addPicture("日本.png", Qt::red);
    goals::Load_Pictures(program());
    f02().Tab_158();
    test().dialogs().answerOk();
    gallery().XpB64->click();
    EXPECT_EQ(test().dialogs().texts(), QStringList{goals::Declaring::UnstorablePictureText});
    EXPECT_FALSE(QFileInfo::exists(picFile(Three[1])));
    EXPECT_EQ(shownGoal(), Three[1]);

    // No goals at all: nothing to choose for.
    storeGoals({});
    f02().Tab_158();
    EXPECT_EQ(page(), PictureGallery);
    EXPECT_FALSE(gallery().XpB64->isEnabled());
}

TEST_F(Declaring, AFailedChoiceIsReportedAndTheWalkStaysOnTheGoal)
{
    room().XpB58_Click();
    ASSERT_TRUE(QDir().mkpath(picFile(Three[0]) + "/x"));   // a folder where the file goes
    test().dialogs().answerOk();
    choose(2);
    ASSERT_EQ(test().dialogs().boxes().size(), 1u);
    EXPECT_EQ(test().dialogs().boxes()[0].text, goals::Declaring::PictureSaveFailedText);
    EXPECT_EQ(test().dialogs().boxes()[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(page(), PictureGallery);
    EXPECT_EQ(room().Pic_Goal_Index, 0);
}

TEST_F(Declaring, ThePictureChosenIsTheOneTheReminderShows)
{
    storeGoals({"1. Дом у моря"});
    state().Remind_Pic = true;
    room().XpB58_Click();
    choose(3);   // "Сад.png"
    ASSERT_EQ(page(), WeekIntro);

    state().Remind_Delay = 600;
    state().Remind_Count = 0;
    test().random().values = {0.5, 0.0};
    app::Reminders &reminders = program().f00().reminders();
    for (int i = 0; i <= 600; ++i)
        reminders.Timer2_Timer();
    ASSERT_EQ(reminders.phase(), app::Reminders::Phase::Showing);
    const QLabel *image2 = f02().findChild<QLabel *>("Image2");
    ASSERT_FALSE(image2->isHidden());
    EXPECT_EQ(QColor(image2->pixmap().toImage().pixel(0, 0)), QColor(Qt::green));
}
