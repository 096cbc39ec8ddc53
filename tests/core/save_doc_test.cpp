// The plain-text export of a page into the dated folder of the export folder.

#include "core/save_doc.h"
#include "support/file_bytes.h"
#include "core/user_file.h"
#include "support/test_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using core::Save_Doc;

namespace {

// Builds the complete success message, so the tests compare the path and the advice below it word
// for word.
QString savedText(const QString &file)
{
    return QStringLiteral("Данные сохранены в файле: ") + file
           + QStringLiteral("\r\n\r\nДанная опция служит для сохранения данных без шифрования для последующей "
                            "работы с ними. Изменить директорию для сохранения файлов можно в разделе 'Настройки'");
}

// A program exporting into its own "exports/" folder on 05.03.2024.
struct Exporter {
    // Declared before exports, whose initializer asks it for a path.
    TestRuntime test;
    QString exports = test.path(QStringLiteral("exports/"));

    Exporter()
    {
        // Saving creates the dated folder but not the export folder above it, so that one has to
        // be here first.
        QDir().mkpath(exports);
        // Needs its final slash, because the name of the dated folder is appended directly.
        test.state().Export_Dir = exports;
        // A fixed date makes the folder name predictable: 05.03.2024, day first with leading
        // zeros.
        test.clock().date = QDate(2024, 3, 5);
    }
};

} // namespace

TEST(SaveDoc, WritesWindows1251WithCrLfIntoTodaysFolder)
{
    Exporter exporter;
    exporter.test.dialogs().answerOk();
    // Mixes a bare LF, a CR LF and a last line without an end. All three must come out with
    // exactly one CR LF.
    Save_Doc(exporter.test.runtime(), QStringLiteral("Мои цели"), QStringLiteral("1. Цель\n2. Дом\r\nконец"));

    const QString file = exporter.exports + QStringLiteral("05.03.2024/Мои цели.doc");
    // "1. Цель" CR LF "2. Дом" CR LF "конец" CR LF, one byte a letter.
    EXPECT_EQ(fileBytes(file), QByteArray("1. \xd6\xe5\xeb\xfc\r\n2. \xc4\xee\xec\r\n\xea\xee\xed\xe5\xf6\r\n"));
    const auto &boxes = exporter.test.dialogs().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, savedText(file));
    EXPECT_EQ(boxes[0].icon, platform::MessageIcon::Information);
}

TEST(SaveDoc, SameDayReplacesAndAnotherDayGetsItsOwnFolder)
{
    Exporter exporter;
    ScriptedDialogs &dialogs = exporter.test.dialogs();
    // Three saves follow and each one shows a box, so three answers are queued.
    for (int i = 0; i < 3; ++i)
        dialogs.answerOk();
    Save_Doc(exporter.test.runtime(), QStringLiteral("План"), QStringLiteral("длинный первый текст"));
    // Shorter than the first text, so a file that was overwritten without being cut would keep a
    // visible tail.
    Save_Doc(exporter.test.runtime(), QStringLiteral("План"), QStringLiteral("второй"));
    exporter.test.clock().date = QDate(2024, 3, 6);
    Save_Doc(exporter.test.runtime(), QStringLiteral("План"), QStringLiteral(""));   // an empty text too

    const QString first = exporter.exports + QStringLiteral("05.03.2024/");
    // Hidden files are listed too, so a temporary file left behind under a dotted name would be
    // noticed.
    EXPECT_EQ(QDir(first).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("План.doc")}));
    EXPECT_EQ(fileBytes(first + QStringLiteral("План.doc")), QByteArray("\xe2\xf2\xee\xf0\xee\xe9\r\n"));
    // An empty text still makes a file, holding a single line end.
    EXPECT_EQ(fileBytes(exporter.exports + QStringLiteral("06.03.2024/План.doc")), QByteArray("\r\n"));
    EXPECT_EQ(dialogs.boxes().back().text, savedText(exporter.exports + QStringLiteral("06.03.2024/План.doc")));
}

TEST(SaveDoc, AFailedWriteIsReportedNotPraised)
{
    struct Case {
        const char *name;
        QString exportDir;
    };
    // Supplies a path whose "gone" folder is never created. It lives beside the program under test
    // and outlasts the loop.
    TestRuntime probe;
    // /proc refuses new folders even to the superuser, so this case does not depend on who runs
    // the tests. The last two are not absolute paths and must be refused rather than completed.
    const Case cases[] = {
        {"folder gone", probe.path("gone/")},
        {"read-only file system", QStringLiteral("/proc/")},
        {"relative", QStringLiteral("My Data/")},
        {"none", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Exporter exporter;
        exporter.test.state().Export_Dir = c.exportDir;
        exporter.test.dialogs().answerOk();
        Save_Doc(exporter.test.runtime(), QStringLiteral("План"), QStringLiteral("текст"));

        const QString file = c.exportDir + QStringLiteral("05.03.2024/План.doc");
        const auto &boxes = exporter.test.dialogs().boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, platform::MessageIcon::Critical);
        // The reader is told which file failed, even when the export folder is empty and the path
        // is just "05.03.2024/План.doc".
        EXPECT_TRUE(boxes[0].text.contains(file)) << boxes[0].text.toStdString();
        EXPECT_FALSE(boxes[0].text.startsWith(QStringLiteral("Данные сохранены")));
        // An empty export folder would resolve to the current directory, and "My Data/" to a
        // folder inside it. Neither may receive a dated folder.
        EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("05.03.2024"))));
        EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("My Data/05.03.2024"))));
    }
}
