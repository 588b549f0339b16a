// kw_scenario: plays the game on a data root with a key script and prints one
// JSON line per frame. See README.md beside this file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"

namespace {

// Printed on stdout for --help and after most argument errors on stderr; each usage error exits
// with status 2.
const char* const kUsage =
    "usage: kw_scenario --data <folder|kw_58.dat> [--frames N] [--keys FILE] [--scene N]\n"
    "                   [--stage N] [--story N] [--seed N] [--shot N[,N...]] [--shot-dir DIR]\n"
    "                   [--draw-every N] [--debug-switch]\n"
    "                   [--work DIR] [--out FILE]\n";

// Accepts only a whole decimal string inside [low, high]: "12x", "" and an out-of-range "-1" for
// low 0 all fail, so a partly numeric value is never taken.
bool readInt(const char* text, long long low, long long high, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text && out >= low && out <= high;
}

// Without a display the runner starts itself again under Xvfb.
void ensureDisplay(char** argv) {
    // The marker variable is inherited by the re-executed process, so the second run sees it and
    // does not start xvfb-run again even if DISPLAY is still unset.
    if (std::getenv("DISPLAY") || std::getenv("KW_SCENARIO_UNDER_XVFB")) return;
    setenv("KW_SCENARIO_UNDER_XVFB", "1", 1);
    // -a lets xvfb-run pick a free server number and -s passes the screen size to the server; the
    // original argv, including the program name, follows as the command to run.
    std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                               const_cast<char*>("-screen 0 1920x1080x24")};
    for (char** a = argv; *a; ++a) args.push_back(*a);
    args.push_back(nullptr);
    // execvp only returns on failure; then the error is printed and this process carries on
    // without a display.
    execvp("xvfb-run", args.data());
    std::perror("xvfb-run");
}

}  // namespace

int main(int argc, char** argv) {
    // Software GL and silent sound: the same pixels and no device on every machine.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The last argument 0 keeps any value the caller already set for these variables.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    ensureDisplay(argv);

    scenario::ScenarioOptions options;
    std::string outPath;
    // Every option except --help and --debug-switch consumes the following argument as its value,
    // so a missing value is reported before the option is matched.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--debug-switch") {
            options.debugSwitch = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::cerr << "missing value after " << arg << "\n" << kUsage;
            return 2;
        }
        const char* value = argv[++i];
        long long n = 0;
        bool ok = true;
        if (arg == "--data") {
            options.dataRoot = value;
        } else if (arg == "--keys") {
            // The key script is read whole in binary; a file that cannot be opened counts as a bad
            // value rather than an empty script.
            std::ifstream in(value, std::ios::binary);
            std::ostringstream text;
            if (in.is_open()) text << in.rdbuf();
            ok = in.is_open();
            options.keyScript = text.str();
        } else if (arg == "--frames") {
            // The cap of 60*60*60*24 (5,184,000) frames also keeps the value inside int before the
            // cast.
            ok = readInt(value, 0, 60LL * 60 * 60 * 24, n);
            options.frames = static_cast<int>(n);
        } else if (arg == "--scene") {
            ok = readInt(value, 0, 14, n);
            options.scene = static_cast<int>(n);
        } else if (arg == "--stage") {
            ok = readInt(value, 0, 1000, n);
            options.stage = static_cast<int>(n);
        } else if (arg == "--story") {
            ok = readInt(value, 0, 1000, n);
            options.story = static_cast<int>(n);
        } else if (arg == "--seed") {
            // The seed takes the full unsigned 32-bit range, so the check uses long long and the
            // cast cannot wrap.
            ok = readInt(value, 0, 0xFFFFFFFFLL, n);
            options.seed = static_cast<uint32_t>(n);
        } else if (arg == "--shot") {
            std::stringstream list(value);
            std::string item;
            // Items are comma-separated and parsing stops at the first bad one, which then exits
            // with status 2.
            while (ok && std::getline(list, item, ',')) {
                ok = readInt(item.c_str(), 0, 60LL * 60 * 60 * 24, n);
                options.screenshotFrames.insert(static_cast<int>(n));
            }
        } else if (arg == "--draw-every") {
            ok = readInt(value, 0, 1000000, n);
            options.drawEvery = static_cast<int>(n);
        } else if (arg == "--shot-dir") {
            options.screenshotDir = value;
        } else if (arg == "--work") {
            options.workDir = value;
        } else if (arg == "--out") {
            outPath = value;
        } else {
            std::cerr << "unknown option " << arg << "\n" << kUsage;
            return 2;
        }
        if (!ok) {
            std::cerr << "bad value for " << arg << ": " << value << "\n";
            return 2;
        }
    }
    // The data root is the only required option.
    if (options.dataRoot.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // Without --out the frame lines go to stdout; the runner's return value becomes the exit
    // status.
    if (outPath.empty()) return scenario::runScenario(options, std::cout, std::cerr);
    // The output file is opened before the run, so an unwritable path fails at once with status 2.
    std::ofstream out(outPath, std::ios::binary);
    if (!out) {
        std::cerr << "cannot write " << outPath << "\n";
        return 2;
    }
    return scenario::runScenario(options, out, std::cerr);
}
