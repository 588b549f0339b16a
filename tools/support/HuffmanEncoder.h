#pragma once
// Encoder of the archive's Huffman stream, whole and partial.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tools {

// One Huffman stream (header and code stream) of `size` bytes.
std::vector<uint8_t> huffmanEncode(const uint8_t* data, size_t size);
inline std::vector<uint8_t> huffmanEncode(const std::vector<uint8_t>& data) {
    return huffmanEncode(data.data(), data.size());
}

// The archive's file coding with `kilobytes` K (255: whole): when K * 2048 < size,
// only the first and last K KiB are coded (as one stream) and the middle
// follows raw. `streamSize` is the Huffman stream's length inside `bytes`.
struct HuffmanCoded {
    std::vector<uint8_t> bytes;
    uint64_t streamSize = 0;
};
HuffmanCoded huffmanEncodePartial(const uint8_t* data, size_t size, int kilobytes);

}  // namespace tools
