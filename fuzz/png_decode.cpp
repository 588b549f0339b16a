// Feeds arbitrary bytes to the PNG decoder.
#include <cstddef>
#include <cstdint>

#include "FuzzLog.h"
#include "library/LibHelper/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QuietLog quiet;
    LibHelper::png::Picture picture;
    LibHelper::png::decode(data, size, picture);
    return 0;
}
