#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "ArchiveWriter.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelper.h"

namespace {

std::vector<uint8_t> g_shown;
SDL_EventType g_ending = SDL_KEYDOWN;

// Keeps what the flip shows, then ends the wait with a key press or a close.
void keepScreenAndEnd() {
    g_shown = LibHelper::readBackScreenForTesting();
    SDL_Event e{};
    e.type = g_ending;
    if (g_ending == SDL_KEYDOWN) e.key.keysym.scancode = SDL_SCANCODE_Z;
    SDL_PushEvent(&e);
}

// The text's bounds on the back screen: lit columns and rows, as [first, last].
struct Bounds {
    int left = 1920, right = -1, top = 1080, bottom = -1;
};
Bounds litBounds(const std::vector<uint8_t>& rgba) {
    Bounds b;
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x) {
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * 1920 + x) * 4];
            if (p[0] + p[1] + p[2] < 300) continue;
            b.left = std::min(b.left, x), b.right = std::max(b.right, x);
            b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
        }
    return b;
}

std::string readFile(const char* path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The line a start that goes on writes to Log.txt (Shift-JIS).
const std::string kStartupLine =
    "Karuveni\x82\xcd\x96\xb3\x8e\x96\x82\xc9\x8b\x4e\x93\xae\x82\xc5\x82\xab\x82\xdc\x82\xb5\x82\xbd\x81\x42"
    "\x82\xe6\x82\xa9\x82\xc1\x82\xbd\x82\xcb\x81\x42";

std::string archiveBytes() {
    tools::ArchiveOptions options;
    std::vector<tools::ArchiveFile> files(1);
    files[0].path = "json_data/list.json";
    files[0].bytes.assign(4000, '[');
    const std::vector<uint8_t> bytes = tools::buildArchive(files, options);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

// A data root that cannot be opened at all stops the start: the window says why, naming the
// file, until a key or a close, standard error says the same, and the start fails with -1.
// Log.txt, which a start overwrites with its line, says why in the window's words instead;
// with the debug switch it is the developer's log, which gets the error line.
TEST(FailedStart, AnUnusableDataRootIsShownUntilAKeyOrCloseAndTheStartFails) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    struct Case {
        const char* name;
        std::function<void(kwtest::ScratchDir&)> make;
        std::string reason;  // the folder's path follows where it names one
        bool namesFolder;
        SDL_EventType ending;
        bool debug;
    };
    const Case cases[] = {
        {"foreign archive", [](kwtest::ScratchDir& d) { d.write("kw_58.dat", "PK\x03\x04 a zip file, not ours"); },
         "kw_58.dat cannot be read: the file is not an archive (wrong signature)", false, SDL_KEYDOWN, false},
        {"truncated archive",
         [](kwtest::ScratchDir& d) {
             const std::string whole = archiveBytes();
             d.write("kw_58.dat", whole.substr(0, whole.size() / 2));
         },
         "kw_58.dat cannot be read: the file table is damaged or cut short", false, SDL_QUIT, false},
        {"no data tree", [](kwtest::ScratchDir&) {}, "no game data: neither kw_58.dat nor the folder resource/ is in ",
         true, SDL_QUIT, false},
        {"no data tree, debug switch on", [](kwtest::ScratchDir&) {},
         "no game data: neither kw_58.dat nor the folder resource/ is in ", true, SDL_KEYDOWN, true},
    };
    LibHelper::setStartFailureShownForTesting(keepScreenAndEnd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kwtest::DebugSwitchScope debug(c.debug);
        kwtest::ScratchDir dir;
        c.make(dir);
        // What an earlier start that went on left; the developer's log is never overwritten.
        if (!c.debug) dir.write("Log.txt", kStartupLine);
        const std::string why = c.reason + (c.namesFolder ? std::filesystem::current_path().string() : "");
        g_shown.clear();
        g_ending = c.ending;
        testing::internal::CaptureStderr();
        const int result = app::runGame();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, -1);
        EXPECT_NE(err.find("the game cannot start: " + why), std::string::npos) << err;
        EXPECT_FALSE(LibHelper::isLibraryStarted());
        const std::string log = readFile("Log.txt");
        EXPECT_EQ(log.find(kStartupLine), std::string::npos);
        if (c.debug) {
            EXPECT_NE(log.find("the game cannot start: " + why), std::string::npos) << log;
        } else {
            EXPECT_EQ(log, "Karuveni Nadoro cannot start: " + why + ".");
        }
        // Four lines of text in the top left, the longest (the reason) running far across.
        ASSERT_EQ(g_shown.size(), 1920u * 1080u * 4u);
        const Bounds b = litBounds(g_shown);
        EXPECT_EQ(b.left, 96);
        EXPECT_EQ(b.top, 96);
        EXPECT_GT(b.right, 96 + 24 * 40) << "the reason's line is short";
        EXPECT_GE(b.bottom, 96 + 4 * 40);
        EXPECT_LT(b.bottom, 96 + 8 * 40);
    }
    LibHelper::setStartFailureShownForTesting(nullptr);
}

// The program's own status for it is the failed start's: -1, which the system reports as 255.
TEST(FailedStartDeathTest, TheProgramEndsWith255) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            kwtest::ScratchDir dir;
            g_ending = SDL_QUIT;
            LibHelper::setStartFailureShownForTesting(keepScreenAndEnd);
            std::exit(app::runGame());
        },
        testing::ExitedWithCode(255), "the game cannot start: no game data");
}
