/*
 * Tests ItemDataAction by setting a JSON document straight into the loader's item data resource,
 * starting the action, and reading names, lore, use messages and stick limits by kind. Kinds
 * outside the list, and entries whose fields do not read, give the fallback texts and a stick
 * limit of 32. startWith takes the log just before start, so the log checks look at what that
 * start wrote.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Item/ItemDataAction.h"
#include "Common/Log.h"
#include "Resource/Data/EventData.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"

namespace {

// The item data action over a list document set straight into its resource.
struct ItemData : ::testing::Test {
    act::ItemDataAction& startWith(const nlohmann::json& document) {
        // The document is assigned into the resource before the action is added, and each call
        // adds a new action to the same component.
        loader->getResourceList()->at<res::ItemData>(res::SLOT_ITEM_DATA)->getDocument() = document;
        auto* action = actions.addAction<act::ItemDataAction>();
        kwlog::takeForTesting();
        action->start();
        return *action;
    }
    // Entry k has stick_limit k+1, so entry 44 gives 45.
    static nlohmann::json entry(int k) {
        return {{"name", "item " + std::to_string(k)},
                {"lore", "lore " + std::to_string(k)},
                {"use_message", "used " + std::to_string(k)},
                {"stick_limit", k + 1}};
    }
    static nlohmann::json list(int n) {
        nlohmann::json items = nlohmann::json::array();
        for (int k = 0; k < n; ++k) items.push_back(entry(k));
        return {{"items", items}};
    }

    std::shared_ptr<res::ResourceLoader> loader = std::make_shared<res::ResourceLoader>();
    GameMasterHandler handler{loader};
    component::ObjectActionComponent actions{&handler};
};

// The fallback lore, compared exactly, including its line breaks.
const char* const kLore =
    "この世界は何度か繰り返している。\nしかし、時間がループしているわけでは無い。\n記録、記憶、細胞の隅々までもが\n"
    "とある地点に保存された情報に巻き戻される。\nこれに気付けるものは僅かだ。\n君の誕生日は「いつ」で、今が何年かを\n"
    "ハッキリと認識できているだろうか？";

// Kinds 45, -1 and 1000 all fall outside the 45 entries and get the fallbacks.
TEST_F(ItemData, FortyFiveEntriesAndTheFallbacksAroundThem) {
    act::ItemDataAction& data = startWith(list(45));
    EXPECT_EQ(data.getItems().size(), 45u);
    EXPECT_EQ(data.getStickLimit(44), 45);
    EXPECT_EQ(data.getItemName(0), "item 0");
    EXPECT_EQ(data.getLore(7), "lore 7");
    EXPECT_EQ(data.getUseMessage(44), "used 44");
    for (int kind : {45, -1, 1000}) {
        EXPECT_EQ(data.getStickLimit(kind), 32) << kind;
        EXPECT_EQ(data.getItemName(kind), "なぞのアイテム");
        EXPECT_EQ(data.getLore(kind), kLore);
        EXPECT_EQ(data.getUseMessage(kind), "誰か・・・助けて！");
    }
    EXPECT_FALSE(kwlog::containsForTesting("item_list"));
}

// Escaped line breaks come through unchanged, and the stick limit 2.9 reads as 2.
TEST_F(ItemData, LineBreaksOfTheFileStayInTheText) {
    const nlohmann::json document =
        nlohmann::json::parse(R"({"items": [{"name": "a", "lore": "one\ntwo\n\nfour", "use_message": "x\ny",
                                               "stick_limit": 2.9}]})");
    act::ItemDataAction& data = startWith(document);
    EXPECT_EQ(data.getLore(0), "one\ntwo\n\nfour");
    EXPECT_EQ(data.getUseMessage(0), "x\ny");
    EXPECT_EQ(data.getStickLimit(0), 2);  // truncated
}

// Entries 1 to 3 each have one bad field and entry 4 is not an object. All six keep their places,
// so entry 5 still reads with stick limit 6, and each bad entry is logged by its index.
TEST_F(ItemData, AnEntryThatDoesNotReadKeepsItsPlaceWithTheFallbacks) {
    nlohmann::json document = list(4);
    document["items"][1].erase("lore");
    document["items"][2]["stick_limit"] = "many";
    document["items"][3]["name"] = 5;
    document["items"].push_back("not an entry");
    document["items"].push_back(entry(5));
    act::ItemDataAction& data = startWith(document);
    ASSERT_EQ(data.getItems().size(), 6u);
    EXPECT_EQ(data.getItemName(0), "item 0");
    for (int kind : {1, 2, 3, 4}) {
        EXPECT_EQ(data.getItemName(kind), "なぞのアイテム") << kind;
        EXPECT_EQ(data.getStickLimit(kind), 32);
        EXPECT_TRUE(kwlog::containsForTesting("item " + std::to_string(kind) + " does not read")) << kind;
    }
    EXPECT_EQ(data.getItemName(5), "item 5");
    EXPECT_EQ(data.getStickLimit(5), 6);
}

// A document with no items key, or with items as an object, gives no entries, the fallbacks, and a
// log line about the missing array.
TEST_F(ItemData, WithoutAnItemsArrayEveryKindHasTheFallbacks) {
    for (const nlohmann::json& document : {nlohmann::json{{"things", 1}}, nlohmann::json{{"items", {{"a", 1}}}}}) {
        act::ItemDataAction& data = startWith(document);
        EXPECT_TRUE(data.getItems().empty());
        EXPECT_EQ(data.getStickLimit(0), 32);
        EXPECT_TRUE(kwlog::containsForTesting("no \"items\" array")) << document.dump();
    }
}

}  // namespace
