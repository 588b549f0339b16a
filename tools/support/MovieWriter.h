#pragma once
// Writes MP4 movies (H.264 video through libx264, AAC sound) for fixtures and sample data.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tools {

struct MovieContent {
    int width = 0;
    int height = 0;
    int fps = 30;
    std::vector<std::vector<uint8_t>> frames;  // RGBA8, rows top to bottom
    // Large movies instead paint frame i of frameCount into the buffer, one at a time, at
    // the paint size (the movie's size when 0); a smaller picture is scaled up, pixels kept sharp.
    int frameCount = 0;
    int paintWidth = 0;
    int paintHeight = 0;
    std::function<void(int i, std::vector<uint8_t>& rgba)> paintFrame;
    std::vector<float> sound;                  // 48 kHz stereo, interleaved; may be empty
};

// False (and a line on stderr) when the encoders or the file refuse.
bool writeMp4(const std::string& path, const MovieContent& movie);

}  // namespace tools
