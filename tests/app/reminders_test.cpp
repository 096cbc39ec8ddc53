/*
 * Checks when a reminder of the user's main goals comes up, what it shows in the two workspaces
 * and when it goes away. ReminderRoom starts a program with a user; the tests write goal and
 * picture files, set the options and then call the timer methods by hand instead of waiting for
 * real time. Timer2_Timer counts Remind_Count up to Remind_Delay and then brings the reminder, and
 * Timer3_Timer counts its time on screen. Files, options and queued random values must be in place
 * before the tick that brings the reminder, because they are used there.
 */
#include "app/f00.h"
#include "app/reminders.h"
#include "core/text_coder.h"
#include "goals/f02.h"
#include "platform/page_control.h"
#include "platform/text_file.h"
#include "selfcorrection/f01.h"
#include "support/test_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using app::Reminders;

namespace {

// A started program whose current user has main goals, waiting for a reminder.
struct ReminderRoom {
    TestProgram test;
    QString userDir = test.path("UserData/Анна");

    ReminderRoom()
    {
        // EXPECT, because a fatal assertion cannot be used in a constructor. The user and the
        // counters are set after the start, so they replace whatever it left.
        EXPECT_TRUE(test.program().start());
        QDir().mkpath(userDir);
        QDir().mkpath(test.path("Pictures"));
        test.state().User_Name = "Анна";
        test.state().User_Dir = userDir;
        test.state().Remind_Delay = 600;
        test.state().Remind_Count = 0;
    }
    app::F00 &f00() { return test.program().f00(); }
    selfcorrection::F01 &f01() { return test.program().f01(); }
    goals::F02 &f02() { return test.program().f02(); }
    Reminders &reminders() { return f00().reminders(); }

    void writeGoals(const QStringList &goals)
    {
        QStringList lines;
        // An empty goal stays an empty line instead of being encoded, so tests can put gaps in the
        // file.
        for (const QString &goal : goals)
            lines << (goal.isEmpty() ? QString() : core::Encode_Text(goal));
        platform::writeLines(userDir + "/mainceli.ini", lines);
    }
    // Links a goal to a picture through a file named after the goal's key, with the picture's name
    // inside. mid(3) cuts off the number, so "1. Дом у моря" is keyed as "Дом у моря"; this fits
    // numbers of one digit. Without makeImage the .pic file is written and no image is made.
    void writePicture(const QString &goal, const QString &fileName, bool makeImage)
    {
        platform::writeLines(userDir + "/" + core::Goal_Key(goal.mid(3)) + ".pic", {fileName});
        if (makeImage) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            image.save(test.path("Pictures/" + fileName), "PNG");
        }
    }
    // Runs the wait up to the reminder: Remind_Delay + 1 ticks.
    void waitForReminder()
    {
        // Read before the loop, since the last tick draws a new Remind_Delay: with 600 the loop
        // must stop after 601 ticks and not follow the new value, such as 750.
        const int ticks = test.state().Remind_Delay + 1;
        for (int i = 0; i < ticks; ++i)
            reminders().Timer2_Timer();
    }
    static QLabel *label(QWidget &form, const char *name) { return form.findChild<QLabel *>(QLatin1String(name)); }
    QLabel *text44(QWidget &form) { return label(form, "Text44"); }
    // True only when both workspaces show it. isHidden tells the label's own state, so it works
    // while the windows themselves are not on screen.
    bool textShown() { return !text44(f01())->isHidden() && !text44(f02())->isHidden(); }
    bool pictureShown() { return !label(f01(), "Image13")->isHidden() && !label(f02(), "Image2")->isHidden(); }
    static QColor colour(QLabel *label) { return label->palette().color(QPalette::WindowText); }
    bool pagesHidden() { return f01().ATab->isHidden() && f02().ATab->isHidden(); }
};

} // namespace

TEST(Reminders, WhatIsShownAndForHowLong)
{
    struct Case {
        const char *name;
        bool text;
        bool picture;
        QStringList goals;
        const char *picFile;    // nullptr: no .pic file for the goal
        bool imageExists;
        bool expectText;
        bool expectPicture;
    };
    const QStringList two = {"1. Выучить Испанский", "2. Пробежать марафон"};
    // When both options are on, a picture that cannot be shown takes the text with it. For
    // "../secret.png" the image does exist, beside the Pictures folder, so it is the path that
    // gets refused and not a missing file.
    const Case cases[] = {
        {"text only", true, false, two, nullptr, false, true, false},
        {"picture only", false, true, {"1. Дом у моря"}, "house, sea.png", true, false, true},
        {"both", true, true, {"1. Дом у моря"}, "sea.png", true, true, true},
        {"picture without .pic", false, true, {"1. Дом у моря"}, nullptr, false, false, false},
        {"missing picture ends the text too", true, true, {"1. Дом у моря"}, "gone.png", false, false, false},
        {"a path in .pic is refused", true, true, {"1. Дом у моря"}, "../secret.png", true, false, false},
        {"both options off", false, false, two, nullptr, false, false, false},
        {"only empty lines", true, false, {"", ""}, nullptr, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReminderRoom room;
        room.test.state().Remind_Text = c.text;
        room.test.state().Remind_Pic = c.picture;
        room.writeGoals(c.goals);
        if (c.picFile)
            room.writePicture(c.goals.first(), QString::fromUtf8(c.picFile), c.imageExists);
        room.test.random().values = {0.5, 0.0};   // the next delay, then the goal drawn
        room.waitForReminder();

        const bool shown = c.expectText || c.expectPicture;
        EXPECT_EQ(room.textShown(), c.expectText);
        EXPECT_EQ(room.pictureShown(), c.expectPicture);
        // A picture takes the place of the pages, while a text alone leaves them in view.
        EXPECT_EQ(room.pagesHidden(), c.expectPicture);
        EXPECT_EQ(room.reminders().phase() == Reminders::Phase::Showing, shown);
        // The next delay is drawn even when nothing is shown: 600 + 300 x 0.5 = 750.
        EXPECT_EQ(room.test.state().Remind_Delay, 750);
        if (!shown) {
            EXPECT_EQ(room.test.state().Remind_Count, 0);   // no display time: the wait starts again
            continue;
        }
        // The wait does not count while the reminder is shown; it stays for 20 half seconds.
        for (int i = 0; i < 5; ++i)
            room.reminders().Timer2_Timer();
        // 19 ticks leave the reminder up; the single one after the checks is the twentieth and
        // removes it.
        for (int i = 0; i < 19; ++i)
            room.reminders().Timer3_Timer();
        EXPECT_EQ(room.textShown(), c.expectText);
        EXPECT_EQ(room.pictureShown(), c.expectPicture);
        room.reminders().Timer3_Timer();
        EXPECT_FALSE(room.textShown());
        EXPECT_FALSE(room.pictureShown());
        EXPECT_FALSE(room.pagesHidden());
        EXPECT_EQ(room.reminders().phase(), Reminders::Phase::Waiting);
        EXPECT_EQ(room.test.state().Remind_Count, 0);
        EXPECT_FALSE(room.f00().Timer3->isActive());
    }
}

TEST(Reminders, TheFirstComesOnTheTickAfterTheDelay)
{
    ReminderRoom room;
    room.test.state().Remind_Text = true;
    room.writeGoals({"1. Цель"});
    // 600 ticks only bring the count level with the delay; it takes the 601st to pass it.
    for (int i = 0; i < 600; ++i)
        room.reminders().Timer2_Timer();
    EXPECT_FALSE(room.textShown());
    EXPECT_EQ(room.test.state().Remind_Count, 600);
    room.test.random().values = {0.999};
    room.reminders().Timer2_Timer();
    EXPECT_TRUE(room.textShown());
    // 600 + 300 x 0.999 is 899.7, and the fraction is cut off.
    EXPECT_EQ(room.test.state().Remind_Delay, 899);
    EXPECT_TRUE(room.f00().Timer3->isActive());
}

// The empty line is skipped, and lines are parted by CR LF in lastText but by LF alone in the
// labels. The display ticks switch the colour, red on the first and blue on the second.
TEST(Reminders, TheListIsLowerCasedUnderItsHeadingAndBlinks)
{
    ReminderRoom room;
    room.test.state().Remind_Text = true;
    room.writeGoals({"1. Выучить Испанский", "", "2. Пробежать Марафон"});
    room.waitForReminder();
    EXPECT_EQ(room.reminders().lastText(), "Мои главные цели: \r\n1. выучить испанский\r\n2. пробежать марафон");
    EXPECT_EQ(room.text44(room.f01())->text(), "Мои главные цели: \n1. выучить испанский\n2. пробежать марафон");
    EXPECT_EQ(room.text44(room.f02())->text(), room.text44(room.f01())->text());
    room.reminders().Timer3_Timer();
    EXPECT_EQ(ReminderRoom::colour(room.text44(room.f01())), QColor(255, 0, 0));
    room.reminders().Timer3_Timer();
    EXPECT_EQ(ReminderRoom::colour(room.text44(room.f01())), QColor(0, 0, 255));
    EXPECT_EQ(ReminderRoom::colour(room.text44(room.f02())), ReminderRoom::colour(room.text44(room.f01())));
}

// The list is shown in lower case, but the picture's key must come from the stored spelling. With
// a single goal the draw can only pick that one, so no random values are queued.
TEST(Reminders, ThePictureKeyComesFromTheGoalAsStored)
{
    ReminderRoom room;
    room.test.state().Remind_Pic = true;
    room.writeGoals({"1. Дом У Моря"});
    room.writePicture("1. Дом У Моря", "sea.png", true);   // keyed on the capitals as typed
    room.waitForReminder();
    EXPECT_TRUE(room.pictureShown());
}

TEST(Reminders, NothingIsReadWithoutACurrentUser)
{
    ReminderRoom room;
    room.test.state().Remind_Text = true;
    room.writeGoals({"1. Цель"});
    room.test.state().User_Dir.clear();
    room.waitForReminder();
    EXPECT_FALSE(room.textShown());
    EXPECT_EQ(room.reminders().phase(), Reminders::Phase::Waiting);
}

// With 101 goals nothing is shown at all, rather than the first hundred.
TEST(Reminders, MoreThanAHundredGoalsEndTheReminder)
{
    ReminderRoom room;
    room.test.state().Remind_Text = true;
    QStringList goals;
    for (int i = 1; i <= 101; ++i)
        goals << QString("%1. Цель").arg(i);
    room.writeGoals(goals);
    room.waitForReminder();
    EXPECT_FALSE(room.textShown());
}

TEST(Reminders, AChangeOfUserTakesTheShownReminderAway)
{
    ReminderRoom room;
    room.test.state().Remind_Text = true;
    room.test.state().Remind_Pic = true;
    room.writeGoals({"1. Дом у моря"});
    room.writePicture("1. Дом у моря", "sea.png", true);
    room.waitForReminder();
    ASSERT_TRUE(room.textShown());
    // Five of the twenty ticks, so the reminder would still be up had the user not changed.
    for (int i = 0; i < 5; ++i)
        room.reminders().Timer3_Timer();
    room.test.state().User_Dir = room.test.path("UserData/Борис");
    room.test.program().notifyUserChanged();
    EXPECT_FALSE(room.textShown());
    EXPECT_FALSE(room.pictureShown());
    EXPECT_FALSE(room.pagesHidden());
    EXPECT_EQ(room.reminders().phase(), Reminders::Phase::Waiting);
    EXPECT_EQ(room.test.state().Remind_Count, 0);
    EXPECT_FALSE(room.f00().Timer3->isActive());
}

TEST(Reminders, TheGoalDrawStaysAmongTheGoalsForEveryValue)
{
    for (const int count : {1, 2, 5, 100}) {
        // 5 x 0.9999999 = 4.9999995 is cut to 4. At 1.0 the product is 5, one past the last goal,
        // and at 1.5 it is 7.5, so the index has to be held below the count.
        for (const double r : {0.0, 0.5, 0.9999999, 1.0, 1.5}) {
            const int index = Reminders::goalIndex(count, r);
            EXPECT_GE(index, 0) << count << " " << r;
            EXPECT_LT(index, count) << count << " " << r;
        }
    }
    EXPECT_EQ(Reminders::goalIndex(5, 0.0), 0);
    EXPECT_EQ(Reminders::goalIndex(5, 0.9999999), 4);

    // The generator at its top value shows the last goal's picture.
    ReminderRoom room;
    room.test.state().Remind_Pic = true;
    room.writeGoals({"1. Первая", "2. Вторая"});
    room.writePicture("2. Вторая", "second.png", true);
    // Only the second goal has a .pic file, so a picture on screen proves that index 1 was drawn.
    room.test.random().values = {0.5, 1.0};   // the next delay, then the goal
    room.waitForReminder();
    EXPECT_TRUE(room.pictureShown());
}

TEST(Reminders, ALineLongerThanAnyTheProgramWritesIsLeftOut)
{
    ReminderRoom room;
    room.test.state().Remind_Text = true;
    platform::writeLines(room.userDir + "/mainceli.ini",
                         {core::Encode_Text("1. Первая"), QString(5 * 1024 * 1024, 'Q'), core::Encode_Text("2. Вторая")});
    room.waitForReminder();
    // The damaged line is left out; what lies past the file's cap counts as absent.
    EXPECT_EQ(room.reminders().lastText(), "Мои главные цели: \r\n1. первая");
    EXPECT_EQ(room.text44(room.f01())->text().size(), QString("Мои главные цели: \n1. первая").size());
    EXPECT_TRUE(room.textShown());
    // The damaged file does not change the display time: the twentieth tick still ends it.
    for (int tick = 0; tick < 20; ++tick)
        room.reminders().Timer3_Timer();
    EXPECT_FALSE(room.textShown());
}

TEST(Reminders, AGoalsPictureFillsThePageAreaWithItsProportionsKept)
{
    // The first two share the ratio 4 to 3 at very different sizes, one wider than the 800-pixel
    // window and one tiny, and the third is upright.
    for (const QSize picture : {QSize(1600, 1200), QSize(40, 30), QSize(300, 900)}) {
        SCOPED_TRACE(std::to_string(picture.width()) + " x " + std::to_string(picture.height()));
        ReminderRoom room;
        room.test.state().Remind_Pic = true;
        room.writeGoals({"1. Цель"});
        room.writePicture("1. Цель", "goal.png", false);
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        ASSERT_TRUE(image.save(room.test.path("Pictures/goal.png"), "PNG"));
        room.f01().show();
        // The window is laid out before the reminder comes, so the label's area has its real size
        // when the picture is scaled.
        QCoreApplication::processEvents();
        room.waitForReminder();
        ASSERT_TRUE(room.pictureShown());
        QCoreApplication::processEvents();

        const QLabel *shown = ReminderRoom::label(room.f01(), "Image13");
        const QSize area = shown->size();
        const QSize size = shown->pixmap().size();
        EXPECT_TRUE(size.width() <= area.width() && size.height() <= area.height());
        // One pixel is allowed for rounding: a 4 to 3 picture 500 high would come to 667 wide, not
        // 666.67.
        EXPECT_TRUE(size.width() >= area.width() - 1 || size.height() >= area.height() - 1);   // it fills one way
        EXPECT_NEAR(double(size.width()) / size.height(), double(picture.width()) / picture.height(), 0.02);
    }
}

TEST(Reminders, TheListLiesOverThePagesWithoutMovingThem)
{
    ReminderRoom room;
    room.test.state().Remind_Text = true;
    room.writeGoals({"1. Первая", "2. Вторая", "3. Третья", "4. Четвёртая", "5. Пятая"});
    for (QWidget *window : {static_cast<QWidget *>(&room.f01()), static_cast<QWidget *>(&room.f02())}) {
        window->show();
    }
    QCoreApplication::processEvents();
    // Taken before the reminder, so that a list which pushed the pages down would show as a
    // changed rectangle.
    const QRect f01Pages = room.f01().ATab->geometry();
    const QRect f02Pages = room.f02().ATab->geometry();
    room.waitForReminder();
    QCoreApplication::processEvents();
    ASSERT_TRUE(room.textShown());
    EXPECT_EQ(room.f01().ATab->geometry(), f01Pages);
    EXPECT_EQ(room.f02().ATab->geometry(), f02Pages);
    EXPECT_TRUE(room.f01().ATab->isVisible());
    // The list shows all its lines at the top.
    QLabel *list = room.text44(room.f01());
    // heightForWidth is what the wrapped lines need at this width; a lower label would cut off the
    // last ones.
    EXPECT_GE(list->height(), list->heightForWidth(list->width()));
    EXPECT_EQ(list->y(), 0);
}

TEST(Reminders, BothWorkspacesShowTheSamePictureBesideTheirMenus)
{
    ReminderRoom room;
    const QLabel *f01Picture = ReminderRoom::label(room.f01(), "Image11");
    const QLabel *f02Picture = ReminderRoom::label(room.f02(), "Image11");
    // Checked first, since two empty pixmaps would also compare equal.
    ASSERT_FALSE(f01Picture->pixmap().isNull());
    EXPECT_EQ(f02Picture->pixmap().toImage(), f01Picture->pixmap().toImage());
}
