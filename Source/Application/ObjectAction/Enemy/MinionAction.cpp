/*
 * Runs the minion pool. The constructor builds every minion with its slot index, and start links
 * them to the sibling actions. update moves each live minion by the running boss attack's script,
 * or else by the stage's operator. It then lands the damage gathered for that minion and breaks it
 * with its drop when its hp is below 0. A minion that leaves the field or the camera range is
 * retired. Slots leave and return to the free stack through summon, erase and setLive.
 */
#include "Application/ObjectAction/Enemy/MinionAction.h"

#include <algorithm>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/GameObjects/GOCamera/GOCamera.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Application/Script/BossBulletScript.h"
#include "Application/Script/ScriptWrapper.h"
#include "Application/ObjectAction/System/RoodAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

// Slot i holds the minion with pool index i, which is the index erase pushes back onto the free
// stack.
MinionAction::MinionAction(GameMasterHandler* handler) : EnemyAction(handler) {
    for (int i = 0; i < kMinions; ++i) {
        auto minion = std::make_shared<obj::GOCEMinion>(handler);
        minion->setPoolIndex(i);
        minions_.push_back(std::move(minion));
    }
}

MinionAction::~MinionAction() = default;

void MinionAction::start() {
    roodAction_ = findSibling<RoodAction>();
    scriptLinker_ = findSibling<ScriptLinkerAction>();
    item2DAction_ = findSibling<Item2DAction>();
    item3DAction_ = findSibling<Item3DAction>();
    bossBulletAction_ = findSibling<BossBulletAction>();
    cameraAction_ = findSibling<CameraAction>();
    auto* effects = findSibling<EffectAction>();
    for (const auto& minion : minions_) {
        minion->setEffectAction(effects);
        minion->registerEnemyStates(getComponent());
    }
}

void MinionAction::draw() {
    for (const auto& minion : minions_) minion->draw();
}

void MinionAction::update() {
    // State 2 is a running attack; in any other state the boss script does not move minions.
    const bool attack = bossBulletAction_ != nullptr && bossBulletAction_->getState() == 2;
    // Every script call of the pass shares one set-up.
    script::ScriptWrapper::Batch movers(scriptLinker_ ? scriptLinker_->getScriptWrapper() : nullptr);
    for (std::size_t i = 0; i < minions_.size(); ++i) {
        obj::GOCEMinion& minion = *minions_[i];
        if (!minion.isActive()) continue;
        // A running boss attack drives the minions; outside it the stage's minion operator.
        script::BossBulletScript* script = attack ? bossBulletAction_->getScript() : nullptr;
        if (script != nullptr)
            script->minionTrans(static_cast<int>(i));
        else if (roodAction_ != nullptr && roodAction_->hasScript())
            roodAction_->process(getHandler()->getStage(), static_cast<int>(i));
        if (!minion.isActive()) continue;  // the script may have cleared it
        // Damage queued through addDamage lands here once and is then reset; a slot that is not
        // live keeps its total until it is live.
        minion.getHealthPoint()->damage(damage_[i]);
        damage_[i] = 0;
        applyDamageAreas(minion);
        // Only hp below 0 breaks a minion; one at exactly 0 lives on.
        if (minion.getHealthPoint()->getHp() < 0) {
            drop(minion);
            erase(minion, true);
            continue;
        }
        minion.update();
        // The far distance is refreshed each frame from the camera's target, before the out test
        // below.
        if (cameraAction_ != nullptr)
            minion.setFarDistance(LibHelper::length(LibHelper::sub(minion.getPosition(), cameraAction_->getCamera()->getTarget())));
        const bool out = getHandler()->is2DMode() ? minion.isOutOfField() : minion.isFar();
        // Leaving the field retires the minion without an effect and frees its slot.
        if (out) erase(minion, false);
    }
    // Areas last one frame, so their owners must add them again to keep them.
    clearDamageAreas();
}

bool MinionAction::summon(int slot) {
    const bool mode2D = getHandler()->is2DMode();
    // An out-of-range slot changes nothing but still reports the mode.
    if (slot < 0 || slot >= kMinions) return mode2D;
    // A slot summoned without being popped must not stay on the stack.
    freeSlots_.remove(slot);
    obj::GOCEMinion& minion = *minions_[static_cast<std::size_t>(slot)];
    minion.activate();
    if (!mode2D) minion.setY(280.0f);
    return mode2D;
}

void MinionAction::erase(obj::GOCEMinion& minion, bool withEffect) {
    // The slot goes back on the stack only when defeat returns true.
    if (minion.defeat(withEffect)) freeSlots_.push(minion.getPoolIndex());
}

void MinionAction::clearMinions(bool withEffect) {
    for (const auto& minion : minions_)
        if (minion->isActive()) erase(*minion, withEffect);
}

void MinionAction::setLive(int slot, bool live) {
    if (slot < 0 || slot >= kMinions) return;
    // Sets the live flag directly, without the set-up that summon performs.
    minions_[static_cast<std::size_t>(slot)]->setActive(live);
    if (live)
        freeSlots_.remove(slot);
    else
        freeSlots_.push(slot);
}

void MinionAction::addDamage(int slot, int n) {
    if (slot < 0 || slot >= kMinions) return;
    damage_[static_cast<std::size_t>(slot)] += n;
}

std::vector<Vec3> MinionAction::dropPositions(const obj::GOCEMinion& minion) const {
    std::vector<Vec3> out;
    const obj::GOCEMinionDropItem item = minion.getDropItem();
    if (!item.set) return out;
    const int count = std::clamp(item.count, 0, kMaxDrops);
    const Vec3 at = minion.getPosition();
    for (int n = 0; n < count; ++n) {
        const int r1 = LibHelper::randomFresh(10000);
        const int r2 = LibHelper::randomFresh(10000);
        // The offsets span about ±50: r1 = 2500 gives d1 = 2500 * 100 / 10000 - 50 = -25. d1 goes
        // to y in 2D and to z in 3D, and d2 always goes to x.
        const double d1 = r1 * 100.0 / 10000.0 - 50.0;
        const double d2 = r2 * 100.0 / 10000.0 - 50.0;
        if (getHandler()->is2DMode())
            out.emplace_back(static_cast<float>(at.x + d2), static_cast<float>(at.y + d1), 0.0f);
        else
            out.emplace_back(static_cast<float>(at.x + d2), 0.0f, static_cast<float>(at.z + d1));
    }
    return out;
}

void MinionAction::drop(const obj::GOCEMinion& minion) {
    const obj::GOCEMinionDropItem item = minion.getDropItem();
    if (!item.set) return;
    const bool mode2D = getHandler()->is2DMode();
    for (const Vec3& at : dropPositions(minion)) {
        // Each mode uses only its own item pool; when that pool is missing, the items do not fall.
        if (mode2D && item2DAction_ != nullptr)
            item2DAction_->spawnItem(at.x, at.y, item.type, item.tool);
        else if (!mode2D && item3DAction_ != nullptr)
            item3DAction_->spawnItem(at.x, at.z, item.type, item.tool);
    }
}

}  // namespace act
