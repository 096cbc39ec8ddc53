#pragma once

#include "kit/header_pictures.h"

#include <optional>

namespace app {

class Program;

// The header picture of a content page of the goals workspace (0 to 35);
// nothing for any other page.
std::optional<kit::HeaderPicture> goalsHeader(int page);
// The same for the self-correction workspace (0 to 71).
std::optional<kit::HeaderPicture> selfCorrectionHeader(int page);

// Copies the block header pictures onto the pages of both workspaces.
void Copy_Header_Pictures(Program &program);
// Dresses the workspaces' buttons with their icons.
void Set_Icons(Program &program);

} // namespace app
