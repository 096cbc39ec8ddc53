#pragma once

namespace core {

class Runtime;

// Fills the search places for discs and audio.
void Find_Drives(Runtime &program);

// Plays recording 1 to 5 of the program folder or of a disc.
void Play_Track(Runtime &program, int track);

} // namespace core
