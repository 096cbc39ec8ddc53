// The goals workspace.
