// libFuzzer target: the model file reader on arbitrary bytes, both as a whole
// file and as an already unpacked body.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzLog.h"
#include "Formats/MV1/MV1Reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QuietLog quiet;
    mv1::FileData out;
    std::string error;
    mv1::readModelFile(data, size, {}, out, error);
    std::vector<uint8_t> body(size + 4);
    if (size) std::copy(data, data + size, body.begin() + 4);
    mv1::readDecodedBody(body, {}, out, error);
    mv1::ReadOptions opts;
    opts.ignoreScale = opts.recomputeNormals = true;
    mv1::readDecodedBody(body, opts, out, error);
    return 0;
}
