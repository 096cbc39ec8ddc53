#pragma once

#include <QString>

namespace core {

class Runtime;

// Fills the search places for discs and audio.
void Find_Drives(Runtime &program);

// Plays recording 1 to 19 of the program folder or of a disc.
void Play_Track(Runtime &program, int track);

// Start the audiobook player of e-book 5 (folder Book1) or of e-book 1 (folder Book4).
void Play_Book1(Runtime &program);
void Play_Book4(Runtime &program);

// True when a file exists at the path.
bool Test_File(Runtime &program, const QString &path);

// Plays one file through the audio player.
void Run_Audio(Runtime &program, const QString &path);

} // namespace core
