// Files of a fixed number of coded lines, and the names of per-text files.
#include "core/coded_lines.h"
#include "core/text_coder.h"
#include "platform/text_file.h"
#include "support/file_bytes.h"
#include "support/test_services.h"

#include <QFileInfo>

#include <gtest/gtest.h>

TEST(CodedLines, EachLineIsOneTextAndADamagedLineMovesNoOther)
{
    const QStringList lines = {core::Encode_Text("первая\r\nстрока"), "%%%not a code", "", core::Encode_Text("третья")};
    EXPECT_EQ(core::decodeLines(lines, 5), (QStringList{"первая\nстрока", "", "", "третья", ""}));
    EXPECT_EQ(core::decodeLines(lines, 2), (QStringList{"первая\nстрока", ""}));
    EXPECT_EQ(core::encodeLines({"a\nb"}), QStringList{core::Encode_Text("a\r\nb")});
}

TEST(CodedLines, TheKeyOfATextWithABreakIsTheKeyOfItsFileForm)
{
    // The box holds "\n"; the file name comes from the text as stored, with CR LF.
    EXPECT_EQ(core::perTextFileName("два\nслова", ".dat"), core::Goal_Key("два\r\nслова") + ".dat");
    EXPECT_NE(core::perTextFileName("два\nслова", ".dat"), core::Goal_Key("два\nслова") + ".dat");
}

TEST(CodedLines, AFileReadsAndSavesItsCountOfTextsForTheCurrentUserOnly)
{
    TestRuntime test;
    test.becomeUser("Анна");
    core::CodedLinesFile file(test.runtime(), "perezh.ini", 3);
    EXPECT_EQ(file.read(), (QStringList{"", "", ""}));   // no file yet
    ASSERT_TRUE(file.save({"раз", "два\nтри"}));
    const QString path = test.path("UserData/Анна/perezh.ini");
    EXPECT_EQ(fileLines(path, 4), (QStringList{core::Encode_Text("раз"), core::Encode_Text("два\r\nтри"), ""}));
    EXPECT_EQ(file.read(), (QStringList{"раз", "два\nтри", ""}));

    // Another user: nothing of Anna's is written for Boris before his file is read.
    test.becomeUser("Борис");
    EXPECT_FALSE(file.save({"раз"}));
    EXPECT_FALSE(QFileInfo::exists(test.path("UserData/Борис/perezh.ini")));

    // A text whose code would be longer than any line the readers take is refused, and said so.
    file.read();
    test.dialogs().answerOk();
    EXPECT_FALSE(file.save({QString(platform::MaxLineBytes, 'x')}));
    EXPECT_EQ(test.dialogs().boxes().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(test.path("UserData/Борис/perezh.ini")));
}

TEST(CodedLines, EachKindOfTextIsOneCodedLineAndComesBack)
{
    struct Case {
        const char *name;
        QString text;
        QString back;
    };
    const Case cases[] = {
        {"Cyrillic", "Проблема с работой", "Проблема с работой"},
        {"blanks only", "   ", "   "},
        {"a line break", "первая\nвторая", "первая\nвторая"},
        {"outside the code page", "знак 中 здесь", "знак ? здесь"},
        {"commas and quotes", "да, \"нет\", может быть", "да, \"нет\", может быть"},
        {"empty", "", ""},
    };
    TestRuntime test;
    test.becomeUser("Анна");
    core::CodedLinesFile file(test.runtime(), "lines.dat", 2);
    const QString path = test.path("UserData/Анна/lines.dat");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        file.read();
        ASSERT_TRUE(file.save({c.text, "вторая строка"}));
        const QString fileText = QString(c.text).replace("\n", "\r\n");
        EXPECT_EQ(fileBytes(path), (core::Encode_Text(fileText) + "\r\n" + core::Encode_Text("вторая строка") + "\r\n").toLatin1());
        EXPECT_EQ(file.read(), (QStringList{c.back, "вторая строка"}));
        // The file name made from the text is the one made from what comes back.
        EXPECT_EQ(core::perTextFileName(c.text, ".dat"), core::perTextFileName(c.back, ".dat"));
    }
}
