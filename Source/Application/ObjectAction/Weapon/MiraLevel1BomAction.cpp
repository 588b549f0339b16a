/*
 * Uses the same step table mechanism as the base bomb, but with a 231-frame timeline and no
 * damage. Here the needle angles accumulate each frame. The dial turns slowly over frames 120–129,
 * a chime plays at 130, and the dial turns faster over 190–199. Nearby shots are erased during the
 * seal fade. At frame 230, end calls finish and then the virtual finishHook, which applies
 * abnormal states to the current character; the story subclass overrides it to change the
 * durations.
 */
#include "Application/ObjectAction/Weapon/MiraLevel1BomAction.h"

#include <numbers>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Resource/Images/PlayerBomImage.h"

namespace act {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTargetScale = 1.3f;
const Vec3 kCentre(960.0f, 540.0f, 0.0f);
}  // namespace

void MiraLevel1BomAction::fire() {
    begin();
    activateMiraEffects();
}

void MiraLevel1BomAction::runTimeline(int c) {
    using M = MiraLevel1BomAction;
    static constexpr BomStep<M> kSteps[] = {
        {0, 19, &M::growRings},
        {10, 10, &M::needlesIn},
        {10, 24, &M::growNeedles},
        {10, 129, &M::turnNeedles},
        {120, 129, &M::turnDialSlow},
        {130, 130, &M::chime},
        {190, 199, &M::turnDialFast},
        {200, 200, &M::seal},
        {200, 209, &M::sealGrow},
        {210, 229, &M::sealFade},
        {230, 230, &M::end},
        {0, kEveryFrame, &M::turnText},
    };
    runBomSteps(*this, kSteps, c);
}

void MiraLevel1BomAction::finishHook() {
    grant("ex_heart", 1, 45);
    grant("mira_level_1", 1, 120);
}

void MiraLevel1BomAction::grant(const char* state, int level, int seconds) const {
    if (!playerAction_) return;
    // Without a player action, or for a state name the component does not return, nothing is
    // applied.
    if (auto* s = playerAction_->getPlayer()->getAbnormalStateComponent()->get(state)) s->apply(level, seconds);
}

void MiraLevel1BomAction::growRings(int) {
    for (std::size_t i = 0; i < 3; ++i) effect(i).addScale(kTargetScale / 20.0f);
}

void MiraLevel1BomAction::needlesIn(int) {
    playSe(23);
    const auto images = miraImages();
    const int needle = images ? images->getNeedleLong() : 0;
    activateEffect(5, needle, kCentre, 0.0f, 2, 255);
    effect(5).setAngle(kPi / 4.0f);
    activateEffect(6, needle, kCentre, 0.0f, 2, 255);
    // Needle 6 starts at -π/2 here, unlike the -π/4 of the pre-story-5 bomb.
    effect(6).setAngle(-kPi / 2.0f);
    if (!getHandler()->is2DMode() && playerBomAction_) playerBomAction_->setSpeedFactor(0.5f);
}

void MiraLevel1BomAction::growNeedles(int) {
    effect(5).addScale(1.0f / 15.0f);
    effect(6).addScale(1.0f / 15.0f);
}

void MiraLevel1BomAction::turnNeedles(int) {
    // Over the 120 frames 10–129, needle 5 gains 7π/4 and ends at 2π; needle 6 gains π/2 and ends
    // at 0.
    effect(5).addAngle(7.0f * kPi / 480.0f);
    effect(6).addAngle(kPi / 240.0f);
}

// Ten frames of -π/40 give -π/4; turnDialFast's ten frames of -π/20 give -π/2.
void MiraLevel1BomAction::turnDialSlow(int) { effect(0).addAngle(-kPi / 40.0f); }

void MiraLevel1BomAction::chime(int) { playSe(1); }

void MiraLevel1BomAction::turnDialFast(int) { effect(0).addAngle(-kPi / 20.0f); }

void MiraLevel1BomAction::seal(int) { playSe(15); }

void MiraLevel1BomAction::sealGrow(int) {
    for (std::size_t i = 3; i < 5; ++i) {
        effect(i).addScale(0.02f);
        effect(i).addAlpha(20);
    }
}

void MiraLevel1BomAction::sealFade(int) {
    for (std::size_t i = 3; i < 5; ++i) {
        effect(i).addScale(0.01f);
        effect(i).addAlpha(-20);
    }
    // Runs on each of frames 210–229, while the seal fades.
    eraseNearShots();
}

void MiraLevel1BomAction::end(int) {
    // finish runs first, so the grants come after the bomb has ended.
    finish();
    finishHook();
}

void MiraLevel1BomAction::turnText(int) { effect(2).addAngle(-kPi / 240.0f); }

}  // namespace act
