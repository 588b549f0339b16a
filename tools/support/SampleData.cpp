/*
 * Builds the sample data tree under a root folder by turning each request of the resource list
 * into a job that draws and writes that file, according to its kind. Images, cell sheets, fonts,
 * models, sounds and the ending movie become jobs run on a small thread pool; every job reports
 * through one mutex-guarded recorder that counts successes and collects error strings in the
 * shared result. Shader and data requests only get a check that a text file exists for them, and
 * all text files are written on the calling thread once the pool has finished.
 */
#include "SampleData.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "Resource/ResourceManifest.h"
#include "SampleFonts.h"
#include "SampleImages.h"
#include "SampleModels.h"
#include "SampleMovie.h"
#include "SampleSounds.h"
#include "SampleText.h"
#include "SoundWriter.h"

namespace tools {

namespace {

using res::files::Kind;
using res::files::Request;

// Runs every job on up to four threads.
void runAll(const std::vector<std::function<void()>>& jobs) {
    // Threads claim jobs through this shared counter, so each job runs once, in no fixed order;
    // jobs must not depend on each other.
    std::atomic<size_t> next{0};
    // hardware_concurrency may report 0, so the clamp keeps at least one thread.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
        });
    for (auto& t : pool) t.join();
}

}  // namespace

SampleDataResult makeSampleData(const std::string& root) {
    SampleDataResult result;
    const std::vector<Request> requests = res::listDataFiles();
    const auto text = sampleTextFiles();
    sampleFontCharacters();  // gathered once, before the jobs share it
    std::mutex m;

    // Called from several worker threads, so the shared counts and error list are changed only
    // under the lock.
    auto record = [&](bool ok, const std::string& what) {
        std::lock_guard<std::mutex> lock(m);
        if (ok)
            ++result.written;
        else
            result.errors.push_back(what);
    };

    std::vector<std::function<void()>> jobs;
    for (const Request& r : requests) {
        const std::string file = root + r.path;
        switch (r.kind) {
            case Kind::Image:
                // file and the path are copied into the closure because the loop variable is gone
                // by the time the job runs.
                jobs.push_back([&, file, path = r.path] { record(writeCanvas(file, samplePicture(path)), path); });
                break;
            case Kind::SplitImage:
                jobs.push_back([&, file, r] {
                    record(writeCanvas(file, sampleSheet(r.path, r.count, r.across, r.down, r.width, r.height)), r.path);
                });
                break;
            case Kind::Font:
                jobs.push_back([&, file, path = r.path] {
                    std::string error;
                    record(writeSampleFont(file, &error), path + " " + error);
                });
                break;
            case Kind::Model:
                // Model and sound writers get the root rather than a full file name and build
                // their own paths under it.
                jobs.push_back([&, path = r.path] {
                    std::string error;
                    record(writeSampleModel(root, path, &error), path + " " + error);
                });
                break;
            case Kind::Sound:
                jobs.push_back([&, path = r.path] {
                    std::string error;
                    record(writeSampleSound(root, path, &error), path + " " + error);
                });
                break;
            case Kind::VertexShader:
            case Kind::PixelShader:
            case Kind::DataFile:
                // No job is queued for these kinds; their contents come from the text map written
                // after the pool, so only a missing entry is reported, pushed directly while no
                // threads are running yet.
                if (!text.count(r.path)) result.errors.push_back(r.path + " (no text for it)");
                break;
            default: result.skipped.push_back(r.path); break;
        }
    }
    // The ending movie is read by the stage flow, not by a resource.
    jobs.push_back([&] { record(writeSampleMovie(root + kSampleMoviePath), kSampleMoviePath); });
    runAll(jobs);
    // Runs after runAll returns, on this thread; record still takes the lock, which is harmless
    // here.
    for (const auto& [path, contents] : text) record(writeFile(root + path, contents), path);
    return result;
}

}  // namespace tools
