#pragma once
// What the archive readers need of the host system. The platform layer
// provides these (plain read-only files, directory listing, the working
// directory, character-code conversion and local time).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dxahost {

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, milliseconds = 0;
};

struct FindData {
    std::string name;  // UTF-8
    bool directory = false;
    uint64_t size = 0;
    DateTime creation;
    DateTime lastWrite;
};

using File = int64_t;  // -1: none

// Opens a plain file read-only; -1 when it cannot.
File openFile(const std::string& path);
void closeFile(File file);
int64_t fileSize(File file);
// Reads up to `size` bytes at `position`: the bytes read (fewer at the end), -1 on error.
// Safe to call from several threads on one file.
int64_t readAt(File file, void* buffer, size_t size, uint64_t position);

// The entries of a folder, "." and ".." included; false when it cannot be listed.
bool listFolder(const std::string& path, std::vector<FindData>& out);
// The name of the entry of `folder` that equals `name` when a-z and A-Z are
// taken as equal (an exact match first); empty when there is none.
std::string findNameNoCase(const std::string& folder, const std::string& name);

std::string currentFolder();
bool changeFolder(const std::string& path);

// Text conversion between code pages (65001 is UTF-8); false when it fails.
bool convertText(const std::string& text, int fromCodePage, int toCodePage, std::string& out);

// A Windows FILETIME (100 ns since 1601-01-01 UTC) as local date and time.
DateTime fileTimeToLocal(uint64_t fileTime);

}  // namespace dxahost
