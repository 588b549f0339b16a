/*
 * Wraps each platform load so that it is either recorded by the innermost live Listing or issued
 * and then judged. A load is judged at once when the platform's asynchronous loading is off, and
 * otherwise later by checkFinishedLoads. A load judged failed puts -1 in all its slots and adds
 * its path to the failed list. While the archive is broken, those failures are only counted and
 * then summed in one log line at the next check. Image, split-image and model loads skip slots
 * that already hold a valid handle.
 */
#include "Resource/ResourceFiles.h"

#include <cstdio>
#include <utility>

#include "Common/Log.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/LibHelper.h"

namespace res::files {

namespace {

// The innermost live Listing; each Listing keeps the one it replaced, so listings nest and unwind
// in reverse order.
Listing* g_listing = nullptr;

struct Watched {
    Kind kind;
    std::string path;
    int* handles;
    int count;
};
// Loads issued while asynchronous loading runs; they are judged once done.
std::vector<Watched> g_watched;
std::vector<std::string> g_failed;

// Failed loads not yet summed up: with a broken archive every load fails, and the
// platform leaves them to one summary line instead of one line each.
int g_unreported = 0;

// The platform has logged the failure with its path already (but for a broken archive).
void reportFailure(const std::string& path) {
    g_failed.push_back(path);
    if (LibHelper::isArchiveBroken()) ++g_unreported;
}

void reportUnreported() {
    // The first summed path is found by counting back from the end: 10 paths with 3 unreported
    // gives entry 10 - 3 = 7.
    if (g_unreported == 0) return;
    kwlog::writef(kwlog::Level::Error, kwlog::Area::Resource,
                  "%d resources could not load from the archive (the first: %s)", g_unreported,
                  g_failed[g_failed.size() - static_cast<size_t>(g_unreported)].c_str());
    g_unreported = 0;
}

bool listing(Request r) {
    if (!g_listing) return false;
    g_listing->add(std::move(r));
    return true;
}

// A handle is valid unless it is 0 (empty) or -1 (failed): adding 1 maps those two to 0 and 1,
// while -2 wraps to the largest unsigned value, so only those two fail.
bool isValid(int handle) { return static_cast<unsigned>(handle + 1) > 1u; }

// Whether a load that has ended left a usable handle.
bool succeeded(Kind kind, int handle) {
    if (!isValid(handle)) return false;
    switch (kind) {
        case Kind::Image:
        // The platform's image-size query returns 0 for an image it holds, so any other result
        // counts as a failure.
        case Kind::SplitImage: return LibHelper::getImageSize(handle, nullptr, nullptr) == 0;
        case Kind::Font: return LibHelper::isFontReady(handle);
        case Kind::Sound: return LibHelper::isSoundReady(handle);
        default: return true;
    }
}

// A failed load leaves -1 in every slot it was to fill.
void judge(const Watched& w) {
    // Only the first slot is checked, even for a split image, but every slot is set to -1 when
    // that check fails.
    if (succeeded(w.kind, w.handles[0])) return;
    for (int i = 0; i < w.count; ++i) w.handles[i] = -1;
    reportFailure(w.path);
}

void issued(Kind kind, const std::string& path, int* handles, int count = 1) {
    Watched w{kind, path, handles, count};
    // A load that has already returned -1 is judged now even under asynchronous loading, so its
    // failure is reported immediately.
    if (handles[0] != -1 && LibHelper::async::enabled())
        g_watched.push_back(std::move(w));
    else
        judge(w);
}

}  // namespace

Listing::Listing() : previous_(g_listing) { g_listing = this; }
Listing::~Listing() { g_listing = previous_; }

void image(const std::string& path, int* handle) {
    if (listing({Kind::Image, path})) return;
    // A slot already holding a valid image is left alone, so calling load twice issues only one
    // platform load.
    if (isValid(*handle)) return;
    LibHelper::loadImage(path, handle);
    issued(Kind::Image, path, handle);
}

void images(const std::string& folder, std::initializer_list<std::pair<const char*, int*>> files) {
    for (const auto& [name, handle] : files) image(folder + name, handle);
}

void splitImage(const std::string& path, int count, int across, int down, int width, int height, int* handles) {
    if (listing({Kind::SplitImage, path, count, across, down, width, height})) return;
    // A single valid slot is enough to skip loading the whole sheet.
    for (int i = 0; i < count; ++i)
        if (isValid(handles[i])) return;
    LibHelper::loadSplitImage(path, count, across, down, width, height, handles);
    issued(Kind::SplitImage, path, handles, count);
}

void font(const std::string& path, int edge, int* handle) {
    Request r{Kind::Font, path};
    r.edge = edge;
    // Fonts, like sounds and shaders, are loaded again on each call, and the slot is overwritten.
    if (listing(std::move(r))) return;
    *handle = LibHelper::loadFontData(path, edge);
    issued(Kind::Font, path, handle);
}

void sound(const std::string& path, int* handle) {
    if (listing({Kind::Sound, path})) return;
    *handle = LibHelper::loadSound(path);
    issued(Kind::Sound, path, handle);
}

void model(const std::string& path, int* handle) {
    if (listing({Kind::Model, path})) return;
    if (isValid(*handle)) return;
    LibHelper::loadModel(path, handle);
    issued(Kind::Model, path, handle);
}

void vertexShader(const std::string& path, int* handle) {
    if (listing({Kind::VertexShader, path})) return;
    *handle = LibHelper::loadVertexShader(path);
    issued(Kind::VertexShader, path, handle);
}

void pixelShader(const std::string& path, int* handle) {
    if (listing({Kind::PixelShader, path})) return;
    *handle = LibHelper::loadPixelShader(path);
    issued(Kind::PixelShader, path, handle);
}

int openDataFile(const std::string& path) {
    if (listing({Kind::DataFile, path})) return 0;
    const int handle = LibHelper::openResource(path);
    // Data files are opened at once and never watched; a failure shows as 0, not -1.
    if (handle == 0) reportFailure(path);
    return handle;
}

int makeScreen(int width, int height) {
    // These make no file load, so under a Listing nothing is recorded and 0 is returned.
    if (g_listing) return 0;
    return LibHelper::makeScreen(static_cast<float>(width), static_cast<float>(height));
}

int createConstantBuffer(int bytes) {
    if (g_listing) return 0;
    return LibHelper::createConstantBuffer(bytes);
}

void createDirectionalLight(int* handle, const LibHelper::Vec3& direction) {
    if (g_listing) return;
    LibHelper::createDirectionalLight(0, handle, direction);
}

void deleteImage(int* handle) { LibHelper::deleteImage(handle); }

void deleteImages(std::initializer_list<int*> handles) {
    for (int* h : handles) deleteImage(h);
}

void deleteShader(int* handle) { LibHelper::deleteShaderHandleAndClear(handle); }

void deleteAllModels() { LibHelper::deleteAllModels(); }

void deleteAllLights() { LibHelper::deleteAllLights(); }

void checkFinishedLoads() {
    // Judging may drain the last loads; take the list first.
    std::vector<Watched> watched;
    watched.swap(g_watched);
    for (const auto& w : watched) judge(w);
    // Failures that were counted while the archive was broken get their one summary line here.
    reportUnreported();
}

void forgetWatchedLoads() { g_watched.clear(); }

const std::vector<std::string>& failedLoads() { return g_failed; }
// Also resets the pending count, so the next summary counts only new failures.
void clearFailedLoads() {
    g_failed.clear();
    g_unreported = 0;
}

}  // namespace res::files
