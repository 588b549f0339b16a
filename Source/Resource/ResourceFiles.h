#pragma once
// Every platform call a resource's load makes goes through here. That gives
// two things: a failed load is reported once with its path, and the files a
// resource asks for can be listed without loading anything (the data tree
// generator and the tree check use that list).
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "library/LibHelper/Vec3.h"

namespace res::files {

enum class Kind { Image, SplitImage, Font, Sound, Model, VertexShader, PixelShader, DataFile };

struct Request {
    Kind kind = Kind::Image;
    std::string path;  // relative to the data root, beginning with "/"
    // Split images: tile count, tiles across and down, tile size.
    int count = 0, across = 0, down = 0, width = 0, height = 0;
    int edge = 0;  // fonts: edge size
};

// Loads into the caller's handle slot; each reports a failure with its path,
// and a load that fails after the call leaves -1 in its slot once checked.
void image(const std::string& path, int* handle);
void splitImage(const std::string& path, int count, int across, int down, int width, int height, int* handles);
void font(const std::string& path, int edge, int* handle);
void sound(const std::string& path, int* handle);
void model(const std::string& path, int* handle);
void vertexShader(const std::string& path, int* handle);
void pixelShader(const std::string& path, int* handle);
// The data-file handle, 0 on failure.
int openDataFile(const std::string& path);

// Whole images of one folder: {file name, handle}.
void images(const std::string& folder, std::initializer_list<std::pair<const char*, int*>> files);

// Other platform objects a load creates; they touch no file.
int makeScreen(int width, int height);
int createConstantBuffer(int bytes);
void createDirectionalLight(int* handle, const LibHelper::Vec3& direction);

// Releases: each handle is deleted and set back to 0.
void deleteImage(int* handle);
void deleteImages(std::initializer_list<int*> handles);
void deleteShader(int* handle);
void deleteAllModels();
void deleteAllLights();

// While a Listing lives, the calls above only record what they would load
// and leave every handle alone.
class Listing {
public:
    Listing();
    ~Listing();
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    const std::vector<Request>& requests() const { return requests_; }
    void add(Request r) { requests_.push_back(std::move(r)); }

private:
    std::vector<Request> requests_;
    Listing* previous_;
};

// Handles that were still loading when issued are checked here once the
// loads are done; a -1 found then is reported like an immediate failure.
void checkFinishedLoads();
// Drops the watched handles unchecked (their owners are going away).
void forgetWatchedLoads();
// Paths of every failed load since the last clear (tests and benchmarks).
const std::vector<std::string>& failedLoads();
void clearFailedLoads();

}  // namespace res::files
