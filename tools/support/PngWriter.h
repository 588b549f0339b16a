#pragma once
// Writes RGBA8 pictures (rows top to bottom) as PNG files for fixtures and sample data.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

std::string encodePng(int width, int height, const std::vector<uint8_t>& rgba);
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace tools
