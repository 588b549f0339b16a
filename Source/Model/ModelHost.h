#pragma once
// What the model runtime needs from the platform below the game: data files,
// PNG decoding, the asynchronous loader and the GL side. The platform installs
// it; the runtime never includes the platform. Without a host the runtime
// reads no files, loads at once and draws nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Model/ModelData.h"

namespace mv1 {

struct ModelHost {
    // A whole data file (a full data path).
    bool (*readFile)(const std::string& path, std::vector<uint8_t>& out) = nullptr;
    // Straight-alpha RGBA8, rows top to bottom; false on a bad file.
    bool (*decodePng)(const uint8_t* data, size_t size, int& width, int& height, std::vector<uint8_t>& rgba) = nullptr;
    bool (*asyncEnabled)() = nullptr;
    // `work` on a worker, then `finish` on the main thread.
    void (*submit)(std::function<void()> work, std::function<void()> finish) = nullptr;
    // GL side: largest texture side, a base's textures and buffers, drawing.
    int (*maxTextureSize)() = nullptr;
    void (*uploadBase)(ModelBase& base) = nullptr;
    void (*releaseBase)(ModelBase& base) = nullptr;
    void (*flush)() = nullptr;
    bool (*beginDraw)() = nullptr;
    void (*drawMesh)(Model& model, int mesh) = nullptr;
    void (*endDraw)() = nullptr;
    // Whether a world-space box lies wholly outside the camera's view.
    bool (*outsideView)(const Float3& lo, const Float3& hi) = nullptr;
};

void MV1SetHost(const ModelHost& host);
const ModelHost& MV1Host();

// The host's services with their defaults when it leaves one out.
bool MV1HostReadFile(const std::string& path, std::vector<uint8_t>& out);
bool MV1HostAsync();
void MV1HostSubmit(std::function<void()> work, std::function<void()> finish);
int MV1HostMaxTextureSize();

}  // namespace mv1
