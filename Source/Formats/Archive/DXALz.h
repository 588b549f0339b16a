#pragma once
// The LZ stream shared by the archive, the font-data files and the model files.
//   u32 decoded size, u32 stream size (header included), byte escape E, codes.
#include <cstddef>
#include <cstdint>

// Returns the decoded size from the stream's header. With `dest` (room for
// `destSize` bytes) it also decodes the whole stream into it. A stream that
// is truncated, corrupt or larger than `destSize` gives -1 and a log line;
// nothing is read past `srcSize` or written past the decoded size.
int32_t DXALzDecode(const void* src, size_t srcSize, void* dest = nullptr, size_t destSize = 0);
