#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Formats/Archive/DXAKey.h"

namespace {

std::string evenOdd(const std::string& s, int parity) {
    std::string out;
    for (size_t i = parity; i < s.size(); i += 2) out.push_back(s[i]);
    return out;
}

void expectKey(const std::string& text, size_t size) {
    uint8_t key[7];
    DXAMakeKey(text.c_str(), size, key);
    const std::string used = text.size() < 4 ? text + kDXADefaultKeyString : text;
    const std::string even = evenOdd(used, 0), odd = evenOdd(used, 1);
    const uint32_t a = DXACrc32(even.data(), even.size());
    const uint32_t b = DXACrc32(odd.data(), odd.size());
    const uint8_t expect[7] = {uint8_t(a), uint8_t(a >> 8), uint8_t(a >> 16), uint8_t(a >> 24),
                               uint8_t(b), uint8_t(b >> 8), uint8_t(b >> 16)};
    EXPECT_EQ(std::memcmp(key, expect, 7), 0) << text;
}

TEST(ArchiveKey, Crc32IsTheZipOne) {
    EXPECT_EQ(DXACrc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(DXACrc32("", 0), 0u);
}

TEST(ArchiveKey, KeyFromEvenAndOddBytes) {
    expectKey("abc", 3);    // under 4 bytes: extended with the default key string
    expectKey("abcd", 4);   // 4 bytes: as it is
    expectKey("abcde", 0);  // bytes 0, 2, 4 and 1, 3; size 0 means up to the zero
    expectKey(kDXADefaultKeyString, 0);
    uint8_t shortKey[7], extended[7];
    DXAMakeKey("abc", 3, shortKey);
    DXAMakeKey((std::string("abc") + kDXADefaultKeyString).c_str(), 0, extended);
    EXPECT_EQ(std::memcmp(shortKey, extended, 7), 0);
}

TEST(ArchiveKey, ApplyKeyStartsAtTheKeyPosition) {
    const uint8_t key[7] = {1, 2, 4, 8, 16, 32, 64};
    // Offset 10 of a file of size 100 starts with key byte (100 + 10) mod 7 = 5.
    uint8_t b[1] = {0};
    DXAApplyKey(b, 1, 110, key);
    EXPECT_EQ(b[0], 32);
    // The grouped XOR equals the byte-wise rule for every start and length.
    for (uint64_t position : {0, 1, 6, 7, 13, 1000003}) {
        for (size_t n : {0, 1, 7, 8, 15, 64, 100}) {
            std::string buf(n, '\0');
            for (size_t i = 0; i < n; ++i) buf[i] = char(i * 31);
            std::string want = buf;
            for (size_t i = 0; i < n; ++i) want[i] = char(want[i] ^ key[(position + i) % 7]);
            DXAApplyKey(buf.data(), n, position, key);
            EXPECT_EQ(buf, want) << position << " " << n;
        }
    }
}

}  // namespace
