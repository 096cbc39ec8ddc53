#pragma once

namespace core { class Runtime; }

namespace goals {

// Indexes the goal pictures of the program's Pictures folder.
void Load_Pictures(core::Runtime &program);

} // namespace goals
