#pragma once
// Finding names inside an archive: search names, the current directory,
// file entries and wildcard searches. Paths are in the archive's code page.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Formats/Archive/DXAArchive.h"

struct DXASearchName {
    uint8_t name[1024] = {};  // upper-cased, zero-filled to a multiple of 4
    uint16_t checksum = 0;
    uint16_t units = 0;       // length in 4-byte units
};

// The search name of the path component that starts at `path`; `used` gets
// the component's bytes. False when the component does not fit.
bool DXAMakeSearchName(const DXAArchive& archive, const char* path, size_t size, DXASearchName& out,
                       size_t* used);

int DXAFindDirectory(DXAArchive& archive, const DXASearchName& name);
int DXAChangeDirectory(DXAArchive& archive, const std::string& path, bool restore, DXASearchName* failedName);

// The entry of a file (not a directory) and the directory holding it; the
// current directory is left as it was. `entryOffset` may be null.
bool DXAFindFileEntry(DXAArchive& archive, const std::string& path, DXAFileEntry* entry, DXADirectory* directory,
                      uint64_t* entryOffset = nullptr);

// The absolute position and size of a file named in `pathCodePage`.
int DXAGetFileInfo(DXAArchive& archive, int pathCodePage, const std::string& path, uint64_t* position, uint64_t* size);

void DXASplitSearchPath(const DXAArchive& archive, const std::string& path, std::string& pattern,
                        std::string& directory);

struct DXAFindState {
    DXAArchive* archive = nullptr;
    uint64_t directory = 0;  // offset of the directory being listed
    std::string pattern;     // upper-cased
    uint64_t index = 0;      // next candidate
};

// Null when nothing matches (or the directory is missing).
DXAFindState* DXAFindFirst(DXAArchive& archive, const std::string& path, dxahost::FindData& out);
// Finds the next match from the stored index and leaves the index on it.
int DXAFindNext(DXAFindState& state, dxahost::FindData* out);

// 0 when the name matches the pattern ('?' one character, '*' a run, no backtracking).
int DXAWildcardMatch(int codePage, const std::string& name, const std::string& pattern);
