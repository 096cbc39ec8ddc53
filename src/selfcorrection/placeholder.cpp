// The self-correction workspace.
