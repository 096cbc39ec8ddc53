/*
 * Checks how recordings and audiobooks are looked for, first in the program folder and then on the
 * mounted discs, and what is started or said as a result. The fixture builds these places from
 * temporary folders and replaces the mount table, the dialogs and the launcher with fakes, so
 * nothing is really played. Most searches are rows of one table: a row prepares files, queues
 * answers and makes a request, and one shared test body compares messages, started programs and
 * marker files. The mount table's parser, the place and name lookup and the chapter lists have
 * tests of their own.
 */
#include "core/audio.h"
#include "core/chapter_lists.h"
#include "core/runtime.h"
#include "support/file_bytes.h"
#include "support/no_file_growth.h"
#include "support/test_services.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using platform::MessageIcon;

namespace {

// Which disc is asked for depends on what is missing: the first for a recording, the second for
// Book1, the third for a chapter of Book2, the fourth for Book4.
const QString Disc1 = QStringLiteral("Вставьте DVD или CD диск №1 с программой и повторите попытку!");
const QString Disc2 = QStringLiteral("Вставьте DVD или CD диск №2 с программой и повторите попытку!");
const QString Disc3 = QStringLiteral("Вставьте DVD диск с программой или CD диск №3 и повторите попытку!");
const QString Disc4 = QStringLiteral("Вставьте DVD или CD диск №4 с программой и повторите попытку!");
const QString NoPlayer = QStringLiteral("Не найден вспомогательный файл для запуска аудио файлов. "
                                        "Попробуйте проинсталлировать программу ещё раз.");
// The question ends in a line break because each case adds a sentence with the space needed, such
// as 355 for Book1 or 660 for Book4.
const QString Question = QStringLiteral("Хотите ли Вы скопировать аудиокнигу на жесткий диск, "
                                        "чтобы в дальнейшем не зависеть от компакт диска?\r\n");

// The text that follows when the offer to copy is declined, naming the disc as "№4" and the folder
// as "Book4".
QString instructions(const QString &disc, const QString &folder)
{
    return QStringLiteral("Если в дальнейшем Вы захотите скопировать аудиокнигу на жесткий диск, то для этого Вам "
                          "необходимо сделать следующее: открыть в проводнике DVD или CD диск ")
           + disc + QStringLiteral(", зайти в папку '") + folder + QStringLiteral("' и запустить файл setup.exe");
}

// The path may still hold a placeholder such as {P}; the test body expands it later together with
// the rest of the text.
QString cannotStart(const QString &path)
{
    return QStringLiteral("Не удаётся запустить файл ") + path
           + QStringLiteral(". Возможно, он повреждён или не может работать в этой системе.");
}

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    putBytes(path, "x");
}

// A program folder and up to two discs, each a temporary folder mounted in
// the fake mount table. Paths in expectations are written with {P} for the
// program folder and {D} for the first disc, {E} for the second.
class DiscSearch : public ::testing::Test {
public:
    // Recordings are played by the file named audio in the program folder, so without it a request
    // for a track would end in the message about the missing player. It lies beside a folder named
    // Audio in some cases, which needs a file system that tells letter case apart.
    DiscSearch() { touch(test.path("audio")); }

    // The blank in the name is deliberate for the tests: each path on the first disc then shows
    // whether it reaches the player as one argument.
    QString disc() const { return discDir.path() + QStringLiteral("/My Disc"); }
    QString disc2() const { return discDir2.path(); }
    void mountDiscs()
    {
        // The sub-folder does not come with the temporary folder and has to exist before it is
        // mounted. The order of the two calls decides which disc is searched first.
        QDir().mkpath(disc());
        test.mounts().addDisc(disc());
        test.mounts().addDisc(disc2(), "udf");
    }
    QString expand(QString text) const
    {
        return text.replace("{P}", test.dir()).replace("{D}", disc()).replace("{E}", disc2());
    }
    // The programs started, each as "program arg ...".
    QStringList starts()
    {
        // A start is recorded even when the launcher is told to fail it. The bar between program
        // and argument keeps a path with blanks from looking like several arguments.
        QStringList list;
        for (const auto &start : test.launcher().starts)
            list << start.program + (start.arguments.isEmpty() ? "" : " | " + start.arguments.join(" | "));
        return list;
    }

    TestRuntime test;
    QTemporaryDir discDir;
    QTemporaryDir discDir2;
};

// One row of the search table. prepare runs after both discs are mounted, so it can put files on
// either, and request makes the call under test. A marker not named in markers is expected to be
// missing.
struct SearchCase {
    const char *name;
    std::function<void(DiscSearch &)> prepare;     // files, failures
    const char *answers;                            // one a box: Y(es), N(o), O(k)
    std::function<void(core::Runtime &)> request;
    QStringList boxes;                              // texts, {P}/{D}/{E} expanded
    QStringList starts;                             // "program | argument"
    QStringList markers;                            // "Book1.ini" ... written
};

// Lets a failing test be reported by the name of its row; without it the framework would have no
// readable form for the struct.
void PrintTo(const SearchCase &c, std::ostream *out) { *out << c.name; }

class DiscSearchCases : public DiscSearch, public ::testing::WithParamInterface<SearchCase> {};

} // namespace

TEST(MountTable, OpticalVolumesInTableOrderWithEscapesDecoded)
{
    // Blanks and other special characters in a mount point are written as a backslash and three
    // octal digits. In "DISC\0402" just 040 is the code, giving "DISC 2", while \134 is a
    // backslash and \011 a tab. "iso9660x" must not pass for iso9660, and the line without fields
    // is skipped. The result keeps the table's order, so sr1 comes before sr0.
    const QByteArray table = "sysfs /sys sysfs rw,nosuid 0 0\n"
                             "/dev/sda1 / ext4 rw,relatime 0 0\n"
                             "/dev/sr1 /media/user/AUDIO\\040DISC\\0402 iso9660 ro,nosuid 0 0\n"
                             "/dev/sr0 /mnt/dvd udf ro 0 0\n"
                             "/dev/loop0 /snap/core squashfs ro 0 0\n"
                             "/dev/sr2 /mnt/back\\134slash\\011tab iso9660 ro 0 0\n"
                             "garbage\n"
                             "/dev/sr3 /mnt/iso iso9660x ro 0 0";
    EXPECT_EQ(core::opticalMountPoints(table),
              QStringList({"/media/user/AUDIO DISC 2", "/mnt/dvd", "/mnt/back\\slash\ttab"}));
    EXPECT_TRUE(core::opticalMountPoints("").isEmpty());

    QByteArray many;
    // Of forty discs the first thirty are kept, numbered 0 to 29, so cd29 is the last.
    for (int i = 0; i < 40; ++i)
        many += "/dev/sr" + QByteArray::number(i) + " /mnt/cd" + QByteArray::number(i) + " iso9660 ro 0 0\n";
    const QStringList points = core::opticalMountPoints(many);
    ASSERT_EQ(points.size(), 30);
    EXPECT_EQ(points.last(), "/mnt/cd29");
}

TEST_F(DiscSearch, PlacesAreTheProgramFolderThenTheDiscsMountedNow)
{
    mountDiscs();
    core::Find_Drives(test.runtime());
    // A reference, so the checks after the second Find_Drives see the new contents. Places in use
    // end in a slash, and an empty string marks one that is not.
    const auto &places = test.state().Places;
    EXPECT_EQ(places[0], test.dir() + "/");
    EXPECT_EQ(places[1], disc() + "/");
    EXPECT_EQ(places[2], disc2() + "/");
    EXPECT_EQ(places[3], "");

    // The disc taken out, the table unreadable: the program folder alone.
    test.mounts().readable = false;
    core::Find_Drives(test.runtime());
    EXPECT_EQ(places[0], test.dir() + "/");
    EXPECT_EQ(places[1], "");
    EXPECT_EQ(places[2], "");
}

TEST_F(DiscSearch, NamesOnAPlaceMatchWithoutRegardToCase)
{
    touch(disc() + "/AUDIO/12.MP3");
    // Each part of the path is matched on disk regardless of case, and the result has the spelling
    // found there. The slash after the place may be missing. For 13.mp3 the folder is found as
    // AUDIO, but the file is not, so its name stays as it was asked for.
    EXPECT_EQ(core::Place_Path(disc() + "/", "Audio/12.mp3"), disc() + "/AUDIO/12.MP3");
    EXPECT_EQ(core::Place_Path(disc(), "Audio/12.mp3"), disc() + "/AUDIO/12.MP3");
    EXPECT_EQ(core::Place_Path(disc() + "/", "Audio/13.mp3"), disc() + "/AUDIO/13.mp3");
    // An unused place gives an empty path and not "Audio/12.mp3", which would be looked up
    // relative to the working folder.
    EXPECT_EQ(core::Place_Path("", "Audio/12.mp3"), "");
    EXPECT_TRUE(core::Test_File(disc() + "/AUDIO/12.MP3"));
    EXPECT_FALSE(core::Test_File(disc() + "/AUDIO"));   // a folder is no file
    EXPECT_FALSE(core::Test_File(""));
}

TEST_F(DiscSearch, EverySearchFindsADiscMountedSinceTheLast)
{
    // The table is read here without a disc. Nothing in the test reads it again, so Play_Track has
    // to do that itself to find the recording.
    core::Find_Drives(test.runtime());   // as at start-up: no disc
    touch(disc() + "/Audio/3.mp3");
    test.mounts().addDisc(disc());
    core::Play_Track(test.runtime(), 3);
    EXPECT_EQ(starts(), QStringList({expand("{P}/audio | {D}/Audio/3.mp3")}));
    EXPECT_TRUE(test.dialogs().boxes().empty());
}

TEST_P(DiscSearchCases, StartsMessagesAndMarkers)
{
    const SearchCase &c = GetParam();
    // The discs are mounted before prepare because its files go onto them, and the answers are
    // queued before the request because the boxes come during it.
    mountDiscs();
    c.prepare(*this);
    for (const char *a = c.answers; *a; ++a)
        test.dialogs().answerMessage(*a == 'Y' ? platform::MessageAnswer::Yes
                                     : *a == 'N' ? platform::MessageAnswer::No : platform::MessageAnswer::Ok);
    c.request(test.runtime());

    QStringList boxes;
    for (const QString &box : c.boxes)
        boxes << expand(box);
    // Texts and starts are compared as whole lists, so an extra box, a missing one or a different
    // order fails as well.
    EXPECT_EQ(test.dialogs().texts(), boxes);
    QStringList expected;
    for (const QString &start : c.starts)
        expected << expand(start);
    EXPECT_EQ(starts(), expected);
    for (const char *name : {"Book1.ini", "Book2.ini", "Book3.ini", "Book4.ini"}) {
        const bool written = c.markers.contains(name);
        // "<missing>" is what is expected of fileBytes for a file that is not there, so one
        // comparison covers both written and absent markers.
        EXPECT_EQ(fileBytes(test.path(name)), written ? QByteArray("YES\r\n") : QByteArray("<missing>")) << name;
    }
    // A leftover answer would mean that an expected box never came.
    EXPECT_TRUE(test.dialogs().allAnswersUsed());
}

namespace {

void track(core::Runtime &r, int n) { core::Play_Track(r, n); }

// A book found in the program folder starts at once. The same goes for a disc that also carries
// LUMIKET.EXE, and for a book whose marker, such as Book1.ini, exists already. Otherwise copying
// is offered and the marker written: Yes runs setup.exe instead of the player, while No shows the
// instructions and then starts the player.
const SearchCase Cases[] = {
    {"RecordingInBothPlacesPlaysTheProgramFolders",
     [](DiscSearch &s) { touch(s.test.path("Audio/12.mp3")); touch(s.disc() + "/Audio/12.mp3"); }, "",
     [](core::Runtime &r) { track(r, 12); }, {}, {"{P}/audio | {P}/Audio/12.mp3"}, {}},
    {"RecordingOnTheSecondDiscWithUpperCaseNames",
     [](DiscSearch &s) { touch(s.disc2() + "/AUDIO/19.MP3"); }, "",
     [](core::Runtime &r) { track(r, 19); }, {}, {"{P}/audio | {E}/AUDIO/19.MP3"}, {}},
    {"PathWithABlankIsOneArgument",
     [](DiscSearch &s) { touch(s.disc() + "/Audio/7.mp3"); }, "",
     [](core::Runtime &r) { track(r, 7); }, {}, {"{P}/audio | {D}/Audio/7.mp3"}, {}},
    {"NoRecordingAnywhereAsksForDisc1",
     [](DiscSearch &s) { QDir().mkpath(s.disc() + "/Audio/5.mp3"); }, "O",   // a folder, not a recording
     [](core::Runtime &r) { track(r, 5); }, {Disc1}, {}, {}},
    {"MissingPlayerIsReportedAndNothingElse",
     [](DiscSearch &s) { QFile::remove(s.test.path("audio")); touch(s.test.path("Audio/1.mp3")); }, "O",
     [](core::Runtime &r) { track(r, 1); }, {NoPlayer}, {}, {}},
    {"PlayerThatFailsToStartIsReported",
     [](DiscSearch &s) { touch(s.test.path("Audio/1.mp3")); s.test.launcher().programsStart = false; }, "O",
     [](core::Runtime &r) { track(r, 1); }, {cannotStart("{P}/audio")}, {"{P}/audio | {P}/Audio/1.mp3"}, {}},
    {"AudiobookInTheProgramFolderStartsWithoutAnOffer",
     [](DiscSearch &s) { touch(s.test.path("Book1/mp3book.exe")); touch(s.disc() + "/Book1/mp3book.exe"); }, "",
     core::Play_Book1, {}, {"{P}/Book1/mp3book.exe"}, {}},
    {"AudiobookOnTheProgramsOwnDiscStartsWithoutAnOffer",
     [](DiscSearch &s) { touch(s.disc() + "/BOOK4/MP3BOOK.EXE"); touch(s.disc() + "/LUMIKET.EXE"); }, "",
     core::Play_Book4, {}, {"{D}/BOOK4/MP3BOOK.EXE"}, {}},
    {"AudiobookOnAnotherDiscOffersYesRunsItsInstallerOnly",
     [](DiscSearch &s) { touch(s.disc() + "/Book1/mp3book.exe"); touch(s.disc() + "/Book1/setup.exe"); }, "Y",
     core::Play_Book1, {Question + "Для этого потребуется 355 Мб на жестком диске."},
     {"{D}/Book1/setup.exe"}, {"Book1.ini"}},
    {"AudiobookOfferDeclinedTellsHowAndStartsThePlayer",
     [](DiscSearch &s) { touch(s.disc() + "/Book4/mp3book.exe"); }, "NO",
     core::Play_Book4, {Question + "Для этого потребуется 660 Мб на жестком диске.", instructions("№4", "Book4")},
     {"{D}/Book4/mp3book.exe"}, {"Book4.ini"}},
    {"AudiobookOfferedBeforeStartsAtOnce",
     [](DiscSearch &s) { touch(s.disc() + "/Book1/mp3book.exe"); putBytes(s.test.path("Book1.ini"), "YES\r\n"); },
     "", core::Play_Book1, {}, {"{D}/Book1/mp3book.exe"}, {"Book1.ini"}},
    {"InstallerThatFailsCountsAsNotStarted",
     [](DiscSearch &s) {
         // setup.exe is not created; the launcher is told to fail that very path. The attempt is
         // still recorded, its error is shown, and the player starts after all, which explains the
         // two starts and the answers Yes and Ok.
         touch(s.disc() + "/Book1/mp3book.exe");
         s.test.launcher().failingPrograms << s.disc() + "/Book1/setup.exe";
     },
     "YO", core::Play_Book1,
     {Question + "Для этого потребуется 355 Мб на жестком диске.", cannotStart("{D}/Book1/setup.exe")},
     {"{D}/Book1/setup.exe", "{D}/Book1/mp3book.exe"}, {"Book1.ini"}},
    {"NoAudiobookAsksForItsDisc", [](DiscSearch &) {}, "O", core::Play_Book1, {Disc2}, {}, {}},
    {"NoAudiobook4AsksForDisc4", [](DiscSearch &) {}, "O", core::Play_Book4, {Disc4}, {}, {}},
    {"ChapterOnAnotherDiscOffersOnceThenPlays",
     [](DiscSearch &s) { touch(s.disc() + "/Book3/5. Завышенные ожидания 125%.mp3"); }, "NO",
     [](core::Runtime &r) {
         // The first call makes the offer and writes Book3.ini, the second finds the marker and
         // plays at once. The two queued answers are used up by the first call. The percent sign
         // in the name has to reach the player unchanged.
         core::Play_Chapter(r, "Book3", "5. Завышенные ожидания 125%.mp3");
         core::Play_Chapter(r, "Book3", "5. Завышенные ожидания 125%.mp3");
     },
     {Question + "Для этого потребуется 360 Мб на жестком диске.", instructions("№3", "Book3")},
     {"{P}/audio | {D}/Book3/5. Завышенные ожидания 125%.mp3",
      "{P}/audio | {D}/Book3/5. Завышенные ожидания 125%.mp3"},
     {"Book3.ini"}},
    {"ChapterInTheProgramFolderPlaysWithoutAnOffer",
     [](DiscSearch &s) { touch(s.test.path("Book2/Введение 100-120%.mp3")); }, "",
     [](core::Runtime &r) { core::Play_Chapter(r, "Book2", "Введение 100-120%.mp3"); }, {},
     {"{P}/audio | {P}/Book2/Введение 100-120%.mp3"}, {}},
    {"ChapterNowhereAsksForDisc3",
     [](DiscSearch &) {}, "O",
     [](core::Runtime &r) {
         // The one answer belongs to the missing chapter of Book2. A second box, for the folder
         // "Other", would show up in the list of texts.
         core::Play_Chapter(r, "Book2", "Введение 100-120%.mp3");
         core::Play_Chapter(r, "Other", "Введение 100-120%.mp3");   // no message for another folder
     },
     {Disc3}, {}, {}},
};

} // namespace

// The row names become parts of the test names, so they must be unique and made of letters and
// digits without blanks.
INSTANTIATE_TEST_SUITE_P(Audio, DiscSearchCases, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<SearchCase> &c) { return std::string(c.param.name); });

TEST_F(DiscSearch, MarkerThatCannotBeWrittenMeansNoOfferAndThePlayerStarts)
{
    mountDiscs();
    touch(disc() + "/Book2/1. Зачем нужна цель 105-125%.mp3");
    // One answer is enough, since the error about the marker is the single box expected and the
    // offer to copy does not follow it.
    test.dialogs().answerOk();
    {
        // The marker cannot be written while the guard lives. The chapter's file was made before
        // it, as creating that would fail too.
        NoFileGrowth fullDisk;
        core::Play_Chapter(test.runtime(), "Book2", "1. Зачем нужна цель 105-125%.mp3");
    }
    EXPECT_EQ(test.dialogs().texts(),
              QStringList({"Не удаётся записать файл " + test.path("Book2.ini")
                           + ". Проверьте, разрешена ли запись в папку программы."}));
    EXPECT_EQ(test.dialogs().boxes()[0].icon, MessageIcon::Critical);
    // The failed marker costs the listener nothing but the offer: the chapter plays, and no empty
    // Book2.ini stays behind to suppress the offer next time.
    EXPECT_EQ(starts(), QStringList({expand("{P}/audio | {D}/Book2/1. Зачем нужна цель 105-125%.mp3")}));
    EXPECT_FALSE(QFile::exists(test.path("Book2.ini")));
}

TEST_F(DiscSearch, MessagesCarryTheirIcons)
{
    test.dialogs().answerOk();
    // No disc is mounted yet, so this request ends in the message asking for one. The discs follow
    // for the audiobook, whose offer is declined and brings the question and the instructions.
    core::Play_Track(test.runtime(), 1);
    test.dialogs().answerNo();
    test.dialogs().answerOk();
    mountDiscs();
    touch(disc() + "/Book1/mp3book.exe");
    core::Play_Book1(test.runtime());
    const auto &boxes = test.dialogs().boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Critical);
    EXPECT_EQ(boxes[1].icon, MessageIcon::None);
    EXPECT_EQ(boxes[1].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(boxes[2].icon, MessageIcon::Information);
}

TEST(ChapterLists, CountsSpeedsAndLegalFileNames)
{
    // The two books write their speeds differently: Book2 as a range such as 100-120%, Book3 as
    // one number such as 105%. The pattern's groups therefore number two or one.
    const struct {
        int n;
        const char *folder;
        int count;
        const char *first;
        const char *last;
        const char *speed;   // the pattern of an item's speed
    } lists[] = {
        {1, "Book2", 31, "100-120%", "210-250%", " (\\d+)-(\\d+)%$"},
        {2, "Book3", 39, "105%", "275%", " (\\d+)%$"},
    };
    for (const auto &list : lists) {
        SCOPED_TRACE(list.n);
        const core::ChapterList chapters = core::Fill_Chapters(list.n);
        EXPECT_EQ(chapters.folder, list.folder);
        ASSERT_EQ(chapters.chapters.size(), list.count);
        EXPECT_TRUE(chapters.chapters.first().endsWith(QLatin1Char(' ') + QLatin1String(list.first)));
        EXPECT_TRUE(chapters.chapters.last().endsWith(QLatin1Char(' ') + QLatin1String(list.last)));
        // A set drops repeated names, so an equal size proves that each chapter title occurs once.
        EXPECT_EQ(QSet<QString>(chapters.chapters.begin(), chapters.chapters.end()).size(), list.count);
        const QRegularExpression speed(QString::fromLatin1(list.speed));
        // These characters are not allowed in Windows file names, and the titles serve as names of
        // recordings on the discs.
        const QRegularExpression illegal(QStringLiteral("[/\\\\:*?\"<>|]"));
        int previous = 0;
        for (const QString &item : chapters.chapters) {
            SCOPED_TRACE(item.toStdString());
            const QRegularExpressionMatch match = speed.match(item);
            // Stops before the captured numbers are used, as a title without a speed would give 0.
            ASSERT_TRUE(match.hasMatch());
            const int low = match.captured(1).toInt();
            // Neighbours may share a speed; a fall is what fails. For a range the lower number is
            // the one compared.
            EXPECT_GE(low, previous);   // rising through the book
            // True for the range pattern alone, which has a second group. In 100-120% the check is
            // 100 < 120.
            if (match.lastCapturedIndex() == 2) {
                EXPECT_LT(low, match.captured(2).toInt());
            }
            previous = low;
            EXPECT_FALSE(item.contains(illegal));
            // Windows drops a dot or blank at the end of a file name, so a title ending in one
            // would not match its file.
            EXPECT_FALSE(item.endsWith('.') || item.endsWith(' ') || item.startsWith(' '));
        }
    }
    // Numbers outside the two books, 0 below and 3 above, give an empty list instead of failing.
    EXPECT_EQ(core::Fill_Chapters(0).folder, "");
    EXPECT_TRUE(core::Fill_Chapters(3).chapters.isEmpty());
}
