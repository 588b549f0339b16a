/*
 * Keeps every live effect in one list, updates each one once per update and then hands it to the
 * pattern component, so the pattern of its kind can animate it. Effects that end are dropped from
 * the list. Those that only this action still holds are parked in spare_ for spawn to reuse, so a
 * steady stream of effects needs no new allocation. start must run before update for any pattern
 * to act, because the component is only built there.
 */
#include "Application/ObjectAction/Effect/EffectAction.h"

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectPatternBossBreak.h"
#include "Application/ObjectAction/Effect/EffectPatternBossMeleeCharge.h"
#include "Application/ObjectAction/Effect/EffectPatternBulletClear.h"
#include "Application/ObjectAction/Effect/EffectPatternDamageArea.h"
#include "Application/ObjectAction/Effect/EffectPatternEnemyBreak.h"
#include "Application/ObjectAction/Effect/EffectPatternEnemyHit.h"
#include "Application/ObjectAction/Effect/EffectPatternFire.h"
#include "Application/ObjectAction/Effect/EffectPatternHitCounter.h"
#include "Application/ObjectAction/Effect/EffectPatternRipples.h"
#include "Application/ObjectAction/Effect/EffectPatternThunder.h"

namespace act {

EffectAction::EffectAction(GameMasterHandler* handler) : ObjectAction(handler) {}

EffectAction::~EffectAction() {
    survivors_.clear();
    effects_.clear();
    spare_.clear();
    patterns_.reset();
}

void EffectAction::start() {
    // Every pattern gets this action and spawns through it. Calling start a second time would
    // replace the component with a fresh one.
    patterns_ = std::make_shared<component::EffectPatternComponent>(getHandler());
    patterns_->addPattern<EffectPatternBossBreak>(this);
    patterns_->addPattern<EffectPatternBulletClear>(this);
    patterns_->addPattern<EffectPatternEnemyHit>(this);
    patterns_->addPattern<EffectPatternThunder>(this);
    patterns_->addPattern<EffectPatternFire>(this);
    patterns_->addPattern<EffectPatternBossMeleeCharge>(this);
    patterns_->addPattern<EffectPatternEnemyBreak>(this);
    patterns_->addPattern<EffectPatternHitCounter>(this);
    patterns_->addPattern<EffectPatternRipples>(this);
    patterns_->addPattern<EffectPatternDamageArea>(this);
}

void EffectAction::draw() {
    for (const auto& effect : effects_) effect->draw();
}

void EffectAction::update() {
    if (effects_.empty()) return;
    // Index loop: a pattern may spawn while the list is walked.
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        // This is a copy, not a reference. A spawn inside applyAll can grow effects_ and move its
        // storage, and the copy makes the holder count exactly two when only the list and this
        // loop hold the effect. Effects spawned during the walk are appended and reached later in
        // this same loop, so they are updated and animated in the frame they were made.
        const std::shared_ptr<obj::GOEffect> effect = effects_[i];
        effect->update();
        if (patterns_) patterns_->applyAll(effect);
        if (effect->isActive())
            survivors_.push_back(effect);
        else if (effect.use_count() == 2)  // nobody else holds it: spawn takes it again
            spare_.push_back(effect);
    }
    // After the swap, the old list sits in survivors_ and is cleared so its capacity serves next
    // frame. Ended effects that were not parked in spare_ are released here.
    effects_.swap(survivors_);
    survivors_.clear();
}

obj::GOEffect* EffectAction::spawn(int kind, int image, const Vec3& position) {
    std::shared_ptr<obj::GOEffect> effect;
    if (spare_.empty()) {
        effect = std::make_shared<obj::GOEffect>(getHandler());
    } else {  // an ended effect, made as new again: no allocation a frame in steady state
        effect = std::move(spare_.back());
        spare_.pop_back();
        *effect = obj::GOEffect(getHandler());
    }
    // These are set after the reused effect was overwritten by a newly constructed one, so it
    // carries nothing of its earlier life except what the caller sets next.
    effect->setPatternType(kind);
    effect->activate();
    effect->setPosition(position);
    effect->setImage(image);
    // The charge, damage-area and ripple patterns adjust the effect through the returned pointer
    // before the next update animates it.
    effects_.push_back(effect);
    return effect.get();
}

}  // namespace act
