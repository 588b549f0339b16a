#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Common/DebugSwitch.h"
#include "Resource/UserData/SaveData.h"
#include "SampleTree.h"
#include "TestSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

int sinceMs(Clock::time_point from) {
    return static_cast<int>(std::chrono::duration_cast<milliseconds>(Clock::now() - from).count());
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the server is killed after: the game's loading of its GL driver (under the sanitizer just
// before it connects, otherwise while it makes its context), its connection to the server (SDL
// then makes the window and its GL context), the start-up log (written once they are up, just
// before the first loading frame), or the end of the loading as the debug switch logs it (the
// title comes next).
enum class Anchor { Driver, Connect, StartLog, LoadEnd };

struct Moment {
    Anchor anchor;
    int delayMs;
    int signal;               // SIGKILL: the server vanishes; SIGTERM: it closes its clients first
    bool closeFirst = false;  // the game is closed just before (it drains its loading, then stops its threads)
};

// Every regular file under the folder, by relative path.
std::map<std::string, std::string> filesUnder(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out[fs::relative(e.path(), dir).string()] = readFile(e.path());
    return out;
}

// Saved settings, an empty slot and a file of the player's own, as the game stores them and
// in the plain form the debug switch reads.
void writeUserData(const fs::path& run) {
    const std::string config =
        R"({"bgm_vol": 40, "se_vol": 70, "window_size": 2, "enable_post_effect": 1, "key_config": {"z": 3}})";
    const std::map<std::string, std::string> files = {
        {"userdata/config.dat", res::SaveData::scramble(config)},
        {"userdata/play_0.dat", res::SaveData::scramble("{}")},
        {"userdata/debug/config.dat", config},
        {"userdata/debug/play_0.dat", "{}"},
        {"userdata/notes.txt", "the player's own file\n"},
    };
    for (const auto& [name, bytes] : files) {
        fs::create_directories((run / name).parent_path());
        std::ofstream(run / name, std::ios::binary) << bytes;
    }
}

// An X server of its own, on a display number it picks free itself, so only this game loses it.
struct Server {
    pid_t pid = 0;
    std::string display;
    fs::path audit;  // the server's log of its clients' connections

    explicit Server(const fs::path& auditFile) : audit(auditFile) {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0) return;
        std::string xvfb = "/usr/bin/Xvfb", displayFd = "-displayfd", three = "3", screen = "-screen", zero = "0",
                    mode = "1280x720x24", noTcp = "-nolisten", tcp = "tcp", auditing = "-audit", level = "4";
        char* argv[] = {xvfb.data(),  displayFd.data(), three.data(),    screen.data(), zero.data(), mode.data(),
                        noTcp.data(), tcp.data(),       auditing.data(), level.data(),  nullptr};
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, ready[1], 3);
        posix_spawn_file_actions_addopen(&files, 2, audit.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t p = 0;
        const int failed = ::posix_spawn(&p, xvfb.c_str(), &files, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&files);
        ::close(ready[1]);
        // The server writes its display number once it takes connections.
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        while (!failed && ::poll(&wait, 1, 30000) == 1) {
            char c = 0;
            if (::read(ready[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(ready[0]);
        if (failed) return;
        if (number.empty()) {
            ::kill(p, SIGKILL);
            ::waitpid(p, nullptr, 0);
            return;
        }
        pid = p;
        display = ":" + number;
    }

    void kill(int signal) {
        if (pid == 0) return;
        ::kill(pid, signal);
        ::waitpid(pid, nullptr, 0);
        pid = 0;
    }

    ~Server() { kill(SIGKILL); }
};

// The threads of a process that will not end, as the debugger shows them.
std::string stacksOf(pid_t pid) {
    if (!fs::exists("/usr/bin/gdb")) return "(no gdb for the stacks)";
    const std::string command = "/usr/bin/gdb -batch -nx -p " + std::to_string(pid) +
                                " -ex 'thread apply all bt 25' 2>/dev/null | grep -E '^(Thread|#)'";
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
        ::pclose(p);
    }
    return out;
}

struct Outcome {
    bool ended = false;
    int status = 0;
    int startLogMs = -1;  // when the start-up log appeared, after the spawn (-1: never)
    int killMs = 0;       // when the server was killed, after the spawn
    int endMs = 0;        // how long the game took to end after the kill
    std::string err;
    std::string stacks;
    bool userDataKept = false;
};

constexpr int kEndLimitMs = 15000;

Outcome runOnce(const fs::path& run, const std::string& program, const Moment& moment) {
    Outcome o;
    fs::create_directories(run);
    fs::create_directory_symlink(restest::sampleTree() / "resource", run / "resource");
    writeUserData(run);
    const auto before = filesUnder(run / "userdata");

    Server server(run / "server.txt");
    if (server.pid == 0) {
        o.err = "no X server could be started";
        return o;
    }
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (!v.starts_with("DISPLAY=") && !v.starts_with("LSAN_OPTIONS=")) variables.push_back(v);
    }
    variables.push_back("DISPLAY=" + server.display);
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string name = program, debug = "--debug-switch";
    std::vector<char*> argv = {name.data()};
    if (moment.anchor == Anchor::LoadEnd) argv.push_back(debug.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addchdir_np(&files, run.c_str());
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const auto spawned = Clock::now();
    const int failed = ::posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (failed) {
        o.err = "cannot start the game";
        return o;
    }

    int status = 0;
    bool ended = false;
    const std::string log = (run / "Log.txt").string();
    // Polls the game, noting when the start-up log appears (the debug switch writes none).
    const auto poll = [&] {
        if (!ended && ::waitpid(pid, &status, WNOHANG) == pid) ended = true;
        if (o.startLogMs < 0 && moment.anchor != Anchor::LoadEnd && fs::exists(log)) o.startLogMs = sinceMs(spawned);
        return ended;
    };
    // Waits for the anchor (60 s at most, the game not having ended), then the delay.
    const std::string connected = "connected from local host ( uid=" + std::to_string(::getuid()) +
                                  " gid=" + std::to_string(::getgid()) + " pid=" + std::to_string(pid) + " )";
    const std::string maps = "/proc/" + std::to_string(pid) + "/maps";
    const auto until = spawned + std::chrono::seconds(60);
    while (!poll() && Clock::now() < until) {
        if (moment.anchor == Anchor::Driver     ? readFile(maps).find("/swrast_dri.so") != std::string::npos
            : moment.anchor == Anchor::Connect  ? readFile(server.audit).find(connected) != std::string::npos
            : moment.anchor == Anchor::StartLog ? o.startLogMs >= 0
                                                : readFile(log).find("ロード時間") != std::string::npos)
            break;
        std::this_thread::sleep_for(milliseconds(1));
    }
    const auto anchorAt = Clock::now();
    while (!poll() && Clock::now() < anchorAt + milliseconds(moment.delayMs))
        std::this_thread::sleep_for(milliseconds(1));
    if (moment.closeFirst) {
        ::kill(pid, SIGTERM);
        std::this_thread::sleep_for(milliseconds(40));
    }
    o.killMs = sinceMs(spawned);
    server.kill(moment.signal);

    const auto killed = Clock::now();
    while (!poll() && sinceMs(killed) < kEndLimitMs) std::this_thread::sleep_for(milliseconds(5));
    o.endMs = sinceMs(killed);
    if (!ended) {
        o.stacks = stacksOf(pid);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    o.ended = ended;
    o.status = status;
    o.err = readFile(run / "stderr.txt");
    o.userDataKept = filesUnder(run / "userdata") == before;
    return o;
}

const char* anchorName(Anchor a) {
    return a == Anchor::Driver     ? "GL driver load"
           : a == Anchor::Connect  ? "connection"
           : a == Anchor::StartLog ? "start-up log"
                                   : "end of loading";
}

}  // namespace

// The window system goes away under the game at moments spread over its start: while SDL
// connects and makes the window and its contexts, at the first loading frames, through the
// loading (upload threads starting, uploading and waiting), at the title, and while a close
// waits for the loading and stops the upload threads. Each time the game ends within a few
// seconds: its own message and status 1 once its handler is in (before that, Xlib's own exit or
// a failed start), no thread left running at exit, and the user data exactly as it was.
// KW_DISPLAY_LOSS_ROUNDS repeats the table for a longer soak.
TEST(GameProgram, LosingTheWindowSystemAtAnyMomentOfTheStartEndsIt) {
    const char* binary = std::getenv("KW_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    const std::string program = std::string(binary) + "/karuveni";
    ASSERT_TRUE(fs::exists(program)) << program;
    if (!fs::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "no Xvfb";

    // The runs to the title take longest: they go first.
    std::vector<Moment> moments = {{Anchor::LoadEnd, 0, SIGKILL},
                                   {Anchor::LoadEnd, 500, SIGTERM},
                                   {Anchor::LoadEnd, 200, SIGKILL, true},
                                   {Anchor::Driver, 0, SIGKILL}};
    for (int ms : {0, 10, 40, 120, 300}) moments.push_back({Anchor::Connect, ms, SIGKILL});
    // The start-up log is written without the debug switch only.
    if (!debugSwitch()) {
        int i = 0;
        for (int ms : {0, 50, 100, 200, 400, 800, 3000})
            moments.push_back({Anchor::StartLog, ms, i++ % 3 == 2 ? SIGTERM : SIGKILL});
        for (int ms : {300, 1500}) moments.push_back({Anchor::StartLog, ms, SIGKILL, true});
    }
    const char* rounds = std::getenv("KW_DISPLAY_LOSS_ROUNDS");
    const int roundCount = rounds ? std::max(1, std::atoi(rounds)) : 1;

    kwtest::ScratchDir dir;
    restest::sampleTree();  // made once, before the runs share it
    std::atomic<size_t> next{0};
    const size_t total = moments.size() * static_cast<size_t>(roundCount);
    std::vector<Outcome> outcomes(total);
    // A few games side by side, each with its own server.
    std::vector<std::thread> runners;
    for (int r = 0; r < 3; ++r)
        runners.emplace_back([&] {
            for (size_t i; (i = next++) < total;)
                outcomes[i] = runOnce(dir.path() / ("run" + std::to_string(i)), program, moments[i % moments.size()]);
        });
    for (std::thread& t : runners) t.join();

    int byHandler = 0, byClose = 0, byXlib = 0, failedStarts = 0, driverCrashes = 0, hung = 0, slowest = 0;
    for (size_t i = 0; i < total; ++i) {
        const Moment& moment = moments[i % moments.size()];
        const Outcome& o = outcomes[i];
        const int code = WIFEXITED(o.status) ? WEXITSTATUS(o.status) : -1;
        const bool message = o.err.find("the connection to the window system was lost") != std::string::npos;
        const bool xlib =
            o.err.find("X connection to") != std::string::npos || o.err.find("fatal IO error") != std::string::npos;
        // Mesa's GLX reads the replies of a dead connection as if they came: a crash in it while the
        // window is made ends the game too (the sanitizer says so and exits with 1).
        const bool driverCrash =
            o.err.find("SEGV") != std::string::npos && o.err.find("libGLX_mesa") != std::string::npos;
        const bool noWindow = o.err.find("SDL start failed") != std::string::npos ||
                              o.err.find("window start failed") != std::string::npos;
        const bool closed = moment.closeFirst && code == 0 && !message;
        const char* kind = !o.ended      ? "HUNG"
                           : message     ? "message"
                           : xlib        ? "Xlib's exit"
                           : noWindow    ? "no window"
                           : driverCrash ? "GLX crash"
                           : closed      ? "closed"
                                         : "?";
        // The game's last word, unless it is the loss message.
        const size_t cut = o.err.find_last_of('\n', o.err.size() > 1 ? o.err.size() - 2 : 0);
        const std::string last = message || o.err.empty() ? "" : o.err.substr(cut == std::string::npos ? 0 : cut + 1);
        std::printf(
            "%s signal %2d %5d ms after the %-14s (%5d ms after the start, start-up log at %5d ms): %-11s status %3d "
            "in %5d ms %s\n",
            moment.closeFirst ? "close," : "      ", moment.signal, moment.delayMs, anchorName(moment.anchor), o.killMs,
            o.startLogMs, kind, code, o.endMs, last.substr(0, last.find('\n')).c_str());
        SCOPED_TRACE(testing::Message() << (moment.closeFirst ? "closed, then " : "") << "killed (signal "
                                        << moment.signal << ") " << moment.delayMs << " ms after the "
                                        << anchorName(moment.anchor) << ", " << o.killMs
                                        << " ms after the start; start-up log at " << o.startLogMs << " ms");
        if (!o.ended) {
            ++hung;
            ADD_FAILURE() << "the game did not end within " << kEndLimitMs / 1000 << " s of its display going\n"
                          << o.err << "\n"
                          << o.stacks;
            continue;
        }
        slowest = std::max(slowest, o.endMs);
        EXPECT_TRUE(WIFEXITED(o.status)) << "ended by signal " << WTERMSIG(o.status) << "\n" << o.err;
        if (message) {
            ++byHandler;
            EXPECT_EQ(code, 1) << o.err;
        } else if (closed) {
            ++byClose;  // the close was done before the display went
        } else if (driverCrash) {
            ++driverCrashes;
            EXPECT_EQ(o.startLogMs, -1) << o.err;
            EXPECT_NE(code, 0) << o.err;
        } else if (xlib) {
            // Xlib's own exit: only in the moment before the game put its handler in.
            ++byXlib;
            EXPECT_EQ(code, 1) << o.err;
            EXPECT_EQ(o.startLogMs, -1) << o.err;
        } else {
            // The server went before the game reached it: a failed start, said as such.
            ++failedStarts;
            EXPECT_TRUE(noWindow) << o.err;
            EXPECT_EQ(o.startLogMs, -1) << o.err;
            EXPECT_EQ(code, 255) << o.err;
        }
        EXPECT_EQ(o.err.find("terminate called"), std::string::npos) << o.err;
        if (!driverCrash) {
            EXPECT_EQ(o.err.find("Sanitizer"), std::string::npos) << o.err;
        }
        EXPECT_TRUE(o.userDataKept);
    }
    std::printf(
        "%zu runs: %d ended with the game's message, %d closed first, %d by Xlib's exit, %d as a failed start, %d by a "
        "crash in GLX, %d "
        "hung; "
        "slowest end %d ms after the kill\n",
        total, byHandler, byClose, byXlib, failedStarts, driverCrashes, hung, slowest);
    EXPECT_GT(byHandler, 0);
}
