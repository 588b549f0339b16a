#pragma once
// Archive keys: a repeating 7-byte XOR key made from a key text with CRC-32.
#include <cstddef>
#include <cstdint>

// The key string of the game's archives (8 upper-case letters). It is a build
// setting: the reader and the archiver take it from here.
#ifndef KW_ARCHIVE_KEY
#define KW_ARCHIVE_KEY "KRVNNDRO"
#endif
inline constexpr char kDXADefaultKeyString[] = KW_ARCHIVE_KEY;
static_assert(sizeof(kDXADefaultKeyString) == 9, "the archive key string has 8 letters");

inline constexpr size_t kDXAKeyStringMax = 63;   // bytes kept of a key string
inline constexpr size_t kDXAKeyTextMax = 2040;   // bytes of a file's key text

uint32_t DXACrc32(const void* data, size_t size);

// `size` 0 means up to the terminating zero. Texts under 4 bytes are extended
// with the default key string first.
void DXAMakeKey(const char* keyText, size_t size, uint8_t key[7]);

// Byte i of the buffer ^= key[(position + i) mod 7].
void DXAApplyKey(void* buffer, size_t size, uint64_t position, const uint8_t key[7]);
