#pragma once
// Walking names character by character in an archive's code page.
#include <cstddef>
#include <cstdint>

// The code pages an archive may name; any other value is read as 932.
int DXAAcceptCodePage(uint32_t codePage);

struct DXAChar {
    size_t bytes;    // 1 to 4, never more than were available
    uint32_t value;  // the character for ASCII tests; >= 0x80 for any non-ASCII character
};
// The character at p (`available` > 0 bytes).
DXAChar DXAReadChar(int codePage, const uint8_t* p, size_t available);

// Turns an a-z character at p (of `bytes` bytes) into A-Z in place.
void DXAUpperChar(int codePage, uint8_t* p, size_t bytes);

// Bytes before the first zero character, at most `available`.
size_t DXATextLength(int codePage, const uint8_t* p, size_t available);

inline bool DXAIsSeparator(uint32_t c) { return c == '\\' || c == '/'; }
