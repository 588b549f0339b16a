#pragma once
// PNG decoding into straight-alpha RGBA8, rows top to bottom.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace LibHelper::png {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Untrusted bytes: a bad or oversized file gives false and a reason, never a crash.
bool decode(const uint8_t* data, size_t size, Picture& out, std::string* error = nullptr);

}  // namespace LibHelper::png
