/*
 * Implements the four NPC behaviours on helpers that index the pool's NPC and mover lists by slot.
 * Each update asks decisionDue whether this is a decision frame and only then draws a new choice.
 * The random walkers turn that choice into controller flags, which the controller turns into a
 * step every frame. Once an NPC is more than range_ from home along an axis, the way back home
 * replaces the draw.
 */
#include "Application/ObjectAction/Npc/NpcMoveAction.h"

#include <cmath>

#include "Application/GameObjects/GOCharacter/GOCNpc.h"
#include "Application/ObjectAction/Npc/NpcMover.h"
#include "Application/ObjectAction/Npc/NpcMoverController.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

namespace {
constexpr int kDecisionFrames = 120;
constexpr int kMaxExtraDelay = 60;
constexpr int kChoices = 4;  // draws 0..4
}  // namespace

obj::GOCNpc& NpcMoveAction::npc(int slot) const { return *(*npcs_)[static_cast<std::size_t>(slot)]; }
NpcMover& NpcMoveAction::mover(int slot) const { return *(*movers_)[static_cast<std::size_t>(slot)]; }

bool NpcMoveAction::decisionDue(int slot) {
    NpcMoverController& controller = *mover(slot).getController();
    // With a drawn delay of 30 the period is 150, so decisions fall on frame counts 0, 150, 300;
    // the delay drawn next changes the divisor for the frames after.
    if (npc(slot).getFrameCount() % (kDecisionFrames + controller.getExtraDelay()) != 0) return false;
    controller.setExtraDelay(LibHelper::randomFresh(kMaxExtraDelay));
    return true;
}

int NpcMoveAction::towardHome(float position, float home, int draw) const {
    const float away = std::fabs(position - home);
    // With range 200: position 0 and home 250 gives 1; home 150 is in range and returns the draw.
    if (home > position && away > range_) return 1;
    if (position > home && away > range_) return 2;
    return draw;
}

void NpcLookAroundMoveAction::update(int slot) {
    if (decisionDue(slot)) controlPattern(slot);
    // Back on its spot: a turn's step shows only until the next update.
    obj::GOCNpc& n = npc(slot);
    // Putting the NPC back on its home every frame undoes any step, so it only turns.
    n.setPosition(n.getListPosition());
}

void NpcLookAroundMoveAction::controlPattern(int slot) {
    NpcMover& m = mover(slot);
    switch (LibHelper::randomFresh(kChoices)) {
        case 0: m.moveRight(); break;
        case 1: m.moveUp(); break;
        case 2: m.moveLeft(); break;
        case 3: m.moveDown(); break;
        default: break;  // keeps its direction
    }
    // Stopping right after the turn drops the walking flag, so the next mover update shows
    // standby.
    m.stopMove();
    m.standby();
}

void NpcRandomWalkAction::update(int slot) {
    if (decisionDue(slot)) controlPattern(slot);
    // The controller steps every frame, decision or not, following the last flags set.
    mover(slot).getController()->update();
}

int NpcRandomLineMoveAction::chooseDirection(int slot, int draw) const {
    obj::GOCNpc& n = npc(slot);
    const Vec3& home = n.getListPosition();
    return axis_ == Axis::X ? towardHome(n.getX(), home.x, draw) : towardHome(n.getZ(), home.z, draw);
}

void NpcRandomLineMoveAction::controlPattern(int slot) {
    NpcMoverController& controller = *mover(slot).getController();
    const bool alongX = axis_ == Axis::X;
    // Along X, 1 sets right and 2 sets left; along Z, 1 sets up and 2 sets down.
    switch (chooseDirection(slot, LibHelper::randomFresh(kChoices))) {
        // set(up, down, right, left)
        case 1: controller.set(!alongX, false, alongX, false); break;
        case 2: controller.set(false, !alongX, false, alongX); break;
        case 4: break;  // keeps walking or standing as before
        // Draws 0 and 3 stop; draws 1 and 2 reach the walking cases above as well.
        default: controller.set(false, false, false, false); break;
    }
}

int NpcRandomMoveAction::chooseDirection(int slot, int draw) const {
    obj::GOCNpc& n = npc(slot);
    const Vec3& home = n.getListPosition();
    // z is tried first, so an NPC far off on both axes heads home along z before x.
    const int alongZ = towardHome(n.getZ(), home.z, -1);
    if (alongZ != -1) return alongZ;
    const int alongX = towardHome(n.getX(), home.x, -1);
    // Shifting x by 2 maps home-side plus to 3 (right) and minus to 4 (left).
    if (alongX != -1) return alongX + 2;
    return draw;
}

void NpcRandomMoveAction::controlPattern(int slot) {
    NpcMoverController& controller = *mover(slot).getController();
    switch (chooseDirection(slot, LibHelper::randomFresh(kChoices))) {
        case 1: controller.set(true, false, false, false); break;
        case 2: controller.set(false, true, false, false); break;
        case 3: controller.set(false, false, true, false); break;
        case 4: controller.set(false, false, false, true); break;
        default: controller.set(false, false, false, false); break;
    }
}

}  // namespace act
