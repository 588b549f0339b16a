#pragma once
// Starts an event area's next script when the area's player comes within its range, and keeps
// the area's place in its script list in the saved game, per stage and area id.
#include "Application/BrimoEngineAbstruct.h"

namespace act {
class EventAreaAction;
class PlayerCommonDataAction;
}  // namespace act
namespace obj {
class GOEventArea;
}

namespace collision {

class EventAreaCollision : public BrimoEngineAbstruct {
public:
    EventAreaCollision(GameMasterHandler* handler, act::EventAreaAction* owner);

    void update(obj::GOEventArea& area);

    // The index after a run of script k of n: one on; past the last, 0 when looping, else
    // the last. A one-shot list is not wrapped: it runs out.
    static int nextIndex(int k, int n, bool onceTrigger, bool loop);
    // A saved index from an older list: past the end reads the last, or 0 when looping.
    static int clampIndex(int k, int n, bool loop);

private:
    act::EventAreaAction* owner_;
    act::PlayerCommonDataAction* playerCommonDataAction_;
};

}  // namespace collision
