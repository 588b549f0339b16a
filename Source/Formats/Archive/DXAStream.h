#pragma once
// A file inside an archive, read like a read-only file. Coded files are
// decoded whole at open; uncoded ones are read and unscrambled per read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Formats/Archive/DXAArchive.h"

struct DXAStream {
    DXAArchive* archive = nullptr;
    DXAFileEntry entry{};
    bool coded = false;
    std::vector<uint8_t> decoded;  // the whole file, for a coded one
    bool noKey = false;
    uint8_t key[7] = {};
    bool eof = false;
    uint64_t position = 0;
    bool async = false;
};

// Reads run synchronously, so a stream is never pending.
int DXAStreamOpen(DXAStream& stream, DXAArchive& archive, const std::string& path, bool async);
// Bytes delivered: 0 at the end; fewer than asked when the archive itself is cut short.
size_t DXAStreamRead(DXAStream& stream, void* buffer, size_t size);
int DXAStreamSeek(DXAStream& stream, int64_t offset, int origin);
uint64_t DXAStreamTell(DXAStream& stream);
int DXAStreamEof(DXAStream& stream);
int DXAStreamIdleCheck(DXAStream& stream);
int DXAStreamClose(DXAStream& stream);
