/*
 * Exports text to a dated folder below the user's export folder and reports the outcome in a
 * message box. The path is built first, the write is tried only below an absolute folder, and one
 * flag then picks the success or failure box, both naming the full path.
 */
#include "core/save_doc.h"

#include "core/runtime.h"
#include "core/windows.h"
#include "platform/text_file.h"
#include "platform/windows1251.h"

#include <QDate>
#include <QDir>

namespace core {

namespace {

const QString SavedText = QStringLiteral("Данные сохранены в файле: ");
const QString SavedNote =
    QStringLiteral("Данная опция служит для сохранения данных без шифрования для последующей работы с ними. "
                   "Изменить директорию для сохранения файлов можно в разделе 'Настройки'");
const QString FailedText = QStringLiteral("Не удалось сохранить данные в файле: ");
const QString FailedNote =
    QStringLiteral("Проверьте, можно ли записывать в директорию для сохранения данных. "
                   "Изменить директорию для сохранения файлов можно в разделе 'Настройки'");
const QString TwoLineBreaks = QStringLiteral("\r\n\r\n");

} // namespace

void Save_Doc(Runtime &program, const QString &name, const QString &text)
{
    const QString exportDir = program.state().Export_Dir;
    // Joined without a separator, so Export_Dir must already end in "/": "/home/u/My Data/" on 5
    // March 2024 gives "/home/u/My Data/05.03.2024/".
    const QString folder = exportDir + program.clock().today().toString(QStringLiteral("dd.MM.yyyy"))
                           + QLatin1Char('/');
    const QString file = folder + name + QStringLiteral(".doc");

    // Stays false for an empty or relative Export_Dir, which therefore ends in the failure box
    // with nothing written.
    bool written = false;
    // Never relative to wherever the program was started from.
    if (QDir::isAbsolutePath(exportDir)) {
        // Makes only the last level, not a missing Export_Dir; the result is ignored because the
        // write below decides success.
        QDir().mkdir(folder);   // an existing folder is fine
        const QString content = platform::toFileLineBreaks(text) + QStringLiteral("\r\n");
        written = platform::writeBytes(file, platform::toWindows1251(content));
    }

    if (written)
        program.dialogs().message(SavedText + file + TwoLineBreaks + SavedNote, platform::MessageButtons::Ok,
                                  platform::MessageIcon::Information);
    else
        program.dialogs().message(FailedText + file + TwoLineBreaks + FailedNote, platform::MessageButtons::Ok,
                                  platform::MessageIcon::Critical);
}

} // namespace core
