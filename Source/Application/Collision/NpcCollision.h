#pragma once
// Starts an NPC's next talk script when the player's talk probe reaches it in 3D play with no
// event running, and keeps the NPC's place in its list in the saved game, per stage and slot.
#include "Application/BrimoEngineAbstruct.h"

namespace act {
class EventAreaAction;
class PlayerCommonDataAction;
}  // namespace act
namespace obj {
class GameObject;
class GOCNpc;
}  // namespace obj

namespace collision {

class NpcCollision : public BrimoEngineAbstruct {
public:
    NpcCollision(GameMasterHandler* handler, act::EventAreaAction* owner);

    void update(obj::GOCNpc& npc, obj::GameObject& probe);

private:
    act::EventAreaAction* owner_;
    act::PlayerCommonDataAction* playerCommonDataAction_;
};

}  // namespace collision
