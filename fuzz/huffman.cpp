// Huffman stream decoding of arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzLog.h"
#include "Formats/Archive/DXAHuffman.h"

// Inputs that declare large outputs would spend every run decoding them; the decoder's
// paths are all reached well below this size (an archive's header block decodes to less).
constexpr int64_t kMaxDecoded = 1 << 12;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QuietLog quiet;
    const int64_t n = DXAHuffmanDecode(data, size);
    if (n < 0 || n > kMaxDecoded) return 0;
    std::vector<uint8_t> out(size_t(n) + 1);
    DXAHuffmanDecode(data, size, out.data(), size_t(n));
    return 0;
}
