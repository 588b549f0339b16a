/*
 * Checks the encoder that writes the character-tag block of an event script. The block gives each
 * tag an ascending number from 0 and then sets ID_MAX to the last tag. The tests cover writing and
 * reading the block, refusing texts where the block has no place, and which tag names are
 * accepted.
 */
#include <gtest/gtest.h>

#include "Application/ObjectAction/Editor/Novel/NovelCharaTagEncoder.h"

using act::NovelCharaTagEncoder;

TEST(NovelCharaTagEncoder, EncodesAndReadsBackItsBlock) {
    NovelCharaTagEncoder encoder;
    // With no tags the block holds only ID_MAX = 0.
    EXPECT_EQ(encoder.encode(), "\n\tID_MAX = 0\n");
    encoder.tags() = {"HERO", "GUIDE"};
    EXPECT_EQ(encoder.encode(), "\n\tHERO = 0\n\tGUIDE = 1\n\tID_MAX = GUIDE\n");
    const std::string text = "-- talk\nfunction EventScene()\n\tOLD = 0\n\tID_MAX = OLD\n\tScene(0)\n\tA()\nend\n";
    // apply swaps the old OLD block, between the function header and Scene(0), for the new one and
    // leaves the lines around it as they were.
    const auto applied = encoder.apply(text);
    ASSERT_TRUE(applied);
    EXPECT_EQ(*applied, "-- talk\nfunction EventScene()\n\tHERO = 0\n\tGUIDE = 1\n\tID_MAX = GUIDE\n\tScene(0)\n\tA()\nend\n");
    NovelCharaTagEncoder reader;
    reader.parse(*applied);
    EXPECT_EQ(reader.tags(), (std::vector<std::string>{"HERO", "GUIDE"}));
    reader.parse(text);
    EXPECT_EQ(reader.tags(), (std::vector<std::string>{"OLD"}));
    reader.parse("no header here");
    EXPECT_EQ(reader.tags(), (std::vector<std::string>{"OLD"}));  // kept
}

TEST(NovelCharaTagEncoder, RefusesTextsItCannotPlaceTheBlockIn) {
    NovelCharaTagEncoder encoder;
    encoder.tags() = {"HERO"};
    // The texts are refused for four reasons: no header, an unclosed header, a first scene other
    // than 0, and an indent of spaces instead of a tab.
    for (const char* text : {"Scene(0)\nend", "function EventScene(\n\tScene(0)\nend",
                             "function EventScene()\n\tScene(1)\n\tA()\nend", "function EventScene()\n  Scene(0)\nend"})
        EXPECT_FALSE(encoder.apply(text)) << text;
}

TEST(NovelCharaTagEncoder, TagNamesMustBeLuaIdentifiers) {
    for (const char* good : {"HERO", "_x1", "guide_2"}) EXPECT_TRUE(NovelCharaTagEncoder::isIdentifier(good)) << good;
    // "end" is a Lua keyword, so it is refused, and so are names with a space, a leading digit, a
    // hyphen or non-ASCII letters.
    for (const char* bad : {"", "New Tag", "1st", "end", "a-b", "ミラ"})
        EXPECT_FALSE(NovelCharaTagEncoder::isIdentifier(bad)) << bad;
}
