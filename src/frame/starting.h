#pragma once

#include <QString>

namespace platform { class RichTextBox; }

namespace frame {

class Program;

// Loads the workspaces and fills their lists, rich-text boxes, pictures and
// icons from the content files.
void Start_Prog(Program &program);

// Marks every occurrence of the title in the box (case ignored) black, 9 points,
// bold, not italic, one occurrence at a time through the selection.
void markTitle(Program &program, platform::RichTextBox &box, const QString &title);

} // namespace frame
