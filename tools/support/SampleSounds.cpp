#include "SampleSounds.h"

#include <cmath>
#include <functional>
#include <vector>

#include "SoundWriter.h"

namespace tools {

namespace {

constexpr float kPi = 3.14159265f;

// An effect: a tone that sweeps, or a noise burst, chosen by the file name.
std::vector<float> effect(uint32_t seed) {
    const int rate = 44100;
    const float seconds = 0.12f + static_cast<float>(seed % 5) * 0.08f;
    const int n = static_cast<int>(seconds * static_cast<float>(rate));
    const float from = 200.0f + static_cast<float>(seed % 13) * 90.0f;
    const float to = (seed & 64) ? from * 3 : from / 3;
    const bool noisy = (seed % 7) == 0;
    std::vector<float> out(static_cast<size_t>(n));
    uint32_t noise = seed | 1;
    float phase = 0;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        phase += 2 * kPi * (from + (to - from) * t) / static_cast<float>(rate);
        noise = noise * 1664525u + 1013904223u;
        const float s = noisy ? static_cast<float>(noise >> 8) / 8388608.0f - 1.0f : std::sin(phase);
        out[static_cast<size_t>(i)] = 0.5f * s * (1 - t) * std::min(1.0f, t * 50);
    }
    return out;
}

// A tune: a pentatonic melody over a walking bass, with a kick on every beat
// and a hi-hat between, in a key and pattern of its own; the bars fit the loop
// exactly, so the loop point keeps the beat.
std::vector<float> tune(uint32_t seed) {
    static const float kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    static const float kBassSteps[] = {0, 7, 5, 3};  // root, fifth, fourth, minor third
    const float root = 196.0f * std::pow(2.0f, static_cast<float>(seed % 7) / 12.0f);
    const int steps = 24;  // eighth notes in the three seconds
    const int noteLength = kSampleMusicLength / steps;
    std::vector<float> out(static_cast<size_t>(kSampleMusicLength));
    uint32_t r = seed;
    float semitone = 0;
    bool rest = false;
    uint32_t noise = seed | 1;
    for (int i = 0; i < kSampleMusicLength; ++i) {
        const int step = i / noteLength;
        if (i % noteLength == 0) {
            r = r * 1664525u + 1013904223u;
            semitone = kScale[(r >> 16) % 8];
            rest = (r >> 8) % 5 == 0;
        }
        const float t = static_cast<float>(i) / static_cast<float>(kSampleMusicRate);
        const float inNote = static_cast<float>(i % noteLength) / static_cast<float>(noteLength);
        const float noteT = inNote * static_cast<float>(noteLength) / static_cast<float>(kSampleMusicRate);
        const float envelope = std::min(1.0f, inNote * 40) * (1 - inNote);
        const float pitch = root * std::pow(2.0f, semitone / 12.0f);
        const float lead = rest ? 0.0f
                                : (std::sin(2 * kPi * pitch * t) + 0.3f * std::sin(4 * kPi * pitch * t)) * envelope * 0.2f;
        const float bassPitch = root / 2 * std::pow(2.0f, kBassSteps[(step / 6 + seed / 7) % 4] / 12.0f);
        const float bass = std::sin(2 * kPi * bassPitch * t) * 0.16f * std::min(1.0f, inNote * 20);
        // Kick on the beats (every second eighth), hi-hat on the off-beats.
        float drum = 0;
        noise = noise * 1664525u + 1013904223u;
        if (step % 2 == 0) {
            const float f = 50.0f + 90.0f * std::exp(-noteT * 30);
            drum = std::sin(2 * kPi * f * noteT) * std::exp(-noteT * 12) * 0.35f;
        } else if ((seed >> 3) % 2 || step % 4 == 3) {
            drum = (static_cast<float>(noise >> 8) / 8388608.0f - 1.0f) * std::exp(-noteT * 60) * 0.08f;
        }
        out[static_cast<size_t>(i)] = lead + bass + drum;
    }
    return out;
}

}  // namespace

bool writeSampleSound(const std::string& root, const std::string& soundPath, std::string* error) {
    const uint32_t seed = static_cast<uint32_t>(std::hash<std::string>()(soundPath));
    std::string bytes;
    if (soundPath.size() > 4 && soundPath.substr(soundPath.size() - 4) == ".ogg") {
        bytes = encodeOgg(tune(seed), 1, kSampleMusicRate,
                          {"TITLE=" + soundPath, "LOOPSTART=" + std::to_string(kSampleMusicLoopStart),
                           "LOOPLENGTH=" + std::to_string(kSampleMusicLength - kSampleMusicLoopStart)});
    } else {
        bytes = encodeWav(effect(seed), 1, 44100);
    }
    if (bytes.empty() || !writeFile(root + soundPath, bytes)) {
        if (error) *error = "cannot write the sound";
        return false;
    }
    return true;
}

}  // namespace tools
