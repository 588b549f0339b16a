/*
 * Parses the game's arguments against one table of options and prints the usage text from that
 * same table, so the usage line and the help rows always match what is accepted. Parsing stops at
 * the first --help or at the first argument it does not take.
 */
#include "Application/CommandLine.h"

#include <string>
#include <string_view>

namespace app {

namespace {

struct Option {
    std::string_view name;
    std::string_view meaning;  // lines after the first are indented under it
};

constexpr Option kDebugSwitch{"--debug-switch",
                              "turn the debug switch on: the title's debug menu, the developer scenes\n"
                              "and keys, plain user data under userdata/debug/, Log.txt as the developer's log"};
constexpr Option kHelp{"--help", "print this and end"};
constexpr Option kOptions[] = {kDebugSwitch, kHelp};
// Column where each meaning starts: for "--help" (6 characters) the padding after the two-space
// indent is 18 - 2 - 6 = 10 spaces.
constexpr size_t kMeaningColumn = 18;

void printUsage(std::ostream& to) {
    to << "usage: karuveni";
    for (const Option& o : kOptions) to << " [" << o.name << "]";
    to << "\nPlays Karuveni Nadoro from the data in the working folder (kw_58.dat or resource/).\n\n";
    for (const Option& o : kOptions) {
        to << "  " << o.name << std::string(kMeaningColumn - 2 - o.name.size(), ' ');
        for (const char c : o.meaning) {
            to << c;
            // After each line break inside a meaning, 18 spaces bring the next line under the
            // first one.
            if (c == '\n') to << std::string(kMeaningColumn, ' ');
        }
        to << "\n";
    }
}

}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        // A null entry reads as empty, which matches no option and does not start with '-', so it
        // is reported as an unexpected argument.
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == kDebugSwitch.name) {
            line.debugSwitch = true;
        } else if (arg == kHelp.name) {
            printUsage(out);
            return {.run = false, .status = 0};
        } else {
            err << "karuveni: " << (arg.starts_with('-') ? "unknown option " : "unexpected argument ") << arg << "\n";
            printUsage(err);
            return {.run = false, .status = 2};
        }
    }
    return line;
}

}  // namespace app
