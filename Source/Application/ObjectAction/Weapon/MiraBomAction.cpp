/*
 * Plays a timed bomb from a table of frame ranges. runTimeline gets frame c, and runBomSteps calls
 * every step whose range covers it, in table order, so several steps share a frame. Rings (effects
 * 0–2) grow first. Needles 5 and 6 appear at frame 10 and turn through frame 289, while damage
 * hits every active minion and boss each frame of 10–289. The dial then turns, and effects 3–4
 * grow and fade. Nearby shots are erased on each frame from 300 to 341, and frame 342 calls
 * finish. Effect 2 turns on every frame.
 */
#include "Application/ObjectAction/Weapon/MiraBomAction.h"

#include <numbers>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Resource/Images/PlayerBomImage.h"

namespace act {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTargetScale = 1.3f;
constexpr int kDamageBase = 1;
// The point where both needles are placed.
const Vec3 kCentre(960.0f, 540.0f, 0.0f);
}  // namespace

void MiraBomAction::fire() {
    begin();
    activateMiraEffects();
}

void MiraBomAction::runTimeline(int c) {
    using M = MiraBomAction;
    static constexpr BomStep<M> kSteps[] = {
        {0, 19, &M::growRings},
        {10, 10, &M::needlesIn},
        {10, 24, &M::growNeedles},
        {10, 289, &M::turnNeedles},
        {10, 289, &M::damage},
        {290, 299, &M::turnDial},
        {300, 300, &M::seal},
        {300, 309, &M::sealGrow},
        {310, 329, &M::sealFade},
        {300, 341, &M::erase},
        {342, 342, &M::end},
        {0, kEveryFrame, &M::turnText},
    };
    runBomSteps(*this, kSteps, c);
}

void MiraBomAction::growRings(int) {
    // Twenty frames (0–19) each add 1.3/20, so rings 0–2 gain 1.3 in scale in total.
    for (std::size_t i = 0; i < 3; ++i) effect(i).addScale(kTargetScale / 20.0f);
}

void MiraBomAction::needlesIn(int) {
    playSe(13);
    const auto images = miraImages();
    const int needle = images ? images->getNeedleLong() : 0;
    // The needles start at scale 0. growNeedles adds 1/15 on each of frames 10–24, which is 15
    // frames, so they reach 1.0.
    activateEffect(5, needle, kCentre, 0.0f, 2, 255);
    effect(5).setAngle(kPi / 4.0f);
    activateEffect(6, needle, kCentre, 0.0f, 2, 255);
    effect(6).setAngle(-kPi / 4.0f);
    // Halves the speed factor outside 2D mode; nothing in this file restores it.
    if (!getHandler()->is2DMode() && playerBomAction_) playerBomAction_->setSpeedFactor(0.5f);
}

void MiraBomAction::growNeedles(int) {
    effect(5).addScale(1.0f / 15.0f);
    effect(6).addScale(1.0f / 15.0f);
}

void MiraBomAction::turnNeedles(int c) {
    // The angle is computed from c rather than accumulated. Needle 5 turns a full 2π every 319
    // frames, needle 6 every 2240. At c = 10, both equal their start angles of ±π/4.
    effect(5).setAngle(static_cast<float>(c - 10) * 2.0f * kPi / 319.0f + kPi / 4.0f);
    effect(6).setAngle(static_cast<float>(c - 10) * 2.0f * kPi / 2240.0f - kPi / 4.0f);
}

void MiraBomAction::damage(int) {
    if (!playerAction_) return;
    // Integer division: shot power 5 gives 1 + 2 = 3 damage, dealt on every frame of the range.
    const int amount = kDamageBase + playerAction_->getPlayer()->getStatus()->getShotPower() / 2;
    if (minionAction_)
        for (const auto& minion : minionAction_->getMinions())
            if (minion->isActive()) minion->getHealthPoint()->damage(amount);
    if (bossAction_) {
        const auto& bosses = bossAction_->getBosses();
        for (std::size_t i = 0; i < bosses.size(); ++i)
            if (bosses[i]->isActive()) bossAction_->addDamage(static_cast<int>(i), amount);
    }
}

// Ten frames (290–299) of -π/40 turn the dial by -π/4.
void MiraBomAction::turnDial(int) { effect(0).addAngle(-kPi / 40.0f); }

void MiraBomAction::seal(int) { playSe(15); }

void MiraBomAction::sealGrow(int) {
    // Frames 300–309 add 0.2 to the scale and 200 to the alpha. sealFade then adds 0.2 to the
    // scale and takes 400 from the alpha over frames 310–329.
    for (std::size_t i = 3; i < 5; ++i) {
        effect(i).addScale(0.02f);
        effect(i).addAlpha(20);
    }
}

void MiraBomAction::sealFade(int) {
    for (std::size_t i = 3; i < 5; ++i) {
        effect(i).addScale(0.01f);
        effect(i).addAlpha(-20);
    }
}

void MiraBomAction::erase(int) { eraseNearShots(); }

void MiraBomAction::end(int) { finish(); }

void MiraBomAction::turnText(int) { effect(2).addAngle(-kPi / 240.0f); }

}  // namespace act
