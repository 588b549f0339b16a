#pragma once
// PNG decoding into straight-alpha RGBA8, rows top to bottom.
#include <cstddef>
#include <cstdint>
#include <functional>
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

// The same decoding into memory the caller provides: `place`(width, height) returns
// room for width * height * 4 bytes, or null to give up.
bool decodeInto(const uint8_t* data, size_t size, const std::function<uint8_t*(int, int)>& place,
                std::string* error = nullptr);

}  // namespace LibHelper::png
