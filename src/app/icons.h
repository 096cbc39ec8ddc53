#pragma once

namespace app {

class Program;

// Copies the block header pictures onto the pages of both workspaces.
void Copy_Header_Pictures(Program &program);
// Dresses the workspaces' buttons with their icons.
void Set_Icons(Program &program);

} // namespace app
