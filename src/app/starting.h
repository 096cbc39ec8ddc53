#pragma once

namespace selfcorrection { class F01; }
namespace goals { class F02; }

namespace app {

class Program;

// Loads the workspaces and fills their lists, rich-text boxes, pictures and
// icons from the content files.
// The workspaces themselves are loaded when first used (the start window
// loads them as soon as it has been shown); what the start-up puts into them
// is put in then, by prepareWorkspace.
void Start_Prog(Program &program);

// What the start-up puts into a workspace: its texts, lists and first page.
void prepareWorkspace(Program &program, selfcorrection::F01 &f01);
void prepareWorkspace(Program &program, goals::F02 &f02);

} // namespace app
