#pragma once

namespace app {

class F00;
class Program;

// The start-up of the program, as the start window's load handler runs it
// once: the refusals of a second instance and of an unusual font size, the
// splash, the settings, the news check, the start texts and lists
// (Start_Prog), the window mode, and the start window shown with the offer of
// the week's results when they are due.
class Startup {
public:
    Startup(Program &program, F00 &f00);

    void run();

private:
    // False, after saying why, when the program cannot run: another instance
    // runs, or the desktop's font size is not the standard one.
    bool mayRun();
    // The window mode, decided once for the run.
    void decideWindowMode();
    void dbg();

    Program &program_;
    F00 &f00_;
};

} // namespace app
