/*
 * Checks the date picker from opening to result: showCalendar stores a target code, and choosing a
 * day uses that code to fill a field of the week or stage page, hide the matching button and, for
 * the period dates, update the saved settings. A pick also asks about clearing the plan when it
 * holds text. The picker is hidden along with the workspace and on a change of user. Tests call
 * the chosen-day handler directly or send Qt signals and events, and dialog answers must be queued
 * before the pick that raises the question.
 */
#include "core/settings.h"
#include "goals/calendar.h"
#include "goals/goals_fixture.h"
#include "goals/near_and_far_goals.h"
#include "goals/week.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWindow>

namespace {

// A one-digit day and month, so the expected texts also prove zero padding: "03.03.2008" for the
// period and "03.03.08" for a stage.
const QDate March3 = QDate(2008, 3, 3);

class DatePicker : public GoalsTest {
protected:
    void SetUp() override
    {
        GoalsTest::SetUp();
        // A user is made current before the settings are loaded, since the tests read settings.ini
        // from that user's folder.
        becomeUser("Мария");
        core::Load_Nastr(program());
        f02().resize(800, 600);
        f02().show();
    }

public:
    // Public because the case tables hold lambdas that take a DatePicker reference; a test class
    // derived from it could not reach protected members through such a reference.
    goals::Week &week() { return f02().week(); }
    goals::NearAndFarGoals &stages() { return f02().nearAndFarGoals(); }
    goals::Calendar &calendar() { return program().calendar(); }
    // Reads the file afresh at each call, so it shows what was really saved; index 2 holds the
    // period start and index 3 the period end.
    QStringList settingsLines()
    {
        return QString::fromLatin1(fileBytes(userDir("Мария") + "/settings.ini")).split("\r\n");
    }
};

TEST_F(DatePicker, APickFillsTheFieldOfTheCodeSetLast)
{
    struct Case {
        int code;
        // Field and button are looked up through functions when the check runs, after the user has
        // been entered again and the day picked.
        std::function<QString(DatePicker &)> field;
        std::function<QWidget *(DatePicker &)> button;
        const char *text;
        const char *periodStart;
        const char *periodEnd;
    };
    // Codes 7 to 9 step through the stage dates in threes: code 8 gives button 8 - 7 = 1 and text
    // (8 - 7) * 3 = 3. They leave both period dates empty.
    const Case cases[] = {
        {1, [](DatePicker &t) { return t.week().Label63->text(); }, [](DatePicker &t) { return t.week().XpB71; },
         "Дата: с 03.03.2008", "03.03.2008", ""},
        {2, [](DatePicker &t) { return t.week().Label64->text(); }, [](DatePicker &t) { return t.week().XpB72; },
         "по 03.03.2008", "", "03.03.2008"},
        {7, [](DatePicker &t) { return t.stages().stageText(0); }, [](DatePicker &t) { return t.stages().Cal1[0]; },
         "03.03.08", "", ""},
        {8, [](DatePicker &t) { return t.stages().stageText(3); }, [](DatePicker &t) { return t.stages().Cal1[1]; },
         "03.03.08", "", ""},
        {9, [](DatePicker &t) { return t.stages().stageText(6); }, [](DatePicker &t) { return t.stages().Cal1[2]; },
         "03.03.08", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // The empty period is saved before the user is entered again. Otherwise the start date
        // picked for code 1 would be loaded back and break the empty start expected for code 2.
        state().Period_Start.clear();
        state().Period_End.clear();
        ASSERT_TRUE(core::Save_Nastr(program()));
        becomeUser("Мария");   // every field empty, every button shown
        core::Load_Nastr(program());
        f02().showCalendar(c.code == 1 ? 2 : 1);   // an earlier code, replaced
        f02().showCalendar(c.code);
        EXPECT_TRUE(calendar().isVisible());
        calendar().Kal_DateChosen(March3);
        EXPECT_FALSE(calendar().isVisible());
        EXPECT_EQ(c.field(*this), QString::fromUtf8(c.text));
        EXPECT_TRUE(c.button(*this)->isHidden());
        EXPECT_EQ(state().Period_Start, c.periodStart);
        EXPECT_EQ(state().Period_End, c.periodEnd);
        const QStringList lines = settingsLines();
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines[2], c.periodStart);
        EXPECT_EQ(lines[3], c.periodEnd);
        EXPECT_EQ(f02().dateTargets().Kal_Target, c.code);   // kept after the pick
    }
    EXPECT_TRUE(test().dialogs().boxes().empty());   // the plan was empty: no question
}

TEST_F(DatePicker, APickOffersToClearAPlanThatHoldsText)
{
    week().setCellText(5, "Позвонить");
    // The answer is queued first, as the question comes up inside Kal_DateChosen.
    test().dialogs().answerNo();
    f02().showCalendar(1);
    calendar().Kal_DateChosen(March3);
    EXPECT_EQ(test().dialogs().texts(), QStringList{"Очистить список дел?"});
    EXPECT_EQ(week().cellText(5), "Позвонить");

    // A stage date asks as well; Yes empties the cells, the plan file stays.
    putBytes(userDir("Мария") + "/dela.ini", "saved\r\n");
    // The earlier No left cell 5 filled, so this pick asks again.
    test().dialogs().answerYes();
    f02().showCalendar(7);
    calendar().Kal_DateChosen(March3);
    EXPECT_FALSE(week().planHoldsText());
    EXPECT_EQ(stages().stageText(0), "03.03.08");
    EXPECT_EQ(fileBytes(userDir("Мария") + "/dela.ini"), "saved\r\n");

    // A code nobody has set does what every pick does, and no more.
    week().setCellText(0, "x");
    test().dialogs().answerNo();
    f02().showCalendar(4);
    calendar().Kal_DateChosen(March3);
    // Boxes add up over the whole test: one question each for the picks with codes 1, 7 and 4.
    EXPECT_EQ(test().dialogs().boxes().size(), 3u);
    EXPECT_FALSE(calendar().isVisible());
}

TEST_F(DatePicker, AClickOnADayOrEnterPicksMovingTheSelectionDoesNot)
{
    f02().showCalendar(1);
    EXPECT_EQ(calendar().Kal->selectedDate(), test().clock().date);   // opens on today
    EXPECT_EQ(calendar().windowTitle(), "Календарь");
    EXPECT_EQ(calendar().windowHandle()->transientParent(), f02().windowHandle());
    calendar().Kal->setFocus();
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    // The key goes to the view inside the calendar widget, which is what handles arrow keys; the
    // selection moves one day while the label stays without a date.
    QApplication::sendEvent(calendar().Kal->findChild<QAbstractItemView *>(), &right);
    EXPECT_EQ(calendar().Kal->selectedDate(), test().clock().date.addDays(1));
    EXPECT_EQ(week().Label63->text(), "Дата: с ");
    EXPECT_TRUE(calendar().isVisible());
    // The signal carries its own date, and the label must take that one although another day is
    // selected.
    emit calendar().Kal->activated(March3);
    EXPECT_EQ(week().Label63->text(), "Дата: с 03.03.2008");
}

TEST_F(DatePicker, ItGoesWithTheWorkspaceAndTheUserAndIsNeverMadeForThat)
{
    f02().hide();
    f02().show();
    becomeUser("Борис");
    // Asked by name, without going through calendar(), so the check itself does not touch the
    // picker.
    EXPECT_FALSE(program().isLoaded("Calendar"));

    f02().showCalendar(1);
    f02().hide();
    EXPECT_FALSE(calendar().isVisible());
    f02().show();
    // The picker is opened again before each event, since a picker already hidden would prove
    // nothing about the next one.
    f02().showCalendar(2);
    becomeUser("Мария");
    EXPECT_FALSE(calendar().isVisible());
    f02().showCalendar(2);
    f02().showMinimized();
    EXPECT_FALSE(calendar().isVisible());

    // Its close box changes nothing.
    f02().showNormal();
    f02().showCalendar(1);
    calendar().close();
    EXPECT_EQ(week().Label63->text(), "Дата: с ");
    EXPECT_TRUE(state().Period_Start.isEmpty());
}

TEST_F(DatePicker, TheFieldsOpenThePickerWithTheirCodes)
{
    struct Case {
        const char *name;
        std::function<void(DatePicker &)> press;
        int code;
    };
    const Case cases[] = {
        {"Label63", [](DatePicker &t) { emit t.week().Label63->clicked(); }, 1},
        {"XpB71", [](DatePicker &t) { t.week().XpB71->click(); }, 1},
        {"Label64", [](DatePicker &t) { emit t.week().Label64->clicked(); }, 2},
        {"XpB72", [](DatePicker &t) { t.week().XpB72->click(); }, 2},
        {"Cal1(1)", [](DatePicker &t) { t.stages().Cal1[1]->click(); }, 8},
        {"Text5(6)", [](DatePicker &t) {
             // Mouse events are sent to the viewport because that is the child widget on which a
             // Qt text edit receives them.
             QWidget *cell = t.stages().Text5[6]->viewport();
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), cell->mapToGlobal(QPointF(5, 5)),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), cell->mapToGlobal(QPointF(5, 5)),
                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(cell, &press);
             QApplication::sendEvent(cell, &release);
         }, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The code outlives a press, and neighbouring cases expect the same one, so it is zeroed
        // to prove that this press set it.
        f02().dateTargets().Kal_Target = 0;
        c.press(*this);
        EXPECT_EQ(f02().dateTargets().Kal_Target, c.code);
        EXPECT_TRUE(calendar().isVisible());
    }
    // A click on a cell that is no date opens nothing.
    calendar().hide();
    // Picker and code are both reset, so nothing left from the loop can affect the checks; cell 4
    // is not among the date cells 0, 3 and 6.
    f02().dateTargets().Kal_Target = 0;
    QWidget *cell = stages().Text5[4]->viewport();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), cell->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &release);
    EXPECT_EQ(f02().dateTargets().Kal_Target, 0);
    EXPECT_FALSE(calendar().isVisible());
}

} // namespace
