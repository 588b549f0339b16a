/*
 * Checks how the encoder parses a scene body into items. A known call head counts only when it
 * starts a line after a single tab. Arguments are split with quotes, escapes and nested
 * parentheses taken into account. Each call's text is kept, and any unrecognised line goes to the
 * other lines verbatim. The parse helper builds the list first and flattens the encoder's items,
 * call texts and other lines for comparison.
 */
#include <gtest/gtest.h>

#include "Application/ObjectAction/Editor/Novel/NovelFunctionEncoder.h"
#include "Application/ObjectAction/Editor/Novel/NovelScriptText.h"

using act::NovelFunctionEncoder;

namespace {

// Every vector here is filled in item order.
struct Parsed {
    std::vector<std::string> heads, callTexts, others;
    std::vector<std::vector<std::string>> values;
};

Parsed parse(const std::string& text) {
    // The encoder looks calls up in the built list, so the list must be built before parsing.
    act::NovelFunctionEncodeList::build();
    NovelFunctionEncoder encoder;
    encoder.parse(text);
    Parsed p;
    for (const auto& item : encoder.items()) {
        // An item with no call head is reported by its label, as the hide-box entry is in the
        // cases below.
        p.heads.push_back(item.callHead.empty() ? item.label : item.callHead);
        p.values.push_back(item.argumentValues);
    }
    p.callTexts = encoder.callTexts();
    p.others = encoder.otherLines();
    return p;
}

using V = std::vector<std::string>;

}  // namespace

TEST(NovelFunctionEncoder, RecognisesCallsInTextOrder) {
    struct Case {
        const char* name;
        std::string text;
        V heads;
        std::vector<V> values;
        V callTexts;
        V others;
    };
    // In these cases, name_( and index( wrappers are unwrapped while brow( and mouth( are kept. A
    // label-less call drops its argument and gets a bare call text. A call with a trailing comment
    // counts as an other line. Missing values are not padded, and an unclosed call keeps an empty
    // last value and its text as written.
    for (const Case& c : {
             Case{"fade in before fade out", "\n\tFadeIn(30,100)\n\tFadeOut(30,100)\n", {"FadeIn(", "FadeOut("},
                  {{"30", "100"}, {"30", "100"}}, {"FadeIn(30,100)", "FadeOut(30,100)"}, {}},
             Case{"six-line dialogue",
                  "\n\tNovelText.setSerifSimpleInfo(\n\t\t\"A\",\n\t\t\"B\",\n\t\t\"C\",\n\t\t\"D\"\n\t)\n\tFadeIn(1,2)",
                  {"NovelText.setSerifSimpleInfo(", "FadeIn("}, {{"A", "B", "C", "D"}, {"1", "2"}},
                  {"NovelText.setSerifSimpleInfo(\n\t\t\"A\",\n\t\t\"B\",\n\t\t\"C\",\n\t\t\"D\"\n\t)", "FadeIn(1,2)"},
                  {}},
             Case{"commas and quotes inside quotes",
                  "\n\tNovelText.setSerifSimpleInfo(\"Mi, ra\",\"say \\\"hi\\\", (ok)\",\"\",\"back\\\\slash\")",
                  {"NovelText.setSerifSimpleInfo("}, {{"Mi, ra", "say \"hi\", (ok)", "", "back\\slash"}},
                  {"NovelText.setSerifSimpleInfo(\"Mi, ra\",\"say \\\"hi\\\", (ok)\",\"\",\"back\\\\slash\")"}, {}},
             Case{"nested parentheses and wrappers",
                  "\n\tNovelModel.statusAll(name_(3), brow(1), index(name_(2)), mouth(0), false)",
                  {"NovelModel.statusAll("}, {{"3", "brow(1)", "2", "mouth(0)", "false"}},
                  {"NovelModel.statusAll(name_(3), brow(1), index(name_(2)), mouth(0), false)"}, {}},
             Case{"no trailing line feed, empty and bare calls", "\n\tScoreStart()\n\tNovelText.hideBox(7)",
                  {"ScoreStart(", "セリフボックスの非表示"}, {{""}, {""}}, {"ScoreStart()", "NovelText.hideBox()"}, {}},
             Case{"call heads only at the start of a line",
                  "\n\tSystemMessage.setColor(1,2,3)\n\tx = Message.setColor(0,1,2,3)\n\t\tFadeIn(1,2)",
                  {"SystemMessage.setColor("}, {{"1", "2", "3"}}, {"SystemMessage.setColor(1,2,3)"},
                  {"\tx = Message.setColor(0,1,2,3)", "\t\tFadeIn(1,2)"}},
             Case{"unknown lines kept verbatim",
                  "\n\tChara.create_ID(ID_MAX)\n\tif IsScene() then\n\t\tx()\n\tend\n\t-- note\n\tEndEvent() -- done\n\n"
                  "\tEndEvent()",
                  {"EndEvent("}, {{""}}, {"EndEvent()"},
                  {"\tChara.create_ID(ID_MAX)", "\tif IsScene() then", "\t\tx()", "\tend", "\t-- note",
                   "\tEndEvent() -- done"}},
             Case{"fewer values than labels and an unclosed call", "\n\tFadeIn(30)\n\tFadeOut(1,",
                  {"FadeIn(", "FadeOut("}, {{"30"}, {"1", ""}}, {"FadeIn(30)", "FadeOut(1,"}, {}},
         }) {
        // Each case parses from scratch, so no state carries over between cases.
        const Parsed p = parse(c.text);
        EXPECT_EQ(p.heads, c.heads) << c.name;
        EXPECT_EQ(p.values, c.values) << c.name;
        EXPECT_EQ(p.callTexts, c.callTexts) << c.name;
        EXPECT_EQ(p.others, c.others) << c.name;
    }
}

// Texts written by quoteText read back unchanged, including commas, quotes, backslashes, empty
// text and Japanese.
TEST(NovelFunctionEncoder, WrittenTextsReadBackUnchanged) {
    const V texts = {"Mi, ra", "say \"hi\"", "a\\b", "", "ミラ（笑）"};
    V quoted;
    for (const auto& t : texts) quoted.push_back(act::NovelScriptText::quoteText(t));
    // Only five values are given against the entry's ten labels, and all five come back without
    // padding.
    const std::string wide = act::NovelScriptText::buildCallText("SystemMessage.setMessage(", false, quoted);
    EXPECT_EQ(parse("\n\t" + wide).values, (std::vector<V>{texts}));
}

TEST(NovelFunctionEncoder, NewItemsStartFromTheUnknownEntry) {
    act::NovelFunctionEncodeList::build();
    NovelFunctionEncoder encoder;
    encoder.parse("\n\tFadeIn(1,2)");
    // addNewItem returns the new item's index, which is 1 after one parsed call.
    EXPECT_EQ(encoder.addNewItem(), 1);
    const auto item = encoder.items()[1];
    EXPECT_EQ(item.label, "unknown");
    EXPECT_TRUE(item.callHead.empty());
    // A new item starts from the unknown entry, with one empty value and one kind 1 argument.
    EXPECT_EQ(item.argumentValues, V{""});
    ASSERT_EQ(item.arguments.size(), 1u);
    EXPECT_EQ(item.arguments[0].kind, 1);
    EXPECT_EQ(item.category, 0);
    // The new item adds no call text, so only the parsed call's text remains.
    EXPECT_EQ(encoder.callTexts().size(), 1u);
    const auto parsed = encoder.items()[0];
    EXPECT_TRUE(parsed.ansiText);  // FadeIn is not a UTF-8 text function
    EXPECT_EQ(parsed.category, 2);
}
