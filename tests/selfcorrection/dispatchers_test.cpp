// The self-analysis start page and the two button arrays of the self-analysis pages.
#include "workspace_fixture.h"

#include <QLayout>

#include <functional>
#include <vector>

namespace {

// No page has a negative number, so the tests can tell this mark from a real target; on meeting it
// they expect the page the button sits on.
constexpr int Stays = -1;

// The page where each member sits.
const std::vector<int> XpB74Sits = {
    18, 24, 25, 23, 22, 21, 20, 19, 17, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,   // 0 to 19
    37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 50, 50, 50, 50, 50, 50,   // 20 to 39
    51, 53, 54, 55, 55, 56, 57, 58, 60, 61, 62, 63, 64, 5, 6, 70,                     // 40 to 55
};
// The index is the member: member 24 is the fifth number of the second row, so it sits on page 46.
// A new member needs its page inserted at its own index, or the later ones shift.
const std::vector<int> XpB86Sits = {
    23, 22, 21, 20, 19, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 41,   // 0 to 19
    42, 43, 44, 46, 46, 47, 47, 48, 49, 53, 54, 55, 55, 56, 57, 58, 60, 61, 62, 63,   // 20 to 39
    64,                                                                               // 40
};

// A one-field type, so that a case below reads as an outcome; the page may also be Stays.
struct Effect {
    int page;   // the page afterwards
};

// The members with an effect of their own; every other member of XpB74 goes
// back to page 11 and every other member of XpB86 on to page 45.
Effect xpb74Effect(int member)
{
    // Some targets pair up with the page table. Member 34 on page 50 opens the table on page 51,
    // and member 40 on page 51 goes back to 50. Member 54 leads from page 6 to 5, and member 53
    // from page 5 on to 65.
    switch (member) {
    case 29: return {11};
    case 30: return {11};
    case 34: return {51};
    case 35: case 36: case 37: case 38: case 39:
        return {Stays};
    case 40: return {50};
    case 53: return {65};
    case 54: return {5};
    case 55: return {7};
    default: return {11};
    }
}

Effect xpb86Effect(int member)
{
    // Pages 46 and 47 hold two members each: 23 and 25 go on to page 48, while 24 and 26 add a row
    // and must leave the page as it is.
    switch (member) {
    case 23: return {48};
    case 24: return {Stays};
    case 25: return {48};
    case 26: return {Stays};
    case 27: case 28: return {50};
    default: return {45};
    }
}

} // namespace

TEST_F(Workspace, EveryMemberOfXpB74SitsOnItsPageAndActs)
{
    // Has to stop the test on a mismatch, since the loop below indexes the table by member and
    // would read past its end if the array grew.
    ASSERT_EQ(XpB74Sits.size(), size_t(selfcorrection::Dispatchers::XpB74Count));
    // The cleansing meditations 35 to 39 play recordings 1 to 5 of the program folder.
    QDir().mkpath(test().path("Audio"));
    // The plain file "audio" stands beside the folder "Audio", which needs a file system that
    // tells upper from lower case. Opening for writing creates the files, and they stay empty.
    for (const QString name : {"audio", "Audio/1.mp3", "Audio/2.mp3", "Audio/3.mp3", "Audio/4.mp3", "Audio/5.mp3"}) {
        QFile file(test().path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (int member = 0; member < selfcorrection::Dispatchers::XpB74Count; ++member) {
        SCOPED_TRACE(member);
        platform::CaptionButton *button = dispatchers().XpB74[member];
        const int sits = XpB74Sits[member];
        EXPECT_TRUE(f01().ATab->page(sits)->isAncestorOf(button));
        // The click before has usually left another page in front. Without this step a member that
        // stays would be measured against the wrong page.
        f01().ATab->setTab(sits);

        button->click();

        const Effect effect = xpb74Effect(member);
        // Member 36 has the effect Stays and sits on page 50, so 50 is expected; member 40 starts
        // on page 51 and is expected on 50.
        EXPECT_EQ(page(), effect.page == Stays ? sits : effect.page);
    }
    QStringList played;
    for (const auto &start : test().launcher().starts)
        played << start.arguments.join(' ');
    // Comparing the whole list also fails when a member outside 35 to 39 starts something. The
    // order holds because the loop clicks the members in ascending order.
    EXPECT_EQ(played, QStringList({test().path("Audio/1.mp3"), test().path("Audio/2.mp3"), test().path("Audio/3.mp3"),
                                   test().path("Audio/4.mp3"), test().path("Audio/5.mp3")}));
}

TEST_F(Workspace, EveryMemberOfXpB86SitsOnItsPageAndActs)
{
    ASSERT_EQ(XpB86Sits.size(), size_t(selfcorrection::Dispatchers::XpB86Count));
    for (int member = 0; member < selfcorrection::Dispatchers::XpB86Count; ++member) {
        SCOPED_TRACE(member);
        platform::CaptionButton *button = dispatchers().XpB86[member];
        const int sits = XpB86Sits[member];
        EXPECT_TRUE(f01().ATab->page(sits)->isAncestorOf(button));
        f01().ATab->setTab(sits);

        button->click();

        const Effect effect = xpb86Effect(member);
        EXPECT_EQ(page(), effect.page == Stays ? sits : effect.page);
    }
}

TEST_F(Workspace, CaptionsOfTheArraysSayWhatTheMembersDo)
{
    // Captions may carry blanks around the words as padding, which do not matter here. The
    // recordings' captions are compared untrimmed, so their text has to begin at the first
    // character.
    auto words = [](const platform::CaptionButton *button) { return button->caption().trimmed(); };
    for (int member : {0, 28, 29, 33, 52})
        EXPECT_EQ(words(dispatchers().XpB74[member]), "Возврат к началу работы с переживаниями") << member;
    EXPECT_EQ(words(dispatchers().XpB74[34]), "Показать таблицу");
    EXPECT_EQ(words(dispatchers().XpB74[40]), "Вернуться");
    for (int member : {53, 54, 55})
        EXPECT_EQ(words(dispatchers().XpB74[member]), "Назад") << member;
    for (int member = 35; member <= 39; ++member)
        EXPECT_TRUE(dispatchers().XpB74[member]->caption().startsWith("Аудионастрой (медитация)  \"")) << member;
    for (int member : {0, 22, 23, 25, 27, 28, 40})
        EXPECT_EQ(words(dispatchers().XpB86[member]), "Далее") << member;
    for (int member : {24, 26})
        EXPECT_EQ(words(dispatchers().XpB86[member]), "Добавить строку для записи") << member;
}

TEST_F(Workspace, EveryMemberIsLaidOutOnItsPage)
{
    // The room that owns a page lays out the members standing there: each is
    // an item of its page's layout or of a row in it, none is left over for a
    // later pass.
    std::function<bool(const QLayout *, QWidget *)> holds = [&holds](const QLayout *layout, QWidget *button) {
        // The null check in the condition makes a page without a layout count as not holding the
        // button.
        for (int i = 0; layout && i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->widget() == button || (item->layout() && holds(item->layout(), button)))
                return true;
        }
        return false;
    };
    auto laidOut = [&](platform::CaptionButton *button, int sits) {
        // A null button must be ruled out first: a spacer or a nested layout returns null from
        // widget(), so it would match and a missing member would pass as laid out.
        return button && holds(f01().pageLayout(sits), button);
    };
    for (int member = 0; member < selfcorrection::Dispatchers::XpB74Count; ++member)
        EXPECT_TRUE(laidOut(dispatchers().XpB74[member], XpB74Sits[member])) << "XpB74 " << member;
    for (int member = 0; member < selfcorrection::Dispatchers::XpB86Count; ++member)
        EXPECT_TRUE(laidOut(dispatchers().XpB86[member], XpB86Sits[member])) << "XpB86 " << member;
}

TEST_F(Workspace, OfTwoMembersThatActAlikeOnOnePageOneIsShown)
{
    // Page 55 holds two of each array's common member; every other member shows.
    for (int member = 0; member < selfcorrection::Dispatchers::XpB74Count; ++member)
        EXPECT_EQ(dispatchers().XpB74[member]->isHidden(), member == 44) << "XpB74 " << member;
    // isHidden() reports the button's own state, so it stays false for a shown member whose page
    // is not in front; isVisible() would not.
    for (int member = 0; member < selfcorrection::Dispatchers::XpB86Count; ++member)
        EXPECT_EQ(dispatchers().XpB86[member]->isHidden(), member == 32) << "XpB86 " << member;
    EXPECT_EQ(XpB74Sits[43], 55);
    EXPECT_EQ(XpB86Sits[31], 55);
}

TEST_F(Workspace, SelfAnalysisStartPageLeadsToEachStep)
{
    struct Case {
        int button;
        int page;
    };
    const Case cases[] = {
        {51, 12},
        {52, 13},
        {53, 15},
        {54, 16},
        {55, 45},
        {56, 46},
        {57, 47},
        {58, 48},
        {68, 50},
        {70, 12},   // "Теперь идем дальше": the first step
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        // The click leaves page 11, so each case has to begin by going back to it.
        f01().ATab->setTab(11);
        platform::CaptionButton *button = startPages().XpB[c.button];
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(f01().ATab->page(11)->isAncestorOf(button));
        button->click();
        EXPECT_EQ(page(), c.page);
    }
}
