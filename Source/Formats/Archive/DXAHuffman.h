#pragma once
// The byte-wise Huffman stream of the archive: a header of 256 symbol weights
// (bits taken most significant first) and a code stream (bits taken least
// significant first). The code tree is rebuilt from the weights.
#include <cstddef>
#include <cstdint>

// Returns the decoded size from the header; with `dest` (room for `destSize`
// bytes) it also decodes the stream. A header or code stream that would be
// read past `srcSize`, or a size that does not fit, gives -1 and a log line.
int64_t DXAHuffmanDecode(const void* src, size_t srcSize, void* dest = nullptr, size_t destSize = 0);

// The code tree both sides build from the weights: nodes 0-255 are the leaves,
// 256-510 the merges, 510 the root.
struct DXAHuffmanTree {
    uint64_t weight[511];
    int16_t parent[511];
    int16_t child[511][2];
    uint8_t bit[511];  // the bit that leads to the node from its parent
};
void DXAHuffmanBuildTree(const uint16_t weights[256], DXAHuffmanTree& tree);
