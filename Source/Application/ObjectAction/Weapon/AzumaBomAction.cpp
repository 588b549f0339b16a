/*
 * Plays Azuma's bomb as a frame table that BomAction::update drives through runTimeline. fire()
 * restarts the counter and shows the cut-in on effect 0. The cut-in slides in over frames 0–14,
 * the strike lands at 55, the cut-in slides out until 84, and shots clear at 120. From 2455,
 * effect 1 shrinks on the focus point until end() at 2515 stops the bomb.
 */
#include "Application/ObjectAction/Weapon/AzumaBomAction.h"

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Resource/Images/PlayerBomImage.h"

namespace act {

namespace {
constexpr int kStrikeDamage = 9999999;
}  // namespace

void AzumaBomAction::fire() {
    begin();
    const auto images = azumaImages();
    // The cut-in starts at x 0 with alpha 0, so slideIn has to fade it in.
    activateEffect(0, images ? images->getCutIn() : 0, Vec3(0.0f, 540.0f, 0.0f), 1.0f, 1, 0);
    effect(0).setAngle(0.0f);
}

void AzumaBomAction::runTimeline(int c) {
    using A = AzumaBomAction;
    static constexpr BomStep<A> kSteps[] = {
        {0, 0, &A::call},
        {0, 14, &A::slideIn},
        {55, 55, &A::strike},
        {55, 84, &A::slideOut},
        {120, 120, &A::clear},
        {2455, 2455, &A::closeWave},
        {2455, 2514, &A::followWave},
        {2515, 2515, &A::end},
    };
    runBomSteps(*this, kSteps, c);
}

void AzumaBomAction::call(int) {
    playSe(0);
    playSe(19);
}

void AzumaBomAction::slideIn(int) {
    // Over the 15 frames 0–14, alpha rises 17 per frame to 255 (15 × 17) and x moves 32 per frame
    // to 480.
    effect(0).addAlpha(17);
    effect(0).setX(effect(0).getX() + 32.0f);
}

void AzumaBomAction::strike(int) {
    playSe(14);
    playSe(6);
    if (minionAction_)
        for (const auto& minion : minionAction_->getMinions())
            if (minion->isActive()) minion->getHealthPoint()->damage(kStrikeDamage);
    if (playerAction_)
        if (auto* state = playerAction_->getPlayer()->getAbnormalStateComponent()->get("azuma_bom")) state->apply(1, 40);
}

void AzumaBomAction::slideOut(int) {
    obj::GOEffect& cutIn = effect(0);
    cutIn.setX(cutIn.getX() + 20.0f / 3.0f);
    // The float result is truncated back to int, so a positive alpha drops by 9 per frame rather
    // than 8.5. Over frames 55–84, x gains 200 and the scale gains 0.5.
    cutIn.setAlpha(static_cast<int>(static_cast<float>(cutIn.getAlpha()) - 8.5f));
    cutIn.addScale(1.0f / 60.0f);
}

void AzumaBomAction::clear(int) {
    if (bulletAction_) bulletAction_->clearBullets(true);
    // Invincibility is set again at frame 120.
    setInvincible();
}

void AzumaBomAction::closeWave(int) {
    if (bulletAction_) bulletAction_->clearBullets(true);
    const auto images = azumaImages();
    // Effect 1 starts at size 10. followWave then lowers the scale by 1/6 on each of the 60 frames
    // 2455–2514, 10 in all.
    activateEffect(1, images ? images->getCloseWave() : 0, focusPoint(), 10.0f, 0, 0);
    effect(1).setAngle(0.0f);
    playSe(6);
}

void AzumaBomAction::followWave(int) {
    // Re-placed every frame so the wave follows the focus point as it moves.
    effect(1).setPosition(focusPoint());
    effect(1).addScale(-1.0f / 6.0f);
}

void AzumaBomAction::end(int) { finish(); }

}  // namespace act
