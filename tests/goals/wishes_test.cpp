#include "core/text_coder.h"
#include "goals/goals_fixture.h"
#include "goals/main_goals.h"
#include "goals/numbered_list.h"
#include "goals/wishes.h"
#include "platform/caption_button.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

using goals::WishGrid;

// Builds one line of celi.ini: sphere, slot and encoded wish with commas between them, ended by CR
// LF. The numbers are not checked, so a test can also write a place that the pages never show,
// such as 0,0.
QByteArray record(int sphere, int slot, const QString &wish)
{
    return QByteArray::number(sphere) + ',' + QByteArray::number(slot) + ',' + core::Encode_Text(wish).toLatin1()
           + "\r\n";
}

class Wishes : public GoalsTest {
protected:
    goals::Wishes &room() { return f02().wishes(); }
    QStringList page4Items() { return f02().mainGoals().List1->items(); }
    QString celiPath(const QString &user) { return userDir(user) + "/celi.ini"; }
    // The wishes the user's celi.ini holds, as the room reads them.
    WishGrid stored(const QString &user) { return goals::wishesFromLines(fileLines(celiPath(user), 1000)); }

    void type(int slot, const QString &text) { room().Text[slot]->setText(text); }
    // Collects the four boxes in slot order; slots begin at 1, so slot 1 is the first item of the
    // list.
    QStringList boxes()
    {
        QStringList texts;
        for (int slot = 1; slot <= goals::SlotCount; ++slot)
            texts << room().Text[slot]->text();
        return texts;
    }
};

TEST_F(Wishes, TheFileKeepsEveryWishWhole)
{
    becomeUser("Мария");
    f02().XpB5_Click();   // reads celi.ini
    WishGrid grid;
    grid[1][1] = QStringLiteral("Купить дом, большой, у моря");
    grid[1][4] = QStringLiteral("\"Цитата\" и 'кавычки', и ещё запятая,");
    grid[3][2] = QStringLiteral("   ");   // blanks only are a wish
    grid[9][1] = QStringLiteral(" пробел в начале и в конце ");
    grid[11][4] = QStringLiteral("Последний");
    room().Sphere_Wishes = grid;
    ASSERT_TRUE(room().Save_Celi());
    room().Load_Celi();
    EXPECT_EQ(room().Sphere_Wishes, grid);

    const QList<QByteArray> lines = fileBytes(celiPath("Мария")).split('\n');
    ASSERT_EQ(lines.size(), 6);   // five records and the end after the last line end
    EXPECT_TRUE(lines[0].startsWith("1,1,"));
    EXPECT_TRUE(lines[2].startsWith("3,2,"));
    EXPECT_TRUE(lines[4].startsWith("11,4,"));
    EXPECT_TRUE(lines[4].endsWith("\r"));
}

TEST_F(Wishes, AGridWithoutWishesGivesAnEmptyFileAndNoFolderNoFile)
{
    becomeUser("Мария");
    putBytes(celiPath("Мария"), record(1, 1, "старое"));
    f02().XpB5_Click();
    room().Sphere_Wishes = WishGrid{};
    ASSERT_TRUE(room().Save_Celi());
    EXPECT_EQ(QFileInfo(celiPath("Мария")).size(), 0);

    state().User_Dir.clear();
    room().Load_Celi();
    EXPECT_EQ(room().Sphere_Wishes, WishGrid{});
    room().Sphere_Wishes[1][1] = QStringLiteral("без папки");
    EXPECT_FALSE(room().Save_Celi());
    EXPECT_EQ(QFileInfo(celiPath("Мария")).size(), 0);
}

TEST_F(Wishes, DamagedRecordsAreSkippedWithoutShiftingTheOthers)
{
    const QByteArray bytes = record(1, 1, "первое")
                             + "3,2\r\n"                     // too few fields
                             + record(2, 1, "второе")
                             + "12,1," + core::Encode_Text("вне сферы").toLatin1() + "\r\n"
                             + "1,5," + core::Encode_Text("вне ячейки").toLatin1() + "\r\n"
                             + "x,1," + core::Encode_Text("не число").toLatin1() + "\r\n"
                             + "1.5,2," + core::Encode_Text("дробь").toLatin1() + "\r\n"
                             + "-1,2," + core::Encode_Text("минус").toLatin1() + "\r\n"
                             + "4,,AAAA\r\n"                 // an empty field
                             + "\r\n"                        // an empty line
                             + "4,1,AAAA,лишнее\r\n"         // a field too many
                             + record(5, 3, "третье")
                             + "6,1,@@@@\r\n"                // not a code: the wish reads as none
                             + record(0, 0, "невидимое")     // read, never shown or written
                             + "7,2," + core::Encode_Text("оборванное").toLatin1().left(7);   // cut off
    becomeUser("Мария");
    putBytes(celiPath("Мария"), bytes);
    f02().XpB5_Click();
    WishGrid expected;
    expected[1][1] = QStringLiteral("первое");
    expected[2][1] = QStringLiteral("второе");
    expected[5][3] = QStringLiteral("третье");
    expected[0][0] = QStringLiteral("невидимое");
    EXPECT_EQ(room().Sphere_Wishes, expected);
    EXPECT_EQ(goals::numberedWishes(room().Sphere_Wishes), (QStringList{"1. первое", "2. второе", "3. третье"}));
}

TEST_F(Wishes, AnOversizedFileIsReadOnlyAsFarAsTheCap)
{
    becomeUser("Мария");
    QFile file(celiPath("Мария"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray line = record(2, 2, "много");
    for (int i = 0; i < 6 * 1024 * 1024 / line.size(); ++i)
        file.write(line);
    file.write(record(5, 1, "за пределом"));   // past the cap: not read
    file.close();
    f02().XpB5_Click();
    EXPECT_EQ(room().Sphere_Wishes[2][2], QStringLiteral("много"));
    EXPECT_EQ(room().Sphere_Wishes[5][1], QString());
}

TEST(WishesFile, SphereHeadingsDropPairsOfBlanks)
{
    // Blanks go two at a time. 24 are 12 pairs and vanish, while 9 are four pairs and one blank
    // that stays. A pair inside the text goes as well, which joins "славы," to the next word, and
    // the 39 blanks at the end leave one.
    const std::pair<QString, QString> cases[] = {
        {"1. Получаю конкретные материальные объекты" + QString(24, ' '),
         "1. Получаю конкретные материальные объекты"},
        {"2. Ищу новую работу или пути увеличения своих доходов" + QString(9, ' '),
         "2. Ищу новую работу или пути увеличения своих доходов "},
        {"8. Достигаю славы,  признания, власти" + QString(39, ' '), "8. Достигаю славы,признания, власти "},
        {"11. Что-то еще" + QString(86, ' '), "11. Что-то еще"},
    };
    for (const auto &[caption, heading] : cases)
        EXPECT_EQ(goals::sphereHeading(caption), heading);
}

TEST_F(Wishes, TheRoadThroughTheSpheresToTheNumberedList)
{
    becomeUser("Мария");
    f02().XpB15_Click();
    f02().XpB5_Click();
    ASSERT_EQ(page(), 2);

    room().sphereButtons[3]->click();
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(room().Cur_Sphere, 3);
    EXPECT_EQ(room().Label333->text(), QStringLiteral("3. Ищу спутника жизни "));
    type(2, QStringLiteral("Встретить своего человека"));
    room().XpB30->click();
    EXPECT_EQ(page(), 2);

    room().sphereButtons[9]->click();
    type(1, QStringLiteral("Бегать по утрам"));
    type(4, QStringLiteral("Спать восемь часов"));
    room().XpB34->click();   // on to sphere 10
    EXPECT_EQ(room().Cur_Sphere, 10);
    EXPECT_EQ(boxes(), (QStringList{"", "", "", ""}));
    room().XpB34->click();
    EXPECT_EQ(room().Cur_Sphere, 11);
    room().XpB34->click();   // after the last sphere: the choice of spheres
    EXPECT_EQ(page(), 2);

    room().XpB28->click();
    EXPECT_EQ(page(), 4);
    EXPECT_EQ(page4Items(), (QStringList{"1. Встретить своего человека", "2. Бегать по утрам",
                                         "3. Спать восемь часов"}));
    EXPECT_FALSE(f02().mainGoals().XpB35->isEnabled());
    EXPECT_FALSE(f02().mainGoals().XpB38->isEnabled());
    EXPECT_EQ(stored("Мария")[9][4], QStringLiteral("Спать восемь часов"));
}

TEST_F(Wishes, GoingOnWithoutWishesWritesAnEmptyFileAndStays)
{
    becomeUser("Мария");
    f02().XpB5_Click();
    test().dialogs().answerOk();
    room().XpB28->click();
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(test().dialogs().texts(),
              QStringList{"Невыбрано ни одной цели. Чтобы двигаться дальше Вам необходимо выбрать хотябы одну цель "
                          "в любом из 11 пунктов"});
    // The file is written before the page refuses to go on, so it exists and is empty.
    EXPECT_EQ(fileBytes(celiPath("Мария")), QByteArray());
}

TEST_F(Wishes, LeavingWithNoForgetsTheChangesAndWithYesKeepsThem)
{
    becomeUser("Мария");
    putBytes(celiPath("Мария"), record(4, 1, "старое"));
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "Yes" : "No");
        f02().XpB5_Click();
        room().sphereButtons[4]->click();
        EXPECT_EQ(room().Text[1]->text(), QStringLiteral("старое"));
        type(2, QStringLiteral("новое"));
        room().XpB30->click();
        test().dialogs().answerMessage(save ? platform::MessageAnswer::Yes : platform::MessageAnswer::No);
        room().XpB29->click();
        EXPECT_EQ(test().dialogs().boxes().back().text, QStringLiteral("Сохранить изменения на данной странице?"));
        EXPECT_EQ(page(), 0);
        EXPECT_EQ(room().Sphere_Wishes[4][2], save ? QStringLiteral("новое") : QString());
        EXPECT_EQ(stored("Мария")[4][2], save ? QStringLiteral("новое") : QString());
    }
}

TEST_F(Wishes, AnotherUsersWishesAreNeverShownOrSaved)
{
    becomeUser("Анна");
    putBytes(celiPath("Анна"), record(1, 1, "мечта Анны"));
    f02().XpB5_Click();
    room().sphereButtons[1]->click();
    ASSERT_EQ(room().Text[1]->text(), QStringLiteral("мечта Анны"));
    type(2, QStringLiteral("ещё не сохранено"));

    becomeUser("Борис");
    EXPECT_EQ(boxes(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(room().Sphere_Wishes, WishGrid{});
    EXPECT_EQ(room().Cur_Sphere, 0);
    EXPECT_TRUE(page4Items().isEmpty());

    // Whatever Boris does next saves nothing of Anna's.
    test().dialogs().answerOk();
    room().XpB28->click();
    EXPECT_EQ(fileBytes(celiPath("Борис")), QByteArray());
    f02().XpB5_Click();
    room().sphereButtons[1]->click();
    EXPECT_EQ(boxes(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(stored("Анна")[1][1], QStringLiteral("мечта Анны"));
}

} // namespace
