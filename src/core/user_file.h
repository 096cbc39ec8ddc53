#pragma once

#include <QString>
#include <QStringList>

namespace core {

class Runtime;

// How a user file was found when it was read.
enum class UserFileState {
    NotRead,      // not read since the program started or the user changed
    Missing,      // no such file: the page starts empty, a save creates it
    Read,         // read whole
    CutShort,     // larger than any the program writes: only its beginning was read
    Unreadable,   // there, but it cannot be read (no permission, a folder in its place)
};

// What a reading of a user file found: the file's lines, each read whole, in
// Windows-1251, without their line ends. A line longer than any the program
// writes reads as "", and so do the lines a short file lacks, so a damaged
// line never moves the lines after it.
struct UserFileLines {
    UserFileState state = UserFileState::NotRead;
    QStringList lines;
};

// Reads at most maxLines lines and maxBytes bytes of the file; quietly, for
// readers that tell the user nothing (the reminders).
UserFileLines readUserFileLines(const QString &path, int maxLines, qint64 maxBytes);

// One file in the current user's folder, as the page that shows it sees it.
// It remembers the folder it was read for: a save for another folder, or
// before the file was read for the current user, writes nothing. A file that
// is there but cannot be read is reported by name, the page shows it empty,
// and the program never writes over it on its own; the user's own save does.
// A failed write is reported and the page keeps what was typed.
class UserFile {
public:
    // fileName: the file's name in the user folder ("celi.ini"). saveFailedText:
    // the message of a failed save; empty for the common one naming the file.
    UserFile(Runtime &runtime, QString fileName, int maxLines, qint64 maxBytes,
             QString saveFailedText = QString());

    // Reads the file of the current user's folder and remembers that folder.
    // With no folder current nothing is read and the state stays NotRead.
    UserFileLines read();

    // The user's own save: replaces the file whole with the lines, each ending
    // in CR LF, when the file was read for the folder current now. False when
    // nothing was written; a failed write has been reported then.
    bool save(const QStringList &lines);
    // A write the program makes on its own (defaults, a repair): as save, but
    // never over a file that could not be read or was read short, and a
    // failure is not reported (the user asked for nothing).
    bool repair(const QStringList &lines);

    // The message of a file that cannot be read, for a page that then stays
    // closed: its own words, "%1" standing for the file's path; empty for the
    // common one.
    void setUnreadableText(const QString &text) { unreadableText_ = text; }

    // Forgets the reading, so that nothing is saved before the next one.
    void forget();
    // Points the helper at another file of the folder (a per-goal or
    // per-problem file); the reading of the previous one is forgotten.
    void setFileName(const QString &fileName);

    UserFileState state() const { return state_; }
    // The folder the file was last read for; "" when not read.
    const QString &folder() const { return folder_; }
    // Whether it was read for the folder current now.
    bool readForCurrentUser() const;
    // The file's path in the current user's folder; "" with none current.
    QString currentPath() const;
    const QString &fileName() const { return fileName_; }

    // The message naming a file that cannot be read.
    static QString unreadableText(const QString &path);
    static QString saveFailedText(const QString &path);

private:
    bool write(const QStringList &lines, bool reportFailure);

    Runtime &runtime_;
    QString fileName_;
    int maxLines_;
    qint64 maxBytes_;
    QString saveFailedText_;
    QString unreadableText_;
    QString folder_;
    UserFileState state_ = UserFileState::NotRead;
};

} // namespace core
