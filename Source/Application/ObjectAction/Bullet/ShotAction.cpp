/*
 * Keeps a fixed pool of enemy shots, all built in the constructor and reused by slot. A free stack
 * hands out slots. Each frame the update walks only the live set. For each shot it rebuilds the
 * per-kind draw lists, lets a boss attack script or the rood action steer scripted shots, then
 * moves and collides the shot and vanishes it when it leaves the field. Vanished slots are
 * gathered in vanished_ and pushed back on the free stack by freeVanished. Draw then runs the
 * plain lists, then the shining lists under a different blend mode.
 */
#include "Application/ObjectAction/Bullet/ShotAction.h"

#include "Application/Collision/ShotCollision.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/System/RoodAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/BossBulletScript.h"
#include "Application/Script/ScriptWrapper.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace act {

namespace {
constexpr float kSpawnHeight3D = 280.0f;
}

// Every shot learns its own pool index and gets a pointer to the shared live set, so the shot and
// the pool index the same slots.
ShotAction::ShotAction(GameMasterHandler* handler)
    : ObjectAction(handler),
      freeSlots_(kShots),
      collision_(std::make_unique<collision::ShotCollision>(handler, this)) {
    shots_.reserve(kShots);
    for (int i = 0; i < kShots; ++i) {
        shots_.push_back(std::make_shared<obj::GOBulletShot>(handler));
        shots_.back()->setPoolIndex(i);
        shots_.back()->setLiveSlots(&live_);
    }
    // Each kind's list is reserved for the whole pool, because one kind may hold every shot;
    // pushing during update then never reallocates.
    for (auto& list : drawLists_) list.reserve(kShots);
    for (auto& list : shineDrawLists_) list.reserve(kShots);
    // clear can vanish every shot at once, so vanished_ is reserved to the full pool size too.
    vanished_.reserve(kShots);
}

ShotAction::~ShotAction() = default;

// Sibling lookups wait for start because they need the component set. If there is no EffectAction
// sibling, every shot is handed a null pointer.
void ShotAction::start() {
    collision_->start();
    playerAction_ = findSibling<PlayerAction>();
    roodAction_ = findSibling<RoodAction>();
    scriptLinker_ = findSibling<ScriptLinkerAction>();
    bossBulletAction_ = findSibling<BossBulletAction>();
    cameraAction_ = findSibling<CameraAction>();
    EffectAction* effects = findSibling<EffectAction>();
    for (auto& shot : shots_) shot->setEffectAction(effects);
}

// A negative pop means the free stack is empty, so the caller gets -1 and no shot changes. In 2D
// mode the shot keeps whatever y it had.
int ShotAction::acquire() {
    const int slot = freeSlots_.pop();
    if (slot < 0) return -1;
    obj::GOBulletShot& shot = *shots_[static_cast<std::size_t>(slot)];
    shot.activate();
    shot.setActive(true);
    if (!getHandler()->is2DMode()) shot.setY(kSpawnHeight3D);
    return slot;
}

// vanish is handed vanished_, and freeVanished then returns whatever slots that list holds to the
// free stack.
void ShotAction::erase(int slot, bool withEffect) {
    if (slot < 0 || slot >= kShots) return;
    shots_[static_cast<std::size_t>(slot)]->vanish(vanished_, withEffect);
    freeVanished();
}

// Turning a slot on takes it off the free stack and turning it off pushes it back, so a script's
// flag and the stack stay in step.
void ShotAction::setLive(int slot, bool live) {
    if (slot < 0 || slot >= kShots) return;
    shots_[static_cast<std::size_t>(slot)]->setActive(live);
    if (live)
        freeSlots_.remove(slot);
    else
        freeSlots_.push(slot);
}

// Every shot in the pool is asked to vanish, not only the live ones, and all the freed slots go
// back in one pass.
void ShotAction::clear(bool withEffect) {
    for (auto& shot : shots_) shot->vanish(vanished_, withEffect);
    freeVanished();
}

// Emptying the list after the pushes keeps a later call from pushing the same slots a second time.
void ShotAction::freeVanished() {
    for (int slot : vanished_) freeSlots_.push(slot);
    vanished_.clear();
}

// Clearing the lists first means draw() sees only the shots that were live in this update.
void ShotAction::update() {
    for (auto& list : drawLists_) list.clear();
    for (auto& list : shineDrawLists_) list.clear();
    const int stage = getHandler()->getStage();
    // Every script call of the pass shares one set-up.
    script::ScriptWrapper::Batch movers(scriptLinker_ ? scriptLinker_->getScriptWrapper() : nullptr);
    // Slots off the live set are free and on the free stack already.
    for (int i = live_.next(0); i >= 0; i = live_.next(i + 1)) {
        // An inactive slot found here has been dropped outside erase and setLive, so the walk
        // repairs both the free stack and the live set.
        obj::GOBulletShot& shot = *shots_[static_cast<std::size_t>(i)];
        if (!shot.isActive()) {
            // A shot switched off behind the pool's back still gets its slot back.
            freeSlots_.push(i);
            live_.unmark(i);
            continue;
        }
        // A kind outside 0 to 32 is still moved and collided, but it is put in no draw list and is
        // never drawn.
        const int kind = shot.getIndex();
        if (kind >= 0 && kind < kKinds)
            (shot.isShine() ? shineDrawLists_ : drawLists_)[static_cast<std::size_t>(kind)].push_back(i);
        if (shot.getState() != -1) {
            // A boss attack's script, from its load to its end, takes the place of the minion operator.
            script::BossBulletScript* attack = bossBulletAction_ ? bossBulletAction_->getScript() : nullptr;
            if (attack != nullptr)
                attack->shotTrans(i);
            else if (roodAction_ != nullptr && roodAction_->hasScript())
                roodAction_->launchedShot(stage, i);
            // The script may have cleared its own shot.
            if (!shot.isActive()) continue;
        }
        // Distance and pitch are copied every frame; in 2D play they stay at the camera's last 3D
        // values.
        if (cameraAction_ != nullptr) {
            shot.setCameraDistance(cameraAction_->getTargetDistance());
            shot.setCameraAngle(cameraAction_->getPitch());
        }
        shot.update();
        // Collision runs only if the update left the shot active. The out-of-field check comes
        // after it, so a shot collision removed is not vanished twice.
        if (shot.isActive()) collision_->update(shot);
        if (shot.isActive() && shot.isOutOfField()) {
            shot.vanish(vanished_, false);
            freeVanished();
        }
    }
}

// The lists come from the last update, so draw must run after it in each frame.
void ShotAction::draw() {
    for (const auto& list : drawLists_)
        for (int slot : list) shots_[static_cast<std::size_t>(slot)]->draw();
    LibHelper::setDrawBlendMode(2, 255);
    for (const auto& list : shineDrawLists_)
        for (int slot : list) shots_[static_cast<std::size_t>(slot)]->draw();
    LibHelper::setDrawBlendMode(0, 0);
}

}  // namespace act
