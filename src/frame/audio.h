#pragma once

namespace frame {

class Program;

// Fills the search places for discs and audio.
void Find_Drives(Program &program);

} // namespace frame
