#pragma once
// Builds archives the game's archive reader opens: a folder (or a list of
// files) with every flag and coding option.
#include <cstdint>
#include <string>
#include <vector>

#include "Formats/Archive/DXAKey.h"

namespace tools {

struct ArchiveOptions {
    bool noKey = false;          // nothing scrambled
    bool rawHeader = false;      // header block stored without coding
    bool lz = true;              // LZ-code the files
    bool huffman = false;        // Huffman-code the files (after LZ)
    int huffmanKilobytes = 255;  // 255: whole files; else only the first and last K KiB
    bool alwaysCode = false;     // keep a coding even when it does not make the file smaller
    int codePage = 65001;        // of the names
    std::string keyString = kDXADefaultKeyString;
};

struct ArchiveFile {
    std::string path;  // '/'-separated, relative to the archive's root; UTF-8
    std::vector<uint8_t> bytes;
    bool directory = false;  // an (empty) directory entry; parents are made as needed
    uint64_t creationTime = 0;   // FILETIME
    uint64_t lastWriteTime = 0;  // FILETIME
};

std::vector<uint8_t> buildArchive(const std::vector<ArchiveFile>& files, const ArchiveOptions& options);

// Every file and folder under `folder`; false (with a message) when it cannot be read.
bool readFolder(const std::string& folder, std::vector<ArchiveFile>& out, std::string* error);
// Packs a folder's contents into an archive file.
bool packFolder(const std::string& folder, const std::string& archivePath, const ArchiveOptions& options,
                std::string* error);

}  // namespace tools
