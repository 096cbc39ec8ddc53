#pragma once

namespace frame { class Program; }

namespace goals {

// Indexes the goal pictures of the program's Pictures folder.
void Load_Pictures(frame::Program &program);

} // namespace goals
