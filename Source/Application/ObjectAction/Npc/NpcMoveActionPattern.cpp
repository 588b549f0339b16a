/*
 * Holds one instance of each behaviour, all sharing the pool's NPC and mover lists, and runs the
 * behaviour of a single slot per update. NpcAction sets the index before each call, so one pattern
 * object serves the whole pool.
 */
#include "Application/ObjectAction/Npc/NpcMoveActionPattern.h"

#include "Application/GameObjects/GOCharacter/GOCNpc.h"

namespace act {

NpcMoveActionPattern::NpcMoveActionPattern(GameMasterHandler* handler, NpcList& npcs, NpcMoverList& movers)
    : ObjectAction(handler),
      npcs_(&npcs),
      movers_(&movers),
      horizontal_(std::make_shared<NpcRandomHolizontalMoveAction>(&npcs, &movers)),
      vertical_(std::make_shared<NpcRandomVerticalMoveAction>(&npcs, &movers)),
      lookAround_(std::make_shared<NpcLookAroundMoveAction>(&npcs, &movers)),
      random_(std::make_shared<NpcRandomMoveAction>(&npcs, &movers)) {}

NpcMoveActionPattern::~NpcMoveActionPattern() = default;

void NpcMoveActionPattern::update() {
    // An index outside the list or an inactive NPC does nothing.
    if (index_ < 0 || static_cast<std::size_t>(index_) >= npcs_->size()) return;
    const obj::GOCNpc& npc = *(*npcs_)[static_cast<std::size_t>(index_)];
    if (!npc.isActive()) return;
    switch (npc.getMoveType()) {
        case 1: lookAround_->update(index_); break;
        case 2: horizontal_->update(index_); break;
        case 3: vertical_->update(index_); break;
        case 4: random_->update(index_); break;
        // Move type 0 and any unknown type leave the NPC untouched.
        default: break;
    }
}

}  // namespace act
