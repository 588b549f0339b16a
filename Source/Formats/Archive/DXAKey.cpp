/*
 * Turns a key text into a 7-byte key with CRC-32 and XORs buffers with that key at a given stream
 * position. DXAMakeKey hashes the even-indexed and odd-indexed bytes separately. DXAApplyKey picks
 * the key index from the position mod 7, so any slice of a stream can be keyed on its own.
 */
#include "Formats/Archive/DXAKey.h"

#include <array>
#include <cstring>
#include <string>

namespace {

const std::array<uint32_t, 256>& crcTable() {
    // Built once, on the first call, by a function-local static whose initialisation is
    // thread-safe.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

}  // namespace

uint32_t DXACrc32(const void* data, size_t size) {
    const auto& t = crcTable();
    const uint8_t* p = static_cast<const uint8_t*>(data);
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = t[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void DXAMakeKey(const char* keyText, size_t size, uint8_t key[7]) {
    if (size == 0) size = std::strlen(keyText);
    std::string text(keyText, size);
    if (text.size() < 4) text += kDXADefaultKeyString;
    std::string even, odd;
    // Example: "ABCDEF" gives even "ACE" and odd "BDF". The first CRC fills key bytes 0-3, low
    // byte first, and the second CRC fills bytes 4-6 with its low three bytes.
    for (size_t i = 0; i < text.size(); ++i) (i % 2 ? odd : even).push_back(text[i]);
    const uint32_t a = DXACrc32(even.data(), even.size());
    const uint32_t b = DXACrc32(odd.data(), odd.size());
    for (int i = 0; i < 4; ++i) key[i] = uint8_t(a >> (8 * i));
    for (int i = 0; i < 3; ++i) key[4 + i] = uint8_t(b >> (8 * i));
}

void DXAApplyKey(void* buffer, size_t size, uint64_t position, const uint8_t key[7]) {
    uint8_t* p = static_cast<uint8_t*>(buffer);
    // Example: position 10 starts at key index 3, so bytes 0 to 3 use key[3..6] before the aligned
    // part starts at index 0.
    size_t k = size_t(position % 7);
    size_t i = 0;
    // Align to key index 0, then XOR 56-byte blocks (8 whole keys) as seven 64-bit words.
    for (; i < size && k != 0; ++i, k = (k + 1) % 7) p[i] ^= key[k];
    uint8_t block[56];
    for (int j = 0; j < 56; ++j) block[j] = key[j % 7];
    uint64_t words[7];
    std::memcpy(words, block, sizeof words);
    // The memcpy loads and stores avoid alignment rules. Both the key words and the data share one
    // byte layout, so the word XOR gives the same bytes as the byte loop.
    for (; i + 56 <= size; i += 56) {
        uint64_t w[7];
        std::memcpy(w, p + i, sizeof w);
        for (int j = 0; j < 7; ++j) w[j] ^= words[j];
        std::memcpy(p + i, w, sizeof w);
    }
    for (k = 0; i < size; ++i, k = (k + 1) % 7) p[i] ^= key[k];
}
