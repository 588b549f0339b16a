// Start-up as a player meets it: every run starts the game in a fresh process
// and reports the time from the process start to the first presented frame and
// to the end of the loading phase (and the length of the phase itself), the
// longest gap between two loading frames (the loading animation moves once per
// frame), and the peak resident memory beside the textures' share of it (under
// software GL the driver keeps every texture in process memory) and to what the
// library and driver hold before loading, and the CPU time the process spent.
// Runs alternate between the data folder and the archive. Beside them, in fresh
// processes too, a bare SDL2 + GL context presenting one frame: the game's first
// title frame is measured against it.
//   bench_startup_load [runs]   (needs a display; run under xvfb-run)
#include <SDL.h>
#include <epoxy/gl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "ArchiveWriter.h"
#include "Resource/ResourceFiles.h"
#include "Resource/ResourceLoader.h"
#include "SampleData.h"
#include "library/LibHelper/ImageTable.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/Platform.h"

namespace {

using Clock = std::chrono::steady_clock;

int64_t nowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

struct Run {
    double firstFrame = 0, loaded = 0, longestFrame = 0;  // seconds from the process start
    double window = 0, title = 0;                         // the window up; the title's first frame
    double phase = 0;                                     // seconds of the loading phase itself
    int frames = 0;
    size_t failed = 0;
    double peakMB = 0, endMB = 0, textureMB = 0;
    double initMB = 0;      // resident once the library has started, before loading
    double cpuSeconds = 0;  // of every thread of the process up to the end of loading
};

// Resident memory now, in MB (VmRSS of /proc/self/status).
double residentMB() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
    std::fclose(f);
    return double(kb) / 1024.0;
}

// The game's start-up in this (fresh) process; `started` is when the parent started it.
int child(int64_t started) {
    app::Application app;
    if (app.init() == -1) {
        std::fprintf(stderr, "the library did not start\n");
        return 1;
    }
    const int64_t window = LibHelper::platform::windowCreatedNanos();
    res::files::clearFailedLoads();
    const double initMB = residentMB();
    const int64_t loadStart = nowNanos();
    app.beginStartupLoading();
    int frames = 0;
    int64_t first = 0, last = 0, longest = 0;
    while (app.getResourceLoader()->isStartupLoading()) {
        app.step();
        const int64_t now = nowNanos();
        if (frames++ == 0) first = now;
        else longest = std::max(longest, now - last);
        last = now;
    }
    const int64_t loaded = nowNanos();
    app.step();  // the title's first frame
    const int64_t title = nowNanos();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("STARTUP %lld %lld %lld %lld %lld %d %zu %.1f %lld %.1f %.1f %.3f\n",
                static_cast<long long>(window - started), static_cast<long long>(title - started),
                static_cast<long long>(first - started),
                static_cast<long long>(loaded - started), static_cast<long long>(longest), frames,
                res::files::failedLoads().size(), residentMB(), static_cast<long long>(loaded - loadStart),
                double(LibHelper::images::textureBytes()) / (1024.0 * 1024.0), initMB, cpu);
    std::fflush(stdout);
    app.end();
    return 0;
}

// A bare SDL2 window with a GL 3.3 core context presenting one cleared frame, as the game asks for its own.
int bareChild(int64_t started) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return 1;
    SDL_GL_SetSwapInterval(1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    std::printf("BARE %lld\n", static_cast<long long>(nowNanos() - started));
    std::fflush(stdout);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// Runs this program again as `mode`; its output in `text`.
bool runFresh(const char* self, const char* mode, std::string& text, rusage& usage) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return false;
    const std::string started = std::to_string(nowNanos());
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], STDOUT_FILENO);
        close(pipeFd[0]);
        close(pipeFd[1]);
        execl(self, self, mode, started.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFd[1]);
    char buffer[256];
    for (ssize_t n; (n = read(pipeFd[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(pipeFd[0]);
    int status = 0;
    return pid >= 0 && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool runBare(const char* self, double& seconds) {
    std::string text;
    rusage usage{};
    long long nanos = 0;
    if (!runFresh(self, "--bare", text, usage)) return false;
    const size_t mark = text.find("BARE ");
    if (mark == std::string::npos || std::sscanf(text.c_str() + mark, "BARE %lld", &nanos) != 1) return false;
    seconds = double(nanos) / 1e9;
    return true;
}

bool runChild(const char* self, Run& out) {
    std::string text;
    rusage usage{};
    if (!runFresh(self, "--child", text, usage)) return false;
    long long window = 0, title = 0, first = 0, loaded = 0, longest = 0, phase = 0;
    const size_t mark = text.find("STARTUP ");
    if (mark == std::string::npos ||
        std::sscanf(text.c_str() + mark, "STARTUP %lld %lld %lld %lld %lld %d %zu %lf %lld %lf %lf %lf", &window, &title,
                    &first, &loaded, &longest, &out.frames, &out.failed, &out.endMB, &phase, &out.textureMB,
                    &out.initMB, &out.cpuSeconds) != 12)
        return false;
    out.window = double(window) / 1e9;
    out.title = double(title) / 1e9;
    out.firstFrame = double(first) / 1e9;
    out.loaded = double(loaded) / 1e9;
    out.longestFrame = double(longest) / 1e9;
    out.phase = double(phase) / 1e9;
    out.peakMB = double(usage.ru_maxrss) / 1024.0;
    return true;
}

template <class F>
double median(const std::vector<Run>& runs, F field) {
    std::vector<double> v;
    for (const Run& r : runs) v.push_back(field(r));
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void report(const char* what, const std::vector<Run>& runs) {
    size_t failed = 0;
    for (const Run& r : runs) failed += r.failed;
    std::printf("%-8s first frame %.3f s, loading ends %.3f s (loading phase %.3f s), %.0f loading frames (longest %.1f ms), peak RSS %.0f MB"
                " (%.0f MB when loaded, %.0f MB of it textures, %.0f MB once the library had started), %.2f s of CPU"
                "  [medians of %zu runs, %zu failed loads]\n",
                what, median(runs, [](const Run& r) { return r.firstFrame; }),
                median(runs, [](const Run& r) { return r.loaded; }), median(runs, [](const Run& r) { return r.phase; }),
                median(runs, [](const Run& r) { return double(r.frames); }),
                median(runs, [](const Run& r) { return r.longestFrame; }) * 1e3,
                median(runs, [](const Run& r) { return r.peakMB; }), median(runs, [](const Run& r) { return r.endMB; }),
                median(runs, [](const Run& r) { return r.textureMB; }),
                median(runs, [](const Run& r) { return r.initMB; }),
                median(runs, [](const Run& r) { return r.cpuSeconds; }), runs.size(), failed);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0) return child(std::atoll(argv[2]));
    if (argc > 2 && std::strcmp(argv[1], "--bare") == 0) return bareChild(std::atoll(argv[2]));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const auto work = std::filesystem::temp_directory_path() / "kw_bench_startup_load";
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    std::filesystem::current_path(work);
    const auto made = tools::makeSampleData("resource");
    std::printf("sample tree: %d files\n", made.written);

    std::string error;
    if (!tools::packFolder("resource", "kw_58.packed", {}, &error)) {
        std::fprintf(stderr, "cannot pack the archive: %s\n", error.c_str());
        return 1;
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<Run> folder, archive;
    std::vector<double> bare;
    Run warm;
    runChild(self.c_str(), warm);  // a first run warms the file cache for both
    for (int i = 0; i < runs * 2; ++i) {
        double seconds = 0;
        if (i % 2 == 0 && runBare(self.c_str(), seconds)) bare.push_back(seconds);
        // The two modes take turns, each going first in every other pair.
        const bool fromArchive = (i % 2 == 0) == (i / 2 % 2 == 1);
        if (fromArchive) std::filesystem::rename("kw_58.packed", "kw_58.dat");
        Run run;
        const bool ok = runChild(self.c_str(), run);
        if (fromArchive) std::filesystem::rename("kw_58.dat", "kw_58.packed");
        if (!ok) {
            std::fprintf(stderr, "a start-up run failed\n");
            return 1;
        }
        (fromArchive ? archive : folder).push_back(run);
    }
    report("folder", folder);
    report("archive", archive);
    if (bare.empty()) {
        std::fprintf(stderr, "the bare window did not start\n");
        return 1;
    }
    std::sort(bare.begin(), bare.end());
    const double bareSeconds = bare[bare.size() / 2];
    std::printf("bare SDL2 + GL context presenting one frame: %.3f s [median of %zu runs]\n", bareSeconds, bare.size());
    for (const auto* runsOf : {&folder, &archive}) {
        const double title = median(*runsOf, [](const Run& r) { return r.title; });
        std::printf("%-8s first title frame %.3f s = %.2fx bare (goal: at most 2x); first loading frame %.3f s after the"
                    " window (goal: at most 0.3 s); longest gap between loading frames %.1f ms (goal: at most 50 ms)\n",
                    runsOf == &folder ? "folder" : "archive", title, title / bareSeconds,
                    median(*runsOf, [](const Run& r) { return r.firstFrame - r.window; }),
                    median(*runsOf, [](const Run& r) { return r.longestFrame; }) * 1e3);
    }
    std::printf("archive / folder loading phase = %.2f (goal: loading ends under 0.6 s from either)\n",
                median(archive, [](const Run& r) { return r.phase; }) /
                    median(folder, [](const Run& r) { return r.phase; }));
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(work);
    return 0;
}
