// Decoding a WAV file and reading its sound from the start and the middle.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzLog.h"
#include "library/LibHelper/SoundClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QuietLog quiet;
    std::string error;
    const auto clip = LibHelper::sound::decodeClip(std::vector<uint8_t>(data, data + size), error);
    if (!clip) return 0;
    const auto reader = LibHelper::sound::openReader(clip);
    if (!reader) return 0;
    static float stereo[2 * 1024];
    reader->read(stereo, 1024);
    reader->seek(clip->frames / 2);
    reader->read(stereo, 1024);
    return 0;
}
