/*
 * Tests of PlayerDamageAction: a table of hits by hearts, hp and mode, the 300-frame
 * invincibility, the invincible flag, the score penalty, hp lowered outside the action, writing
 * the status back to the play data on a game over, and the sound effect on hits. A hit opens a
 * 60-frame hit phase and a blink that lasts as long as the invincibility. The DamageSound fixture
 * starts a sound mixer for its whole suite and adds a sound player to each PlayerScene.
 */
#include <nlohmann/json.hpp>

#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"
#include "Resource/ResourceList.h"
#include "Resource/UserData/PlayData.h"
#include "PlayerTestSupport.h"

namespace playertest {
namespace {

// One hit case: the hearts, hp and mode before the hit, then the expected hearts and hp after it,
// and which side effects follow.
struct DamageRow {
    int exHeart, hp;
    bool mode2D;
    int hpAfter, exHeartAfter;
    bool lostBonus, entryReset, gameOverOnHit, gameOverAfterPhase;
};

TEST_F(PlayerScene, DamageRows) {
    // In both heart rows the hearts drop by 4 while hp stays at 5, in 3D (2 becomes -2) and in 2D
    // (8 becomes 4).
    const DamageRow rows[] = {
        // extra hearts first, in either mode: nothing else happens
        {2, 5, false, 5, -2, false, false, false, false},
        {8, 5, true, 5, 4, false, false, false, false},
        // hp in 3D: the damage motion; game over at the end of the hit phase
        {0, 5, false, 4, 0, false, false, false, false},
        {0, 0, false, -1, 0, false, false, false, true},
        // hp in 2D: the bonus is lost and the character enters again; game over at once
        {0, 5, true, 4, 0, true, true, false, false},
        {0, 1, true, 0, 0, true, true, false, false},  // hp 0 is alive
        {0, 0, true, -1, 0, true, true, true, false},
    };
    int i = 0;
    for (const DamageRow& r : rows) {
        SCOPED_TRACE(i++);
        handler.set2DMode(r.mode2D);
        // Each row sets its mode and then builds the scene afresh.
        build();
        score->scoreStart();
        // A score of 1000 makes the penalty visible: 35 % off leaves 650.
        score->add(1000);
        status().setExHeart(r.exHeart);
        status().setHp(r.hp);
        character().setPosition(Vec3(900, 500, 0));
        damage->damage(1);
        EXPECT_TRUE(damage->isDamaged());
        // The blink starts on every hit except one that ends the game at once.
        EXPECT_TRUE(player->isBlink() || r.gameOverOnHit);
        EXPECT_EQ(status().getHp(), r.hpAfter);
        EXPECT_EQ(status().getExHeart(), r.exHeartAfter);
        EXPECT_EQ(score->getScore(), 650);  // 35 % even when hearts absorb the hit
        EXPECT_EQ(!bossBullet->isBonusValid(), r.lostBonus);
        // An entry reset puts the character at y 1230, the start of the 2D entry move.
        EXPECT_EQ(character().getY() == 1230.0f, r.entryReset);
        if (!r.mode2D && r.exHeart == 0) {
            // An hp hit in 3D shows motion 7 facing direction 6.
            EXPECT_EQ(motion(), 7);
            EXPECT_EQ(character().getDirection(), 6);
        }
        EXPECT_EQ(gameOver->isShown(), r.gameOverOnHit);
        if (r.gameOverOnHit) {
            // The game-over menu takes the scene over: the damage action stands still.
            EXPECT_TRUE(damage->isStopped());
            EXPECT_FALSE(player->isBlink());
            // The frame checks below do not apply once the game-over menu is up.
            continue;
        }
        frames(59);
        EXPECT_TRUE(damage->isDamaged());
        // The hit phase lasts exactly 60 frames: still damaged after 59, over on the 60th.
        frame();  // frame 60 ends the hit phase
        EXPECT_FALSE(damage->isDamaged());
        EXPECT_EQ(gameOver->isShown(), r.gameOverAfterPhase);
        if (r.gameOverAfterPhase) {
            EXPECT_FALSE(player->isBlink());
            if (!r.mode2D) {
                // A 3D game over at the end of the phase shows motion 8 and stops the 3D motion
                // action.
                EXPECT_EQ(motion(), 8);
                EXPECT_TRUE(motion3D->isStopped());
            }
        }
    }
}

TEST_F(PlayerScene, HitsAreIgnoredFor300FramesAndTheBlinkEndsWithThem) {
    score->scoreStart();
    score->add(1000);
    damage->damage(1);
    // The first hit lowers hp from 12 to 11.
    EXPECT_EQ(status().getHp(), 11);
    // On frames 1 to 299, a hit each frame changes neither hp nor the score, and the blink holds.
    for (int f = 1; f < 300; ++f) {
        frame();
        damage->damage(1);
        ASSERT_EQ(status().getHp(), 11) << f;
        ASSERT_EQ(score->getScore(), 650) << f;
        ASSERT_TRUE(player->isBlink()) << f;
    }
    frame();  // the 300th frame ends the invincibility
    EXPECT_FALSE(player->isBlink());
    damage->damage(1);
    // Once the invincibility is over, the next hit counts again: 11 becomes 10.
    EXPECT_EQ(status().getHp(), 10);
}

TEST_F(PlayerScene, TheInvincibleFlagIgnoresHits) {
    damage->setInvincible(true);
    damage->damage(3);
    EXPECT_EQ(status().getHp(), 12);
    // With the flag set, a hit of 3 neither lowers hp nor starts a hit phase.
    EXPECT_FALSE(damage->isDamaged());
}

// A penalty never comes from a negative score and never pushes it below 0,
// also with the exp-up multiplier.
TEST_F(PlayerScene, TheHitPenaltyKeepsTheScoreAtOrAboveZero) {
    struct Row {
        int expUp, start, after;
    };
    // Each row gives expUp, the start score and the score after a hit. 1000 becomes 650 with expUp
    // 0, 300 with expUp 1, and 100 becomes 1 with expUp 2; a score of 0 or -500 is left as it is.
    const Row rows[] = {{0, 1000, 650}, {0, 0, 0}, {2, 100, 1}, {1, 1000, 300}, {0, -500, -500}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.start);
        build();
        // expUp is 0 while the start score is set, so only the hit runs with the row's expUp.
        status().setExpUp(0);
        score->scoreStart();
        // A negative start score can only be reached through subtract.
        if (r.start >= 0) score->add(r.start); else score->subtract(-r.start);
        status().setExpUp(r.expUp);
        damage->damage(1);
        EXPECT_EQ(score->getScore(), r.after);
    }
}

TEST_F(PlayerScene, HpLoweredElsewhereStartsAHitOfZero) {
    status().setHp(-1);
    frame();
    // hp set to -1 directly is noticed on the next frame and starts a hit that leaves hp at -1.
    EXPECT_TRUE(damage->isDamaged());
    EXPECT_EQ(status().getHp(), -1);
    frames(60);
    // The game over comes when that hit phase ends, within 60 frames.
    EXPECT_TRUE(gameOver->isShown());
}

TEST_F(PlayerScene, TheStatusIsWrittenBackAtFullHealthBeforeAGameOver) {
    auto* playData = handler.getResourceLoader()->getResourceList()->at<res::PlayData>(res::SLOT_PLAY_DATA);
    ASSERT_NE(playData, nullptr);
    // The stored document has stage 1, type 0, and a status for type 0 with hp 3 only.
    playData->setCurrent({{"stage_id", 1}, {"player", {{"type", 0}, {"status", {{"0", {{"hp", 3}}}}}}}});
    // Type 1's hp is lowered to 2 so the check can show it is written back at its maximum of 8.
    dictionary->getPlayers()[1]->getStatus()->setHp(2);
    status().setLevel(7);
    // hp 0 plus a 2D hit ends the game at once, as in the last damage row.
    status().setHp(0);
    handler.set2DMode(true);
    damage->damage(1);
    ASSERT_TRUE(gameOver->isShown());
    const nlohmann::json& doc = playData->getCurrent();
    EXPECT_EQ(doc["stage_id"], 1);
    EXPECT_EQ(doc["player"]["type"], 0);
    const nlohmann::json& s = doc["player"]["status"];
    // hp is written as 12, the maximum, not the 3 stored before or the hp of the hit.
    EXPECT_EQ(s["0"]["hp"], 12);
    EXPECT_EQ(s["0"]["level"], 7);
    // Type 1 is written as well, with its own full hp and level.
    EXPECT_EQ(s["1"]["hp"], 8);
    EXPECT_EQ(s["1"]["level"], 6);
    for (const char* key : {"level", "old_level", "experience", "hp", "hp_max", "bom_cooldown_time", "bom_time",
                            "shot_power", "melee_power", "hp_up_count", "shot_up_count", "melee_up_count"})
        EXPECT_TRUE(s["0"].contains(key)) << key;
    // Exactly these twelve keys, and no others, are written for each type.
    EXPECT_EQ(s["0"].size(), 12u);
    // Clearing the play data keeps it from reaching later tests.
    playData->setCurrent(nullptr);
}

TEST_F(PlayerScene, NoPlayDataNoWriteBack) {
    auto* playData = handler.getResourceLoader()->getResourceList()->at<res::PlayData>(res::SLOT_PLAY_DATA);
    // Five documents with no usable player object: null, an empty object, an empty array, an array
    // of numbers, and a number where the player object would be.
    for (const nlohmann::json& doc : {nlohmann::json(), nlohmann::json::object(), nlohmann::json::array(),
                                      nlohmann::json::array({1, 2}), nlohmann::json({{"player", 5}})}) {
        build();
        playData->setCurrent(doc);
        status().setHp(0);
        handler.set2DMode(true);
        damage->damage(1);
        EXPECT_TRUE(gameOver->isShown());
        // Each of these documents is left exactly as it was.
        EXPECT_EQ(playData->getCurrent(), doc);
    }
    playData->setCurrent(nullptr);
    handler.set2DMode(false);
}

}  // namespace
}  // namespace playertest

#include <cstdlib>

#include "Resource/Sound/SoundData.h"
#include "Resource/Sound/SoundPlayer.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/SoundMixer.h"

namespace playertest {
namespace {

// Sound effect 10 on every hit that counts, hearts or hp, heard on a held mixer.
struct DamageSound : PlayerScene {
    static void SetUpTestSuite() {
        // The final 0 keeps any SDL_AUDIODRIVER value already set; otherwise the dummy driver is
        // used.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        LibHelper::sound::startMixer();
        LibHelper::sound::holdDeviceForTesting(true);
    }
    static void TearDownTestSuite() { LibHelper::sound::endMixer(); }
    void SetUp() override {
        restest::linkSampleTree();
        // The sound data and sound player are put in place before PlayerScene::SetUp runs.
        sounds = handler.getResourceLoader()->get<res::SoundData>();
        handler.setSoundPlayer(std::make_shared<app::SoundPlayer>(handler.getResourceLoader()->getResourceList()));
        PlayerScene::SetUp();
    }
    bool hitSounds(int exHeart) {
        // Stopping sound effect 10 first means the check below sees only this hit's sound.
        LibHelper::stopSound(sounds->getSe(10));
        status().setExHeart(exHeart);
        damage->damage(1);
        // isSoundPlaying returns an int, and only 1 counts as playing.
        const bool playing = LibHelper::isSoundPlaying(sounds->getSe(10)) == 1;
        // 300 frames outlast the invincibility, so the next hit counts.
        frames(300);
        return playing;
    }
    kwtest::ScratchDir dir;
    res::SoundData* sounds = nullptr;
};

TEST_F(DamageSound, EveryCountedHitPlaysSoundEffect10) {
    // Four hearts make a hit absorbed by hearts; zero make a hit on hp. Both play the sound.
    EXPECT_TRUE(hitSounds(4));
    EXPECT_TRUE(hitSounds(0));
    LibHelper::stopSound(sounds->getSe(10));
    damage->damage(1);
    damage->damage(1);  // ignored: no sound
    // The sound heard here comes from the first of the two hits.
    EXPECT_TRUE(LibHelper::isSoundPlaying(sounds->getSe(10)) == 1);
    LibHelper::stopSound(sounds->getSe(10));
    damage->damage(1);
    // The third hit falls inside the invincibility, so nothing plays.
    EXPECT_FALSE(LibHelper::isSoundPlaying(sounds->getSe(10)) == 1);
}

}  // namespace
}  // namespace playertest
