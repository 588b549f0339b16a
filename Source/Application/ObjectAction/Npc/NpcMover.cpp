/*
 * Moves one NPC a step at a time through its 3D mover and keeps its motion in line with walking.
 * move raises the moving flag and shows the move motion; update falls back to standby only while
 * the flag is down, then runs the timed mover, so the walking motion stays until stopMove.
 */
#include "Application/ObjectAction/Npc/NpcMover.h"

#include "Application/GameObjects/GOCharacter/GOCNpc.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"
#include "Application/ObjectAction/Npc/NpcMoverController.h"
#include "Application/ObjectAction/Npc/NpcTimeMover.h"

namespace act {

NpcMover::NpcMover(GameMasterHandler* handler, obj::GOCNpc* npc)
    : ObjectAction(handler),
      controller_(std::make_shared<NpcMoverController>(this)),
      timeMover_(std::make_shared<NpcTimeMover>(this)),
      npc_(npc) {}

NpcMover::~NpcMover() = default;

void NpcMover::start() { timeMover_->reset(); }

void NpcMover::update() {
    if (!moving_) standby();
    timeMover_->update();
}

void NpcMover::move(int direction) {
    moving_ = true;
    setMotion(moveMotion_);
    // Turning first matters: the step below follows the angle the new direction gives.
    npc_->setDirection(direction);
    // One frame's step; the NPC's own update carries it out.
    auto mover = npc_->getMover3D();
    // A one-frame move at speed_ along that angle.
    mover->setMove(speed_, npc_->getAngle(), 1);
    mover->start();
}

void NpcMover::setMotion(int motion) {
    // Only a different motion is set; face sets it even when current.
    if (npc_->getMotion()->getMotion() != motion) npc_->getMotion()->setMotion(motion);
}

void NpcMover::setMoveMotion(int motion) {
    const auto* table = npc_->getMotion()->getMotionTable();
    // An index outside the table or a motion with no cells keeps the previous move motion.
    if (!table || motion < 0 || static_cast<std::size_t>(motion) >= table->size()) return;
    if ((*table)[static_cast<std::size_t>(motion)].cellCount < 1) return;
    moveMotion_ = motion;
}

void NpcMover::face(int motion, int direction) {
    npc_->setDirection(direction);
    npc_->getMotion()->setMotion(motion);
}

}  // namespace act
