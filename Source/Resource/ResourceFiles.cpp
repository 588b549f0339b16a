#include "Resource/ResourceFiles.h"

#include <cstdio>
#include <utility>

#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/LibHelper.h"

namespace res::files {

namespace {

Listing* g_listing = nullptr;

struct Watched {
    std::string path;
    int* handle;
};
// Loads issued while asynchronous loading may still fill in a -1.
std::vector<Watched> g_watched;
std::vector<std::string> g_failed;

void reportFailure(const std::string& path) {
    std::fprintf(stderr, "failed to load %s\n", LibHelper::resourcePath(path).c_str());
    g_failed.push_back(path);
}

bool listing(Request r) {
    if (!g_listing) return false;
    g_listing->add(std::move(r));
    return true;
}

bool isValid(int handle) { return static_cast<unsigned>(handle + 1) > 1u; }

// A slot that holds -1 now failed at once; while asynchronous loading runs
// a valid slot may still turn -1 when its load ends, so it is watched.
void checkOrWatch(const std::string& path, int* handle) {
    if (*handle == -1)
        reportFailure(path);
    else if (LibHelper::async::enabled())
        g_watched.push_back({path, handle});
}

}  // namespace

Listing::Listing() : previous_(g_listing) { g_listing = this; }
Listing::~Listing() { g_listing = previous_; }

void image(const std::string& path, int* handle) {
    if (listing({Kind::Image, path})) return;
    if (isValid(*handle)) return;
    LibHelper::loadImage(path, handle);
    checkOrWatch(path, handle);
}

void splitImage(const std::string& path, int count, int across, int down, int width, int height, int* handles) {
    if (listing({Kind::SplitImage, path, count, across, down, width, height})) return;
    for (int i = 0; i < count; ++i)
        if (isValid(handles[i])) return;
    // The split load arrives with the drawing layer; until then it fails.
    for (int i = 0; i < count; ++i) handles[i] = -1;
    checkOrWatch(path, handles);
}

int font(const std::string& path, int edge) {
    Request r{Kind::Font, path};
    r.edge = edge;
    if (listing(std::move(r))) return 0;
    const int handle = -1;  // font data loads arrive with the font layer
    if (handle == -1) reportFailure(path);
    return handle;
}

int sound(const std::string& path) {
    if (listing({Kind::Sound, path})) return 0;
    const int handle = -1;  // sound loads arrive with the sound layer
    if (handle == -1) reportFailure(path);
    return handle;
}

void model(const std::string& path, int* handle) {
    if (listing({Kind::Model, path})) return;
    if (isValid(*handle)) return;
    *handle = -1;  // model loads arrive with the model runtime
    checkOrWatch(path, handle);
}

int vertexShader(const std::string& path) {
    if (listing({Kind::VertexShader, path})) return 0;
    const int handle = -1;  // shader loads arrive with the drawing layer
    if (handle == -1) reportFailure(path);
    return handle;
}

int pixelShader(const std::string& path) {
    if (listing({Kind::PixelShader, path})) return 0;
    const int handle = -1;
    if (handle == -1) reportFailure(path);
    return handle;
}

int openDataFile(const std::string& path) {
    if (listing({Kind::DataFile, path})) return 0;
    const int handle = LibHelper::openResource(path);
    if (handle == 0) reportFailure(path);
    return handle;
}

void images(const std::string& folder, std::initializer_list<std::pair<const char*, int*>> files) {
    for (const auto& [name, handle] : files) image(folder + name, handle);
}

int makeScreen(int, int) {
    if (g_listing) return 0;
    return -1;
}

int createConstantBuffer(int) {
    if (g_listing) return 0;
    return -1;
}

void createDirectionalLight(int* handle, const LibHelper::Vec3&) {
    if (g_listing || isValid(*handle)) return;
    *handle = -1;
}

void deleteImage(int* handle) { *handle = 0; }

void deleteImages(std::initializer_list<int*> handles) {
    for (int* h : handles) deleteImage(h);
}

void deleteShader(int* handle) { *handle = 0; }

void deleteAllModels() {}

void deleteAllLights() {}

void checkFinishedLoads() {
    for (const auto& w : g_watched)
        if (*w.handle == -1) reportFailure(w.path);
    g_watched.clear();
}

void forgetWatchedLoads() { g_watched.clear(); }

const std::vector<std::string>& failedLoads() { return g_failed; }
void clearFailedLoads() { g_failed.clear(); }

}  // namespace res::files
