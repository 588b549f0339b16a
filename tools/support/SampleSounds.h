#pragma once
// The sounds of the sample data tree: short synthesised effects as WAV and
// little looping tunes as Ogg Vorbis with their loop comments.
#include <string>

namespace tools {

constexpr int kSampleMusicRate = 22050;
// Every tune loops from 0.5 s to its end at 3 s (in samples).
constexpr int kSampleMusicLoopStart = kSampleMusicRate / 2;
constexpr int kSampleMusicLength = 3 * kSampleMusicRate;

// Writes the sound of a sound path of the resource list ("/SE/..." or "/bgm/...").
bool writeSampleSound(const std::string& root, const std::string& soundPath, std::string* error);

}  // namespace tools
