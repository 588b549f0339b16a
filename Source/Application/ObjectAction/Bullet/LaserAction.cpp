/*
 * Runs the pool of straight lasers. Slots come from a free stack and the live ones are tracked in
 * a live set that update and draw walk. A released laser adds its slot to the released list, and
 * freeReleased then puts those slots back on the stack. Each frame a live laser may first be
 * driven by the minion operator and boss attack scripts, then it moves, is tested for hits and is
 * released when it leaves the field.
 */
#include "Application/ObjectAction/Bullet/LaserAction.h"

#include "Application/Collision/LaserCollision.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletLaser.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/System/RoodAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/BossBulletScript.h"
#include "Application/Script/ScriptWrapper.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace act {

LaserAction::LaserAction(GameMasterHandler* handler)
    : ObjectAction(handler), freeSlots_(kLasers), collision_(std::make_shared<collision::LaserCollision>(handler, this)) {
    lasers_.reserve(kLasers);
    for (int i = 0; i < kLasers; ++i) {
        lasers_.push_back(std::make_shared<obj::GOBulletLaser>(handler));
        lasers_.back()->setPoolIndex(i);
        // Each laser holds the pool's live set.
        lasers_.back()->setLiveSlots(&live_);
    }
    released_.reserve(kLasers);
}

LaserAction::~LaserAction() = default;

void LaserAction::start() {
    collision_->start();
    roodAction_ = findSibling<RoodAction>();
    scriptLinker_ = findSibling<ScriptLinkerAction>();
    bossBulletAction_ = findSibling<BossBulletAction>();
    EffectAction* effects = findSibling<EffectAction>();
    for (auto& laser : lasers_) laser->setEffectAction(effects);
}

// Pops the top of the stack, so the highest free slot is handed out first.
int LaserAction::acquire() {
    const int slot = freeSlots_.pop();
    if (slot < 0) return -1;
    obj::GOBulletLaser& laser = *lasers_[static_cast<std::size_t>(slot)];
    laser.activate();
    laser.setActive(true);
    return slot;
}

void LaserAction::erase(int slot) {
    if (slot < 0 || slot >= kLasers) return;
    lasers_[static_cast<std::size_t>(slot)]->release(released_);
    freeReleased();
}

void LaserAction::setLive(int slot, bool live) {
    if (slot < 0 || slot >= kLasers) return;
    lasers_[static_cast<std::size_t>(slot)]->setActive(live);
    if (live)
        freeSlots_.remove(slot);
    else
        freeSlots_.push(slot);
}

void LaserAction::clear() {
    for (auto& laser : lasers_) laser->release(released_);
    freeReleased();
}

void LaserAction::freeReleased() {
    // push skips slots already on the stack, so a slot released twice is listed once.
    for (int slot : released_) freeSlots_.push(slot);
    released_.clear();
}

void LaserAction::update() {
    const int stage = getHandler()->getStage();
    // Every script call of the pass shares one set-up.
    script::ScriptWrapper::Batch movers(scriptLinker_ ? scriptLinker_->getScriptWrapper() : nullptr);
    // Slots off the live set are free and on the free stack already.
    for (int i = live_.next(0); i >= 0; i = live_.next(i + 1)) {
        obj::GOBulletLaser& laser = *lasers_[static_cast<std::size_t>(i)];
        if (!laser.isActive()) {
            // A laser switched off elsewhere is freed here and dropped from the live set, so the
            // walk skips it from the next frame on.
            freeSlots_.push(i);
            live_.unmark(i);
            continue;
        }
        // A state of -1 skips both scripts.
        if (laser.getState() != -1) {
            // The minion operator first, then the boss attack's script as well.
            if (roodAction_ != nullptr && roodAction_->hasScript()) roodAction_->launchedLaser(stage, i);
            script::BossBulletScript* attack = bossBulletAction_ ? bossBulletAction_->getScript() : nullptr;
            if (attack != nullptr && laser.isActive()) attack->laserTrans(i);
            // Either script may switch the laser off; it is then left for the next pass to free.
            if (!laser.isActive()) continue;
        }
        laser.update();
        if (laser.isActive()) collision_->update(laser);
        // Each step rechecks isActive because the update or the hit test may switch the laser off.
        if (laser.isActive() && laser.isOutOfField()) {
            laser.release(released_);
            freeReleased();
        }
    }
}

void LaserAction::draw() {
    // Additive blending for all lasers, restored to the default afterwards.
    LibHelper::setDrawBlendMode(2, 255);
    for (int i = live_.next(0); i >= 0; i = live_.next(i + 1)) lasers_[static_cast<std::size_t>(i)]->draw();
    LibHelper::setDrawBlendMode(0, 0);
}

}  // namespace act
