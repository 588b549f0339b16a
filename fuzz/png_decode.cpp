// Feeds arbitrary bytes to the PNG decoder.
#include <cstddef>
#include <cstdint>

#include "library/LibHelper/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LibHelper::png::Picture picture;
    LibHelper::png::decode(data, size, picture);
    return 0;
}
