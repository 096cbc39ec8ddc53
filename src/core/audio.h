#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace core {

class Runtime;

// The recordings and audiobooks, found in the program folder or on a mounted
// disc and handed to an outside player.
//
// The search places (RunState::Places): place 0 is the program folder with a
// trailing "/", places 1 on are the mount points of the optical discs mounted
// now, each with a trailing "/"; the other places are empty. A place of the
// program folder, and a disc that holds "lumiket.exe" at its root, are the
// program's own.

// The mount points of the optical volumes (iso9660, udf) in the text of a
// mount table, in the table's order, escapes such as "\040" decoded, at most 30.
QStringList opticalMountPoints(const QByteArray &mountTable);

// Fills the search places afresh: the program folder, then the discs mounted now.
// Every search below runs it first, so a disc inserted meanwhile is found.
void Find_Drives(Runtime &program);

// The path of a file below a place ("Audio/12.mp3"). Names are matched without
// regard to case, component by component, as on the discs; an empty place gives
// an empty path, which names no file.
QString Place_Path(const QString &place, const QString &relative);

// True when the path names a file (not a folder) that exists.
bool Test_File(const QString &path);

// Plays recording n (1 to 19) from "Audio/n.mp3" of the first place that holds it.
void Play_Track(Runtime &program, int track);

// Start the audiobook player "mp3book.exe" of the folder Book1 (the fifth
// e-book) or Book4 (the first), offering once to copy a book found on a disc
// that is not the program's own.
void Play_Book1(Runtime &program);
void Play_Book4(Runtime &program);

// Plays one chapter ("name.mp3") of an accelerated audiobook from its folder
// ("Book2" or "Book3"), with the same one-time copy offer.
void Play_Chapter(Runtime &program, const QString &folder, const QString &file);

// The one-time offer to copy an audiobook folder from the disc at the place to
// the hard disk; true when the disc's installer was started.
bool Ask_Copy(Runtime &program, const QString &folder, const QString &place);

// Plays one file through the audio player "audio" of the program folder.
void Run_Audio(Runtime &program, const QString &path);

} // namespace core
