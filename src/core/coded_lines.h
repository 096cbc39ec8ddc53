#pragma once

#include "core/user_file.h"

#include <QString>
#include <QStringList>

namespace core {

class Runtime;

// The texts of a file of coded lines: exactly count texts, each decoded from
// its whole line, with CR LF turned into "\n" as the boxes hold it. A line
// the file lacks, or one that does not decode, gives "".
QStringList decodeLines(const QStringList &lines, int count);
// The lines for the texts: "\n" turned into CR LF, then coded, one line each.
QStringList encodeLines(const QStringList &texts);

// The file name of a per-goal or per-problem file: the key of the text as the
// boxes hold it (its line breaks made CR LF), then the extension (".dat").
QString perTextFileName(const QString &text, const QString &extension);

// A user file of a fixed number of coded lines (perezh.ini, 1416.dat, the
// stage files ...), through the user-file helper: it reads and saves the
// current user's file only, reports a file that cannot be read and a save
// that fails, and never writes a file it has not read for the current user.
class CodedLinesFile {
public:
    CodedLinesFile(Runtime &runtime, const QString &fileName, int count, const QString &saveFailedText = QString());

    // Exactly count texts of the current user's file ("" for each line missing).
    QStringList read();
    // The user's save of count texts (fewer are padded with "", more are cut).
    bool save(const QStringList &texts);
    // Per-goal and per-problem files: the file to read and save next.
    void setFileName(const QString &fileName) { file_.setFileName(fileName); }
    void forget() { file_.forget(); }

    UserFile &file() { return file_; }
    int count() const { return count_; }

private:
    UserFile file_;
    int count_;
};

} // namespace core
