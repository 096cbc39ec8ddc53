#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace platform { class FieldReader; }

namespace core {

// Reads the jokes file field by field into the slots of jokes (slot 0 takes the text before
// the first marker). A field starting with "&" starts the next joke; "#" stands
// for a comma; a field starting with a lower-case letter continues the line.
// Stores at most maxJokes jokes; afterField runs after each field read.
// Returns the number of jokes.
int readJokes(platform::FieldReader &reader, std::vector<QString> &jokes, int maxJokes,
              const std::function<void()> &afterField = {});

} // namespace core
