/*
 * Test helpers for the game's tests, built on the platform's test hooks. ScratchDir gives each
 * test a fresh working folder and restores the old one afterwards. Deadline turns a hang into a
 * failed run. FakeClock swaps the platform clock for a counter that sleeps only advance.
 * FrameDriver owns a FakeClock declared before its application, so the clock is built before the
 * application and destroyed after it. Each of its frame methods steps the application and then
 * moves that clock on. Image comparison and PNG reading and writing serve screenshot checks. A
 * static initializer keeps the GL driver loaded for the whole run.
 */
#include "TestSupport.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <fstream>
#include <random>

#include "Application/Application.h"
#include "Application/KeyInput.h"
#include "Application/Scene/FrameRateController.h"
#include "Application/Scene/SceneController.h"
#include "Common/DebugSwitch.h"
#include "Common/Log.h"
#include "library/LibHelper/AsyncLoad.h"
#include "Resource/ResourceLoader.h"
#include "PngWriter.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/PngCodec.h"

namespace kwtest {

// The old working folder is recorded before changing it, so the destructor can go back. The name
// is redrawn from random_device until no such path exists, and the process id keeps parallel test
// programs apart.
ScratchDir::ScratchDir() {
    previous_ = std::filesystem::current_path();
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    do {
        path_ = base / ("kwtest-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    } while (std::filesystem::exists(path_));
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
}

// The error_code overloads keep a failure from throwing out of a destructor. The working folder is
// left first, so the removed folder is not the current one.
ScratchDir::~ScratchDir() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}

// The path is relative to the scratch folder, not the current working folder.
void ScratchDir::write(const std::string& relative, const std::string& bytes) const {
    const auto p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

namespace {
// This is file-scope so the signal handler can reach it. A later Deadline overwrites it, so only
// the newest message is shown.
const char* g_deadlineWhat = "";

// The handler uses only write and _exit. sizeof head - 1 drops the terminating NUL.
void deadlinePassed(int) {
    const char head[] = "\nkwtest: deadline passed, still blocked in: ";
    [[maybe_unused]] ssize_t n = ::write(2, head, sizeof head - 1);
    n = ::write(2, g_deadlineWhat, std::strlen(g_deadlineWhat));
    n = ::write(2, "\n", 1);
    ::_exit(1);
}
}  // namespace

// The message and handler are set before alarm is armed, so the signal never finds them unset.
// alarm replaces any alarm already pending.
Deadline::Deadline(unsigned seconds, const char* what) {
    g_deadlineWhat = what;
    std::signal(SIGALRM, deadlinePassed);
    ::alarm(seconds);
}

// The alarm is cancelled before the default action returns, so a late SIGALRM cannot hit the
// default handler, which would end the process.
Deadline::~Deadline() {
    ::alarm(0);
    std::signal(SIGALRM, SIG_DFL);
}

// previous_ is read in the initializer, before setDebugSwitch changes it.
DebugSwitchScope::DebugSwitchScope(bool on) : previous_(debugSwitch()) { setDebugSwitch(on); }

DebugSwitchScope::~DebugSwitchScope() { setDebugSwitch(previous_); }

// Both lambdas capture this, so the FakeClock must outlive every clock call; the destructor
// unhooks them. A sleep of 16 from 1000 records 16 and makes now() 1016, without waiting.
FakeClock::FakeClock(int64_t start) : now_(start) {
    LibHelper::setClockForTesting([this] { return now_; },
                                  [this](int ms) {
                                      sleeps_.push_back(ms);
                                      now_ += ms;
                                  });
}

FakeClock::~FakeClock() { LibHelper::resetClockForTesting(); }

// Frame-rate and input state are reset before the application exists, so nothing carries over from
// an earlier test. init returning -1 leaves started_ false.
FrameDriver::FrameDriver() {
    app::FrameRateController::resetForTesting();
    LibHelper::clearInputForTesting();
    app_ = std::make_unique<app::Application>();
    started_ = app_->init() != -1;
}

// end() runs only after a successful init. Input is cleared again after the application is gone.
FrameDriver::~FrameDriver() {
    if (started_) app_->end();
    app_.reset();
    LibHelper::clearInputForTesting();
}

// Stops when the loader leaves start-up loading or at maxSteps, whichever comes first. A result
// equal to maxSteps means the cap was reached. A load that ends after 3 steps returns 3, with the
// clock 48 ms on.
int FrameDriver::finishStartupLoading(int maxSteps) {
    app_->beginStartupLoading();
    int steps = 0;
    while (app_->getResourceLoader()->isStartupLoading() && steps < maxSteps) {
        app_->step();
        clock_.advance(16);
        ++steps;
    }
    return steps;
}

// The clock moves after the step, so frame i runs at start + i * frameMillis.
void FrameDriver::runFrames(int n, int frameMillis) {
    for (int i = 0; i < n; ++i) {
        app_->step();
        clock_.advance(frameMillis);
    }
}

// This stops early when pumpMessages returns false, leaving fewer than n updates.
void FrameDriver::runUpdates(int n, int frameMillis) {
    for (int i = 0; i < n; ++i) {
        if (!app_->pumpMessages()) return;
        app_->getSceneController()->update();
        clock_.advance(frameMillis);
    }
}

namespace {

// Stands in the current slot for one frame: its update asks for the target,
// and the leave or re-entry of the slot reaches the scene it stands for.
class EntryScene : public app::Scene {
public:
    // The shared_ptr keeps the replaced scene alive while this one holds its slot.
    EntryScene(GameMasterHandler* handler, std::shared_ptr<app::Scene> held, int target)
        : Scene(handler), held_(std::move(held)), target_(target) {}
    int update() override {
        setNext(target_);
        return getNext();
    }
    void leave() override { held_->leave(); }
    void enter() override { held_->enter(); }
    void draw() override { held_->draw(); }

private:
    std::shared_ptr<app::Scene> held_;
    int target_;
};

}  // namespace

// Runs at most 100 rounds of draining loads and stepping a frame while getState() returns 1. After
// that the slot is swapped for an EntryScene, one frame is run, and the original scene is put
// back.
void FrameDriver::enterScene(int index) {
    // A scene is not updated while a load runs: let it end first.
    for (int i = 0; i < 100 && app_->getResourceLoader()->getState() == 1; ++i) {
        finishLoads();
        runFrames(1);
    }
    app::SceneController* controller = app_->getSceneController();
    const int current = controller->getCurrentIndex();
    const std::shared_ptr<app::Scene> held = controller->getScene(current);
    controller->setScene(current, std::make_shared<EntryScene>(controller->getHandler(), held, index));
    // Here the target equals the current index, so forceChange is called as well.
    if (index == current) controller->forceChange();
    runFrames(1);
    controller->setScene(current, held);
}

void FrameDriver::finishLoads() { LibHelper::async::drain(); }

std::vector<uint8_t> FrameDriver::captureBackScreen() { return LibHelper::readBackScreenForTesting(); }

void FrameDriver::holdKey(int code) { LibHelper::setKeyForTesting(code, true); }
void FrameDriver::releaseKey(int code) { LibHelper::setKeyForTesting(code, false); }
void FrameDriver::setPad(int bits) { LibHelper::setPadForTesting(bits); }

// Only red, green and blue are compared; alpha is ignored. Take (10,20,30) against (12,20,25): the
// worst channel gap is 5, so with tolerance 4 that pixel counts as differing. share is differing
// over all pixels, and 0 for empty pictures.
ImageDifference compareImages(const Image& actual, const Image& expected, int channelTolerance) {
    ImageDifference d;
    d.sameSize = actual.width == expected.width && actual.height == expected.height &&
                 actual.rgba.size() == expected.rgba.size();
    if (!d.sameSize) return d;
    for (size_t i = 0; i < actual.rgba.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(actual.rgba[i + c] - expected.rgba[i + c]));
        d.largest = std::max(d.largest, worst);
        if (worst > channelTolerance) ++d.differing;
    }
    const size_t pixels = actual.rgba.size() / 4;
    d.share = pixels ? static_cast<double>(d.differing) / static_cast<double>(pixels) : 0.0;
    return d;
}

// A missing, empty or undecodable file gives a 0 x 0 picture with no pixels.
Image readPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LibHelper::png::Picture picture;
    if (bytes.empty() || !LibHelper::png::decode(bytes.data(), bytes.size(), picture)) return {};
    return {picture.width, picture.height, std::move(picture.rgba)};
}

bool writePng(const std::filesystem::path& path, const Image& image) {
    return tools::writePng(path.string(), image.width, image.height, image.rgba);
}

// This falls back to the current working folder when KW_SOURCE_DIR is unset.
std::filesystem::path sourceDir() {
    const char* dir = std::getenv("KW_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

bool haveDisplay() { return std::getenv("DISPLAY") != nullptr; }

}  // namespace kwtest

// The software GL driver is loaded and unloaded behind SDL's back; keep it
// resident so leak reports inside it name their module (and match suppressions).
#include <dlfcn.h>
namespace {
// With overwrite 0, setenv keeps any bus address already set. RTLD_NODELETE keeps each library
// mapped after any later dlclose. The result lands in g_keepGl during static initialization,
// before main.
void* keepGlDriver() {
    // No desktop session under Xvfb: without a bus address D-Bus forks an autolaunch
    // from SDL's audio thread, which LeakSanitizer's thread tracer trips over.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 0);
    dlopen("libGL.so.1", RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    return dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}
[[maybe_unused]] void* const g_keepGl = keepGlDriver();
}  // namespace

namespace kwtest {

// Each taken line is followed by a newline, including the last.
std::string takeLogText() {
    std::string text;
    for (const kwlog::Line& line : kwlog::takeForTesting()) text += line.text + "\n";
    return text;
}

}  // namespace kwtest
