#pragma once
// The talk markers over the NPCs that still have something to say, in 3D play
// while no event runs.
#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/Vec3.h"

namespace act {

class NpcAction;
class EventAreaAction;
class PlayerCommonDataAction;

class NpcUIAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void draw() override;

    // Whether an NPC standing at this point gets its marker: only when the point
    // is on the screen in front of the camera. A marker over an NPC behind, beside
    // or below the view would be projected large over the HUD.
    static bool isMarkerShown(const Vec3& npcPoint);

private:
    NpcAction* npcAction_ = nullptr;
    EventAreaAction* eventAreaAction_ = nullptr;
    PlayerCommonDataAction* playerCommonDataAction_ = nullptr;
};

}  // namespace act
