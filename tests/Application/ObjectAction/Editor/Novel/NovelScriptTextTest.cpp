/*
 * Checks the helpers that edit the scenes of an event script. Such a script is a function
 * EventScene() block with numbered Scene(n) header lines and a closing end. The tests cover
 * finding and replacing a scene body, adding, duplicating and deleting scenes while keeping the
 * numbers consecutive, and finding the closing end as the last whole word. They also cover putting
 * scene lines into list order and building call texts. The helpers build scripts in that layout,
 * run one replacement, and read back the header numbers in order.
 */
#include <gtest/gtest.h>

#include "Application/ObjectAction/Editor/Novel/NovelFunctionEncodeList.h"
#include "Application/ObjectAction/Editor/Novel/NovelScriptText.h"

using act::NovelScriptText;

namespace {

// A script in the editor's layout with one body per scene (each body written without its "\n").
std::string script(const std::vector<std::string>& bodies) {
    std::string text = "function EventScene()\n\tID_MAX = 0";
    // Each body supplies its own leading "\n", so an empty body gives a header directly followed
    // by the next one.
    for (std::size_t i = 0; i < bodies.size(); ++i) text += "\n\tScene(" + std::to_string(i) + ")" + bodies[i];
    return text + "\nend\n";
}

std::string replaced(const std::string& text, int scene, const std::string& body) {
    const auto section = NovelScriptText::findScene(text, scene);
    EXPECT_TRUE(section.found);
    // "refused" stands in for a missing result, so a refusal shows up as a plain mismatch.
    return NovelScriptText::replaceSceneBody(text, section.start, body).value_or("refused");
}

std::vector<int> headerNumbers(const std::string& text) {
    std::vector<int> numbers;
    for (std::size_t p = text.find("\n\tScene("); p != std::string::npos; p = text.find("\n\tScene(", p + 1))
        numbers.push_back(std::stoi(text.substr(p + 8)));
    return numbers;
}

}  // namespace

TEST(NovelScriptText, ReplacesOneSceneAndKeepsTheOthers) {
    const std::string abc = script({"\n\tA()", "\n\tB()", "\n\tC()"});
    // The new body is given without its leading line feed, and the replacement supplies one after
    // the header.
    EXPECT_EQ(replaced(abc, 1, "\tD()\n\tE()"), script({"\n\tA()", "\n\tD()\n\tE()", "\n\tC()"}));
    // The last scene's call is followed directly by the closing end, and a second edit still works.
    const std::string f = replaced(abc, 2, "\tF()");
    // The last scene's body runs up to the closing end, so the new body is followed straight by
    // "end" with no line feed.
    EXPECT_EQ(f, "function EventScene()\n\tID_MAX = 0\n\tScene(0)\n\tA()\n\tScene(1)\n\tB()\n\tScene(2)\n\tF()end\n");
    // Replacing again on the "F()end" text still finds the end and swaps only the body.
    EXPECT_EQ(replaced(f, 2, "\tG()"),
              "function EventScene()\n\tID_MAX = 0\n\tScene(0)\n\tA()\n\tScene(1)\n\tB()\n\tScene(2)\n\tG()end\n");
}

TEST(NovelScriptText, TheClosingEndIsTheLastWholeWord) {
    // "end" inside dialogue, a longer word and an if-block of earlier scenes changes nothing else.
    const std::string early = "\n\tNovelText.setSerifSimpleInfo(\"end\",\"the end\",\"\",\"\")\n\tMessage.endingTottaly()"
                              "\n\tif IsScene() then x() end";
    // Scene 0 contains "end" inside strings, inside the word "endingTottaly" and as an if-block's
    // end, and only the final end counts.
    const std::string text = script({early, "\n\tB()\n\tWaitAndSkip(3)"});
    EXPECT_EQ(replaced(text, 1, "\tC()"), "function EventScene()\n\tID_MAX = 0\n\tScene(0)" + early +
                                              "\n\tScene(1)\n\tC()end\n");
    const auto last = NovelScriptText::findScene(text, 1);
    // The body runs from after the header up to the closing end, including the line feed before
    // "end".
    EXPECT_EQ(NovelScriptText::body(text, last), "\n\tB()\n\tWaitAndSkip(3)\n");
    EXPECT_GE(last.length, 0);
    // "ending" in a comment is not a whole word, so no end is found.
    EXPECT_EQ(NovelScriptText::closingEnd("x = 1 -- ending"), std::string::npos);
    // The end is found right after ")", at offset 3.
    EXPECT_EQ(NovelScriptText::closingEnd("F()end"), 3u);
}

TEST(NovelScriptText, ATextWithoutItsClosingEndIsRefused) {
    const std::string open = "function EventScene()\n\tID_MAX = 0\n\tScene(0)\n\tA()\n";
    const auto section = NovelScriptText::findScene(open, 0);
    // Scene 0 is the last scene and there is no closing end, so both the replace and the add are
    // refused.
    EXPECT_FALSE(NovelScriptText::replaceSceneBody(open, section.start, "\tB()"));
    EXPECT_FALSE(NovelScriptText::addScene(open, 0, section, false));
    // A scene that is not the last still has its end: the next header.
    const std::string two = "function EventScene()\n\tScene(0)\n\tA()\n\tScene(1)\n\tB()\n";
    EXPECT_EQ(NovelScriptText::replaceSceneBody(two, NovelScriptText::findScene(two, 0).start, "\tC()"),
              "function EventScene()\n\tScene(0)\n\tC()\n\tScene(1)\n\tB()\n");
}

TEST(NovelScriptText, AddDuplicateAndDeleteKeepTheNumbering) {
    // Scene 0 holds the Chara.create_ID(ID_MAX) line, so the duplicate case can show that this
    // line is not copied.
    const std::string abc = script({"\n\tChara.create_ID(ID_MAX)\n\tA()", "\n\tB()", "\n\tC()"});
    struct Case {
        const char* name;
        int scene;
        bool duplicate;
        std::string expected;
    };
    for (const Case& c : {
             Case{"add after scene 1", 1, false,
                  script({"\n\tChara.create_ID(ID_MAX)\n\tA()", "\n\tB()", "", "\n\tC()"})},
             Case{"duplicate scene 1", 1, true,
                  script({"\n\tChara.create_ID(ID_MAX)\n\tA()", "\n\tB()", "\n\tB()", "\n\tC()"})},
             Case{"duplicate scene 0 drops the id creation", 0, true,
                  script({"\n\tChara.create_ID(ID_MAX)\n\tA()", "\n\tA()", "\n\tB()", "\n\tC()"})},
             Case{"add after the last scene", 2, false,
                  script({"\n\tChara.create_ID(ID_MAX)\n\tA()", "\n\tB()", "\n\tC()", ""})},
         }) {
        // Each case starts from the unchanged abc text.
        const auto section = NovelScriptText::findScene(abc, c.scene);
        EXPECT_EQ(NovelScriptText::addScene(abc, c.scene, section, c.duplicate).value_or("refused"), c.expected)
            << c.name;
    }
    struct Delete {
        int scene;
        std::string expected;
    };
    for (const Delete& d : {Delete{1, script({"\n\tChara.create_ID(ID_MAX)\n\tA()", "\n\tC()"})},
                            Delete{0, script({"\n\tB()", "\n\tC()"})},
                            Delete{2, "function EventScene()\n\tID_MAX = 0\n\tScene(0)\n\tChara.create_ID(ID_MAX)"
                                      "\n\tA()\n\tScene(1)\n\tB()end\n"}}) {
        const auto section = NovelScriptText::findScene(abc, d.scene);
        // Deleting renumbers the later headers, so deleting scene 1 leaves C() under Scene(1).
        EXPECT_EQ(NovelScriptText::deleteScene(abc, section, d.scene).value_or("refused"), d.expected) << d.scene;
    }
    // After a last scene that ends in "F()end" the new header gets a line of its own.
    const std::string tight = "function EventScene()\n\tScene(0)\n\tF()end\n";
    // The new header is placed before "end", and "F()end" is split so that both the header and end
    // get lines of their own.
    EXPECT_EQ(NovelScriptText::addScene(tight, 0, NovelScriptText::findScene(tight, 0), false),
              "function EventScene()\n\tScene(0)\n\tF()\n\tScene(1)\nend\n");
    const std::string only = script({"\n\tA()"});
    // Deleting the only scene is refused.
    EXPECT_FALSE(NovelScriptText::deleteScene(only, NovelScriptText::findScene(only, 0), 0));
}

TEST(NovelScriptText, RenumberingCrossesNineToTen) {
    std::vector<std::string> bodies(10, "\n\tX()");
    const std::string text = script(bodies);
    // Adding after scene 8 of ten moves the old 9 to 10, so the renumbering must write a two-digit
    // number.
    const auto grown = NovelScriptText::addScene(text, 8, NovelScriptText::findScene(text, 8), false);
    ASSERT_TRUE(grown);
    EXPECT_EQ(headerNumbers(*grown), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(NovelScriptText::sceneCount(*grown), 11);
    // Deleting scene 2 shifts 3 to 10 down by one, turning 10 back into 9.
    const auto shrunk = NovelScriptText::deleteScene(*grown, NovelScriptText::findScene(*grown, 2), 2);
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(headerNumbers(*shrunk), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(NovelScriptText, SceneLinesInListOrderWithUnknownLinesKept) {
    act::NovelFunctionEncodeList::build();
    struct Case {
        std::vector<std::string> lines;
        std::string expected;
    };
    for (const Case& c : {
             // Known calls follow the list's order, so WaitAndSkip, at entry 4, comes before
             // FadeIn, at entry 6.
             Case{{"FadeIn(10,0)", "WaitAndSkip(60)"}, "\tWaitAndSkip(60)\n\tFadeIn(10,0)"},
             // A call head inside another never takes the line twice.
             Case{{"Message.setColor(0,1,2,3)", "SystemMessage.setColor(1,2,3)"},
                  "\tSystemMessage.setColor(1,2,3)\n\tMessage.setColor(0,1,2,3)"},
             Case{{"\tif IsScene() then", "\t\tFadeIn(1,2)", "\tend", "FadeOut(1,2)", "-- note"},
                  "\tFadeOut(1,2)\n\tif IsScene() then\n\t\tFadeIn(1,2)\n\tend\n-- note"},
             Case{{}, ""},
         })
        EXPECT_EQ(NovelScriptText::orderSceneLines(c.lines), c.expected);
}

TEST(NovelScriptText, CallTexts) {
    using V = std::vector<std::string>;
    // No values give empty parentheses, and values are joined by commas without spaces.
    EXPECT_EQ(NovelScriptText::buildCallText("ScoreStart(", false, {}), "ScoreStart()");
    EXPECT_EQ(NovelScriptText::buildCallText("FadeIn(", false, V{"30", "255"}), "FadeIn(30,255)");
    const V dialogue = {NovelScriptText::quoteText("A"), NovelScriptText::quoteText("B, \"b\""),
                        NovelScriptText::quoteText("C\\"), NovelScriptText::quoteText("D")};
    // In multi-line form each value goes on its own line after two tabs, and the call closes on a
    // line with one tab.
    EXPECT_EQ(NovelScriptText::buildCallText("NovelText.setSerifSimpleInfo(", true, dialogue),
              "NovelText.setSerifSimpleInfo(\n\t\t\"A\",\n\t\t\"B, \\\"b\\\"\",\n\t\t\"C\\\\\",\n\t\t\"D\"\n\t)");
}
