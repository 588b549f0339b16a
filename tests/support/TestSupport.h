#pragma once
// Shared test helpers: scratch folders, a controllable clock and a frame driver.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace app {
class Application;
}

namespace kwtest {

// An RGBA picture, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// How far two pictures of one size differ: pixels with a colour channel (red,
// green or blue) further apart than the tolerance, and their share of all pixels.
struct ImageDifference {
    bool sameSize = false;
    int differing = 0;
    double share = 0.0;
    int largest = 0;  // the largest channel difference seen
};
ImageDifference compareImages(const Image& actual, const Image& expected, int channelTolerance);

// PNG files of test pictures; an empty picture when the file does not read.
Image readPng(const std::filesystem::path& path);
bool writePng(const std::filesystem::path& path, const Image& image);


// A fresh folder that is the working directory for the test's lifetime.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::filesystem::path& path() const { return path_; }
    // Writes a file under the folder, creating parent folders.
    void write(const std::string& relative, const std::string& bytes) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// The debug switch set for a test's lifetime, restored afterwards.
class DebugSwitchScope {
public:
    explicit DebugSwitchScope(bool on);
    ~DebugSwitchScope();
    DebugSwitchScope(const DebugSwitchScope&) = delete;
    DebugSwitchScope& operator=(const DebugSwitchScope&) = delete;

private:
    bool previous_;
};

// Ends the test program with a message naming `what` when the scope outlasts `seconds`:
// a call that blocks for ever fails the run instead of hanging it.
class Deadline {
public:
    Deadline(unsigned seconds, const char* what);
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
};

// Replaces the platform clock: sleeping advances it, nothing waits.
class FakeClock {
public:
    explicit FakeClock(int64_t start = 1000);
    ~FakeClock();
    int64_t now() const { return now_; }
    void advance(int64_t ms) { now_ += ms; }
    const std::vector<int>& sleeps() const { return sleeps_; }
    void clearSleeps() { sleeps_.clear(); }

private:
    int64_t now_;
    std::vector<int> sleeps_;
};

// Runs the application frame by frame with scripted keys on a fake clock.
class FrameDriver {
public:
    FrameDriver();
    ~FrameDriver();

    bool started() const { return started_; }
    app::Application& application() { return *app_; }
    FakeClock& clock() { return clock_; }

    // Runs the start-up loading phase to its end; returns the steps it took.
    int finishStartupLoading(int maxSteps = 10000);
    // Runs n frames; each frame lasts frameMillis on the fake clock.
    void runFrames(int n, int frameMillis = 16);
    // Runs n frames without drawing them: input and the scene controller's
    // update only. For stretches whose pictures nobody looks at.
    void runUpdates(int n, int frameMillis = 16);
    void holdKey(int code);
    void releaseKey(int code);
    void setPad(int bits);
    // Enters a scene directly, in one frame of the scene controller: the current
    // scene leaves, the given one enters and draws (the same index re-enters).
    // The current scene does not update in that frame.
    void enterScene(int index);
    // Blocks until every asynchronous load has finished, so a loading phase ends
    // at the next poll: the same number of frames on every run.
    void finishLoads();
    // The back screen as RGBA8 rows, top to bottom (1920 x 1080).
    std::vector<uint8_t> captureBackScreen();
    // The same as a picture.
    Image captureBackScreenImage() { return {1920, 1080, captureBackScreen()}; }

private:
    FakeClock clock_;
    std::unique_ptr<app::Application> app_;
    bool started_ = false;
};

// Root of the source tree (for fixtures).
std::filesystem::path sourceDir();
// True when a display is there to open windows on.
bool haveDisplay();
// The log's lines since the last take, one a line.
std::string takeLogText();

}  // namespace kwtest
