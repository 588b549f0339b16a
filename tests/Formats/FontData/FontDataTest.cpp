/*
 * Builds font data files in memory from a spec of glyphs and kerning pairs, parses them with
 * DFTParseFontData, looks characters up with DFTFindChar and pulls glyphs into a DFTGlyphCache
 * ring with DFTFetchGlyphs. A fetch works only on a font that parsed without error, and it fills
 * each slot with metrics, a kerning range into the font's list and an edge image. Truncated and
 * randomly damaged files are sent through both parse and fetch to exercise the bounds checks. Log
 * lines are drained with kwlog::takeForTesting before a step and counted after it. The sample-font
 * tests write real font files inside a scratch directory and read them back from there.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "Common/Log.h"
#include "FontDataWriter.h"
#include "Formats/FontData/DFTFont.h"
#include "Formats/FontData/DFTGlyph.h"
#include "TestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Every pixel of the glyph gets the same coverage value, w * h entries in all. Advance is width +
// 1, so the 8-wide 'A' is expected to report 9.
tools::FontGlyph glyph(uint32_t code, int w, int h, uint8_t value) {
    tools::FontGlyph g;
    g.code = code;
    g.width = w;
    g.height = h;
    g.drawX = 1;
    g.drawY = 2;
    g.advance = w + 1;
    g.coverage.assign(size_t(w) * size_t(h), value);
    return g;
}

// The glyphs cover the edge cases: 0xFFFF is the highest code in the direct index, 0x10000 must go
// to the separate high list, the space has zero size and 0x3042 at 16 x 16 is the largest. Two
// kerning pairs start with 'A' and one with 'B', which the fetch test counts per glyph.
tools::FontDataSpec sampleSpec(int version = 1, int imageType = 1) {
    tools::FontDataSpec s;
    s.name = "Sample ゴシック";
    s.size = 20;
    s.version = version;
    s.imageType = imageType;
    s.glyphs = {glyph('A', 8, 12, 255), glyph('B', 3, 4, 128), glyph(0xFFFF, 2, 2, 255), glyph(0x10000, 5, 5, 255),
                glyph(' ', 0, 0, 0), glyph(0x3042, 16, 16, 200)};
    s.kerning = {{'A', 'B', -2}, {'A', 'V', -3}, {'B', 'A', 1}};
    return s;
}

TEST(FontData, ParsesHeaderCharactersAndKerning) {
    const Bytes file = tools::buildFontData(sampleSpec());
    DFTFont f;
    // The last argument is the edge size: 2 here is kept as is, while -1 further down is stored as
    // 0.
    ASSERT_EQ(DFTParseFontData(f, file.data(), file.size(), 2), 0);
    EXPECT_EQ(f.name, "Sample ゴシック");
    EXPECT_EQ(f.info.size, 20);
    EXPECT_EQ(f.info.cellSize, 20);
    // The expected 17 is one more than the widest glyph, 0x3042 at 16 pixels.
    EXPECT_EQ(f.info.maxWidth, 17);
    EXPECT_EQ(f.imageType, 1);
    EXPECT_EQ(f.typeFlags, 0x13);
    EXPECT_EQ(f.edgeSize, 2);
    EXPECT_EQ(f.kerning.size(), 3u);
    EXPECT_NE(DFTFindChar(f, 0xFFFF), nullptr);   // direct index
    EXPECT_NE(DFTFindChar(f, 0x10000), nullptr);  // the list of high codes
    EXPECT_EQ(f.high.size(), 1u);
    EXPECT_EQ(DFTFindChar(f, 'Z'), nullptr);
    // 8 + 1 from the glyph helper.
    EXPECT_EQ(DFTFindChar(f, 'A')->advance, 9);
    // Edge -1 is stored as 0; 8-bit data flags 0x22.
    const Bytes eight = tools::buildFontData(sampleSpec(1, 2));
    ASSERT_EQ(DFTParseFontData(f, eight.data(), eight.size(), -1), 0);
    EXPECT_EQ(f.edgeSize, 0);
    EXPECT_EQ(f.typeFlags, 0x22);
}

TEST(FontData, VersionZeroHasNoKerning) {
    const Bytes file = tools::buildFontData(sampleSpec(0));
    DFTFont f;
    ASSERT_EQ(DFTParseFontData(f, file.data(), file.size(), 0), 0);
    EXPECT_EQ(f.version, 0);
    EXPECT_EQ(f.info.kerningCount, 0u);
    EXPECT_EQ(f.imageType, 1);
    EXPECT_EQ(f.chars.size(), 6u);
    EXPECT_EQ(DFTFindChar(f, 0x3042)->width, 16);
}

TEST(FontData, RejectsOtherFiles) {
    Bytes file = tools::buildFontData(sampleSpec());
    int logged = 0;
    kwlog::takeForTesting();
    DFTFont f;
    // Byte 4 holds the version and byte 0 starts the magic; either change is refused with -1 and
    // no log line, while a missing file gives exactly one.
    file[4] = 2;  // version 2
    EXPECT_EQ(DFTParseFontData(f, file.data(), file.size(), 0), -1);
    file[4] = 1;
    file[0] = 'X';
    EXPECT_EQ(DFTParseFontData(f, file.data(), file.size(), 0), -1);
    EXPECT_TRUE(kwlog::takeForTesting().empty()) << "wrong magic or version: no message";
    EXPECT_EQ(DFTReadFontFile(f, "./no/such.dft", 0), -1);
    logged = static_cast<int>(kwlog::takeForTesting().size());
    EXPECT_EQ(logged, 1);
}

// Nothing is asserted here: the test passes as long as parsing and fetching stay inside the given
// bytes, which memory checkers can catch. Prefixes are cut in steps of 3, and only those that
// parse are fetched from.
TEST(FontData, TruncatedOrDamagedFilesNeverReadOutside) {
    const Bytes file = tools::buildFontData(sampleSpec());
    std::mt19937 rng(1);
    for (size_t n = 0; n < file.size(); n += 3) {
        DFTFont f;
        if (DFTParseFontData(f, file.data(), n, 1) != 0) continue;
        DFTGlyphCache cache(4);
        const uint32_t codes[] = {'A', 'B', 0x3042, 0x10000};
        DFTFetchGlyphs(f, cache, 4, codes);
    }
    for (int round = 0; round < 300; ++round) {
        Bytes bad = file;
        // Four random bytes are replaced per round; the fixed seed makes any failing round
        // reproducible.
        for (int k = 0; k < 4; ++k) bad[rng() % bad.size()] = uint8_t(rng());
        DFTFont f;
        if (DFTParseFontData(f, bad.data(), bad.size(), 1) != 0) continue;
        DFTGlyphCache cache(4);
        for (const DFTCharEntry& e : f.chars) DFTFetchGlyphs(f, cache, 1, &e.code);
    }
    // The damaged files log freely; draining here keeps their lines out of later tests.
    kwlog::takeForTesting();
}

TEST(FontGlyphs, PixelFormatsAndCoverage) {
    // 4 bits, width 3: high, low, then the high nibble of the second byte.
    const uint8_t nibbles[] = {0x1F, 0x8C};
    // The first argument selects the format: 1 reads 4-bit pixels, high nibble first, so 0x1F
    // gives 1 then 15, and 0x8C gives 8.
    EXPECT_EQ(DFTPixel(1, nibbles, 0), 1u);
    EXPECT_EQ(DFTPixel(1, nibbles, 1), 15u);
    EXPECT_EQ(DFTPixel(1, nibbles, 2), 8u);
    // 1 bit, width 10: bits 7..0 of the first byte, then bits 7 and 6 of the second.
    const uint8_t bits[] = {0x81, 0x40};
    const unsigned expect[10] = {1, 0, 0, 0, 0, 0, 0, 1, 0, 1};
    // 0x81 sets bits 7 and 0, so x = 0 and x = 7; 0x40 sets bit 6 of the second byte, so x = 9.
    for (int x = 0; x < 10; ++x) EXPECT_EQ(DFTPixel(0, bits, x), expect[x]) << x;
    // With the flag set, 4-bit values reach 64 and 8-bit values pass through unchanged; with it
    // clear, both formats top out at 16 and a 4-bit value of 1 still gives 2 rather than 0.
    EXPECT_EQ(DFTCoverage(4, 15, true), 64);
    EXPECT_EQ(DFTCoverage(4, 15, false), 16);
    EXPECT_EQ(DFTCoverage(4, 1, true), 4);
    EXPECT_EQ(DFTCoverage(4, 1, false), 2);
    EXPECT_EQ(DFTCoverage(4, 0, false), 0);
    EXPECT_EQ(DFTCoverage(8, 255, false), 16);
    EXPECT_EQ(DFTCoverage(8, 200, true), 200);
    EXPECT_EQ(DFTCoverage(1, 1, true), 1);
}

TEST(FontGlyphs, FetchFillsTheRingWithMetricsKerningAndEdge) {
    for (int imageType : {0, 1, 2}) {
        const Bytes file = tools::buildFontData(sampleSpec(1, imageType));
        DFTFont f;
        ASSERT_EQ(DFTParseFontData(f, file.data(), file.size(), 2), 0);
        DFTGlyphCache cache(3);
        const uint32_t codes[] = {'A', 'Z', 'B'};
        // The cache has three slots and three codes are asked for, but only 'A' and 'B' exist.
        EXPECT_EQ(DFTFetchGlyphs(f, cache, 3, codes), 1) << "Z is missing and takes no slot";
        const DFTGlyphSlot* a = cache.find('A');
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->width, 8);
        EXPECT_EQ(a->advance, 9);
        EXPECT_EQ(a->drawY, 2);
        // 'A' starts the pairs A-B and A-V, and kerningFirst indexes f.kerning at the first of
        // them.
        EXPECT_EQ(a->kerningCount, 2);
        EXPECT_EQ(f.kerning[size_t(a->kerningFirst)].second, 'B');
        // 'A' has coverage 255 everywhere, so its first pixel is fully inked under every image
        // type.
        EXPECT_EQ(a->ink[0], a->full) << imageType;
        // The edge: the ink grown by two pixels around with a round pen (no far corners).
        ASSERT_EQ(a->edgeInk.size(), 12u * 16u);
        EXPECT_EQ(a->edgeInk[0], 0);
        EXPECT_EQ(a->edgeInk[1], a->full);
        EXPECT_EQ(a->edgeInk[12 + 0], a->full);
        // Row 8, column 6 lies inside the original ink, which starts at row 2, column 2 of the
        // edge image.
        EXPECT_EQ(a->edgeInk[12 * 8 + 6], a->full);
        EXPECT_EQ(cache.find('B')->kerningCount, 1);
        // More characters than slots: the oldest are overwritten.
        const uint32_t more[] = {0x3042, 0xFFFF};
        // 'A' and 'B' hold two slots; 0x3042 takes the third and 0xFFFF then overwrites 'A', the
        // oldest, so 'B' stays.
        DFTFetchGlyphs(f, cache, 2, more);
        EXPECT_EQ(cache.find('A'), nullptr);
        EXPECT_NE(cache.find('B'), nullptr);
        EXPECT_NE(cache.find(0xFFFF), nullptr);
        // A second code gives no glyph.
        const uint32_t second[] = {7};
        EXPECT_EQ(DFTFetchGlyphs(f, cache, 1, codes, second), -1);
    }
}

TEST(FontGlyphs, GlyphLargerThanTheWorkSizeIsSkipped) {
    tools::FontDataSpec spec = sampleSpec();
    Bytes file = tools::buildFontData(spec);
    uint32_t work;
    std::memcpy(&work, file.data() + 12, 4);
    // The header word at offset 12 holds the work size; 16 * 16 pixels at 4 bits is 128 bytes.
    ASSERT_EQ(work, 16u * 8u) << "the largest coded glyph: 16 x 16 at 4 bits";
    work = 20;
    std::memcpy(file.data() + 12, &work, 4);
    DFTFont f;
    ASSERT_EQ(DFTParseFontData(f, file.data(), file.size(), 0), 0);
    DFTGlyphCache cache(8);
    int logged = 0;
    kwlog::takeForTesting();
    const uint32_t big = 0x3042, small = 'B';
    // With the work size cut to 20, the 16 x 16 glyph is refused with one log line while the 3 x 4
    // 'B' still fetches.
    EXPECT_EQ(DFTFetchGlyphs(f, cache, 1, &big), -1);
    logged = static_cast<int>(kwlog::takeForTesting().size());
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(DFTFetchGlyphs(f, cache, 1, &small), 0);
}

TEST(FontGlyphs, RasterisedJapaneseFont) {
    tools::FontDataSpec spec;
    std::string error;
    // The test needs this font installed at a fixed system path; the string has five code points,
    // its space included.
    ASSERT_TRUE(tools::rasterizeFont("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", 24,
                                     tools::codePointsOf("Aa あ漢"), spec, &error))
        << error;
    ASSERT_EQ(spec.glyphs.size(), 5u);
    const Bytes file = tools::buildFontData(spec);
    DFTFont f;
    ASSERT_EQ(DFTParseFontData(f, file.data(), file.size(), 0), 0);
    EXPECT_EQ(f.info.size, 24);
    // 0x6F22 is the code point of 漢; at size 24 it gets a full-width advance of 24, half of it for
    // 'A'.
    const DFTCharEntry* kanji = DFTFindChar(f, 0x6F22);
    ASSERT_NE(kanji, nullptr);
    EXPECT_EQ(kanji->advance, 24);
    EXPECT_GT(kanji->width, 15);
    EXPECT_EQ(DFTFindChar(f, 'A')->advance, 12);
}

}  // namespace

#include "SampleFonts.h"
#include "library/LibHelper/DataFiles.h"

namespace {

TEST(SampleFonts, CoverTheGameTextsCharacters) {
    const auto& codes = tools::sampleFontCharacters();
    for (uint32_t c : tools::codePointsOf("Aゲームオーバー弾幕記録がないよ！、。「」…")) {
        EXPECT_NE(std::find(codes.begin(), codes.end(), c), codes.end()) << std::hex << c;
    }
    kwtest::ScratchDir dir;
    std::string error;
    // The relative path is written and read while the scratch directory object is alive.
    ASSERT_TRUE(tools::writeSampleFont("resource/image/Font/Rounded-Select.dft", &error)) << error;
    DFTFont f;
    ASSERT_EQ(DFTReadFontFile(f, "resource/image/Font/Rounded-Select.dft", 1), 0);
    EXPECT_EQ(f.info.size, 36);
    EXPECT_GT(f.chars.size(), 3000u);
}

// The editors' font has ink for everything they draw: their labels, the names
// of the vocabulary rows and what gets typed into their boxes (script names).
TEST(SampleFonts, ToolBarFontInksEveryEditorCharacter) {
    kwtest::ScratchDir dir;
    std::string error;
    ASSERT_TRUE(tools::writeSampleFont("resource/image/Font/Rounded-ToolBar.dft", &error)) << error;
    DFTFont f;
    ASSERT_EQ(DFTReadFontFile(f, "resource/image/Font/Rounded-ToolBar.dft", 0), 0);
    const std::string drawn =
        "NPC_FIRE_GHOST MOTION_2D_ANGLE_R_090 camp_talk-ghost.lua [プレイヤー座標]x:12.5,y:0,z:-3.25 "
        "ステージ番号：読み込み イベント情報 スクリプトファイル名(拡張子不要)：クールダウン(繰り返しのみ有効) "
        "必要となるストーリー番号 書き出せませんでした: 0123456789";
    for (uint32_t c : tools::codePointsOf(drawn)) {
        // A space may carry no ink, as the zero-sized space in the sample spec shows, so it is not
        // checked.
        if (c == ' ') continue;
        const DFTCharEntry* e = DFTFindChar(f, c);
        ASSERT_NE(e, nullptr) << std::hex << c;
        EXPECT_GT(e->width * e->height, 0) << std::hex << c;
    }
}

}  // namespace
