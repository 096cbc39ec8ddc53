#pragma once

namespace app {

class Program;

// Loads the workspaces and fills their lists, rich-text boxes, pictures and
// icons from the content files.
void Start_Prog(Program &program);

} // namespace app
