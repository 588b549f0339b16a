#include <gtest/gtest.h>

#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Weapon/BossBulletWeaponAction.h"
#include "Application/ObjectAction/Weapon/BossWeaponAction.h"
#include "GameScene.h"

namespace {

constexpr int kWindUpCall = 14;

// A boss's weapon summoned in the running game's 2D field, with the sample sounds.
struct BossWeaponGame : kwtest::GameSceneTest {
    int story() const override { return 1; }
};

// The wind-up call sounds on the weapon's frame 60 (counted from 0 at the summon): the 61st
// update after it.
TEST_F(BossWeaponGame, TheWindUpCallSoundsOnFrame60) {
    game->holdSound();
    handler->set2DMode(true);
    auto* bosses = find<act::BossAction>();
    auto* attack = find<act::BossBulletAction>();
    auto* weapons = find<act::BossBulletWeaponAction>();
    ASSERT_TRUE(bosses && attack && weapons);
    bosses->summonBoss(0, 0);  // Shizuku
    // An attack runs; no script moves the state on meanwhile.
    attack->setState(2);
    attack->setStopped(true);
    weapons->summonWeapon(0);
    ASSERT_TRUE(weapons->isWeaponActive());
    int heard = 0;
    for (int update = 1; update <= 80 && !heard; ++update) {
        game->stopSe(kWindUpCall);
        updates(1);
        if (game->isSePlaying(kWindUpCall)) heard = update;
    }
    EXPECT_EQ(heard, 61);
    EXPECT_EQ(weapons->getBossWeapons()[0]->getFrameCount(), 61);
}

}  // namespace
