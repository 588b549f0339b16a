#pragma once
// Reader of model files: magic, LZ-packed body, every record kind.
// Nothing in the file is trusted: counts, offsets and sizes are checked
// against the buffer and a bad file gives an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Formats/MV1/MV1Types.h"

namespace mv1 {

struct ReadOptions {
    bool ignoreScale = false;
    bool recomputeNormals = false;
    int physicsMode = 0;  // 1: leave the physics block unread
};

enum class ReadStatus { Ok, NotModel, Bad };

// Reads a whole file image. NotModel: wrong magic (no message); Bad: `error` says why.
ReadStatus readModelFile(const uint8_t* data, size_t size, const ReadOptions& options, FileData& out,
                         std::string& error);

// Reads an already decoded body: `buffer` holds the decoded data from
// position 4 on (positions 0-3 stand for the magic and are not read).
ReadStatus readDecodedBody(const std::vector<uint8_t>& buffer, const ReadOptions& options, FileData& out,
                           std::string& error);

// The two bytes of a quantisation header; false for a header that is not valid.
bool decodeScaleHeader(uint8_t baseByte, uint8_t scaleByte, float& base, float& scale);

}  // namespace mv1
