/*
 * Checks app::readCommandLine in two ways. The first test calls it in process, with string streams
 * standing in for the outputs, and compares the returned run, status and debugSwitch fields. The
 * second test spawns the built game with its outputs redirected to files, its display variables
 * removed and an unknown SDL video driver forced. That test needs KW_BINARY_DIR to name the build
 * folder, and it passes only if the program answers before any video start, which would fail with
 * status 255.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Application/CommandLine.h"
#include "TestSupport.h"

// POSIX declares environ in no header; it is read to copy this test's environment into the spawned
// program's.
extern char** environ;

namespace {

// Reads the whole file in binary; if the file cannot be opened, the iterator range is empty and so
// is the result.
std::string readFile(const char* path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// Each argument either runs the game (with the switch or without), or ends the program:
// --help with the usage on standard output and 0, anything else it does not take with
// the usage on standard error and 2.
TEST(CommandLine, RunsEndsOrRefuses) {
    // status is compared in every case, debugSwitch only when the case expects the game to run.
    struct Case {
        std::vector<const char*> args;
        bool run;
        int status;
        bool debugSwitch;
        const char* out;  // a part of standard output; null: nothing there
        const char* err;
    };
    const Case cases[] = {
        {{}, true, 0, false, nullptr, nullptr},
        {{"--debug-switch"}, true, 0, true, nullptr, nullptr},
        {{"--debug-switch", "--debug-switch"}, true, 0, true, nullptr, nullptr},
        {{"--help"}, false, 0, false, "--debug-switch", nullptr},
        {{"--debug-switch", "--help"}, false, 0, false, "usage: karuveni [--debug-switch] [--help]", nullptr},
        {{"--no-such-option"}, false, 2, false, nullptr, "unknown option --no-such-option\nusage: karuveni"},
        {{"--debug-switch", "--windowed"}, false, 2, false, nullptr, "unknown option --windowed"},
        {{"--debug-switch=1"}, false, 2, false, nullptr, "unknown option --debug-switch=1"},
        {{"-h"}, false, 2, false, nullptr, "unknown option -h"},
        {{"save.dat"}, false, 2, false, nullptr, "unexpected argument save.dat\nusage: karuveni"},
        {{""}, false, 2, false, nullptr, "unexpected argument \n"},
    };
    for (const Case& c : cases) {
        // argv[0] is the program name, as main would pass it, so each case's arguments start at
        // index 1.
        std::vector<const char*> argv = {"karuveni"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::ostringstream out, err;
        SCOPED_TRACE(testing::PrintToString(c.args));
        const app::CommandLine line = app::readCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
        EXPECT_EQ(line.run, c.run);
        EXPECT_EQ(line.status, c.status);
        // A result that ends the program has no switch value worth checking, so the switch is
        // compared only for runs.
        if (c.run) {
            EXPECT_EQ(line.debugSwitch, c.debugSwitch);
        }
        // A null expectation means the stream must stay empty, e.g. the running cases and the
        // refused ones print nothing on standard output.
        EXPECT_TRUE(c.out ? holds(out.str(), c.out) : out.str().empty()) << out.str();
        EXPECT_TRUE(c.err ? holds(err.str(), c.err) : err.str().empty()) << err.str();
    }
}

// The game program itself, with no display to open and a video driver that does not exist:
// a window, or any start of the library, would end it with 255 and "SDL start failed". The
// options end it before: nothing is written to the working folder either.
TEST(CommandLine, TheProgramAnswersBeforeAnyWindow) {
    const char* binary = std::getenv("KW_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    const std::string program = std::string(binary) + "/karuveni";
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
    // Copies the environment without any display or driver setting, so no real screen can be
    // reached from the child.
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (!v.starts_with("DISPLAY=") && !v.starts_with("WAYLAND_DISPLAY=") && !v.starts_with("SDL_VIDEODRIVER="))
            variables.push_back(v);
    }
    variables.push_back("SDL_VIDEODRIVER=no-such-driver");
    std::vector<char*> envp;
    // envp points into the strings of variables, which must not change size from here on.
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);

    struct Case {
        std::vector<std::string> args;
        int status;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {{"--help"}, 0, "--debug-switch", nullptr},
        {{"--no-such-option"}, 2, nullptr, "unknown option --no-such-option"},
        {{"--debug-switch", "stage3"}, 2, nullptr, "unexpected argument stage3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        kwtest::ScratchDir dir;
        std::vector<std::string> args = {program};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // posix_spawn needs a null-terminated array of mutable pointers, taken here from args.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // Relative names open in the child's working folder, inherited from this test, which is
        // where readFile and the count below look.
        posix_spawn_file_actions_addopen(&files, 1, "out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, "err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        ASSERT_EQ(::posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&files);
        int status = 0;
        // Polls without blocking every 10 ms for up to 30 s; on timeout the child is killed and
        // reaped before the test fails.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (::waitpid(pid, &status, WNOHANG) != pid) {
            if (std::chrono::steady_clock::now() > end) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                FAIL() << "the program did not end";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Both outputs are read before the status checks, so every failure message can show them.
        const std::string out = readFile("out.txt"), err = readFile("err.txt");
        // WEXITSTATUS means something only for a normal exit, so a signal stops the checks here.
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), c.status) << out << err;
        EXPECT_TRUE(c.out ? holds(out, c.out) : out.empty()) << out;
        // Each refusal must also print the usage line.
        EXPECT_TRUE(c.err ? holds(err, c.err) && holds(err, "usage: karuveni") : err.empty()) << err;
        EXPECT_FALSE(holds(err, "SDL start failed")) << err;
        // Only the two captured outputs: no Log.txt, no user data.
        size_t entries = 0;
        // The two redirected files are expected; any third entry is something the program wrote
        // itself.
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
        EXPECT_EQ(entries, 2u);
    }
}
