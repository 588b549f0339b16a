/*
 * Checks the static list of call entries that the editor can write. Building the list twice gives
 * the same 81 entries, grouped by category in ascending order. Each entry's label count fixes how
 * many arguments and required flags it has. The tests also spot-check named rows and choice sets
 * taken from vocabulary tables. The last test shows that add ends the program on mismatched
 * counts.
 */
#include <gtest/gtest.h>

#include <map>

#include "Application/ObjectAction/Editor/Novel/NovelFunctionEncodeList.h"

using act::NovelFunctionEncodeList;

TEST(NovelFunctionEncodeList, BuildTwiceGivesTheSame81EntriesInTwelveCategories) {
    NovelFunctionEncodeList::build();
    // This takes a copy rather than a reference, so the second build can be compared against the
    // first.
    const auto first = NovelFunctionEncodeList::entries();
    NovelFunctionEncodeList::build();
    const auto& list = NovelFunctionEncodeList::entries();
    ASSERT_EQ(list.size(), 81u);
    std::vector<int> perCategory(12, 0);
    int previous = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        EXPECT_EQ(e.callHead, first[i].callHead);
        ASSERT_FALSE(e.callHead.empty());
        EXPECT_EQ(e.callHead.back(), '(') << i;
        // previous starts at 0 and may only grow, so each category forms one group and the groups
        // come in ascending order.
        EXPECT_GE(e.category, previous) << "categories stand in groups, in order";
        previous = e.category;
        // Each category must lie in 0 to 11, because it indexes the twelve counters.
        ++perCategory[static_cast<std::size_t>(e.category)];
        // The invariants add checks, and the shapes of entries without or with one label.
        const std::size_t n = e.argumentLabels.size();
        if (n >= 1) {
            // With n labels there are n arguments.
            EXPECT_EQ(e.arguments.size(), n) << e.callHead;
        }
        if (n >= 2) {
            EXPECT_EQ(e.requiredArguments.size(), n) << e.callHead;
        }
        // An entry with zero or one label still has exactly one argument and exactly one required
        // flag.
        if (n <= 1) {
            EXPECT_EQ(e.arguments.size(), 1u) << e.callHead;
        }
        if (n <= 1) {
            EXPECT_EQ(e.requiredArguments.size(), 1u) << e.callHead;
        }
        if (n == 0) {
            // A label-less entry's lone argument has kind 0.
            EXPECT_EQ(e.arguments[0].kind, 0) << e.callHead;
        }
        for (const auto& a : e.arguments) {
            EXPECT_EQ(a.choiceLabels.size(), a.choiceValues.size()) << e.callHead;
            // Only kind 2 arguments carry choices, and their labels and values are paired one to
            // one.
            if (a.kind != 2) {
            EXPECT_TRUE(a.choiceLabels.empty()) << e.callHead;
        }
        }
    }
    // The counts sum to 81: 1+4+13+2+17+16+5+3+4+9+2+5.
    EXPECT_EQ(perCategory, (std::vector<int>{1, 4, 13, 2, 17, 16, 5, 3, 4, 9, 2, 5}));
}

TEST(NovelFunctionEncodeList, EntriesAsTabled) {
    NovelFunctionEncodeList::build();
    const auto& list = NovelFunctionEncodeList::entries();
    struct Row {
        std::size_t index;
        const char* callHead;
        std::size_t labels;
        bool utf8, multiLine;
    };
    // Each row gives an index with its call head, label count, and UTF-8 and multi-line flags.
    for (const Row& r : {Row{0, "unknownFunction(", 1, false, false}, Row{4, "WaitAndSkip(", 1, false, false},
                         Row{6, "FadeIn(", 2, false, false}, Row{25, "NovelModel.statusMouthAndBack(", 3, false, false},
                         Row{37, "NovelText.setSerifSimpleInfo(", 4, true, true},
                         Row{39, "NovelText.hideBox(", 0, false, false}, Row{41, "SystemMessage.setColor(", 3, false, false},
                         Row{42, "SystemMessage.setMessage(", 10, true, false}, Row{45, "Message.setColor(", 4, false, false},
                         Row{72, "PlayerMove.NoMove(", 0, false, false}, Row{80, "clearField(", 1, false, false}}) {
        const auto& e = list[r.index];
        EXPECT_EQ(e.callHead, r.callHead);
        EXPECT_EQ(e.argumentLabels.size(), r.labels) << r.callHead;
        EXPECT_EQ(e.utf8Text, r.utf8) << r.callHead;
        EXPECT_EQ(e.multiLine, r.multiLine) << r.callHead;
    }
    // The unknown entry has one label, and its argument is kind 1, not kind 0.
    EXPECT_EQ(list[0].arguments[0].kind, 1);
    EXPECT_EQ(list[4].argumentLabels[0], "待機時間\n(フレーム)");
    EXPECT_EQ(list[37].requiredArguments, (std::vector<bool>{true, false, false, false}));
    // PlayerMove.NoMove has no labels but still carries one required flag, set to false.
    EXPECT_EQ(list[72].requiredArguments, (std::vector<bool>{false}));
    // statusMouthAndBack: mouth choices, then the no-yes choices.
    EXPECT_EQ(list[25].arguments[1].choiceValues.front(), "mouth(0)");
    EXPECT_EQ(list[25].arguments[2].choiceValues, (std::vector<std::string>{"false", "true"}));
}

TEST(NovelFunctionEncodeList, ChoiceSetsFromTheVocabularyTables) {
    NovelFunctionEncodeList::build();
    const auto& list = NovelFunctionEncodeList::entries();
    // Music is split across two entries: stage music holds ids 0 to 16, and novel music starts at
    // id 17.
    const auto& stageMusic = list[53].arguments[0];
    const auto& novelMusic = list[54].arguments[0];
    EXPECT_EQ(stageMusic.choiceLabels.size(), 17u);  // ids 0 to 16
    EXPECT_EQ(stageMusic.choiceLabels.front(), "TITLE");
    EXPECT_EQ(novelMusic.choiceLabels.front(), "ENDING");  // id 17 on
    const auto& minions = list[76].arguments[3];
    EXPECT_EQ(minions.choiceLabels.front(), "MINION_REIBOU");
    // The minion values count up from 0, so the last one equals the count minus one.
    EXPECT_EQ(minions.choiceValues.back(), std::to_string(minions.choiceValues.size() - 1));
    const auto& directions = list[71].arguments[0];  // names shown, ids written
    EXPECT_EQ(directions.choiceLabels.size(), 8u);
    EXPECT_EQ(directions.choiceValues[0], "0");
    const auto& stages = list[65].arguments[0];
    // Stage choices show names but write different values.
    EXPECT_NE(stages.choiceLabels[1], stages.choiceValues[1]);
    // Each weapon value is written as a quoted Lua string.
    for (const auto& weapon : list[68].arguments[0].choiceValues) {
        EXPECT_EQ(weapon.front(), '"');
        EXPECT_EQ(weapon.back(), '"');
    }
}

// Each failing add aborts with the number of the check line it broke.
TEST(NovelFunctionEncodeListDeathTest, BrokenCountsEndTheProgramWithTheirLine) {
    NovelFunctionEncodeList::build();
    // Two labels with one argument break the argument count.
    EXPECT_DEATH(NovelFunctionEncodeList::add("F", "f", {"a", "b"}, {{4, {}, {}}}, false, false, {true, true}),
                 "line 1037");
    EXPECT_DEATH(NovelFunctionEncodeList::add("F", "f", {"a", "b"}, {{4, {}, {}}, {4, {}, {}}}, false, false, {true}),
                 "line 1037");
    EXPECT_DEATH(NovelFunctionEncodeList::add("F", "f", {"a"}, {{2, {"x", "y"}, {"x"}}}, false, false, {true}),
                 "line 1045");
    // What add does not check: no labels with any counts, one label with any flag count.
    NovelFunctionEncodeList::add("G", "g", {}, {}, false, false, {});
    NovelFunctionEncodeList::add("H", "h", {"a"}, {{4, {}, {}}}, false, false, {});
    // The death cases ran in child processes, so only the two adds here grow the list from 81 to
    // 83.
    EXPECT_EQ(NovelFunctionEncodeList::entries().size(), 83u);
    // Entries added after build carry category 11, the last group.
    EXPECT_EQ(NovelFunctionEncodeList::entries().back().category, 11);
}
