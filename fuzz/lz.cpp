// LZ stream decoding of arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzLog.h"
#include "Formats/Archive/DXALz.h"

// Inputs that declare outputs of megabytes would spend every run allocating and
// clearing them; the decoder's paths are all reached well below this size.
constexpr int32_t kMaxDecoded = 1 << 16;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QuietLog quiet;
    const int32_t n = DXALzDecode(data, size);
    if (n < 0 || n > kMaxDecoded) return 0;
    std::vector<uint8_t> out(size_t(n) + 1);
    DXALzDecode(data, size, out.data(), size_t(n));
    return 0;
}
