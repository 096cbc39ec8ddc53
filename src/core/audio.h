#pragma once

#include <QString>
#include <QStringList>

namespace core {

class Runtime;

// Fills the search places for discs and audio.
void Find_Drives(Runtime &program);

// Plays recording 1 to 5 of the program folder or of a disc.
void Play_Track(Runtime &program, int track);

// The chapters of accelerated audiobook list 1 or 2, each the base name of its
// recording, and the disc folder that holds them ("Book2", "Book3").
struct ChapterList {
    QStringList chapters;
    QString folder;
};
ChapterList Fill_Chapters(Runtime &program, int list);

// Plays one chapter file ("name.mp3") of the folder over the search places.
void Play_Chapter(Runtime &program, const QString &folder, const QString &file);

} // namespace core
