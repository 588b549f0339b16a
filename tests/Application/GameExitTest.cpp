#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Waits for the child up to `limit`; its wait status, or -1 when it is still running.
int waitFor(pid_t pid, std::chrono::seconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

}  // namespace

// The game program as a player starts it (here with an empty data tree, so it closes quickly: a close
// during the start-up load waits for the load to drain). A close from outside ends it
// cleanly with 0, also in the sanitizer build, where the leak check decides the exit code: the
// game carries its own suppressions for the system libraries, so the test run's are left out.
TEST(GameProgram, ACleanCloseExitsWithZero) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    const char* binary = std::getenv("KW_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    const std::string program = std::string(binary) + "/karuveni";
    ASSERT_TRUE(std::filesystem::exists(program)) << program;

    kwtest::ScratchDir dir;
    std::filesystem::create_directory("resource");  // an empty data tree: nothing loads
    std::vector<std::string> variables;
    // Nor the test run's stand-in D-Bus address: without one, as on a player's Xvfb, D-Bus
    // sets itself up and keeps memory to the end.
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (!v.starts_with("LSAN_OPTIONS=") && v != "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent")
            variables.push_back(v);
    }
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);

    // The start-up log is written once the window is up; from then on a SIGTERM is a close.
    const auto end = Clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists("Log.txt") && Clock::now() < end) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) FAIL() << "the game ended before its window was up: " << status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));  // some frames drawn
    ::kill(pid, SIGTERM);
    int status = waitFor(pid, std::chrono::seconds(60));
    if (status == -1) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        FAIL() << "the game did not end after the close";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
