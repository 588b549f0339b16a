/*
 * Tests the library's random and text helpers. It checks golden draws after resetting to the
 * default seed, the rejection step of the range mapping through a draw function the test supplies,
 * and the bounds of fresh draws. It also checks splitting, padding, range checks and code-page
 * conversion, using a table of inputs and expected results wherever there are several cases.
 */
#include <gtest/gtest.h>

#include <random>

#include "library/LibHelper/LibHelper.h"

using LibHelper::random;

// Each case resets the generator first, so every row maps the same five raw draws (the n = -1 row)
// into its own range; any change to the seed or to the mapping changes every row.
TEST(Random, GoldenDrawsFromTheDefaultSeed) {
    struct Case {
        int n;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {9, {8, 1, 9, 8, 1}},
        {99, {81, 13, 90, 83, 12}},
        {0, {0, 0, 0, 0, 0}},
        {1919, {1564, 260, 1739, 1603, 243}},
        // n = -1 is the whole 32-bit range: the raw draws.
        {-1, {static_cast<int>(3499211612u), 581869302, static_cast<int>(3890346734u), static_cast<int>(3586334585u),
              545404204}},
    };
    for (const auto& c : cases) {
        LibHelper::resetRandomForTesting();
        std::vector<int> got;
        // random(n) yields values from 0 to n inclusive: the n = 9 row draws 9 itself, and n = 0
        // can only give 0.
        for (size_t i = 0; i < c.expected.size(); ++i) got.push_back(random(c.n));
        EXPECT_EQ(got, c.expected) << "n = " << c.n;
    }
}

TEST(Random, MappingRejectsTheBiasedLowRange) {
    // r = 3: t = (2^32 - 3) mod 3 = 1; a draw of 0 gives a low product 0 < t and is redrawn.
    std::vector<uint32_t> draws = {0u, 0xFFFFFFFFu};
    size_t i = 0;
    // The lambda counts its draws in i, so i == 2 proves the first draw was rejected. The second
    // draw is accepted: 0xFFFFFFFF times 3 is 0x2FFFFFFFD, whose high word 2 is the result and
    // whose low word is far above t = 1.
    const uint32_t v = LibHelper::mapRandom(2, [&] { return draws[i++]; });
    EXPECT_EQ(i, 2u);
    EXPECT_EQ(v, 2u);
}

TEST(Random, FreshStaysInRange) {
    for (int i = 0; i < 200; ++i) {
        // Fresh draws are not pinned to a seed, so only the inclusive bounds 0 and 5 are checked
        // over 200 draws.
        const int v = LibHelper::randomFresh(5);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 5);
    }
}

TEST(Text, Split) {
    using V = std::vector<std::string>;
    struct Case {
        std::string text, delim;
        V expected;
    };
    // split gives nothing for empty text, keeps empty pieces before and between delimiters, and
    // treats a multi-character delimiter as one unit.
    const std::vector<Case> cases = {
        {"", "\n", {}},
        {"ab\ncd", "\n", {"ab", "cd"}},
        {"ab\ncd\n", "\n", {"ab", "cd"}},  // a trailing delimiter adds no piece
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"abc", ",", {"abc"}},
        {"a::b", "::", {"a", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(LibHelper::split(c.text, c.delim), c.expected) << c.text;
}

TEST(Text, SplitUtf8Chars) {
    using V = std::vector<std::string>;
    // Unlike split, empty text gives one empty piece; the three-byte character in the middle stays
    // whole as one piece.
    EXPECT_EQ(LibHelper::splitUtf8Chars(""), V{""});
    const V pieces = LibHelper::splitUtf8Chars("a\xE3\x81\x82z");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], "a");
    EXPECT_EQ(pieces[1].size(), 3u);
    EXPECT_EQ(pieces[2], "z");
}

TEST(Text, SplitUtf8KeepsAnEmptyLastPiece) {
    using V = std::vector<std::string>;
    // Unlike split, empty text gives one empty piece and a trailing delimiter gives an empty last
    // piece.
    EXPECT_EQ(LibHelper::splitUtf8("", ","), V{""});
    EXPECT_EQ(LibHelper::splitUtf8("abc", ","), V{"abc"});
    EXPECT_EQ(LibHelper::splitUtf8("a,b,", ","), (V{"a", "b", ""}));
    EXPECT_EQ(LibHelper::splitUtf8("\xE3\x81\x82|\xE3\x81\x84", "|"), (V{"\xE3\x81\x82", "\xE3\x81\x84"}));
}

TEST(Text, ZeroPadRangeAndConversions) {
    EXPECT_EQ(LibHelper::zeroPad("7", 3), "007");
    // zeroPad never shortens text longer than the width; inRange includes the lower bound and
    // excludes the upper one.
    EXPECT_EQ(LibHelper::zeroPad("1234", 3), "1234");
    EXPECT_TRUE(LibHelper::inRange(0, 0, 3));
    EXPECT_FALSE(LibHelper::inRange(3, 0, 3));
    EXPECT_FALSE(LibHelper::inRange(-1, 0, 3));
    // The game's code page is UTF-8: conversions keep the bytes up to the first zero.
    EXPECT_EQ(LibHelper::toUtf8("\xE3\x81\x82x"), "\xE3\x81\x82x");
    // The length 5 keeps the zero byte inside the string, so the cut at "ab" comes from toAcp
    // itself.
    EXPECT_EQ(LibHelper::toAcp(std::string("ab\0cd", 5)), "ab");
}
