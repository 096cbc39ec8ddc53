#include "core/ebooks.h"

#include "core/book_titles.h"
#include "core/runtime.h"
#include "core/windows.h"
#include "core/registry.h"
#include "platform/registry_store.h"

#include <QFileInfo>

namespace core {

namespace {

// The e-book tool's tree, then the author's folder.
const QString BookKeyPrefix = QStringLiteral("HKEY_CURRENT_USER\\Software\\ExeBook\\Books\\А. Лумикет\\");

const QString MissingBookMessage = QStringLiteral("Необходимый файл не найден или поврежден!");
const QString RegistryTooLargeMessage =
    QStringLiteral("Страница книги не запомнена: файл с позициями чтения повреждён (он больше, чем бывает), "
                   "и программа его не переписывает: ");

// The one page text that means "where the reader stopped".
const QString NoPage = QStringLiteral("0");

} // namespace

QString bookKey(int book)
{
    if (book < 1 || book > BookCount)
        return QString();
    return BookKeyPrefix + BookTitle(book);
}

void Open_Book(Runtime &program, platform::RegistryStore &registry, const QString &book,
               const QString &page)
{
    bool isNumber = false;
    const int number = book.trimmed().toInt(&isNumber);
    if (!isNumber || number < 1 || number > BookCount)
        return;

    if (page != NoPage) {
        if (number == 5) {
            program.windows().prepareBook5(page);
            return;
        }
        const QString key = bookKey(number);
        Create_Key(registry, key);
        Write_Value(registry, key, QStringLiteral("LastViewedPage"), page);
        // A store larger than any the program writes is damaged: it is left as
        // it is, and the reader learns why the page is not kept.
        if (registry.lastFailure() == platform::RegistryStore::Failure::TooLarge)
            program.dialogs().message(RegistryTooLargeMessage + registry.filePath(), platform::MessageButtons::Ok,
                                      platform::MessageIcon::Critical);
    }

    // The e-books are Windows programs: where this system cannot run one, the
    // reader learns of it by the same message as of a missing file.
    const QString file = program.path(QStringLiteral("Data/book%1.exe").arg(number));
    if (!QFileInfo(file).isFile() || !program.launcher().startProgram(file, {}))
        program.dialogs().message(MissingBookMessage, platform::MessageButtons::Ok,
                                  platform::MessageIcon::Critical);
}

void Open_Book(Runtime &program, const QString &book, const QString &page)
{
    Open_Book(program, program.registry(), book, page);
}

} // namespace core
