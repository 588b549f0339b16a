#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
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
TEST(FailedStart, AnUnusableDataRootIsShownUntilAKeyOrCloseAndTheStartFails) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    struct Case {
        const char* name;
        std::function<void(kwtest::ScratchDir&)> make;
        std::string reason;  // after the folder's path where it is one
        SDL_EventType ending;
    };
    const Case cases[] = {
        {"foreign archive", [](kwtest::ScratchDir& d) { d.write("kw_58.dat", "PK\x03\x04 a zip file, not ours"); },
         "kw_58.dat cannot be read: the file is not an archive (wrong signature)", SDL_KEYDOWN},
        {"truncated archive",
         [](kwtest::ScratchDir& d) {
             const std::string whole = archiveBytes();
             d.write("kw_58.dat", whole.substr(0, whole.size() / 2));
         },
         "kw_58.dat cannot be read: the file table is damaged or cut short", SDL_QUIT},
        {"no data tree", [](kwtest::ScratchDir&) {}, "no game data: neither kw_58.dat nor the folder resource/ is in ",
         SDL_QUIT},
    };
    LibHelper::setStartFailureShownForTesting(keepScreenAndEnd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kwtest::ScratchDir dir;
        c.make(dir);
        g_shown.clear();
        g_ending = c.ending;
        testing::internal::CaptureStderr();
        const int result = app::runGame();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, -1);
        EXPECT_NE(err.find("the game cannot start: " + c.reason), std::string::npos) << err;
        EXPECT_FALSE(LibHelper::isLibraryStarted());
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
