#include "library/LibHelper/LibHelperSystem.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>

#include "Common/DebugSwitch.h"
#include "Common/Log.h"
#include "Model/ModelRuntime.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/PixelBlocks.h"
#include "library/LibHelper/DataFiles.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/FreshMemory.h"
#include "library/LibHelper/ImageTable.h"
#include "library/LibHelper/InputEvents.h"
#include "library/LibHelper/Model/ModelRenderer.h"
#include "library/LibHelper/Platform.h"
#include "library/LibHelper/ShaderTable.h"
#include "library/LibHelper/SoundMixer.h"
#include "library/LibHelper/TextureUploader.h"

namespace LibHelper {

namespace {

// "Karuveniは無事に起動できました。よかったね。" in Shift-JIS, no line end.
constexpr unsigned char kStartupLogLine[] = {
    0x4b, 0x61, 0x72, 0x75, 0x76, 0x65, 0x6e, 0x69, 0x82, 0xcd, 0x96, 0xb3, 0x8e, 0x96, 0x82,
    0xc9, 0x8b, 0x4e, 0x93, 0xae, 0x82, 0xc5, 0x82, 0xab, 0x82, 0xdc, 0x82, 0xb5, 0x82, 0xbd,
    0x81, 0x42, 0x82, 0xe6, 0x82, 0xa9, 0x82, 0xc1, 0x82, 0xbd, 0x82, 0xcb, 0x81, 0x42};

struct WindowSettings {
    std::string title;
    bool windowed = true;
    int width = 1280;
    int height = 720;
    int screenWidth = 1920;
    int screenHeight = 1080;
};

struct PlatformState {
    WindowSettings settings;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLuint backFbo = 0;
    GLuint backTexture = 0;
    GLuint backDepth = 0;
    bool started = false;
    bool closed = false;
    // Back screen pixels drawn since its last whole clear (x0, y0, x1, y1; empty when x0 >= x1).
    int drawn[4] = {0, 0, 0, 0};
    void (*beforeFlip)() = nullptr;
    int64_t windowCreatedNanos = 0;  // steady clock
};

PlatformState& state() {
    static PlatformState s;
    return s;
}

// User-data and other whole files read outside the data root are small.
constexpr off_t kMaxWholeFileBytes = off_t(64) << 20;

std::string g_archiveName;
bool g_archiveMode = false;

std::mt19937& engine() {
    static std::mt19937 e;  // default seed 5489
    return e;
}

std::function<int64_t()> g_testNow;
std::function<void(int)> g_testSleep;
int g_failWrites = 0;  // the errno every file write fails with; 0: none

// Open data files: whole contents, read through the directory layer.
struct OpenFile {
    std::vector<uint8_t> bytes;
    size_t pos = 0;
    bool ready = false;
};
std::mutex g_filesMutex;
std::map<int, std::shared_ptr<OpenFile>> g_files;
int g_nextFile = 1;

bool createBackScreen(PlatformState& s) {
    constexpr size_t kPixels = size_t(platform::kBackWidth) * platform::kBackHeight;
    memory::prepareDriverAllocation(kPixels * 4 + memory::kDriverSlack);
    glGenTextures(1, &s.backTexture);
    glBindTexture(GL_TEXTURE_2D, s.backTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, platform::kBackWidth, platform::kBackHeight, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &s.backDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, s.backDepth);
    memory::prepareDriverAllocation(kPixels * 4 + memory::kDriverSlack);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, platform::kBackWidth, platform::kBackHeight);
    glGenFramebuffers(1, &s.backFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, s.backFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.backTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, s.backDepth);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glViewport(0, 0, platform::kBackWidth, platform::kBackHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    platform::backScreenCleared();
    return ok;
}

// While the GL context still exists: the models, then what draws them, the
// user shaders, the images and last the 2D batch.
void releaseGlObjects() {
    mv1::MV1TerminateModelRuntime();
    modelgl::shutDown();
    shaders::shutDown();
    images::release();
    gfx::shutDown();
}

void destroyWindow(PlatformState& s) {
    if (s.context) {
        uploader::stop();
        releaseGlObjects();
        if (s.backFbo) glDeleteFramebuffers(1, &s.backFbo);
        if (s.backTexture) glDeleteTextures(1, &s.backTexture);
        if (s.backDepth) glDeleteRenderbuffers(1, &s.backDepth);
        SDL_GL_DeleteContext(s.context);
    }
    if (s.window) SDL_DestroyWindow(s.window);
    s.backFbo = s.backTexture = s.backDepth = 0;
    s.context = nullptr;
    s.window = nullptr;
}

// Sound, input, window and SDL, in that order.
void shutDown() {
    PlatformState& s = state();
    if (!s.started) return;
    sound::endMixer();
    input::endInput();
    destroyWindow(s);
    SDL_Quit();
    s.started = false;
}

#if defined(__SANITIZE_ADDRESS__)
#define KW_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KW_LEAK_CHECKED 1
#endif
#endif

// SDL and the GL library load and unload libraries behind the game's back (D-Bus, the
// software GL driver and what it needs). Kept resident, what they never free still names its
// library at the leak check and matches the suppressions below, instead of an unknown place.
void keepSystemLibrariesForLeakCheck() {
#ifdef KW_LEAK_CHECKED
    for (const char* library : {"libdbus-1.so.3", "libGL.so.1", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        ::dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
#endif
}

// The log's sink: Log.txt while the debug switch is on (the library's log is
// off outside debug), and warnings and errors on stderr.
void logSink(kwlog::Level level, kwlog::Area area, const std::string& text) {
    const bool lineEnd = !text.empty() && text.back() == '\n';
    if (level != kwlog::Level::Info)
        std::fprintf(stderr, "%s: %s%s", kwlog::areaName(area), text.c_str(), lineEnd ? "" : "\n");
    if (!debugSwitch()) return;
    FILE* f = std::fopen("Log.txt", "ab");
    if (!f) return;
    std::fwrite(text.data(), 1, text.size(), f);
    if (!lineEnd) std::fputc('\n', f);
    std::fclose(f);
}

// Log.txt holds one line of the start, as bytes (the start-up line is Shift-JIS), no line end.
void writeStartLog(const char* bytes, size_t size) {
    FILE* f = std::fopen("Log.txt", "wb");
    if (!f) return;
    std::fwrite(bytes, 1, size, f);
    std::fclose(f);
}

// Xlib ends the process itself when its connection breaks, running the static destructors
// while the loading and upload threads still run ("terminate called"). Instead the game says
// so, stops and joins its threads, and ends at once: every save was written whole when made,
// so nothing that was saved is lost. The handler never returns (Xlib would exit). It runs on
// whichever thread met the loss, so it takes only locks that no thread holds across a call that
// can reach the window system, and waits for the other threads a bounded time.
int onDisplayLost(void*) {
    static std::atomic<bool> ending{false};
    if (ending.exchange(true)) {
        while (true) ::pause();  // another thread lost it too: the first one ends the process
    }
    std::fputs("error: the connection to the window system was lost; the game ends (saved user data is kept)\n",
               stderr);
    uploader::abandon(std::chrono::seconds(2));
    async::abandon(std::chrono::seconds(2));
    std::fflush(nullptr);
    std::_Exit(1);
}

// With no display to reach (none named, or its server gone before the start), SDL falls back on
// a driver that draws off screen: the game would run unseen for ever. Its name, unless it was
// asked for by name.
const char* windowlessDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver == nullptr || (asked != nullptr && *asked != '\0')) return nullptr;
    for (const char* windowless : {"offscreen", "dummy", "evdev"})
        if (std::strcmp(driver, windowless) == 0) return driver;
    return nullptr;
}

// SDL loads Xlib at run time: its handler is set through the library SDL loaded.
void catchDisplayLoss() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
    void* x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (x11 == nullptr) return;
    using Handler = int (*)(void*);
    using SetHandler = Handler (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(x11, "XSetIOErrorHandler"))) set(&onDisplayLost);
    ::dlclose(x11);  // SDL holds its own reference
}

}  // namespace

// ---- platform internals ----

namespace platform {

SDL_Window* window() { return state().window; }
bool windowClosed() { return state().closed; }
unsigned int backScreenFramebuffer() { return state().backFbo; }
unsigned int backScreenTexture() { return state().backTexture; }
void setBeforeFlip(void (*fn)()) { state().beforeFlip = fn; }
int64_t windowCreatedNanos() { return state().windowCreatedNanos; }

Viewport windowViewport() {
    int w = 0, h = 0;
    if (state().window) SDL_GL_GetDrawableSize(state().window, &w, &h);
    if (w <= 0 || h <= 0) return {0, 0, kBackWidth, kBackHeight};
    // Letterbox: the largest 16:9 rectangle centred in the window.
    int vw = w, vh = w * kBackHeight / kBackWidth;
    if (vh > h) {
        vh = h;
        vw = h * kBackWidth / kBackHeight;
    }
    return {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

void backScreenCleared() {
    int* d = state().drawn;
    d[0] = d[1] = d[2] = d[3] = 0;
}

void backScreenDrawn(int x0, int y0, int x1, int y1) {
    int* d = state().drawn;
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, kBackWidth), y1 = std::min(y1, kBackHeight);
    if (x0 >= x1 || y0 >= y1) return;
    if (d[0] >= d[2]) {
        d[0] = x0, d[1] = y0, d[2] = x1, d[3] = y1;
        return;
    }
    d[0] = std::min(d[0], x0), d[1] = std::min(d[1], y0), d[2] = std::max(d[2], x1), d[3] = std::max(d[3], y1);
}

void backScreenDrawnWhole() { backScreenDrawn(0, 0, kBackWidth, kBackHeight); }

bool backScreenAllDrawn() {
    const int* d = state().drawn;
    return d[0] == 0 && d[1] == 0 && d[2] == kBackWidth && d[3] == kBackHeight;
}

namespace {

// The back screen rows or columns [from, to) widened to the nearest whose window edges
// fall on whole pixels, so the part lands exactly where the whole screen would put it;
// false when that takes in most of the screen anyway.
bool alignPart(int& from, int& to, int back, int window) {
    const int step = back / std::gcd(back, window);
    // A margin of clear pixels beyond what was drawn: the filter reads neighbours.
    from = std::max(0, (from - 2) / step * step);
    to = std::min(back, (to + 2 + step - 1) / step * step);
    return to - from <= back / 2;
}

}  // namespace

void present() {
    PlatformState& s = state();
    if (!s.window) return;
    if (s.beforeFlip) s.beforeFlip();
    const Viewport v = windowViewport();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(s.window, &w, &h);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    const bool sameSize = v.w == kBackWidth && v.h == kBackHeight;
    // When little was drawn (the loading screen), only that part is copied over a cleared window.
    int part[4] = {s.drawn[0], s.drawn[1], s.drawn[2], s.drawn[3]};
    const bool partOnly = alignPart(part[0], part[2], kBackWidth, v.w) && alignPart(part[1], part[3], kBackHeight, v.h);
    // Otherwise only letterbox bars need the clear: a software driver pays for every pixel.
    if (partOnly || v.x > 0 || v.y > 0 || v.w < w || v.h < h) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        gfx::countFill(gfx::FillLayer::Present, double(w) * double(h));
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.backFbo);
    if (partOnly) {
        // Rows run top down in the window, bottom up in the back screen's copy.
        const int x0 = v.x + part[0] * v.w / kBackWidth, x1 = v.x + part[2] * v.w / kBackWidth;
        const int y0 = v.y + v.h - part[1] * v.h / kBackHeight, y1 = v.y + v.h - part[3] * v.h / kBackHeight;
        if (part[0] < part[2] && part[1] < part[3]) {
            glBlitFramebuffer(part[0], part[1], part[2], part[3], x0, y0, x1, y1, GL_COLOR_BUFFER_BIT,
                              sameSize ? GL_NEAREST : GL_LINEAR);
            gfx::countFill(gfx::FillLayer::Present, double(x1 - x0) * double(y0 - y1));
        }
    } else {
        glBlitFramebuffer(0, 0, kBackWidth, kBackHeight, v.x, v.y + v.h, v.x + v.w, v.y, GL_COLOR_BUFFER_BIT,
                          sameSize ? GL_NEAREST : GL_LINEAR);
        gfx::countFill(gfx::FillLayer::Present, double(v.w) * double(v.h));
    }
    SDL_GL_SwapWindow(s.window);
    if (!async::release()) uploader::startPending(1);
    glBindFramebuffer(GL_FRAMEBUFFER, s.backFbo);
}

int64_t nowMillis() {
    if (g_testNow) return g_testNow();
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

}  // namespace platform

// ---- set-up ----

int setupLibrary() {
    kwlog::setSink(logSink);
    modelgl::installModelHost();
    return 0;
}

int setAlwaysRun(unsigned char) { return 0; }

int setWindowTitle(const std::string& title) {
    state().settings.title = toUtf8(title);
    if (state().window) SDL_SetWindowTitle(state().window, state().settings.title.c_str());
    return 0;
}

int setScreenMode(int width, int height, int colourBits) {
    if (width <= 0 || height <= 0 || (colourBits != 16 && colourBits != 32)) return -1;
    state().settings.screenWidth = width;
    state().settings.screenHeight = height;
    return 0;
}

int setWindowMode(unsigned char windowed) {
    state().settings.windowed = windowed != 0;
    if (state().window)
        SDL_SetWindowFullscreen(state().window, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return 0;
}

int setWindowSize(int width, int height) {
    state().settings.width = width;
    state().settings.height = height;
    if (state().window) SDL_SetWindowSize(state().window, width, height);
    return 0;
}

int setupDataRoot(const std::string& extension) {
    g_archiveName = "kw_58." + extension;
    g_archiveMode = datafiles::setupArchive("kw_58", extension);
    return 0;
}

// ---- lifetime ----

namespace platform {

int start() {
    PlatformState& s = state();
    if (s.started) return 0;
    keepSystemLibrariesForLeakCheck();
    kwlog::setSink(logSink);
    modelgl::installModelHost();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "SDL start failed: %s", SDL_GetError());
        return -1;
    }
    if (const char* driver = windowlessDriver()) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform,
                      "window start failed: no display to show a window on (only SDL's \"%s\" video driver started)",
                      driver);
        SDL_Quit();
        return -1;
    }
    // From the connection on: a display lost while the window is made ends the game as later.
    catchDisplayLoss();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!s.settings.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const char* title = s.settings.title.empty() ? "" : s.settings.title.c_str();
    s.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.settings.width,
                                s.settings.height, flags);
    if (s.window) {
        s.windowCreatedNanos =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
        s.context = SDL_GL_CreateContext(s.window);
    }
    if (!s.window || !s.context) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "window start failed: %s", SDL_GetError());
        destroyWindow(s);
        SDL_Quit();
        return -1;
    }
    SDL_GL_MakeCurrent(s.window, s.context);
    SDL_GL_SetSwapInterval(1);  // asked for; pacing is ours either way
    memory::noteDriver(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (!createBackScreen(s)) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "back screen creation failed");
        destroyWindow(s);
        SDL_Quit();
        return -1;
    }
    // The loading threads wait for the first frame on the screen: until then the
    // main thread has the CPU to itself. Each frame then brings one upload thread.
    uploader::start(s.window, s.context);
    async::setOnRelease([] { uploader::startPending(1); });
    async::hold();
    input::startInput();
    sound::startMixer();
    s.started = true;
    s.closed = false;
    async::setEnabled(false);
    return 0;
}

}  // namespace platform

int startLibrary() {
    const bool first = !state().started;
    if (platform::start() != 0) return -1;
    if (first && !debugSwitch()) writeStartLog(reinterpret_cast<const char*>(kStartupLogLine), sizeof(kStartupLogLine));
    return 0;
}

void writeStartFailureLog(const std::string& text) {
    if (!debugSwitch()) writeStartLog(text.data(), text.size());
}

bool isLibraryStarted() { return state().started; }

int endLibrary() {
    async::drain();
    shutDown();
    return 0;
}

int processMessage() {
    PlatformState& s = state();
    if (!s.started) return -1;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT ||
            (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            s.closed = true;
        input::handleEvent(e);
    }
    return s.closed ? -1 : 0;
}

int getMillis() { return static_cast<int>(platform::nowMillis() & 0x7fffffff); }

void sleep(int milliseconds) {
    if (milliseconds <= 0) return;
    if (g_testSleep) {
        g_testSleep(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace {
std::function<DateTime()> g_testDateTime;
}

DateTime getDateTime() {
    if (g_testDateTime) return g_testDateTime();
    const std::time_t t = std::time(nullptr);
    std::tm tm {};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void writeLog(const std::string& text) { kwlog::write(kwlog::Level::Info, kwlog::Area::Game, text); }

int getAllocCount() { return 0; }
int64_t getAllocSize() { return 0; }

int setAsyncLoad(unsigned char flag) {
    async::setEnabled(flag != 0);
    if (flag == 0) {
        // The loading is over: the decode blocks kept for reuse go, and the free memory
        // the texture uploads left in the malloc arenas goes back to the system.
        pixels::trim();
        malloc_trim(0);
    }
    return 0;
}

bool isAsyncLoadDone() { return async::pendingCount() <= 0; }

void exitProcess() {
    // Leave the audio device and full screen cleanly before going.
    std::fflush(nullptr);
    shutDown();
    std::_Exit(1);
}

void waitKey() {
    PlatformState& s = state();
    if (!s.started || s.closed) return;
    SDL_Event e;
    while (SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT || e.type == SDL_KEYDOWN ||
            (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            return;
    }
}

// ---- data root and data files ----

bool isArchiveBroken() { return datafiles::archiveBroken(); }

bool isArchiveMode() { return g_archiveMode; }

std::string dataRootError() {
    if (g_archiveMode) return datafiles::archiveProblem();
    std::error_code ec;
    if (std::filesystem::is_directory("resource", ec)) return {};
    const std::string folder = std::filesystem::current_path(ec).string();
    return "no game data: neither " + g_archiveName + " nor the folder resource/ is in " + folder;
}

namespace {

// `path` as a path inside the data root: "\" read as "/", empty and "." steps
// dropped, ".." resolved. Empty, with the reason in `why`, when it names
// nothing inside the root, so no spelling can reach a file outside it.
std::string insideDataRoot(const std::string& path, std::string& why) {
    if (path.find('\0') != std::string::npos) {
        why = "the path holds a zero byte";
        return {};
    }
    if (path.find("./dat") != std::string::npos) {
        why = "指定のファイルパス「./dat」は無効です。";
        return {};
    }
    if (path.empty() || (path[0] != '/' && path[0] != '\\')) {
        why = "the path does not begin with \"/\"";
        return {};
    }
    std::vector<std::string> steps;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        const std::string step = path.substr(start, end - start);
        if (step == "..") {
            if (steps.empty()) {
                why = "the path climbs out of the data folder";
                return {};
            }
            steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        start = end + 1;
    }
    if (steps.empty()) {
        why = "the path names no file";
        return {};
    }
    std::string out;
    for (const std::string& step : steps) out += "/" + step;
    return out;
}

}  // namespace

std::string resourcePath(const std::string& path) {
    std::string why;
    const std::string inside = insideDataRoot(path, why);
    if (inside.empty()) return {};
    return std::string(g_archiveMode ? "./kw_58" : "./resource") + inside;
}

std::string resourcePathError(const std::string& path) {
    std::string why;
    insideDataRoot(path, why);
    return why;
}

int openResource(const std::string& path) {
    const std::string full = resourcePath(path);
    if (full.empty()) return 0;
    auto file = std::make_shared<OpenFile>();
    if (!async::enabled() ? !datafiles::read(full, file->bytes) : !datafiles::exists(full)) {
        // A broken archive is reported once; its failed loads are summed up by the resources.
        if (!datafiles::archiveBroken())
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "data file %s: cannot read", full.c_str());
        return 0;
    }
    if (!async::enabled()) {
        file->ready = true;
    } else {
        async::submit([file, full] { datafiles::read(full, file->bytes); }, [file] { file->ready = true; });
    }
    std::lock_guard<std::mutex> lock(g_filesMutex);
    const int handle = g_nextFile++;
    g_files[handle] = file;
    return handle;
}

std::string readLines(int handle) {
    std::shared_ptr<OpenFile> file;
    {
        std::lock_guard<std::mutex> lock(g_filesMutex);
        auto it = g_files.find(handle);
        if (it == g_files.end()) return {};
        file = it->second;
    }
    // Waits for this file alone, uploading what else has finished meanwhile.
    async::waitUntil([&file] { return file->ready; });
    // Every line, CR LF or LF ended, comes back followed by "\n"; no length limit.
    std::string out;
    const auto& b = file->bytes;
    size_t start = 0;
    while (start < b.size()) {
        size_t end = start;
        while (end < b.size() && b[end] != '\n') ++end;
        size_t lineEnd = end;
        if (lineEnd > start && b[lineEnd - 1] == '\r') --lineEnd;
        out.append(reinterpret_cast<const char*>(b.data()) + start, lineEnd - start);
        out.push_back('\n');
        start = end + 1;
    }
    return out;
}

void closeFile(int* handle) {
    if (!handle) return;
    std::lock_guard<std::mutex> lock(g_filesMutex);
    g_files.erase(*handle);
    *handle = 0;
}

// ---- user data ----

std::string userDataPath(const std::string& name) {
    return std::string(debugSwitch() ? "./userdata/debug/" : "./userdata/") + name + ".dat";
}

std::string readUserData(const std::string& name) { return readWholeFile(userDataPath(name)); }

bool writeUserData(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = userDataPath(name);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "cannot create %s: %s", path.parent_path().c_str(),
                      ec.message().c_str());
        return false;
    }
    return writeWholeFile(path.string(), bytes);
}

std::string moveUserDataAside(const std::string& name, std::string& why) {
    const std::string path = userDataPath(name);
    const std::string base = path.substr(0, path.size() - 4);  // without ".dat"
    for (int n = 0; n < 1000; ++n) {
        const std::string target = n == 0 ? base + ".bad" : base + "." + std::to_string(n) + ".bad";
        // A link never replaces a file, so a copy kept earlier is never lost.
        if (::link(path.c_str(), target.c_str()) == 0) {
            if (::unlink(path.c_str()) == 0) return target;
            why = std::strerror(errno);
            ::unlink(target.c_str());
            return {};
        }
        if (errno == EEXIST) continue;
        // No hard link here (a file system without them, a file of another user): a rename
        // into a name seen free.
        struct stat st {};
        if (::lstat(target.c_str(), &st) == 0) continue;
        if (::rename(path.c_str(), target.c_str()) == 0) return target;
        why = std::strerror(errno);
        return {};
    }
    why = "too many earlier copies";
    return {};
}

std::string readWholeFile(const std::string& path) {
    // Checked on the open handle, and opened without blocking, so a folder,
    // a FIFO or a huge file in the file's place cannot stop or stall the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT) kwlog::writef(kwlog::Level::Warning, kwlog::Area::Platform, "cannot read %s: %s", path.c_str(), std::strerror(errno));
        return {};
    }
    std::string out;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        kwlog::writef(kwlog::Level::Warning, kwlog::Area::Platform, "cannot read %s: %s", path.c_str(), std::strerror(errno));
    } else if (!S_ISREG(st.st_mode)) {
        kwlog::writef(kwlog::Level::Warning, kwlog::Area::Platform, "cannot read %s: %s", path.c_str(),
                      S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a regular file");
    } else if (st.st_size > kMaxWholeFileBytes) {
        kwlog::writef(kwlog::Level::Warning, kwlog::Area::Platform, "cannot read %s: it is too large (%lld bytes)", path.c_str(),
                      static_cast<long long>(st.st_size));
    } else {
        out.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        if (done != out.size()) {
            kwlog::writef(kwlog::Level::Warning, kwlog::Area::Platform, "cannot read %s: read cut short", path.c_str());
            out.clear();
        }
    }
    ::close(fd);
    return out;
}

bool writeTextFile(const std::string& path, const char* bytes, size_t size) {
    std::string text;
    text.reserve(size + size / 16);
    for (size_t i = 0; i < size; ++i) {
        if (bytes[i] == '\n') text += '\r';
        text += bytes[i];
    }
    return writeWholeFile(path, text);
}

bool writeTextFile(const std::string& path, const std::string& text) {
    return writeTextFile(path, text.data(), text.size());
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

namespace {

// The rename lives in the folder's entries: synced too, so a power loss just after a save
// cannot lose it. The file is already whole, so a failure is only reported.
void syncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        kwlog::writef(kwlog::Level::Warning, kwlog::Area::Platform, "cannot sync the folder of %s: %s", path.c_str(),
                      std::strerror(errno));
    if (fd >= 0) ::close(fd);
}

// A new temporary file of a write. Whatever else stands at its name is refused, never
// followed or waited on; a regular file is one left by an interrupted write and goes.
int createTemporary(const std::string& tmp, std::string& why) {
    struct stat st {};
    if (::lstat(tmp.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) why = "it is a folder, not a file";
        else if (S_ISLNK(st.st_mode)) why = "it is a link, which is never followed";
        else if (!S_ISREG(st.st_mode)) why = "it is not a regular file";
        else if (::unlink(tmp.c_str()) != 0) why = std::strerror(errno);
        if (!why.empty()) return -1;
    }
    // Anything put there meanwhile makes the open fail rather than be followed or block.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) why = std::strerror(errno);
    return fd;
}

bool writeAll(int fd, const std::string& bytes) {
    if (g_failWrites != 0) {
        errno = g_failWrites;
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool writeWholeFile(const std::string& path, const std::string& bytes) {
    // Write beside, then rename into place: a failed write never loses the old file.
    const std::string tmp = path + ".tmp";
    std::string why;
    const int fd = createTemporary(tmp, why);
    if (fd < 0) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "cannot write %s: %s", tmp.c_str(), why.c_str());
        return false;
    }
    const char* failed = nullptr;
    int error = 0;
    if (!writeAll(fd, bytes)) failed = "the write";
    else if (::fsync(fd) != 0) failed = "the sync";
    if (failed) error = errno;
    if (::close(fd) != 0 && !failed) {
        failed = "the close";
        error = errno;
    }
    if (!failed && ::rename(tmp.c_str(), path.c_str()) != 0) {
        failed = "the rename";
        error = errno;
    }
    if (failed) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "cannot write %s: %s failed: %s", path.c_str(), failed,
                      std::strerror(error));
        ::unlink(tmp.c_str());  // the file made above, never another one
        return false;
    }
    syncFolderOf(path);
    return true;
}

// ---- text ----

std::string toUtf8(const std::string& text) { return text.substr(0, text.find('\0')); }
std::string toAcp(const std::string& text) { return text.substr(0, text.find('\0')); }

std::vector<std::string> split(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    if (delimiter.empty()) return {text};
    for (size_t at = 0;;) {
        const size_t p = text.find(delimiter, at);
        if (p == std::string::npos) {
            out.push_back(text.substr(at));
            break;
        }
        out.push_back(text.substr(at, p - at));
        at = p + delimiter.size();
        if (at >= text.size()) break;  // no piece after a final delimiter
    }
    return out;
}

std::vector<std::string> splitUtf8Chars(const std::string& text) {
    if (text.empty()) return {std::string()};
    std::vector<std::string> out;
    std::string cur(1, text[0]);
    for (size_t i = 1; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80 && c <= 0xBF) {
            cur.push_back(text[i]);
        } else {
            out.push_back(cur);
            cur.assign(1, text[i]);
        }
    }
    out.push_back(cur);
    return out;
}

std::vector<std::string> splitUtf8(const std::string& text, const std::string& delimiter) {
    if (text.empty()) return {std::string()};
    const std::string delim = toUtf8(delimiter);
    if (delim.empty()) return {text};
    const std::string all = text + delim;
    std::vector<std::string> out;
    size_t start = 0;
    while (start < all.size()) {
        const size_t p = all.find(delim, start);
        if (p == std::string::npos) break;
        out.push_back(all.substr(start, p - start));
        start = p + delim.size();
    }
    return out;
}

std::string zeroPad(const std::string& text, int width) {
    const int pad = width - static_cast<int>(text.size());
    return pad > 0 ? std::string(static_cast<size_t>(pad), '0') + text : text;
}

bool inRange(int value, int low, int high) { return low <= value && value < high; }

// ---- random ----

uint32_t mapRandom(uint32_t n, const std::function<uint32_t()>& draw) {
    const uint32_t r = n + 1u;
    if (r == 0) return draw();
    uint64_t m = static_cast<uint64_t>(draw()) * r;
    if (static_cast<uint32_t>(m) < r) {
        const uint32_t t = (0u - r) % r;  // (2^32 - r) mod r
        while (static_cast<uint32_t>(m) < t) m = static_cast<uint64_t>(draw()) * r;
    }
    return static_cast<uint32_t>(m >> 32);
}

int random(int n) {
    return static_cast<int>(mapRandom(static_cast<uint32_t>(n), [] { return static_cast<uint32_t>(engine()()); }));
}

namespace {
std::function<int(int)> g_testFreshPick;
}

int randomFresh(int n) {
    if (g_testFreshPick) return g_testFreshPick(n);
    std::random_device device;
    std::mt19937 fresh(device());
    return static_cast<int>(mapRandom(static_cast<uint32_t>(n), [&] { return static_cast<uint32_t>(fresh()); }));
}

// ---- test hooks ----

void setClockForTesting(std::function<int64_t()> nowFn, std::function<void(int)> sleepFn) {
    g_testNow = std::move(nowFn);
    g_testSleep = std::move(sleepFn);
}

void resetClockForTesting() {
    g_testNow = nullptr;
    g_testSleep = nullptr;
}

void setDateTimeForTesting(std::function<DateTime()> now) { g_testDateTime = std::move(now); }
void resetDateTimeForTesting() { g_testDateTime = nullptr; }

static_assert(std::mt19937::default_seed == 5489u, "the header names the default seed");
void resetRandomForTesting(uint32_t seed) { engine().seed(seed); }

void setRandomFreshForTesting(std::function<int(int)> pick) { g_testFreshPick = std::move(pick); }
void resetRandomFreshForTesting() { g_testFreshPick = nullptr; }

void failWritesForTesting(int error) { g_failWrites = error; }

}  // namespace LibHelper

#ifdef KW_LEAK_CHECKED
// Memory the system's libraries keep until the process ends, not the game's: suppressed in the
// program itself, so a clean close of the sanitizer build exits 0 whatever the environment.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX\nleak:libGL.so\nleak:libEGL\nleak:swrast_dri\nleak:libgallium\nleak:libLLVM\n"
           "leak:libX11\nleak:libxcb\nleak:libSDL2\nleak:libdbus\nleak:libasound\nleak:libfontconfig\n";
}

// The runtime's own sizing of a thread's dynamic TLS blocks looks for a header older C libraries
// wrote before a block. Today's blocks come from malloc: one that starts 16 bytes into a page
// (libLLVM's, under the software GL driver, about one process in 256) has the allocator's chunk
// header there instead, and the leak check's tracer reads that as a range and crashes at exit.
// The C library's own pointers keep those blocks reachable, so the leak check needs no sizing.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
