#pragma once
// The game's command line: the one list of the options it takes, read before
// anything else starts.
#include <ostream>

namespace app {

struct CommandLine {
    // False: the program ends at once with `status` (0 after --help, 2 after an
    // argument it does not take), without a window.
    bool run = true;
    int status = 0;
    bool debugSwitch = false;
};

// Reads the arguments after the program's name; --help prints the usage to `out`,
// a bad argument says so and prints the usage to `err`.
CommandLine readCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
