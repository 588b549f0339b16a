/*
 * Writes the weapon list and random table as JSON into a scratch directory, then has build() load
 * them through the resource loader and add the actions before starting them together. Actions that
 * build does not add itself, such as the damage action and the dictionary, are fetched once all
 * actions have started. Tests reach the controlled character, its status, its saved list and its
 * weapon through short accessors. TearDown puts the random source back after tests that stub it.
 */
#pragma once
// The weapon and bomb actions among the actions they work with, in the game
// scene's order, over a scratch data tree holding the weapon lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Weapon/BossBulletWeaponAction.h"
#include "Application/ObjectAction/Weapon/GiveWeaponAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Application/ObjectAction/Weapon/WeaponDataAction.h"
#include "Resource/Data/WeaponData.h"
#include "Resource/ResourceLoader.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelper.h"

namespace weapontest {

// name, picture, pattern, hit, counter, charge as a weapon-list record.
inline std::string record(const char* name, int picture, int pattern, int hit = 10, int counter = 5, int charge = 20) {
    // Lore is always "l" and both enchant lists are empty. The name is spliced in unescaped, so it
    // must not contain a quote.
    return std::string("{\"name\": \"") + name + "\", \"lore\": \"l\", \"gpathic_type\": " + std::to_string(picture) +
           ", \"move_pattern\": " + std::to_string(pattern) + ", \"hit_damage\": " + std::to_string(hit) +
           ", \"counter_damage\": " + std::to_string(counter) + ", \"charge_time\": " + std::to_string(charge) +
           ", \"hit_enchant_list\": {}, \"counter_enchant_list\": {}}";
}

// Every boss key plus three swingers and one record the reader rejects.
inline std::string defaultList() {
    // Besides the boss keys, "around", "rolling" and "giant" cover move patterns 0, 1 and 3 with
    // pictures 0, 2 and 5.
    return std::string("{") + "\"shizuku\": " + record("s", 1, 0) + ", \"momono_sword\": " + record("m", 8, 0) +
           ", \"matsuba\": " + record("ma", 3, 2) + ", \"miyako_hand\": " + record("mi", 9, 1) +
           ", \"azuma_tutorial_sword\": " + record("at", 4, 0) + ", \"huyou_axe\": " + record("h", 10, 2) +
           ", \"yobun_heart\": " + record("y", 12, 1) + ", \"azuma_sword\": " + record("a", 11, 3) +
           ", \"around\": " + record("around", 0, 0) + ", \"rolling\": " + record("rolling", 2, 1) +
           ", \"giant\": " + record("giant", 5, 3) + ", \"broken\": {\"name\": \"b\"}}";
}

inline const char* defaultTable() {
    // Arrays of 2, 1 and 3 entries, so the bonus draw asks the random source for indices up to 1,
    // 0 and 2.
    return "{\"damage\": [0, 5], \"counter_damage\": [1], \"charge_time\": [-10, 0, 10]}";
}

class WeaponScene : public ::testing::Test {
protected:
    void SetUp() override { build(defaultList(), defaultTable()); }
    // Tests stub the random source; restoring it here keeps the next test on the real one.
    void TearDown() override { LibHelper::resetRandomFreshForTesting(); }

    // Both files are written before the loader is asked for WeaponData, so the data is read from
    // this test's scratch tree. Derived fixtures call build from their own SetUp to use a
    // different list. startAll runs only after every action is added, so each start can see all
    // its siblings. damage and dictionary are looked up afterwards because build does not add
    // them.
    void build(const std::string& list, const std::string& table) {
        dir.write("resource/json_data/weapon_list.json", list);
        dir.write("resource/json_data/weapon_random_status_table.json", table);
        handler.getResourceLoader()->get<res::WeaponData>();
        handler.set2DMode(true);
        data = actions.addAction<act::WeaponDataAction>();
        bombs = actions.addAction<act::PlayerBomAction>();
        bosses = actions.addAction<act::BossAction>();
        minions = actions.addAction<act::MinionAction>();
        player = actions.addAction<act::PlayerAction>();
        weapon = actions.addAction<act::PlayerWeaponAction>();
        bossWeapons = actions.addAction<act::BossBulletWeaponAction>();
        bullets = actions.addAction<act::BulletAction>();
        effects = actions.addAction<act::EffectAction>();
        attack = actions.addAction<act::BossBulletAction>();
        give = actions.addAction<act::GiveWeaponAction>();
        actions.startAll();
        damage = bombs->findSibling<act::PlayerDamageAction>();
        dictionary = player->getDictionary();
    }

    // The accessors dereference without checks, so they are valid only after build has run.
    obj::GOCPlayer& character() { return *player->getPlayer(); }
    obj::GOCPlayerStatus& status() { return *character().getStatus(); }
    obj::GOCPlayerSavedWeaponList& collected() { return *character().getSavedWeaponList(); }
    obj::GOWeapon& playerWeapon() { return *weapon->getWeapon(); }
    // Collects the named weapon of the list and equips it.
    void equip(const std::string& name) {
        // Clearing the list first puts the gift at index 0, the slot that is then equipped. The
        // gift is made without the random bonus.
        collected().getWeapons().clear();
        give->giveWeapon(name, false);
        collected().setUsingWeaponIndex(0);
    }

    // Declared before handler and actions, so it is destroyed after them. actions holds &handler,
    // so handler must be declared before it.
    kwtest::ScratchDir dir;
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    // These pointers are owned by actions and stay null until build runs.
    act::WeaponDataAction* data = nullptr;
    act::PlayerBomAction* bombs = nullptr;
    act::BossAction* bosses = nullptr;
    act::MinionAction* minions = nullptr;
    act::PlayerAction* player = nullptr;
    act::PlayerDictionaryAction* dictionary = nullptr;
    act::PlayerDamageAction* damage = nullptr;
    act::PlayerWeaponAction* weapon = nullptr;
    act::BossBulletWeaponAction* bossWeapons = nullptr;
    act::BulletAction* bullets = nullptr;
    act::EffectAction* effects = nullptr;
    act::BossBulletAction* attack = nullptr;
    act::GiveWeaponAction* give = nullptr;
};

}  // namespace weapontest
