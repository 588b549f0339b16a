#pragma once
// Internal to the platform layer: sound files as the mixer plays them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace LibHelper::sound {

// One loaded sound file. WAV is decoded whole; Ogg Vorbis keeps its bytes
// and is decoded while it plays.
struct Clip {
    int rate = 0;
    int64_t frames = 0;
    std::vector<float> pcm;                           // WAV: stereo frames
    std::shared_ptr<const std::vector<uint8_t>> ogg;  // Ogg Vorbis: the whole file
    // The loop the file asks for (its LOOPSTART and LOOPLENGTH comments), or the whole sound.
    int64_t loopStart = 0;
    int64_t loopEnd = 0;
};

// Reads a clip's frames as stereo floats, in order from a seek point.
class FrameReader {
public:
    virtual ~FrameReader() = default;
    virtual bool seek(int64_t frame) = 0;
    // Up to `frames` frames; 0 at the end or on a decode error.
    virtual int read(float* stereo, int frames) = 0;
};

// The largest sound file the game reads, and the largest WAV data chunk it decodes.
inline constexpr uint32_t kMaxSoundBytes = 256u << 20;

// nullptr (and a reason) when the bytes are neither a usable WAV nor Ogg Vorbis file.
// A WAV file's chunk sizes are checked against the bytes there before any decoder sees them.
std::shared_ptr<const Clip> decodeClip(std::vector<uint8_t> bytes, std::string& error);
std::unique_ptr<FrameReader> openReader(const std::shared_ptr<const Clip>& clip);

}  // namespace LibHelper::sound
