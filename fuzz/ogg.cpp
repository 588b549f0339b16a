// Opening an Ogg Vorbis file and decoding a bounded stretch of it from the start and its loop.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzLog.h"
#include "library/LibHelper/SoundClip.h"

// Frames decoded per run: every decoder path is reached within a few packets, and
// a long stream would spend the run decoding sound.
constexpr int kFrames = 2048;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QuietLog quiet;
    std::string error;
    const auto clip = LibHelper::sound::decodeClip(std::vector<uint8_t>(data, data + size), error);
    if (!clip) return 0;
    const auto reader = LibHelper::sound::openReader(clip);
    if (!reader) return 0;
    static float stereo[2 * kFrames];
    reader->read(stereo, kFrames);
    if (reader->seek(clip->loopStart)) reader->read(stereo, 256);
    return 0;
}
