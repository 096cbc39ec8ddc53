// The hidden benefits of the main goals: the walk of page 17 with its file of
// five coded lines per goal, and the walk of page 18, which stores nothing.
#include "core/coded_lines.h"
#include "core/text_coder.h"
#include "goals/goal_benefits.h"
#include "goals/goals_fixture.h"
#include "goals/main_goals.h"
#include "goals/main_goals_file.h"
#include "platform/caption_button.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

using goals::GoalBenefits;

// The number is part of the goal's text, and benefitsFile() makes its key from the whole text. "2.
// Пробежать марафон" and "1. Пробежать марафон" therefore lead to different files.
const QStringList Two = {"1. Дом у моря", "2. Пробежать марафон"};
// The fourth text is empty and the fifth holds a line break: the first must keep its line, the
// second must not split one.
const QStringList Five = {"Привычка", "Страх, что не получится", "Жалко времени", "", "Что скажут\nдрузья"};

} // namespace

class HiddenBenefits : public GoalsTest {
protected:
    void SetUp() override
    {
        GoalsTest::SetUp();
        becomeUser("Мария");
        // becomeUser() has just made the folder this file goes into. The goals are read when a
        // page is opened, so a test can replace the file and open the page again.
        putBytes(goals::mainGoalsPath(user()), codedLines(Two));
    }
    QString user() { return userDir("Мария"); }
    GoalBenefits &room() { return f02().goalBenefits(); }
    QString benefitsFile(const QString &item) { return user() + '/' + core::Goal_Key(item) + ".15d"; }
    void type(const QStringList &texts)
    {
        // value(i) gives an empty string past the end of the list, so a single text fills the
        // first box and clears the other four.
        for (int i = 0; i < GoalBenefits::BenefitCount; ++i)
            room().Text23[i]->setPlainText(texts.value(i));
    }
    QStringList boxes()
    {
        QStringList texts;
        for (QPlainTextEdit *box : room().Text23)
            texts << box->toPlainText();
        return texts;
    }
    static QStringList empty() { return QStringList(GoalBenefits::BenefitCount, QString()); }
    QStringList folder() { return QDir(user()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(HiddenBenefits, BenefitsAreStoredPerGoalAndComeBack)
{
    f02().XpB79_Click();
    EXPECT_EQ(page(), goals::Page::InnerBlocks);
    room().XpB81->click();
    EXPECT_EQ(page(), goals::Page::GoalBenefits);
    EXPECT_EQ(room().Label102->text(), "Цель: 1. Дом у моря");
    EXPECT_TRUE(room().XpB84->isEnabled());
    EXPECT_EQ(boxes(), empty());

    type(Five);
    // Going to the next goal saves the five texts under the goal being left, then loads the second
    // goal, which has no file yet, hence the empty boxes. It is the last goal, so the button is
    // disabled.
    room().XpB84->click();
    EXPECT_EQ(boxes(), empty());
    EXPECT_EQ(room().Label102->text(), "Цель: 2. Пробежать марафон");
    EXPECT_FALSE(room().XpB84->isEnabled());
    QByteArray expected;
    for (const QString &line : core::encodeLines(Five))
        expected += line.toLatin1() + "\r\n";
    EXPECT_EQ(fileBytes(benefitsFile(Two[0])), expected);

    type({"Бегать скучно"});
    room().XpB83->click();
    EXPECT_EQ(page(), goals::Page::GoalsMenu);
    EXPECT_EQ(boxes(), empty());
    EXPECT_EQ(core::decodeLines(fileLines(benefitsFile(Two[1]), 5), 5),
              (QStringList{"Бегать скучно", "", "", "", ""}));

    // Back through page 16: the first goal's benefits again.
    f02().XpB79_Click();
    room().XpB81->click();
    EXPECT_EQ(boxes(), Five);
    room().XpB82->click();
    EXPECT_EQ(page(), goals::Page::BenefitsDecision);
    EXPECT_EQ(core::decodeLines(fileLines(benefitsFile(Two[0]), 5), 5), Five);
}

TEST_F(HiddenBenefits, ARenumberedGoalFindsNoneAndItsOldFileStays)
{
    room().XpB81_Click();
    room().XpB84_Click();
    type({"Выгода второй цели"});
    room().XpB83_Click();
    // Without this file the empty boxes below would prove nothing about renumbering.
    ASSERT_TRUE(QFile::exists(benefitsFile(Two[1])));

    putBytes(goals::mainGoalsPath(user()), codedLines({"1. Пробежать марафон", "2. Дом у моря"}));
    room().XpB81_Click();
    EXPECT_EQ(room().Label102->text(), "Цель: 1. Пробежать марафон");
    EXPECT_EQ(boxes(), empty());
    EXPECT_TRUE(QFile::exists(benefitsFile(Two[1])));
}

TEST_F(HiddenBenefits, DamagedShortAndLongFilesFillTheBoxesTheyCover)
{
    // Box i takes line i. "@@@" decodes to an empty text and still uses up its line, so "Вторая"
    // lands in the second box; of the seven lines in the long file the last two find no box.
    const std::pair<const char *, QByteArray> files[] = {
        {"short", core::Encode_Text("Одна").toLatin1() + "\r\n"},
        {"damaged line", "@@@\r\n" + core::Encode_Text("Вторая").toLatin1() + "\r\n"},
        {"long", QByteArray().append(core::Encode_Text("1").toLatin1() + "\r\n").repeated(7)},
    };
    const QStringList expected[] = {
        {"Одна", "", "", "", ""},
        {"", "Вторая", "", "", ""},
        {"1", "1", "1", "1", "1"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(files[i].first);
        putBytes(benefitsFile(Two[0]), files[i].second);
        // Opening the page rereads the file and replaces all five boxes: "Одна" from the first
        // case must be gone from the first box in the second.
        room().XpB81_Click();
        EXPECT_EQ(boxes(), expected[i]);
    }
}

TEST_F(HiddenBenefits, WithOneGoalThereIsNoNextGoal)
{
    putBytes(goals::mainGoalsPath(user()), codedLines({"1. Единственная"}));
    room().XpB81_Click();
    // The first goal is also the last, so the next button is off at once on both walks.
    EXPECT_FALSE(room().XpB84->isEnabled());
    f02().XpB80_Click();
    EXPECT_EQ(room().Label108->text(), "Цель: 1. Единственная");
    EXPECT_FALSE(room().XpB88->isEnabled());
}

TEST_F(HiddenBenefits, WithoutAGoalNothingIsWritten)
{
    // Main goals gone after page 16 was opened: the placeholder names no goal.
    f02().XpB79_Click();
    putBytes(goals::mainGoalsPath(user()), codedLines({}));
    room().XpB81->click();
    EXPECT_EQ(room().Label102->text(), GoalBenefits::NoGoalsCaption);
    EXPECT_FALSE(room().XpB84->isEnabled());
    const QStringList before = folder();
    type(Five);
    // With no goal there is no key to save under: the typed texts are dropped and the walk still
    // goes on to the decision page.
    room().XpB82->click();
    EXPECT_EQ(folder(), before);
    EXPECT_EQ(boxes(), empty());
    EXPECT_EQ(page(), goals::Page::BenefitsDecision);
    EXPECT_EQ(room().Label108->text(), GoalBenefits::NoGoalsCaption);
    EXPECT_FALSE(room().XpB88->isEnabled());
    room().XpB88->click();
    EXPECT_EQ(room().Label108->text(), GoalBenefits::NoGoalsCaption);

    // Without main goals, page 16 is not opened.
    f02().ATab->setTab(goals::Page::GoalsMenu);
    // The answer is queued before the click because the message box is answered inside the call;
    // TearDown() fails the test if an answer is left over.
    test().dialogs().answerOk();
    f02().XpB79_Click();
    EXPECT_EQ(page(), goals::Page::GoalsMenu);
    EXPECT_EQ(test().dialogs().texts(), QStringList{goals::MainGoals::NoMainGoalsMessage});
}

TEST_F(HiddenBenefits, AFailedWriteKeepsTheTextsThePageAndTheGoal)
{
    room().XpB81_Click();
    // The inner "x" keeps the folder from being empty, so it can be neither written as a file nor
    // removed as an empty folder. The page is opened first, so the load is over before the write
    // meets it.
    ASSERT_TRUE(QDir().mkpath(benefitsFile(Two[0]) + "/x"));   // a folder where the file goes
    type(Five);
    using Press = void (GoalBenefits::*)();
    // All three ways off the page save first. A failed save leaves the texts, the page and the
    // goal as they were, so the next press starts from the same state without retyping.
    for (Press press : {&GoalBenefits::XpB84_Click, &GoalBenefits::XpB82_Click, &GoalBenefits::XpB83_Click}) {
        test().dialogs().answerOk();
        (room().*press)();
        EXPECT_EQ(test().dialogs().boxes().back().text, GoalBenefits::SaveFailedText);
        EXPECT_EQ(test().dialogs().boxes().back().icon, platform::MessageIcon::Critical);
        EXPECT_EQ(boxes(), Five);
        EXPECT_EQ(page(), goals::Page::GoalBenefits);
        EXPECT_EQ(room().Label102->text(), "Цель: 1. Дом у моря");
    }
}

TEST_F(HiddenBenefits, TheDecisionPageWalksTheGoalsAndTouchesNoFile)
{
    const QStringList before = folder();
    f02().XpB80_Click();
    EXPECT_EQ(page(), goals::Page::BenefitsDecision);
    // The line of the encyclopedia link reads "Поможет и чтение Энциклопедии идеализаций".
    QStringList texts;
    // Each label is gathered as "name: text"; one without an object name gives an entry that
    // starts with ": ", which the second check relies on.
    for (const QLabel *label : f02().ATab->page(goals::Page::BenefitsDecision)->findChildren<QLabel *>())
        texts << label->objectName() + ": " + label->text();
    EXPECT_TRUE(texts.contains("Label30(15): Энциклопедии идеализаций")) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains(": Поможет и чтение")) << texts.join('\n').toStdString();
    EXPECT_EQ(room().Label108->text(), "Цель: 1. Дом у моря");
    EXPECT_TRUE(room().XpB88->isEnabled());
    room().XpB88->click();
    EXPECT_EQ(room().Label108->text(), "Цель: 2. Пробежать марафон");
    EXPECT_FALSE(room().XpB88->isEnabled());
    EXPECT_EQ(folder(), before);

    // Each exit leaves the page, so XpB80_Click() opens it again before the next one is tried.
    room().XpB86->click();
    EXPECT_EQ(page(), goals::Page::Declaring);
    f02().XpB80_Click();
    room().XpB85->click();
    EXPECT_EQ(page(), goals::Page::EditGoals);
    EXPECT_EQ(f02().mainGoals().Izm_Return, 10);
    f02().XpB80_Click();
    room().XpB87->click();
    EXPECT_EQ(page(), goals::Page::GoalsMenu);
}
