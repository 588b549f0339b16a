#pragma once
// Writes sounds for fixtures and sample data: 16-bit PCM WAV and Ogg Vorbis.
#include <string>
#include <vector>

namespace tools {

// Samples are interleaved, -1..1.
std::string encodeWav(const std::vector<float>& samples, int channels, int rate);
// Comments are "KEY=value" texts, such as the loop points "LOOPSTART=" and "LOOPLENGTH=".
// An empty result means the encoder refused the settings.
std::string encodeOgg(const std::vector<float>& samples, int channels, int rate,
                      const std::vector<std::string>& comments = {}, float quality = 0.4f);
bool writeFile(const std::string& path, const std::string& bytes);

// A sine tone whose pitch climbs, so every stretch of it sounds different.
std::vector<float> sweepTone(int frames, int channels, int rate, float fromHz = 220.0f, float toHz = 880.0f,
                             float amplitude = 0.5f);

}  // namespace tools
