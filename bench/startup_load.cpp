// Start-up as a player meets it: every run starts the game in a fresh process
// and reports the time from the process start to the first presented frame and
// to the end of the loading phase (and the length of the phase itself), the
// longest gap between two loading frames (the loading animation moves once per
// frame), and the peak resident memory beside the textures' share of it (under
// software GL the driver keeps every texture in process memory) and to what the
// library and driver hold before loading, and the CPU time the process spent.
// Runs alternate between the data folder and the archive.
//   bench_startup_load [runs]   (needs a display; run under xvfb-run)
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

namespace {

using Clock = std::chrono::steady_clock;

int64_t nowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

struct Run {
    double firstFrame = 0, loaded = 0, longestFrame = 0;  // seconds from the process start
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
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("STARTUP %lld %lld %lld %d %zu %.1f %lld %.1f %.1f %.3f\n", static_cast<long long>(first - started),
                static_cast<long long>(loaded - started), static_cast<long long>(longest), frames,
                res::files::failedLoads().size(), residentMB(), static_cast<long long>(loaded - loadStart),
                double(LibHelper::images::textureBytes()) / (1024.0 * 1024.0), initMB, cpu);
    std::fflush(stdout);
    app.end();
    return 0;
}

bool runChild(const char* self, Run& out) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return false;
    const std::string started = std::to_string(nowNanos());
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], STDOUT_FILENO);
        close(pipeFd[0]);
        close(pipeFd[1]);
        execl(self, self, "--child", started.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFd[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFd[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(pipeFd[0]);
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    long long first = 0, loaded = 0, longest = 0, phase = 0;
    const size_t mark = text.find("STARTUP ");
    if (mark == std::string::npos ||
        std::sscanf(text.c_str() + mark, "STARTUP %lld %lld %lld %d %zu %lf %lld %lf %lf %lf", &first, &loaded, &longest,
                    &out.frames, &out.failed, &out.endMB, &phase, &out.textureMB, &out.initMB, &out.cpuSeconds) != 10)
        return false;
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
    Run warm;
    runChild(self.c_str(), warm);  // a first run warms the file cache for both
    for (int i = 0; i < runs * 2; ++i) {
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
    std::printf("archive / folder loading phase = %.2f (goal: loading ends under 0.6 s from either)\n",
                median(archive, [](const Run& r) { return r.phase; }) /
                    median(folder, [](const Run& r) { return r.phase; }));
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(work);
    return 0;
}
