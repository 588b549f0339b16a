/*
 * Tests the novel text pages, the system message and the object picture without a display, by
 * calling update() directly and reading the getters. The fixture makes a GameMasterHandler on a
 * fresh ResourceLoader, an EventAreaSceneCounterAction on that handler, and one overlay and one
 * text box that share both. Each test counts updates and compares the source lines, which setLine
 * writes, with the displayed lines, which typing fills in step by step. The system message and
 * object picture tests check fade lengths and when the object stops being active.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GONovel/GONovelObjectPicture.h"
#include "Application/GameObjects/GONovel/GONovelOverRayText.h"
#include "Application/GameObjects/GONovel/GONovelSystemMessage.h"
#include "Application/GameObjects/GONovel/GONovelText.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Resource/ResourceLoader.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace {

class NovelText : public ::testing::Test {
protected:
    // The displayed text of a line after each of n updates.
    std::vector<std::string> reveal(obj::GONovelOverRayText& page, int line, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            page.update();
            out.push_back(page.getDisplayedLines()[static_cast<std::size_t>(line)].text);
        }
        return out;
    }
    // Reduces lines to their text so whole pages can be compared as string vectors.
    static std::vector<std::string> texts(const std::vector<obj::NovelTextLine>& lines) {
        std::vector<std::string> out;
        for (const auto& l : lines) out.push_back(l.text);
        return out;
    }

    // Member order matters: the counter and both pages take the address of members declared above
    // them, so those must be built first.
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    act::EventAreaSceneCounterAction counter{&handler};
    obj::GONovelOverRayText overlay{&handler, &counter};
    obj::GONovelText box{&handler, &counter};
};

TEST_F(NovelText, PagesStartEmpty) {
    EXPECT_EQ(overlay.getSourceLines().size(), 8u);
    EXPECT_EQ(overlay.getDisplayedLines().size(), 8u);
    EXPECT_EQ(box.getSourceLines().size(), 4u);
    for (const auto& line : box.getSourceLines()) {
        EXPECT_EQ(line.colour, 0u);
        EXPECT_EQ(line.text, "");
    }
    EXPECT_EQ(box.getName().colour, LibHelper::getColor(255, 255, 255));
    EXPECT_FALSE(box.isActive());
}

TEST_F(NovelText, ALineIsRevealedOneCharacterEveryThreeFrames) {
    // Timing traced below: the first character appears on update 4, then one more every 3 updates,
    // and each line keeps its full text for 3 updates before the current line advances (12 updates
    // for "abc").
    box.setLine(0, "abc");
    box.setLine(1, "de");
    box.activate();
    EXPECT_EQ(reveal(box, 0, 12), (std::vector<std::string>{"", "", "", "a", "a", "a", "ab", "ab", "ab", "abc", "abc",
                                                               "abc"}));
    EXPECT_EQ(box.getCurrentLine(), 1);
    EXPECT_TRUE(box.isTyping());
    EXPECT_EQ(reveal(box, 1, 9), (std::vector<std::string>{"", "", "", "d", "d", "d", "de", "de", "de"}));
    // Two empty lines take a step each; one step more ends the typing.
    reveal(box, 0, 6);
    EXPECT_TRUE(box.isTyping());
    reveal(box, 0, 3);
    EXPECT_FALSE(box.isTyping());
    EXPECT_EQ(texts(box.getDisplayedLines()), (std::vector<std::string>{"abc", "de", "", ""}));
}

TEST_F(NovelText, JapaneseIsRevealedInWholeCharacters) {
    const std::string line = "こんにちは、世界";
    overlay.setLine(0, line);
    overlay.activate();
    std::vector<std::string> steps;
    // Each sample is taken at the end of a 3-update step; the UTF-8 string grows by one whole
    // multibyte character per step, so 8 characters need 9 samples, the first one empty.
    for (int i = 0; i < 9; ++i) steps.push_back(reveal(overlay, 0, 3).back());
    EXPECT_EQ(steps, (std::vector<std::string>{"", "こ", "こん", "こんに", "こんにち", "こんにちは", "こんにちは、",
                                               "こんにちは、世", "こんにちは、世界"}));
    EXPECT_EQ(overlay.getCurrentLine(), 1);
}

TEST_F(NovelText, LinesGrowTheListsAndColoursStayOnTheirLine) {
    overlay.setLine(9, "ten");
    EXPECT_EQ(overlay.getSourceLines().size(), 10u);
    EXPECT_EQ(overlay.getDisplayedLines().size(), 10u);
    EXPECT_EQ(overlay.getSourceLines()[9].text, "ten");
    // The overlay's lines are white; the text box keeps a line's colour.
    EXPECT_EQ(overlay.getSourceLines()[9].colour, LibHelper::getColor(255, 255, 255));
    EXPECT_EQ(overlay.getDisplayedLines()[9].colour, LibHelper::getColor(255, 255, 255));
    EXPECT_EQ(overlay.getSourceLines()[8].colour, 0u);

    // setColour comes before setLine here to show that setLine leaves the colour alone; a later
    // setColour past the end (index 5) grows the box to 6 lines.
    box.setColour(2, 10, 20, 30);
    box.setLine(2, "kept");
    EXPECT_EQ(box.getSourceLines().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const unsigned expected = i == 2 ? LibHelper::getColor(10, 20, 30) : 0u;
        EXPECT_EQ(box.getSourceLines()[i].colour, expected) << i;
        EXPECT_EQ(box.getDisplayedLines()[i].colour, expected) << i;
    }
    box.setColour(5, 1, 2, 3);
    EXPECT_EQ(box.getSourceLines().size(), 6u);
    EXPECT_EQ(box.getDisplayedLines()[5].colour, LibHelper::getColor(1, 2, 3));
}

TEST_F(NovelText, LineIndexesOutsideTheCapChangeNothing) {
    overlay.setLine(0, "keep");
    // Negative indexes and indexes at or past 64 are ignored by setLine and setColour on both
    // pages, including the INT_MAX and INT_MIN extremes.
    for (int index : {-1, 64, INT_MAX, INT_MIN}) {
        overlay.setLine(index, "x");
        overlay.setColour(index, 1, 2, 3);
        box.setLine(index, "x");
        box.setColour(index, 1, 2, 3);
    }
    EXPECT_EQ(overlay.getSourceLines().size(), 8u);
    EXPECT_EQ(texts(overlay.getSourceLines())[0], "keep");
    EXPECT_EQ(box.getSourceLines().size(), 4u);
    overlay.setLine(63, "last");  // the last line inside the cap
    EXPECT_EQ(overlay.getSourceLines().size(), 64u);
}

TEST_F(NovelText, RevealAllThenOneStepEndsTyping) {
    overlay.setLine(0, "a long first line");
    overlay.setLine(1, "second");
    overlay.activate();
    reveal(overlay, 0, 7);
    ASSERT_TRUE(overlay.isTyping());
    // revealAll copies every source line to the displayed lines at once, but isTyping stays true
    // until the next reveal step.
    overlay.revealAll();
    EXPECT_EQ(texts(overlay.getDisplayedLines()), texts(overlay.getSourceLines()));
    reveal(overlay, 0, 2);  // frames 7 and 8: no step yet
    EXPECT_TRUE(overlay.isTyping());
    reveal(overlay, 0, 1);
    EXPECT_FALSE(overlay.isTyping());
    EXPECT_EQ(texts(overlay.getDisplayedLines())[1], "second");
}

TEST_F(NovelText, ShowRestartsAPageOnlyOnceItIsRevealed) {
    overlay.setLine(0, "abc");
    overlay.activate();
    // Six updates show 2 characters; show(0) is then ignored because typing has not finished.
    reveal(overlay, 0, 6);
    overlay.show(0);  // still typing: nothing changes
    EXPECT_EQ(overlay.getCurrentLine(), 0);
    EXPECT_EQ(overlay.getCharactersShown(), 2);
    // Runs updates until the current line passes the last of the 8 lines; the 200 cap keeps the
    // loop from running forever.
    for (int i = 0; i < 200 && overlay.getCurrentLine() < 8; ++i) overlay.update();
    ASSERT_EQ(overlay.getCurrentLine(), 8);
    overlay.setActive(false);
    overlay.setLine(0, "xy");
    overlay.show(0);
    EXPECT_TRUE(overlay.isActive());
    EXPECT_EQ(overlay.getCurrentLine(), 0);
    EXPECT_EQ(overlay.getCharactersShown(), 0);
    while (overlay.getFrameCount() % 3 != 0) overlay.update();
    // With the frame count aligned to a multiple of 3, the first character again appears on the
    // 4th update.
    EXPECT_EQ(reveal(overlay, 0, 4), (std::vector<std::string>{"", "", "", "x"}));
    overlay.show(-1);  // refused
    EXPECT_EQ(overlay.getCurrentLine(), 0);
}

TEST_F(NovelText, HideBoxEmptiesTheTextBox) {
    box.setLine(6, "far");
    box.setColour(1, 9, 9, 9);
    box.activate();
    box.hideBox();
    EXPECT_FALSE(box.isActive());
    ASSERT_EQ(box.getSourceLines().size(), 4u);
    for (const auto& line : box.getSourceLines()) {
        EXPECT_EQ(line.text, "");
        EXPECT_EQ(line.colour, 0u);
    }
    EXPECT_EQ(box.getDisplayedLines().size(), 4u);
}

TEST_F(NovelText, SystemMessageFadesInStaysAndFadesOut) {
    obj::GONovelSystemMessage message(&handler);
    message.setText("一行目\n二行目");
    message.activate();
    std::vector<float> alphas;
    // The fade-in is running after 29 of 30 updates and then holds at 255; after close(), the
    // message stays active for 29 updates and goes inactive on the 30th, with the fade at 0.
    for (int i = 0; i < 30; ++i) {
        message.update();
        if (message.getFade().isRunning()) alphas.push_back(message.getFade().getValue());
    }
    EXPECT_EQ(alphas.size(), 29u);
    EXPECT_FALSE(message.getFade().isRunning());  // opaque from here on
    EXPECT_FLOAT_EQ(message.getFade().getValue(), 255.0f);
    for (int i = 0; i < 100; ++i) message.update();
    EXPECT_TRUE(message.isActive());
    message.close();
    for (int i = 1; i < 30; ++i) {
        message.update();
        ASSERT_TRUE(message.isActive()) << i;
    }
    message.update();
    EXPECT_FALSE(message.isActive());
    EXPECT_FALSE(message.getFade().isRunning());
    EXPECT_FLOAT_EQ(message.getFade().getValue(), 0.0f);
    message.activate();  // shown again, fading in afresh
    EXPECT_FALSE(message.isClosing());
    EXPECT_TRUE(message.getFade().isRunning());
}

TEST_F(NovelText, ObjectPictureFadesAndClosesNow) {
    obj::GONovelObjectPicture picture(&handler);
    // spawn activates the picture and stores its index and position; after 30 updates the fade has
    // ended, and closeNow deactivates it on the next update.
    picture.spawn(960, 540, 3);
    EXPECT_TRUE(picture.isActive());
    EXPECT_EQ(picture.getIndex(), 3);
    EXPECT_EQ(picture.getX(), 960.0f);
    for (int i = 0; i < 30; ++i) picture.update();
    EXPECT_FALSE(picture.getFade().isRunning());
    picture.closeNow();
    picture.update();
    EXPECT_FALSE(picture.isActive());
    picture.spawn(100, 100, 0);
    for (int i = 0; i < 5; ++i) picture.update();
    picture.close();  // during the fade-in: fades out from full over 30 frames
    for (int i = 1; i < 30; ++i) picture.update();
    EXPECT_TRUE(picture.isActive());
    picture.update();
    EXPECT_FALSE(picture.isActive());
    // Ids outside the pictures draw nothing and do not fail.
    for (int id : {-1, 11, 1000}) {
        picture.spawn(0, 0, id);
        picture.draw();
    }
}

}  // namespace
