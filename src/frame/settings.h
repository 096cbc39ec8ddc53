#pragma once

namespace frame {

class Program;

// Reads the current user's settings.ini into the six settings.
void Load_Nastr(Program &program);

} // namespace frame
