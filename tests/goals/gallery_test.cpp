// The gallery of page 11 over the shared Pictures folder: its index, the add,
// the delete and the large view.
#include "core/text_coder.h"
#include "goals/pictures_fixture.h"
#include "platform/caption_button.h"

#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include <unistd.h>

namespace {

using goals::Gallery;
using platform::MessageIcon;

// Pictures are counted from 1 and slot 0 stays empty, so a Pic_Count of 5 means slots 1 to 5. The
// copy leaves out slot 0 and whatever follows the last picture.
std::vector<QString> held(const core::RunState &state)
{
    return std::vector<QString>(state.Pic_Names.begin() + 1, state.Pic_Names.begin() + 1 + state.Pic_Count);
}

} // namespace

TEST_F(PicturesTest, TheIndexHoldsThePlainFilesByNameAndAtMostAThousand)
{
    // Six files go in and five are indexed: the name starting with a dot is left out. Case does
    // not affect the order, so "a2.PNG" stands between "A.png" and "b.png", and Cyrillic names
    // follow the Latin ones.
    for (const char *name : {"b.png", "A.png", "в.png", "Б.png", "a2.PNG", ".скрытая.png"})
        addPicture(QString::fromUtf8(name), Qt::red);
    ASSERT_TRUE(QDir().mkpath(pictures() + "/Папка"));
    gallery().Load_Pictures();
    EXPECT_EQ(held(state()), (std::vector<QString>{"A.png", "a2.PNG", "b.png", "Б.png", "в.png"}));
    EXPECT_EQ(state().Pic_Names[0], QString());
    EXPECT_EQ(state().Pic_Names[6], QString());
    // The bar runs from 1 to the number of pictures, so its value is directly the slot in
    // Pic_Names.
    EXPECT_EQ(gallery().HScroll1->minimum(), 1);
    EXPECT_EQ(gallery().HScroll1->maximum(), 5);

    fillPictures(1001);
    gallery().Load_Pictures();
    EXPECT_EQ(state().Pic_Count, 1000);
    EXPECT_EQ(state().Pic_Names[1], "A.png");
    // The earlier files are still there. "A.png", "a2.PNG" and "b.png" take slots 1 to 3 and
    // "n0000.png" slot 4, so slot 1000 holds number 996.
    EXPECT_EQ(state().Pic_Names[1000], "n0996.png");   // "Б.png" and "в.png" sort after the Latin names
    EXPECT_EQ(gallery().HScroll1->maximum(), 1000);

    // An empty folder and a missing one: no pictures, blank boxes, the scroll bar still from 1.
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "empty");
        QDir(pictures()).removeRecursively();
        if (!missing) {
            ASSERT_TRUE(QDir().mkpath(pictures()));
        }
        // The first pass follows an index of a thousand names, so slot 1 is empty only if the old
        // names are cleared as well as the count.
        gallery().Load_Pictures();
        EXPECT_EQ(state().Pic_Count, 0);
        EXPECT_EQ(state().Pic_Names[1], QString());
        EXPECT_EQ(gallery().HScroll1->minimum(), 1);
        // The bar stands at 1 even with no pictures, so its value alone does not prove that there
        // is a picture; Pic_Count has to be looked at.
        EXPECT_EQ(gallery().HScroll1->value(), 1);
        EXPECT_FALSE(gallery().Image14->hasPicture());
        EXPECT_FALSE(gallery().Image15->hasPicture());
        EXPECT_EQ(gallery().shownName(), QString());
    }
}

TEST_F(PicturesTest, ScrollingShowsEachPictureAndBlanksOneThatCannotBeShown)
{
    addPicture("1 красная.png", Qt::red);
    addPicture("2 зелёная.png", Qt::green);
    // The index goes by file name and not by content, so the damaged file still takes slot 3 and
    // the blue picture is fourth.
    putBytes(pictures() + "/3 битая.png", "not a picture");
    addPicture("4 синяя.png", Qt::blue);
    gallery().Load_Pictures();
    // If the bar already stands at 1, setting it to 1 sends no change signal in Qt, so the handler
    // is called directly before the first step.
    gallery().HScroll1_Change();
    // An invalid QColor stands for a box without a picture. Step 3 comes straight after green, so
    // a box that merely kept its old picture would fail.
    const std::pair<int, QColor> steps[] = {{1, Qt::red}, {2, Qt::green}, {3, QColor()}, {4, Qt::blue}};
    for (const auto &[value, colour] : steps) {
        gallery().HScroll1->setValue(value);
        EXPECT_EQ(colourOf(gallery().Image14), colour) << value;
        EXPECT_EQ(colourOf(gallery().Image15), colour) << value;
    }
    // A picture gone from the folder is not left showing either.
    gallery().HScroll1->setValue(1);
    // The index is not loaded again, so slot 2 still names the deleted file. The box must go blank
    // and not keep the red picture of slot 1.
    QFile::remove(pictures() + "/2 зелёная.png");
    gallery().HScroll1->setValue(2);
    EXPECT_FALSE(gallery().Image14->hasPicture());
}

TEST_F(PicturesTest, AddingAPictureCopiesItWholeOrLeavesTheGalleryAsItWas)
{
    QTemporaryDir outside;
    const QString source = outside.path();
    struct Case {
        const char *name;
        std::function<QString()> prepare;   // the path the dialog answers; "" cancels
        QString message;                     // "" none
        QString selected;                    // the picture shown afterwards
        std::vector<QString> after;          // the gallery afterwards
    };
    // Blue differs from the red and green pictures already in the gallery, so the colour shown
    // tells a new copy from an old picture.
    const QByteArray blue = png(Qt::blue);
    auto outsideFile = [&](const QString &name, const QByteArray &bytes) {
        putBytes(source + '/' + name, bytes);
        return source + '/' + name;
    };
    const std::vector<QString> two = {"Дом.png", "Сад.png"};
    // A refused or cancelled add keeps "Дом.png" selected, the picture at slot 1. An accepted one
    // selects the added picture, wherever it sorts: "a\b.png" comes first, "Море.png" between the
    // other two.
    const Case cases[] = {
        {"new", [&] { return outsideFile("Море.png", blue); }, "", "Море.png", {"Дом.png", "Море.png", "Сад.png"}},
        {"same name", [&] { return outsideFile("Дом.png", blue); }, "", "Дом.png", two},
        {"a backslash is part of a name", [&] { return outsideFile("a\\b.png", blue); }, "", "a\\b.png",
         {"a\\b.png", "Дом.png", "Сад.png"}},
        {"the target is a folder",
         [&] {
             QDir().mkpath(pictures() + "/Поле.png");
             return outsideFile("Поле.png", blue);
         },
         Gallery::CopyFailedText, "Дом.png", two},
        {"a metafile", [&] { return outsideFile("Схема.wmf", QByteArray("\xD7\xCD\xC6\x9A\0\0", 6)); },
         Gallery::NotAPictureText, "Дом.png", two},
        {"a name Windows-1251 cannot hold", [&] { return outsideFile("日本.png", blue); }, Gallery::UnstorableNameText,
         "Дом.png", two},
        {"cancel", [&] { return QString(); }, "", "Дом.png", two},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(pictures()).removeRecursively();
        QDir().mkpath(pictures());
        addPicture("Дом.png", Qt::red);
        addPicture("Сад.png", Qt::green);
        // "Сад.png" takes no part in any case, so its bytes must be the same after each of them.
        const QByteArray garden = fileBytes(pictures() + "/Сад.png");
        gallery().Load_Pictures();
        gallery().HScroll1->setValue(1);
        test().dialogs().clear();

        // The path is prepared only now, after the gallery was rebuilt and indexed. The folder
        // "Поле.png" made by one case would otherwise be removed with the old gallery.
        test().dialogs().answerFile(c.prepare());
        if (!c.message.isEmpty())
            test().dialogs().answerOk();
        gallery().Command1->click();

        EXPECT_TRUE(test().dialogs().allAnswersUsed());
        // The file dialog is recorded as a box too, so a silent add leaves one box and a reported
        // failure two.
        ASSERT_EQ(test().dialogs().boxes().size(), c.message.isEmpty() ? 1u : 2u);
        EXPECT_EQ(test().dialogs().boxes()[0].text, Gallery::AddTitle);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(test().dialogs().boxes()[1].text, c.message);
            EXPECT_EQ(test().dialogs().boxes()[1].icon, MessageIcon::Critical);
        }
        std::vector<QString> files;
        // This list is read from the disk in the order the index uses, so the folder and the index
        // are checked separately against the same names. The folder "Поле.png" is not a file and
        // does not appear.
        for (const QString &name : QDir(pictures()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
            files.push_back(name);
        EXPECT_EQ(files, c.after);
        EXPECT_EQ(held(state()), c.after);
        EXPECT_EQ(gallery().shownName(), c.selected);
        EXPECT_EQ(fileBytes(pictures() + "/Сад.png"), garden);
        // The "same name" case also ends on "Дом.png" and is passed over here;
        // AddingTheSameNameShowsTheNewPicture checks its colour.
        if (c.message.isEmpty() && c.selected != "Дом.png") {
            EXPECT_EQ(colourOf(gallery().Image14), QColor(Qt::blue));
        }
    }
}

TEST_F(PicturesTest, AFileOfTheGalleryOrOfAFolderBelowItIsNotAdded)
{
    QTemporaryDir outside;
    const QString elsewhere = outside.path();
    // The sibling folders stand beside Pictures and their names begin with the same letters, so
    // comparing the start of the path without a separator would wrongly take them for the gallery.
    const QString home = QFileInfo(pictures()).absolutePath();
    struct Case {
        const char *name;
        QString path;   // the path the dialog answers
        bool inGallery;
    };
    // A file counts as the gallery's if its path lies in Pictures or if it leads there once ".."
    // and links are resolved. Both are needed: "ссылка.png" lies outside and points in,
    // "чужая.png" lies inside and points out.
    const Case cases[] = {
        {"directly in Pictures", pictures() + "/Сад.png", true},
        {"in Pictures/sub", pictures() + "/sub/Луг.png", true},
        {"in Pictures/sub/sub2", pictures() + "/sub/sub2/Луг.png", true},
        {"through ..", pictures() + "/sub/../../Pictures/sub/Луг.png", true},
        {"through a link to the folder", elsewhere + "/галерея/sub/Луг.png", true},
        {"a link elsewhere to a picture of the gallery", elsewhere + "/ссылка.png", true},
        {"a link in the gallery to a picture elsewhere", pictures() + "/sub/чужая.png", true},
        {"in a sibling PicturesOld", home + "/PicturesOld/Луг.png", false},
        {"in a sibling Pictures2", home + "/Pictures2/Луг.png", false},
        {"elsewhere", elsewhere + "/Луг.png", false},
    };
    const QByteArray blue = png(Qt::blue);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(pictures()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(pictures() + "/sub/sub2"));
        addPicture("Дом.png", Qt::red);
        addPicture("Сад.png", Qt::green);
        // Every folder a case names gets its own "Луг.png", but Pictures itself gets none, so a
        // copy into the gallery is seen as a new name.
        for (const QString &folder : {pictures() + "/sub", pictures() + "/sub/sub2", home + "/PicturesOld",
                                      home + "/Pictures2", elsewhere}) {
            ASSERT_TRUE(QDir().mkpath(folder));
            putBytes(folder + "/Луг.png", blue);
        }
        // The links are made after the files and folders they point to. QFile::link does not
        // replace an existing name, so each pass needs the old links gone.
        QFile::link(pictures(), elsewhere + "/галерея");
        QFile::link(pictures() + "/Сад.png", elsewhere + "/ссылка.png");
        QFile::link(elsewhere + "/Луг.png", pictures() + "/sub/чужая.png");
        gallery().Load_Pictures();
        gallery().HScroll1->setValue(1);
        // The contents are taken before the click, and only a file from outside may add one entry.
        // An unwanted copy or a changed picture would make the maps differ.
        std::map<QString, QByteArray> expected = picturesContents();
        if (!c.inGallery)
            expected["Луг.png"] = blue;
        test().dialogs().clear();

        test().dialogs().answerFile(c.path);
        gallery().Command1->click();

        EXPECT_TRUE(test().dialogs().allAnswersUsed());
        EXPECT_EQ(test().dialogs().boxes().size(), 1u);   // the file dialog, nothing said
        EXPECT_EQ(picturesContents(), expected);
        if (c.inGallery) {
            EXPECT_EQ(held(state()), (std::vector<QString>{"Дом.png", "Сад.png"}));
            EXPECT_EQ(gallery().shownName(), "Дом.png");
        } else {
            // "Луг.png" sorts between the two old pictures, so the selection has to move from slot
            // 1 to slot 2.
            EXPECT_EQ(held(state()), (std::vector<QString>{"Дом.png", "Луг.png", "Сад.png"}));
            EXPECT_EQ(gallery().shownName(), "Луг.png");
            EXPECT_EQ(colourOf(gallery().Image14), QColor(Qt::blue));
        }
        // The two links outside are removed by hand for the next pass; the one under Pictures/sub
        // goes when the gallery is rebuilt.
        QFile::remove(elsewhere + "/галерея");
        QFile::remove(elsewhere + "/ссылка.png");
    }
    // These folders lie beside the gallery and not in the temporary folder, which removes itself,
    // so they are cleared here.
    QDir(home + "/PicturesOld").removeRecursively();
    QDir(home + "/Pictures2").removeRecursively();
}

TEST_F(PicturesTest, AddingTheSameNameShowsTheNewPicture)
{
    addPicture("Дом.png", Qt::red);
    gallery().Load_Pictures();
    // The red picture is drawn first. The replacement keeps slot 1, so the bar does not move, and
    // the box has to be drawn again without a change of value.
    gallery().HScroll1_Change();
    QTemporaryDir outside;
    putBytes(outside.path() + "/Дом.png", png(Qt::blue));
    test().dialogs().answerFile(outside.path() + "/Дом.png");
    gallery().Command1_Click();
    EXPECT_EQ(fileBytes(pictures() + "/Дом.png"), png(Qt::blue));
    EXPECT_EQ(colourOf(gallery().Image14), QColor(Qt::blue));
}

TEST_F(PicturesTest, APictureTheGalleryWouldNotShowIsNotCopiedIn)
{
    QTemporaryDir outside;
    struct Case {
        const char *name;
        int held;      // the files "n0000.png", ... in the gallery
        QString added;
        bool copied;
    };
    // The index holds the first thousand names; a copy is made only when it
    // holds one more afterwards than without an old picture of that name.
    const Case cases[] = {
        {"a new name into a full gallery", 1000, "Яблоня.png", false},
        {"a new name that would sort first", 1000, "A.png", false},
        {"a new name into a gallery of more than a thousand", 1001, "A.png", false},
        {"the name of a held picture of a full gallery", 1000, "n0500.png", true},
        {"the name of a held picture of more than a thousand", 1001, "n0999.png", true},
        {"the name of a picture past the thousand", 1001, "n1000.png", false},
        {"a new name into the last place", 999, "Яблоня.png", true},
        {"a hidden name the index does not list", 2, ".тайная.png", false},
    };
    const QByteArray blue = png(Qt::blue);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(pictures()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(pictures()));
        fillPictures(c.held);
        gallery().Load_Pictures();
        gallery().HScroll1->setValue(1);
        const int before = state().Pic_Count;
        const std::vector<QString> heldBefore = held(state());
        std::map<QString, QByteArray> expected = picturesContents();
        if (c.copied)
            expected[c.added] = blue;
        putBytes(outside.path() + '/' + c.added, blue);
        test().dialogs().clear();

        test().dialogs().answerFile(outside.path() + '/' + c.added);
        // A refusal brings a message that must be answered; an answer queued for a copied picture
        // would stay unused and fail the check below.
        if (!c.copied)
            test().dialogs().answerOk();
        gallery().Command1->click();

        EXPECT_TRUE(test().dialogs().allAnswersUsed());
        EXPECT_EQ(picturesContents(), expected);
        // Only a new name in a gallery below a thousand lengthens the bar: 999 becomes 1000.
        // Replacing a picture among 1000 leaves 1000, 1001 files are cut to 1000, and the refused
        // hidden name leaves 2.
        EXPECT_EQ(gallery().HScroll1->maximum(), std::min(c.held + (c.copied && c.held < 1000 ? 1 : 0), 1000));
        const auto &boxes = test().dialogs().boxes();
        EXPECT_EQ(boxes.size(), c.copied ? 1u : 2u);
        if (c.copied) {
            EXPECT_EQ(gallery().shownName(), c.added);
            EXPECT_EQ(colourOf(gallery().Image14), QColor(Qt::blue));
        } else {
            // A picture the index would not hold is refused with the same message as a copy that
            // fails on the disk.
            EXPECT_EQ(boxes.back().text, Gallery::CopyFailedText);
            EXPECT_EQ(boxes.back().icon, MessageIcon::Critical);
            EXPECT_EQ(state().Pic_Count, before);
            EXPECT_EQ(held(state()), heldBefore);
            EXPECT_EQ(gallery().HScroll1->value(), 1);
        }
    }
}

TEST_F(PicturesTest, AddingIntoAMissingGalleryFails)
{
    QTemporaryDir outside;
    putBytes(outside.path() + "/Яблоня.png", png(Qt::blue));
    QDir(pictures()).removeRecursively();
    gallery().Load_Pictures();
    test().dialogs().answerFile(outside.path() + "/Яблоня.png");
    test().dialogs().answerOk();
    gallery().Command1_Click();
    // The file dialog's own text is recorded first, so the message is the last one.
    EXPECT_EQ(test().dialogs().texts().last(), Gallery::CopyFailedText);
    // The add must not create the missing folder in order to make room for the copy.
    EXPECT_FALSE(QFileInfo::exists(pictures()));
}

TEST_F(PicturesTest, AReadOnlyGalleryKeepsItsPictures)
{
    // Root is not bound by the folder's permissions, so the copy would succeed and the test would
    // prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    addPicture("Дом.png", Qt::red);
    // The owner can still list the folder and read its files but cannot create, rename or remove
    // an entry in it.
    QFile::setPermissions(pictures(), QFile::ReadOwner | QFile::ExeOwner);
    QTemporaryDir outside;
    putBytes(outside.path() + "/Дом.png", png(Qt::blue));
    test().dialogs().answerFile(outside.path() + "/Дом.png");
    test().dialogs().answerOk();
    gallery().Command1_Click();
    // The write permission comes back before the checks, since the files in the folder could not
    // be removed afterwards without it.
    QFile::setPermissions(pictures(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(test().dialogs().texts().last(), Gallery::CopyFailedText);
    // A read-only folder does not stop writing into a file that already exists, so the red bytes
    // rule out a copy written straight over the old picture.
    EXPECT_EQ(fileBytes(pictures() + "/Дом.png"), png(Qt::red));
}

TEST_F(PicturesTest, DeletingTheShownPicture)
{
    // An empty gallery: nothing is asked and nothing goes.
    gallery().Load_Pictures();
    // XpB63[1] deletes and XpB63[0] opens the large view. No answer is queued, because an empty
    // gallery must not ask.
    gallery().XpB63[1]->click();
    EXPECT_TRUE(test().dialogs().boxes().empty());

    addPicture("1.png", Qt::red);
    addPicture("2.png", Qt::green);
    addPicture("3.png", Qt::blue);
    gallery().Load_Pictures();
    // Slot 3 is the last one, so after the delete the bar's old value would lie past the two
    // pictures that are left.
    gallery().HScroll1->setValue(3);

    test().dialogs().answerNo();
    gallery().XpB63[1]->click();
    EXPECT_TRUE(QFileInfo::exists(pictures() + "/3.png"));
    EXPECT_EQ(test().dialogs().boxes().back().text, Gallery::DeleteQuestion);
    EXPECT_EQ(test().dialogs().boxes().back().icon, MessageIcon::None);

    // One of several: the first picture is shown.
    test().dialogs().answerYes();
    gallery().XpB63[1]->click();
    EXPECT_FALSE(QFileInfo::exists(pictures() + "/3.png"));
    EXPECT_EQ(held(state()), (std::vector<QString>{"1.png", "2.png"}));
    // The selection goes back to slot 1, not to "2.png", the neighbour of the deleted picture.
    EXPECT_EQ(gallery().HScroll1->value(), 1);
    EXPECT_EQ(colourOf(gallery().Image14), QColor(Qt::red));

    // The only one: an empty gallery with blank boxes.
    QFile::remove(pictures() + "/2.png");
    // "2.png" was removed behind the gallery's back, so the index is loaded again to leave "1.png"
    // as the only picture before the next delete.
    gallery().Load_Pictures();
    test().dialogs().answerYes();
    gallery().XpB63[1]->click();
    EXPECT_EQ(state().Pic_Count, 0);
    EXPECT_TRUE(QDir(pictures()).isEmpty());
    EXPECT_FALSE(gallery().Image14->hasPicture());
    EXPECT_FALSE(gallery().Image15->hasPicture());
}

TEST_F(PicturesTest, TheLargeViewStandsInThePlaceOfTheGoals)
{
    addPicture("Дом.png", Qt::red);
    goals::Load_Pictures(program());   // as the start-up does
    storeGoals({"1. Дом у моря"});
    room().XpB58_Click();
    ASSERT_EQ(page(), goals::Page::PictureGallery);
    EXPECT_TRUE(gallery().Image15->isHidden());

    // The same button opens and closes the large view. List9 and XpB62 are hidden exactly while
    // Image15 shows, so every way of closing it must bring both back.
    gallery().XpB63[0]->click();
    EXPECT_FALSE(gallery().Image15->isHidden());
    EXPECT_TRUE(room().List9->isHidden());
    EXPECT_TRUE(room().XpB62->isHidden());
    EXPECT_EQ(colourOf(gallery().Image15), QColor(Qt::red));
    gallery().XpB63[0]->click();
    EXPECT_TRUE(gallery().Image15->isHidden());
    EXPECT_FALSE(room().List9->isHidden());
    EXPECT_FALSE(room().XpB62->isHidden());

    gallery().XpB63[0]->click();
    // A click on the large picture is the second way to close it and must restore the same widgets
    // as the button.
    emit gallery().Image15->clicked();
    EXPECT_TRUE(gallery().Image15->isHidden());
    EXPECT_FALSE(room().List9->isHidden());
    EXPECT_FALSE(room().XpB62->isHidden());

    // Without a picture the magnifier does nothing.
    QFile::remove(pictures() + "/Дом.png");
    // Loading again empties the index, so the button finds no picture and the large view stays
    // closed.
    gallery().Load_Pictures();
    gallery().XpB63[0]->click();
    EXPECT_TRUE(gallery().Image15->isHidden());
}

TEST(GoalPictureFile, TheNameRulesOfThePictureFile)
{
    EXPECT_EQ(goals::pictureFileName("1. Дом у моря"), core::Goal_Key("Дом у моря") + ".pic");
    // The first three characters are cut off, not everything up to the dot. "1. " goes whole, but
    // "12." leaves the space before the text, and that space is part of what the key is made from.
    EXPECT_EQ(goals::pictureFileName("12. Дом у моря"), core::Goal_Key(" Дом у моря") + ".pic");
    // Items of three characters or fewer have no text left after the cut and get an empty name, so
    // no picture file belongs to them.
    for (const char *item : {"", "1.", "1. "})
        EXPECT_EQ(goals::pictureFileName(QString::fromUtf8(item)), QString()) << item;

    // The name is kept as one Windows-1251 line and looked up in the Pictures folder. Line breaks,
    // slashes, the dot names and characters outside that encoding are therefore refused, while a
    // comma or a backslash is an ordinary character.
    const std::pair<const char *, bool> names[] = {
        {"Дом у моря.png", true}, {"Дом, море.jpg", true}, {"a\\b.png", true}, {"Ёлка.gif", true},
        {"", false},  {".", false}, {"..", false}, {"../x.png", false}, {"папка/x.png", false},
        {"a\nb.png", false}, {"a\rb.png", false}, {"日本.png", false},
    };
    for (const auto &[name, storable] : names)
        EXPECT_EQ(goals::isStorablePictureName(QString::fromUtf8(name)), storable) << name;
}
