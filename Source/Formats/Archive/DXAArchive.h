#pragma once
// The DXA archive (version 8): a 64-byte header, the files' stored data, and a
// header block with the name, file and directory tables. All little-endian.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Formats/Archive/DXAHost.h"

inline constexpr uint16_t kDXAMagic = 0x5844;  // "DX"
inline constexpr uint16_t kDXAVersion = 8;
inline constexpr uint32_t kDXAFlagNoKey = 1;
inline constexpr uint32_t kDXAFlagRawHeader = 2;
inline constexpr uint64_t kDXANone = ~uint64_t(0);
inline constexpr uint64_t kDXAAttributeDirectory = 0x10;
inline constexpr int kDXAHuffmanWhole = 255;

struct DXAHeader {
    uint16_t magic = 0;
    uint16_t version = 0;
    uint32_t headerBlockSize = 0;
    uint64_t dataStart = 0;
    uint64_t headerBlockOffset = 0;
    uint64_t fileTableOffset = 0;
    uint64_t directoryTableOffset = 0;
    uint32_t codePage = 0;
    uint32_t flags = 0;
    uint8_t huffmanKilobytes = 0;
    uint8_t reserved[15] = {};
};
static_assert(sizeof(DXAHeader) == 64);

struct DXAFileEntry {
    uint64_t nameOffset;
    uint64_t attributes;
    uint64_t creationTime;
    uint64_t timeStamp;
    uint64_t lastWriteTime;
    uint64_t dataOffset;
    uint64_t size;
    uint64_t lzSize;
    uint64_t huffmanSize;
};
static_assert(sizeof(DXAFileEntry) == 72);

struct DXADirectory {
    uint64_t ownEntry;
    uint64_t parent;
    uint64_t entryCount;
    uint64_t firstEntry;
};
static_assert(sizeof(DXADirectory) == 32);

// A name record of the name table, checked against the header block.
struct DXAName {
    uint16_t units = 0;
    uint16_t checksum = 0;
    const uint8_t* search = nullptr;  // units * 4 bytes
    const uint8_t* stored = nullptr;  // the name as built
    size_t storedBytes = 0;
};

struct DXAArchive {
    bool open = false;
    DXAHeader header;
    int codePage = 932;
    std::string path;

    // Streamed from the archive file (one descriptor, positional reads) ...
    dxahost::File file = -1;
    uint64_t fileSize = 0;
    // ... or held in memory.
    bool inMemory = false;
    uint8_t* image = nullptr;
    size_t imageSize = 0;
    std::vector<uint8_t> ownedImage;
    bool userImage = false;          // the caller's image, used in place
    bool keepScrambled = false;      // each read unscrambles its own copy
    bool unscrambledInPlace = false; // the file data was unscrambled at open

    std::vector<uint8_t> headerBlock;
    uint64_t currentDirectory = 0;  // offset in the directory table

    std::string keyString;
    uint8_t key[7] = {};
    bool noKey = false;
};

void DXAInit(DXAArchive& archive);
void DXATerminate(DXAArchive& archive);

// Opens an archive file and keeps it open for reading; `keyString` null: the default.
int DXAOpenArchiveFile(DXAArchive& archive, const std::string& path, const char* keyString);
// Why the last DXAOpenArchiveFile on this thread failed, in words; empty after a success.
const std::string& DXALastOpenError();
// Reads the whole archive file into memory and unscrambles every file there.
int DXAOpenArchiveFileToMemory(DXAArchive& archive, const std::string& path, const char* keyString, bool noWait);
// Opens an image already in memory (code page 932 whatever the header says).
int DXAOpenArchiveMemory(DXAArchive& archive, void* image, size_t size, bool copy, bool keepScrambled,
                         const char* keyString, const char* path);
int DXACloseArchive(DXAArchive& archive);
// Whole-file reads complete at once here: always idle.
int DXAArchiveIdleCheck(DXAArchive& archive);
const uint8_t* DXAGetFileImage(DXAArchive& archive);
// XORs every file's stored data of a directory and its sub-directories with its key.
void DXAUnscrambleAll(DXAArchive& archive, uint64_t directoryOffset);

// Checked table access: false (with a log line) when a record lies outside the header block.
bool DXAGetEntry(const DXAArchive& archive, uint64_t entryOffset, DXAFileEntry& out);
bool DXAGetDirectory(const DXAArchive& archive, uint64_t directoryOffset, DXADirectory& out);
bool DXAGetName(const DXAArchive& archive, uint64_t nameOffset, DXAName& out);

// Bytes the file takes in the data area; kDXANone when its sizes do not fit together.
uint64_t DXAStoredLength(const DXAArchive& archive, const DXAFileEntry& entry);

// The key text of a file: key string, its search name, then its directories' outward.
size_t DXAMakeFileKeyPath(const DXAArchive& archive, const DXADirectory& directory, const DXAFileEntry& entry,
                          std::string& out);
void DXAMakeFileKey(const DXAArchive& archive, const DXADirectory& directory, const DXAFileEntry& entry,
                    uint8_t key[7]);
