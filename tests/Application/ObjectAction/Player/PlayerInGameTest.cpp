#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletPlayerShoot.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/PlayerShootAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlPlayerAction.h"
#include "Application/ObjectAction/Player/Player3DFall.h"
#include "Application/ObjectAction/Player/Player3DMotionAction.h"
#include "Application/ObjectAction/Player/Player3DShootAngleAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/ScriptWrapper.h"
#include "Application/Script/PlayerShootPatternScript.h"
#include "GameScene.h"
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/LibHelperInput.h"

namespace {

// The game scene on stage 1, run through the frame driver under Xvfb.
class PlayerInGame : public kwtest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        player = find<act::PlayerAction>();
        motion3D = find<act::Player3DMotionAction>();
        damage = find<act::PlayerDamageAction>();
        keyPlayer = find<act::KeyControlPlayerAction>();
        shots = find<act::BulletAction>()->getPlayerShootAction().get();
        ASSERT_TRUE(player && motion3D && damage && keyPlayer && shots);
        // Where the follow camera stands over the character at the start.
        LibHelper::setCameraNearFar(100.0f, 27000.0f);
        LibHelper::setCameraPositionAndTarget(Vec3(0, 500, -500), Vec3(0, 0, 0));
    }
    obj::GOCPlayer& character() { return *player->getPlayer(); }
    int motion() { return character().getMotion()->getMotion(); }
    int liveShots() {
        int n = 0;
        for (const auto& s : shots->getPlayerShots()) n += s->isActive() ? 1 : 0;
        return n;
    }
    // Pixels of the back screen inside a box that differ between two captures.
    static int differing(const kwtest::Image& a, const kwtest::Image& b, int cx, int cy, int half) {
        int n = 0;
        for (int y = std::max(0, cy - half); y < std::min(1080, cy + half); ++y)
            for (int x = std::max(0, cx - half); x < std::min(1920, cx + half); ++x) {
                const uint8_t* p = a.at(x, y);
                const uint8_t* q = b.at(x, y);
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ++n;
            }
        return n;
    }

    act::PlayerAction* player = nullptr;
    act::Player3DMotionAction* motion3D = nullptr;
    act::PlayerDamageAction* damage = nullptr;
    act::KeyControlPlayerAction* keyPlayer = nullptr;
    act::PlayerShootAction* shots = nullptr;
};

// Held Up runs 14.4 a frame in z from the frame after the first key frame;
// with left Shift it walks 4.8; releasing stands.
TEST_F(PlayerInGame, RunWalkAndStandIn3D) {
    ASSERT_FALSE(handler->is2DMode());
    const float z0 = character().getZ();
    driver->holdKey(LibHelper::KEY_UP);
    frames(1);
    EXPECT_FLOAT_EQ(character().getZ(), z0);
    EXPECT_EQ(motion(), 4);
    EXPECT_EQ(character().getDirection(), 2);
    frames(1);
    EXPECT_NEAR(character().getZ() - z0, 14.4f, 0.01f);
    frames(1);
    EXPECT_NEAR(character().getZ() - z0, 28.8f, 0.01f);
    driver->holdKey(LibHelper::KEY_LSHIFT);
    frames(1);
    EXPECT_EQ(motion(), 3);
    const float z1 = character().getZ();
    frames(1);
    EXPECT_NEAR(character().getZ() - z1, 4.8f, 0.01f);
    LibHelper::clearInputForTesting();
    frames(1);  // the release frame: the step asked for before still shows
    EXPECT_EQ(motion(), 3);
    frames(1);
    EXPECT_EQ(motion(), 2);
}

// Z held 10 frames calls the pattern with 0..9; the shots appear; a release starts over at 0.
TEST_F(PlayerInGame, ShotsFromThePatternScript) {
    auto pattern = shots->getPatternScript();
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(liveShots(), 0);
    driver->holdKey(LibHelper::KEY_Z);
    frames(10);
    EXPECT_EQ(pattern->getCount(), 10);
    for (auto& e : find<act::ScriptLinkerAction>()->getScriptWrapper()->getErrors()) ADD_FAILURE() << e;
    EXPECT_GT(liveShots(), 0);
    LibHelper::clearInputForTesting();
    frames(1);
    EXPECT_EQ(pattern->getCount(), 0);
}

// Space locks the angle and the marker lies under the character.
TEST_F(PlayerInGame, TheAimMarkerUnderTheCharacter) {
    frames(2);
    const Vec3 feet = LibHelper::worldToScreen(character().getPosition());
    const kwtest::Image before = driver->captureBackScreenImage();
    driver->holdKey(LibHelper::KEY_SPACE);
    frames(1);
    LibHelper::clearInputForTesting();
    frames(1);
    EXPECT_TRUE(find<act::Player3DShootAngleAction>()->isAngleLocked());
    const kwtest::Image after = driver->captureBackScreenImage();
    EXPECT_GT(differing(before, after, static_cast<int>(feet.x), static_cast<int>(feet.y), 60), 200);
}

// In 2D: the entry move, then a hit: Z still fires, the character is absent on
// the blink frames; back in 3D the keys return 172 frames after the fall starts.
TEST_F(PlayerInGame, EntryHitBlinkAndFall) {
    handler->set2DMode(true);
    player->savePosition();
    player->resetPosition2D();
    EXPECT_FLOAT_EQ(character().getY(), 1230.0f);
    updates(59);
    EXPECT_GT(character().getY(), 931.0f);
    updates(1);
    EXPECT_NEAR(character().getY(), 930.0f, 0.01f);

    updates(10);
    damage->damage(1);
    EXPECT_TRUE(damage->isDamaged());
    const int before = liveShots();
    // The hit put the character back below the screen: its shots leave the
    // field after their first frame, but they are fired.
    EXPECT_FLOAT_EQ(character().getY(), 1230.0f);
    driver->holdKey(LibHelper::KEY_Z);
    frames(1);
    EXPECT_EQ(shots->getPatternScript()->getCount(), 1);
    EXPECT_GT(liveShots(), before);  // shots still work in the hit phase
    LibHelper::clearInputForTesting();
    frames(63);  // the hit phase ends, the entry arrives, the blink goes on
    EXPECT_FALSE(damage->isDamaged());
    EXPECT_NEAR(character().getY(), 930.0f, 0.01f);

    // Two consecutive frames, one hidden and one shown, differ at the character.
    while (player->isShownThisFrame()) frames(1);
    const kwtest::Image hidden = driver->captureBackScreenImage();
    const int x = static_cast<int>(character().getX()), y = static_cast<int>(character().getY());
    frames(1);
    ASSERT_FALSE(player->isShownThisFrame());
    const kwtest::Image hidden2 = driver->captureBackScreenImage();
    while (!player->isShownThisFrame()) frames(1);
    const kwtest::Image shown = driver->captureBackScreenImage();
    // Around the character the blink changes far more than the frames between two hidden
    // ones do (the field and the shots move on a little).
    const int blink = differing(hidden, shown, x, y, 40);
    EXPECT_GT(blink, 200);
    EXPECT_LT(differing(hidden, hidden2, x, y, 40), blink / 4);

    // Back to 3D with the fall.
    updates(300);
    handler->set2DMode(false);
    player->restorePosition();
    motion3D->getFall()->start();
    int back = 0;
    for (int f = 1; f <= 200 && !back; ++f) {
        updates(1);
        if (!keyPlayer->isStopped()) back = f;
    }
    EXPECT_EQ(back, 172);
    EXPECT_FLOAT_EQ(character().getY(), 0.0f);
}

}  // namespace
