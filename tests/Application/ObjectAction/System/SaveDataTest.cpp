// Play data, the save menu, the auto save and the score history, without a window.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlAction.h"
#include "Application/ObjectAction/Menu/ScoreHistorySaveMenuAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/System/AutoSaveAction.h"
#include "Application/ObjectAction/System/LoadSaveDataAction.h"
#include "Application/ObjectAction/System/SaveDataJsonGenerator.h"
#include "Application/ObjectAction/System/SaveMenuAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Application/UI/GOMConfirmSelector.h"
#include "Application/UI/MessageWindowUI.h"
#include "Common/DebugSwitch.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/GlobalData.h"
#include "Resource/UserData/PlayData.h"
#include "Resource/UserData/PlayDocument.h"
#include "TestSupport.h"
#include "../Player/PlayerTestSupport.h"
#include "library/LibHelper/LibHelperInput.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace {

using Json = nlohmann::json;

// Key codes given to hold(); the codes 200 and 203, used inline below, are up and left.
constexpr int kKeyZ = 44, kKeyX = 45, kKeyDown = 208;

// Reads a whole file as raw bytes, so it can be compared against stored() text.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives the bytes a save file holds for a text: plain when debugSwitch() is on, scrambled
// otherwise. The tests write and compare files through it, so they hold in either mode.
std::string stored(const std::string& text) { return debugSwitch() ? text : res::SaveData::scramble(text); }

// Fills every weapon field, lore included, because a saved weapon without lore makes the load fail
// (see "a weapon without lore" below).
obj::GOWeaponStatus weaponNamed(const std::string& name) {
    obj::GOWeaponStatus w;
    w.setName(name);
    w.setLore("lore of " + name);
    w.setMovePattern(2);
    w.setHitDamage(7);
    w.addHitEnchant({"fire", 2, 30});
    return w;
}

// The actions the save data reads and writes, at their places of the standard
// set, in a scene without a window; 3 February 2025, 09:05 on the clock.
class SaveScene : public playertest::PlayerActionsScene {
public:
    void SetUp() override {
        // The clock is fixed before the actions are built, so every date in the documents, cards
        // and score rows is the same known text.
        LibHelper::setDateTimeForTesting([] { return LibHelper::DateTime{2025, 2, 3, 9, 5, 41}; });
        build();
    }
    void TearDown() override {
        // Restores the real clock and, after the scene is torn down, clears the current play
        // document.
        LibHelper::resetDateTimeForTesting();
        PlayerActionsScene::TearDown();
        play().setCurrent(nullptr);
    }
    // build() is called again inside tests after resetProgress to get a fresh set of actions. The
    // sibling actions are looked up from the player action after startAll.
    void build() {
        buildPlayerActions();
        auto& a = *scene;
        score = a.addAction<act::ScoreAction>();
        saveMenu = a.addAction<act::SaveMenuAction>();
        loader = a.addAction<act::LoadSaveDataAction>();
        scoreMenu = a.addAction<act::ScoreHistorySaveMenuAction>();
        autoSave = a.addAction<act::AutoSaveAction>();
        a.startAll();
        dictionary = player->findSibling<act::PlayerDictionaryAction>();
        common = player->findSibling<act::PlayerCommonDataAction>();
        sceneCounter = player->findSibling<act::EventAreaSceneCounterAction>();
    }
    // Presses a key for one frame, then lets go for one.
    void press(int code) {
        hold({code});
        frame();
        hold({});
        frame();
    }

    // Both user data objects are fetched from the loader's resource list on each call.
    res::PlayData& play() { return *handler.getResourceLoader()->getResourceList()->at<res::PlayData>(res::SLOT_PLAY_DATA); }
    res::GlobalData& global() {
        return *handler.getResourceLoader()->getResourceList()->at<res::GlobalData>(res::SLOT_GLOBAL_DATA);
    }
    obj::GOCPlayer& character(int i) { return *dictionary->getPlayers()[static_cast<size_t>(i)]; }
    obj::GOCPlayerStatus& status(int i) { return *character(i).getStatus(); }

    // A game well away from the new-game state.
    void changeEverything() {
        handler.setStage(3);
        handler.setStoryNumber(4);
        handler.setDifficulty(2);
        dictionary->unlockType(1);
        dictionary->changeType(1);
        character(1).setPosition(Vec3(123.25f, -4.5f, 987.125f));
        status(0).setLevel(5);
        status(0).setOldLevel(4);
        status(0).setExperience(77);
        status(1).setLevel(8);
        status(1).setHpMax(20);
        status(1).setHp(13);
        status(1).setShotPower(6);
        status(1).setMeleeUpCount(3);
        common->setPoint(4321);
        // The same tool item is added twice, so type 5 counts 2 after a load.
        obj::GOItem item(&handler);
        item.setIndex(5);
        item.setTool(true);
        item.setActive(true);
        common->getSavedItemList()->add(item);
        common->getSavedItemList()->add(item);
        // Character 1 gets two weapons and uses the one at index 1, the third weapon named here.
        character(0).getSavedWeaponList()->add(weaponNamed("剣"));
        character(1).getSavedWeaponList()->add(weaponNamed("槍"));
        character(1).getSavedWeaponList()->add(weaponNamed("斧"));
        character(1).getSavedWeaponList()->setUsingWeaponIndex(1);
        // The arguments map to the document as event_data["1"]["2"]["call_count"] = 3, and the NPC
        // counts follow the same shape.
        common->getSavedEventData()->setCallCount(1, 2, 3);
        common->getSavedNpcData()->setCallCount(2, 0, 1);
    }

    kwtest::ScratchDir dir;
    act::ScoreAction* score = nullptr;
    act::SaveMenuAction* saveMenu = nullptr;
    act::LoadSaveDataAction* loader = nullptr;
    act::ScoreHistorySaveMenuAction* scoreMenu = nullptr;
    act::AutoSaveAction* autoSave = nullptr;
    act::PlayerDictionaryAction* dictionary = nullptr;
    act::PlayerCommonDataAction* common = nullptr;
    // Each character's level before a load, so LoaderCases can check that an absent status leaves
    // a level alone.
    int startLevels[2] = {0, 0};
};

// ---- play data ----

TEST_F(SaveScene, TheDocumentHoldsTheGameWithListsAsKeyedObjects) {
    changeEverything();
    act::SaveDataJsonGenerator generator(scene.get());
    // The generator holds null JSON until generate() runs.
    EXPECT_TRUE(generator.getJson().is_null());
    generator.generate();
    const Json doc = generator.getJson();
    EXPECT_TRUE(res::isWellFormedPlayDocument(doc)) << doc.dump(1);
    // The date is year/month/day hour:minute, with the seconds dropped.
    EXPECT_EQ(doc["date"], "2025/02/03 09:05");
    EXPECT_EQ(doc["stage_id"], 3);
    EXPECT_EQ(doc["story_number"], 4);
    EXPECT_EQ(doc["difficulty"], 2);
    const Json& p = doc["player"];
    EXPECT_EQ(p["type"], 1);
    EXPECT_TRUE(p["position"]["x"].is_number_float());
    EXPECT_EQ(p["position"]["z"].get<double>(), 987.125);
    // Lists are stored as objects keyed by decimal index strings: unlocked types 0 and 1 become
    // {"0":0,"1":1}.
    EXPECT_EQ(p["unlocked_type"], Json({{"0", 0}, {"1", 1}}));
    EXPECT_EQ(p["using_weapon_index"], Json({{"0", 0}, {"1", 1}}));
    EXPECT_EQ(p["collect_weapons"]["1"]["1"]["name"], "斧");
    EXPECT_EQ(p["status"]["1"]["hp"], 13);
    // Each status carries 12 fields.
    EXPECT_EQ(p["status"]["0"].size(), 12u);
    EXPECT_EQ(p["point"], 4321);
    EXPECT_EQ(p["stock_items"]["0"]["stock_item_list"].size(), 2u);
    EXPECT_EQ(doc["event_data"]["1"]["2"]["call_count"], 3);
    EXPECT_EQ(doc["npc_data"]["2"]["0"]["call_count"], 1);
    // No list anywhere is an array.
    std::function<void(const Json&)> noArrays = [&](const Json& j) {
        EXPECT_FALSE(j.is_array()) << j.dump();
        if (j.is_object())
            for (const auto& [k, v] : j.items()) noArrays(v);
    };
    noArrays(doc);
    // The date keeps its zeros in every field.
    LibHelper::setDateTimeForTesting([] { return LibHelper::DateTime{987, 12, 31, 23, 0, 0}; });
    // A three-digit year is padded to four digits, here 0987.
    EXPECT_EQ(act::SaveDataJsonGenerator::dateText(), "0987/12/31 23:00");
}

TEST_F(SaveScene, ALoadedDocumentGivesBackEveryField) {
    changeEverything();
    act::SaveDataJsonGenerator generator(scene.get());
    generator.generate();
    const Json doc = generator.getJson();
    // The load starts from a new game on another stage, so every field seen afterwards comes from
    // the document.
    handler.resetProgress();
    handler.setStage(1);
    build();
    play().setCurrent(doc);
    loader->load();
    EXPECT_EQ(handler.getStoryNumber(), 4);
    EXPECT_EQ(handler.getDifficulty(), 2);
    EXPECT_EQ(handler.getStage(), 1);  // the stage loader's business
    EXPECT_EQ(dictionary->getCurrentType(), 1);
    EXPECT_EQ(player->getPlayer()->getPosition().x, 123.25f);
    EXPECT_EQ(player->getPlayer()->getPosition().y, 0.0f);  // 3D: back on the ground
    EXPECT_EQ(player->getPlayer()->getPosition().z, 987.125f);
    EXPECT_EQ(dictionary->getUnlockedTypes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(status(0).getLevel(), 5);
    EXPECT_EQ(status(0).getOldLevel(), 4);
    EXPECT_EQ(status(0).getExperience(), 77);
    EXPECT_EQ(status(1).getHpMax(), 20);
    EXPECT_EQ(status(1).getHp(), 13);
    EXPECT_EQ(status(1).getShotPower(), 6);
    EXPECT_EQ(status(1).getMeleeUpCount(), 3);
    EXPECT_EQ(common->getPoint(), 4321);
    EXPECT_EQ(common->getSavedItemList()->countByType(5), 2);
    EXPECT_TRUE(common->getSavedItemList()->getEntries()[0].stock[0].isTool());
    ASSERT_EQ(character(1).getSavedWeaponList()->getWeapons().size(), 2u);
    EXPECT_EQ(character(1).getSavedWeaponList()->getWeapons()[1].getName(), "斧");
    EXPECT_EQ(character(1).getSavedWeaponList()->getWeapons()[0].getHitEnchantList().size(), 1u);
    EXPECT_EQ(character(1).getSavedWeaponList()->getUsingWeaponIndex(), 1);
    EXPECT_EQ(common->getSavedEventData()->getCallCount(1, 2), 3);
    EXPECT_EQ(common->getSavedNpcData()->getCallCount(2, 0), 1);
    // Generated again on the saved stage, the document is the same but for the height.
    handler.setStage(3);
    act::SaveDataJsonGenerator again(scene.get());
    again.generate();
    // The one field that differs after the round trip is the height, which the load sets to 0.
    Json expected = doc;
    expected["player"]["position"]["y"] = 0.0;
    EXPECT_EQ(again.getJson(), expected);
}

// The cases of the loader, each on a document generated from a new game and then edited.
TEST_F(SaveScene, LoaderCases) {
    // Every case edits a copy of a new-game document.
    act::SaveDataJsonGenerator generator(scene.get());
    generator.generate();
    const Json base = generator.getJson();
    struct Case {
        const char* what;
        std::function<void(Json&)> edit;
        std::function<void(SaveScene&)> check;
    };
    const Case cases[] = {
        {"one status for two characters",
         [](Json& d) {
             // With status "1" gone, character 0 takes level 9 and character 1 keeps the level it
             // had before the load.
             d["player"]["status"].erase("1");
             d["player"]["status"]["0"]["level"] = 9;
         },
         [](SaveScene& s) {
             EXPECT_EQ(s.status(0).getLevel(), 9);
             EXPECT_EQ(s.status(1).getLevel(), s.startLevels[1]);
         }},
        {"no old_level",
         [](Json& d) {
             // With no old_level, the old level takes the loaded level, 6.
             d["player"]["status"]["0"].erase("old_level");
             d["player"]["status"]["0"]["level"] = 6;
         },
         [](SaveScene& s) { EXPECT_EQ(s.status(0).getOldLevel(), 6); }},
        {"unlocked_type {}",
         [](Json& d) { d["player"]["unlocked_type"] = Json::object(); },
         [](SaveScene& s) { EXPECT_EQ(s.dictionary->getUnlockedTypes(), (std::vector<int>{0})); }},
        {"unlocked_type {\"0\": 1}",
         [](Json& d) { d["player"]["unlocked_type"] = {{"0", 1}}; },
         [](SaveScene& s) { EXPECT_EQ(s.dictionary->getUnlockedTypes(), (std::vector<int>{1})); }},
        {"weapons after a held one",
         [](Json& d) {
             // Two weapons saved for character 0. The check finds them after the weapon it already
             // held, so loading appends to the held list.
             obj::GOCPlayerSavedWeaponList two;
             two.add(weaponNamed("二"));
             two.add(weaponNamed("三"));
             d["player"]["collect_weapons"]["0"] = two.toJson();
         },
         [](SaveScene& s) {
             const auto& w = s.character(0).getSavedWeaponList()->getWeapons();
             ASSERT_EQ(w.size(), 3u);
             EXPECT_EQ(w[0].getName(), "一");
             EXPECT_EQ(w[1].getName(), "二");
             EXPECT_EQ(w[2].getName(), "三");
         }},
    };
    // Each case rebuilds from a new game, gives character 0 the held weapon "一", records both
    // levels, then loads the edited base. The unlocked cases show that an empty list gives {0} and
    // {"0":1} gives {1}.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handler.resetProgress();
        build();
        character(0).getSavedWeaponList()->add(weaponNamed("一"));
        startLevels[0] = status(0).getLevel();
        startLevels[1] = status(1).getLevel();
        Json doc = base;
        c.edit(doc);
        play().setCurrent(doc);
        loader->load();
        c.check(*this);
    }
}

TEST_F(SaveScene, EmptyAndFailingDocumentsLeaveTheNewGame) {
    act::SaveDataJsonGenerator generator(scene.get());
    generator.generate();
    Json whole = generator.getJson();
    // The story number is set to 6 so that a load which went through would be visible.
    whole["story_number"] = 6;
    struct Case {
        const char* what;
        Json doc;
    };
    // Returns an edited copy and leaves whole untouched.
    auto without = [&](std::function<void(Json&)> edit) {
        Json d = whole;
        edit(d);
        return d;
    };
    // Each document must be rejected as a whole, from null and arrays to a single bad field such
    // as a gap in the unlocked keys ("0" then "2") or 1e12 for an int.
    const Case cases[] = {
        {"null", nullptr},
        {"{}", Json::object()},
        {"[]", Json::array()},
        {"an array with members", Json::array({1, 2})},
        {"no player", without([](Json& d) { d.erase("player"); })},
        {"a status without hp", without([](Json& d) { d["player"]["status"]["0"].erase("hp"); })},
        {"a text level", without([](Json& d) { d["player"]["status"]["1"]["level"] = "9"; })},
        {"a gap in the unlocked list", without([](Json& d) { d["player"]["unlocked_type"] = {{"0", 0}, {"2", 1}}; })},
        {"a weapon without lore", without([](Json& d) {
             d["player"]["collect_weapons"]["0"] = {{"0", {{"name", "x"}}}};
         })},
        {"a call count as text", without([](Json& d) { d["event_data"] = {{"0", {{"0", {{"call_count", "1"}}}}}}; })},
        {"a date as a number", without([](Json& d) { d["date"] = 20250203; })},
        {"a position without z", without([](Json& d) { d["player"]["position"].erase("z"); })},
        {"a difficulty beyond int", without([](Json& d) { d["difficulty"] = 1e12; })},
    };
    // Level 2 is set before the load. Finding story 0, unlocked {0} and level 2 afterwards shows
    // that no field was applied from a rejected document.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handler.resetProgress();
        build();
        status(0).setLevel(2);
        play().setCurrent(c.doc);
        loader->load();
        EXPECT_EQ(handler.getStoryNumber(), 0);
        EXPECT_EQ(dictionary->getUnlockedTypes(), (std::vector<int>{0}));
        EXPECT_EQ(status(0).getLevel(), 2);
    }
    // The whole one loads.
    handler.resetProgress();
    build();
    // The unedited document loads and sets story number 6.
    play().setCurrent(whole);
    loader->load();
    EXPECT_EQ(handler.getStoryNumber(), 6);
}

// ---- save cards and score rows ----

TEST_F(SaveScene, SaveCardLines) {
    // An empty slot shows its 1-based number and a card without date or level.
    EXPECT_EQ(act::SaveMenuAction::slotLines(play(), 0).first, "1番目の記録");
    EXPECT_EQ(act::SaveMenuAction::slotLines(play(), 0).second, "日付 なし レベル：なし");
    // With levels 3 and 9, type 0 alone gives 3, any list holding type 1 gives 9, and an empty
    // list gives 0. All-zero levels give 0.
    const Json levels = {{"0", {{"level", 3}}}, {"1", {{"level", 9}}}};
    struct Case {
        Json unlocked;
        int level;
    } cases[] = {{{{"0", 0}}, 3}, {{{"0", 0}, {"1", 1}}, 9}, {{{"0", 1}}, 9}, {Json::object(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked.dump());
        EXPECT_EQ(act::SaveMenuAction::slotLevel({{"player", {{"status", levels}, {"unlocked_type", c.unlocked}}}}),
                  c.level);
    }
    const Json zero = {{"0", {{"level", 0}}}, {"1", {{"level", 0}}}};
    EXPECT_EQ(act::SaveMenuAction::slotLevel({{"player", {{"status", zero}, {"unlocked_type", {{"0", 0}}}}}}), 0);

    // A saved slot shows its date and level from the next frame on.
    status(0).setLevel(4);
    // Down twice moves to slot 2, and Z saves there. The card shows the fixed date and level 4
    // right away.
    saveMenu->open(nullptr);
    press(kKeyDown);
    press(kKeyDown);
    press(kKeyZ);
    EXPECT_EQ(act::SaveMenuAction::slotLines(play(), 2).first, "3番目の記録");
    EXPECT_EQ(act::SaveMenuAction::slotLines(play(), 2).second, "日付 2025/02/03 09:05 レベル：4");
}

TEST_F(SaveScene, ADamagedSlotShowsAsDamagedAndCanBeSavedOver) {
    // Not JSON, a document of another shape, and one lacking what the card reads.
    const std::string bad[] = {"{not json", "[1, 2]", R"({"date": "2025/01/01 00:00"})"};
    // The slot files are damaged in three ways: not JSON, an array, and an object without a level.
    for (int slot = 0; slot < 3; ++slot)
        dir.write("userdata/play_" + std::to_string(slot) + ".dat", stored(bad[slot]));
    // Loading marks each slot damaged, leaves it null, shows the damaged card text, and leaves the
    // same bytes in a .bad file.
    play().load();
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(play().isDamaged(slot));
        EXPECT_TRUE(play().getSlot(slot).is_null());
        EXPECT_EQ(act::SaveMenuAction::slotLines(play(), slot).second, "記録が壊れています");
        EXPECT_EQ(readFile("userdata/play_" + std::to_string(slot) + ".bad"), stored(bad[slot]));
    }
    // Z saves slot 0 over the damage. The card shows level 1, and the .bad copy stays.
    saveMenu->open(nullptr);
    press(kKeyZ);
    EXPECT_FALSE(play().isDamaged(0));
    EXPECT_EQ(act::SaveMenuAction::slotLines(play(), 0).second, "日付 2025/02/03 09:05 レベル：1");
    EXPECT_EQ(readFile("userdata/play_0.bad"), stored(bad[0]));
    // Read again, the slot is whole.
    res::PlayData again;
    // A fresh PlayData reads the files back from disk.
    again.load();
    EXPECT_FALSE(again.isDamaged(0));
    EXPECT_EQ(again.getSlot(0), play().getSlot(0));
    // The damaged files were moved aside on the first read: now those slots are empty.
    EXPECT_FALSE(again.isDamaged(1));
    EXPECT_TRUE(again.getSlot(1).is_null());
    EXPECT_EQ(readFile("userdata/play_1.bad"), stored(bad[1]));
    // An unused slot written as {} is empty, not damaged.
    dir.write("userdata/play_1.dat", stored("{}"));
    again.load();
    EXPECT_FALSE(again.isDamaged(1));
}

TEST_F(SaveScene, ScoreRows) {
    // The row index is shown 1-based with two digits, and an empty row is padded with dashes.
    EXPECT_EQ(act::ScoreHistoryMenuAction::rowText(0, {}), "01, No Data---------------------------------------");
    EXPECT_EQ(act::ScoreHistoryMenuAction::rowText(9, {}), "10, No Data---------------------------------------");
    scoreMenu->open(nullptr);
    ASSERT_EQ(scoreMenu->getRows().size(), 10u);
    EXPECT_EQ(scoreMenu->getRows()[4], "05, No Data---------------------------------------");
    // 123456 into row 0, then -5 into row 9 (up from row 0 wraps).
    score->scoreStart();
    score->add(123456);
    ASSERT_EQ(score->getScore(), 123456);
    press(kKeyZ);
    EXPECT_TRUE(scoreMenu->getConfirm().isActive());
    hold({203});  // left onto "はい"
    frame();
    hold({});
    frame();
    press(kKeyZ);
    frames(6);
    EXPECT_FALSE(scoreMenu->getConfirm().isActive());
    EXPECT_EQ(scoreMenu->getRows()[0], "01, スコア：0000123456, 日付：2025/02/03 09:05");
    EXPECT_TRUE(std::filesystem::exists(LibHelper::userDataPath("global")));
    // Subtracting 123461 from 123456 leaves -5. It is written as unsigned 32-bit, 2^32 - 5 =
    // 4294967291, both in the row and in the global data.
    score->subtract(123461);
    ASSERT_EQ(score->getScore(), -5);
    // Up from row 0 wraps to row 9, and writeScore writes there without a confirm.
    press(200);  // up
    EXPECT_EQ(scoreMenu->getCursor(), 9);
    scoreMenu->writeScore();
    EXPECT_EQ(scoreMenu->getRows()[9], "10, スコア：4294967291, 日付：2025/02/03 09:05");
    EXPECT_EQ(global().getInfo()->score_data_list[9].total_score, 4294967291u);
    // "いいえ" changes nothing.
    press(kKeyDown);
    press(kKeyZ);
    press(kKeyZ);
    frames(6);
    EXPECT_EQ(scoreMenu->getRows()[0], "01, スコア：0000123456, 日付：2025/02/03 09:05");
    // The bomb key closes the list and runs the opener's callback.
    bool closed = false;
    scoreMenu->open([&] { closed = true; });
    press(kKeyX);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(scoreMenu->isOpen());
}

// ---- the save menu ----

TEST_F(SaveScene, TheSaveMenu) {
    // Opening the save menu fills HP back to its maximum.
    status(0).setHp(2);
    int closes = 0;
    saveMenu->open([&] { ++closes; });
    EXPECT_TRUE(saveMenu->isOpen());
    EXPECT_EQ(status(0).getHp(), status(0).getHpMax());
    press(200);  // up from slot 0 wraps to slot 2
    EXPECT_EQ(saveMenu->getCursor(), 2);
    // Z saves into slot 2. The current play document becomes that slot, and its file is written.
    press(kKeyZ);
    EXPECT_FALSE(play().getSlot(2).is_null());
    EXPECT_EQ(play().getCurrent(), play().getSlot(2));
    EXPECT_TRUE(std::filesystem::exists(LibHelper::userDataPath("play_2")));
    // Twice into the same slot, without a question.
    handler.setStoryNumber(9);
    press(kKeyZ);
    EXPECT_EQ(play().getSlot(2)["story_number"], 9);
    // Saving again into the same slot puts up no message window.
    EXPECT_FALSE(saveMenu->getMessageWindow().isVisible());
    // Cancel: the callback at once; the menu's own update, later in the same
    // frame, hides it.
    hold({kKeyX});
    frame();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(saveMenu->isOpen());
    // The cursor is kept for the next opening.
    saveMenu->open(nullptr);
    EXPECT_EQ(saveMenu->getCursor(), 2);
}

// ---- the auto save ----

TEST_F(SaveScene, AutoSaveNoticeRestartsOnASecondSave) {
    // The auto save sets only the current play document and writes no userdata folder.
    changeEverything();
    autoSave->save();
    EXPECT_EQ(play().getCurrent()["story_number"], 4);
    EXPECT_FALSE(std::filesystem::exists("userdata"));
    EXPECT_TRUE(autoSave->isVisible());
    // The notice fades in, reaching about half alpha (127 ± 10) at frame 15 and full by frame 100.
    frames(15);
    EXPECT_NEAR(autoSave->getAlpha(), 127, 10);
    frames(85);  // 100 frames after the first save
    EXPECT_EQ(autoSave->getAlpha(), 255);
    handler.setStoryNumber(5);
    // A second save while the notice shows restarts its fade-in from transparent, below 20 after
    // one frame.
    autoSave->save();
    EXPECT_EQ(play().getCurrent()["story_number"], 5);
    frame();
    EXPECT_LT(autoSave->getAlpha(), 20);  // fading in again from transparent
    frames(299);  // update 300 after the second save starts the fade-out
    EXPECT_TRUE(autoSave->isHolding());
    frame();
    EXPECT_FALSE(autoSave->isHolding());
    // The fade-out lasts 30 frames: the notice is still visible after 29 and gone on the 30th.
    frames(29);
    EXPECT_TRUE(autoSave->isVisible());
    frame();
    EXPECT_FALSE(autoSave->isVisible());
}

// ---- failed writes ----

// Each cause makes the saves of slot 1 (saved before), slot 2 (damaged) and the score history
// fail within their frame with the message and the cause in the log, and changes nothing: the
// files, the cards, the current play, the score rows and what the temporary name points at.
TEST_F(SaveScene, AFailedSaveIsSaidAtOnceAndChangesNothing) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // Makes one cause of failure, given the temporary path of each user file; causes that need
        // no path ignore it.
        std::function<void(const fs::path& tmp)> make;  // given each user file's temporary name
        // Text that must appear in the log next to the failed file's name.
        const char* why;
    };
    const Case cases[] = {
        {"a FIFO at the temporary name", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "it is not a regular file"},
        {"a link to a file outside", [](const fs::path& p) { fs::create_symlink(fs::absolute("outside.txt"), p); },
         "it is a link"},
        {"a folder at the temporary name", [](const fs::path& p) { fs::create_directories(p / "inside"); },
         "it is a folder"},
        {"a full disk", [](const fs::path&) { LibHelper::failWritesForTesting(ENOSPC); },
         "No space left on device"},
        {"a read-only folder",
         [](const fs::path&) { fs::permissions("userdata", fs::perms::owner_read | fs::perms::owner_exec); },
         "Permission denied"},
    };
    // What is on disk and in memory before each save.
    LibHelper::setDateTimeForTesting([] { return LibHelper::DateTime{2024, 12, 31, 23, 59, 0}; });
    // The before document is made under an earlier clock, so slot 1's card keeps that older date
    // unless the slot is rewritten.
    act::SaveDataJsonGenerator generator(scene.get());
    generator.generate();
    const Json before = generator.getJson();
    LibHelper::setDateTimeForTesting([] { return LibHelper::DateTime{2025, 2, 3, 9, 5, 41}; });
    // Current differs from before, with story 2, so any change to it shows.
    Json current = before;
    current["story_number"] = 2;
    // score0 is the only score row. Story 9 and the score 5000 are what a save that went through
    // would write.
    const res::ScoreData score0{true, "2024/12/31 23:59", 77};
    handler.setStoryNumber(9);
    score->scoreStart();
    score->add(5000);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "a read-only folder" && ::geteuid() == 0) continue;  // root writes anyway
        // Each cause starts from the same disk: an outside file, a valid slot 1, a damaged slot 2,
        // loaded data, a set current document and a global file holding score0. Both files are
        // snapshotted.
        dir.write("outside.txt", "outside");
        dir.write("userdata/play_1.dat", stored(before.dump(4)));
        dir.write("userdata/play_2.dat", stored("{not json"));
        play().load();
        play().setCurrent(current);
        global().getInfo()->score_data_list[0] = score0;
        ASSERT_TRUE(global().save());
        const std::string files[] = {readFile("userdata/play_1.dat"), readFile("userdata/global.dat")};
        // The same cause is made at each temporary name. The full disk and read-only causes ignore
        // the path.
        for (const char* name : {"play_1", "play_2", "global"}) c.make(LibHelper::userDataPath(name) + ".tmp");

        // The cursor is kept between openings, so each cause starts at slot 0 and the two downs
        // below reach slots 1 and 2.
        saveMenu->open(nullptr);
        for (int slot : {1, 2}) {
            SCOPED_TRACE(slot);
            // The log is drained so that the text read after the save is only this save's.
            kwtest::takeLogText();
            press(kKeyDown);
            {
                // The deadline covers just the frame in which Z is pressed, so the failure must
                // come within that frame.
                kwtest::Deadline deadline(5, c.what);
                hold({kKeyZ});
                frame();
            }
            const std::string log = kwtest::takeLogText();
            EXPECT_NE(log.find("cannot write ./userdata/play_" + std::to_string(slot) + ".dat"), std::string::npos)
                << log;
            EXPECT_NE(log.find(c.why), std::string::npos) << log;
            EXPECT_TRUE(saveMenu->getMessageWindow().isVisible());
            EXPECT_EQ(saveMenu->getMessageWindow().getText(), "セーブできませんでした。");
            // Releases Z before the next slot.
            hold({});
            frame();
        }
        // After both failures, slot 1 still matches before and shows its older date, slot 2 is
        // still damaged, and current is unchanged.
        EXPECT_EQ(play().getSlot(1), before);
        EXPECT_FALSE(play().isDamaged(1));
        EXPECT_EQ(act::SaveMenuAction::slotLines(play(), 1).second, "日付 2024/12/31 23:59 レベル：1");
        EXPECT_TRUE(play().isDamaged(2));
        EXPECT_EQ(act::SaveMenuAction::slotLines(play(), 2).second, "記録が壊れています");
        EXPECT_EQ(play().getCurrent(), current);

        scoreMenu->open(nullptr);
        {
            kwtest::Deadline deadline(5, c.what);
            // The score write fails for the same cause. The rows and global info stay at score0
            // alone, compared here against a fresh info holding only that entry.
            scoreMenu->writeScore();
        }
        scoreMenu->close();
        EXPECT_EQ(scoreMenu->getMessageWindow().getText(), "セーブできませんでした。");
        EXPECT_EQ(scoreMenu->getRows()[0], "01, スコア：0000000077, 日付：2024/12/31 23:59");
        EXPECT_EQ(global().getInfo()->toJson(), [&] {
            res::GrobalDataInfo info;
            info.score_data_list[0] = score0;
            return info.toJson();
        }());

        // The injected failure and the read-only folder are undone before the files are read back.
        LibHelper::failWritesForTesting(0);
        fs::permissions("userdata", fs::perms::owner_all);
        EXPECT_EQ(readFile("userdata/play_1.dat"), files[0]);
        EXPECT_EQ(readFile("userdata/global.dat"), files[1]);
        // There is no play_2.dat because the load moved the damaged file aside.
        EXPECT_FALSE(fs::exists("userdata/play_2.dat"));
        // The outside file behind the link is untouched.
        EXPECT_EQ(readFile("outside.txt"), "outside");
        // Removes whatever each cause left at the temporary names, so the next cause starts clean.
        for (const char* name : {"play_1", "play_2", "global"}) fs::remove_all(LibHelper::userDataPath(name) + ".tmp");
        press(kKeyDown);  // back to slot 0 for the next cause
    }
    // With the cause gone, the same save goes through.
    press(kKeyDown);
    press(kKeyZ);
    EXPECT_EQ(play().getSlot(1)["story_number"], 9);
    EXPECT_EQ(play().getCurrent(), play().getSlot(1));
}

}  // namespace
