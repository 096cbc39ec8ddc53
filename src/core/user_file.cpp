/*
 * Ties every write of a user file to the reading before it. read() notes the user folder and the
 * state found; save() and repair() go on only while that folder is still the runtime's User_Dir,
 * and both end in write(). After a change of user or of file name read() therefore has to run
 * again before anything can be saved.
 */
#include "core/user_file.h"

#include "core/runtime.h"
#include "platform/text_file.h"

#include <QFileInfo>

namespace core {

namespace {

const QString TooLongText =
    QStringLiteral("Текст слишком длинный, чтобы его сохранить. Сократите его, пожалуйста: всё введённое осталось "
                   "на странице.");

} // namespace

UserFileLines readUserFileLines(const QString &path, int maxLines, qint64 maxBytes)
{
    UserFileLines result;
    const QFileInfo info(path);
    // exists() follows symbolic links, so a link to nothing looks absent. The isSymLink() test
    // keeps it from counting as Missing, the state in which repair() may write.
    if (!info.exists() && !info.isSymLink()) {
        result.state = UserFileState::Missing;
        return result;
    }
    platform::FieldReader reader = platform::FieldReader::open(path, maxBytes);
    if (!reader.exists() || info.isDir()) {
        result.state = UserFileState::Unreadable;
        return result;
    }
    result.state = reader.cutByCap() ? UserFileState::CutShort : UserFileState::Read;
    // Either limit can end the loop. When maxLines ends it with text left, the last line is whole
    // and stays, even in a file cut by the cap.
    while (!reader.atEnd() && result.lines.size() < maxLines)
        result.lines << reader.nextLine(platform::MaxLineBytes, nullptr);
    // The cap cut the last line read: it is damaged like one too long.
    if (result.state == UserFileState::CutShort && !result.lines.isEmpty() && reader.atEnd())
        result.lines.last().clear();
    return result;
}

UserFile::UserFile(Runtime &runtime, QString fileName, int maxLines, qint64 maxBytes, QString saveFailedText)
    : runtime_(runtime), fileName_(std::move(fileName)), maxLines_(maxLines), maxBytes_(maxBytes),
      saveFailedText_(std::move(saveFailedText))
{
}

QString UserFile::currentPath() const
{
    const QString &dir = runtime_.state().User_Dir;
    // An empty folder gives an empty path; joining it anyway would name a file in the root
    // directory.
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + fileName_;
}

bool UserFile::readForCurrentUser() const
{
    // With a reading made for folder A and User_Dir now B this is false until read() runs again.
    return state_ != UserFileState::NotRead && !folder_.isEmpty() && folder_ == runtime_.state().User_Dir;
}

QString UserFile::unreadableText(const QString &path)
{
    return QStringLiteral("Не удалось прочитать файл ") + path
           + QStringLiteral(". Страница показана пустой; программа не запишет этот файл, "
                            "пока вы сами не сохраните данные.");
}

QString UserFile::saveFailedText(const QString &path)
{
    return QStringLiteral("Не удалось сохранить данные в файле ") + path
           + QStringLiteral(". Всё введённое осталось на странице: проверьте, можно ли записывать в папку "
                            "пользователя, и сохраните ещё раз.");
}

UserFileLines UserFile::read()
{
    const QString path = currentPath();
    if (path.isEmpty()) {
        forget();
        return {};
    }
    UserFileLines content = readUserFileLines(path, maxLines_, maxBytes_);
    // The folder is noted for an unreadable file too, so the user's own save() still passes its
    // check, while repair() refuses by the state.
    folder_ = runtime_.state().User_Dir;
    state_ = content.state;
    if (state_ == UserFileState::Unreadable)
        runtime_.dialogs().message(unreadableText_.isEmpty() ? unreadableText(path) : unreadableText_.arg(path),
                                   platform::MessageButtons::Ok,
                                   platform::MessageIcon::Critical);
    return content;
}

bool UserFile::write(const QStringList &lines, bool reportFailure)
{
    const QString path = currentPath();
    // A line longer than the readers take would come back empty: it is not written.
    for (const QString &line : lines) {
        // All lines are checked before the file is opened for writing, so one line too long leaves
        // the old file as it was.
        if (line.size() > platform::MaxLineBytes) {
            if (reportFailure)
                runtime_.dialogs().message(TooLongText, platform::MessageButtons::Ok, platform::MessageIcon::Critical);
            return false;
        }
    }
    if (platform::writeLines(path, lines)) {
        // After a successful write the content is known, so a file that was Missing, CutShort or
        // Unreadable is open to repair() from now on.
        state_ = UserFileState::Read;
        return true;
    }
    if (reportFailure)
        runtime_.dialogs().message(saveFailedText_.isEmpty() ? saveFailedText(path) : saveFailedText_,
                                   platform::MessageButtons::Ok, platform::MessageIcon::Critical);
    return false;
}

bool UserFile::save(const QStringList &lines)
{
    if (!readForCurrentUser())
        return false;
    return write(lines, true);
}

bool UserFile::repair(const QStringList &lines)
{
    // Missing is let through, so defaults can create the file.
    if (!readForCurrentUser() || state_ == UserFileState::Unreadable || state_ == UserFileState::CutShort)
        return false;
    return write(lines, false);
}

void UserFile::setFileName(const QString &fileName)
{
    // Setting the same name again keeps the reading and the right to save.
    if (fileName == fileName_)
        return;
    fileName_ = fileName;
    forget();
}

void UserFile::forget()
{
    folder_.clear();
    state_ = UserFileState::NotRead;
}

} // namespace core
