#pragma once
// Encoder of the LZ stream the game's readers decode (archive, font data, models).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tools {

// Codes `size` bytes into one LZ stream (header included). `effort` is the
// number of earlier positions tried per match search (more = smaller, slower).
std::vector<uint8_t> lzEncode(const uint8_t* data, size_t size, int effort = 64);
inline std::vector<uint8_t> lzEncode(const std::vector<uint8_t>& data, int effort = 64) {
    return lzEncode(data.data(), data.size(), effort);
}

}  // namespace tools
