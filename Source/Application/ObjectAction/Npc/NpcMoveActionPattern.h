#pragma once
// Runs the behaviour of one NPC slot by its move type: 1 look around,
// 2 walk along x, 3 along z, 4 either; 0 and others stand still.
#include <memory>

#include "Application/ObjectAction/Npc/NpcMoveAction.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NpcMoveActionPattern : public ObjectAction {
public:
    NpcMoveActionPattern(GameMasterHandler* handler, NpcList& npcs, NpcMoverList& movers);
    ~NpcMoveActionPattern() override;

    void setIndex(int slot) { index_ = slot; }
    // The behaviour of the NPC at the current index, when it is active.
    void update() override;

private:
    NpcList* npcs_;
    NpcMoverList* movers_;
    std::shared_ptr<NpcRandomHolizontalMoveAction> horizontal_;
    std::shared_ptr<NpcRandomVerticalMoveAction> vertical_;
    std::shared_ptr<NpcLookAroundMoveAction> lookAround_;
    std::shared_ptr<NpcRandomMoveAction> random_;
    int index_ = 0;
};

}  // namespace act
